import QtQuick
import Kelvanor 1.0

// One army of the after-battle report: group and name, kills, experience, full strength; the
// right 40 units stay free for the list's scroll bar.
Item {
    width: 836; height: 110
    Rectangle { x: 8; y: 108; width: 820; height: 1; color: "#33445a" }
    Text { objectName: "group_name"; x: 16; y: 8; width: 424; height: 40; color: "#9aa7b5"; font.pixelSize: 30; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 18; text: "" }
    Text { objectName: "army_name"; x: 16; y: 48; width: 424; height: 54; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 42; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 22; text: "" }
    Text { objectName: "kill"; x: 456; y: 25; width: 160; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
    Text { objectName: "experience"; x: 630; y: 25; width: 100; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
    Movie {
        objectName: "status"
        x: 736; y: 25; width: 60; height: 60
        Frame { Text { width: 60; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#9fe7a0"; font.pixelSize: 44; font.bold: true; text: "✔" } }
        Frame { Text { width: 60; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ff8a70"; font.pixelSize: 44; font.bold: true; text: "✘" } }
    }
}
