import QtQuick
import Kelvanor 1.0

// One record of the army picker: name (with its rounds still to go), medals, hit points in
// per cent of the start and morale.
Item {
    width: 625; height: 81
    Rectangle { x: 8; y: 79; width: 609; height: 1; color: "#33445a" }
    Text { objectName: "army_name"; x: 14; y: 10; width: 231; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; elide: Text.ElideRight; text: "" }
    Text { objectName: "army_medal"; x: 245; y: 10; width: 110; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 40; elide: Text.ElideRight; text: "" }
    Text { objectName: "army_blood"; x: 355; y: 10; width: 135; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; elide: Text.ElideRight; text: "" }
    Text { objectName: "army_morale"; x: 490; y: 10; width: 135; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; elide: Text.ElideRight; text: "" }
}
