import QtQuick
import Kelvanor 1.0

// One record of the army picker: name (with its rounds still to go; a long name is drawn
// smaller, never cut), medals, hit points in per cent of the start and morale; the right 35
// units stay free for the list's scroll bar.
Item {
    width: 625; height: 81
    Rectangle { x: 8; y: 79; width: 609; height: 1; color: "#33445a" }
    Text { objectName: "army_name"; x: 14; y: 10; width: 330; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
    Text { objectName: "army_medal"; x: 344; y: 10; width: 70; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 40; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; text: "" }
    Text { objectName: "army_blood"; x: 420; y: 10; width: 80; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
    Text { objectName: "army_morale"; x: 510; y: 10; width: 80; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
}
