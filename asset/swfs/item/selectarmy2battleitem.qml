import QtQuick
import Kelvanor 1.0

// One record of the army picker: name (with its rounds still to go), medals, hit points in
// per cent of the start and morale.
Item {
    width: 625; height: 81
    Rectangle { x: 8; y: 79; width: 609; height: 1; color: "#33445a" }
    Text { objectName: "army_name"; x: 14; y: 10; width: 316; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; elide: Text.ElideRight; text: "" }
    Text { objectName: "army_medal"; x: 330; y: 10; width: 100; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 40; elide: Text.ElideRight; text: "" }
    Text { objectName: "army_blood"; x: 430; y: 10; width: 100; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; elide: Text.ElideRight; text: "" }
    Text { objectName: "army_morale"; x: 530; y: 10; width: 95; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; elide: Text.ElideRight; text: "" }
}
