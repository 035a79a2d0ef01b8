import QtQuick
import Kelvanor 1.0

// Run/pause button of the day clock: frame 1 while the days run, frame 2 while paused.
Item {
    width: 120; height: 200

    Movie {
        objectName: "action"
        width: 120; height: 200
        Frame {
            Rectangle {
                width: 120; height: 200; radius: 18
                border.color: "#e9c86a"; border.width: 4
                gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
                // pause bars
                Rectangle { x: 32; y: 46; width: 18; height: 70; radius: 4; color: "#fff6e0" }
                Rectangle { x: 70; y: 46; width: 18; height: 70; radius: 4; color: "#fff6e0" }
                Text { y: 136; width: 120; horizontalAlignment: Text.AlignHCenter; text: "暂停"; color: "#fff6e0"; font.pixelSize: 30; font.bold: true }
            }
        }
        Frame {
            Rectangle {
                width: 120; height: 200; radius: 18
                border.color: "#c9a44c"; border.width: 4
                gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } }
                // play triangle
                Text { y: 30; width: 120; horizontalAlignment: Text.AlignHCenter; text: "▶"; color: "#e9c86a"; font.pixelSize: 84 }
                Text { y: 136; width: 120; horizontalAlignment: Text.AlignHCenter; text: "运行"; color: "#f0e6d2"; font.pixelSize: 30; font.bold: true }
            }
        }
    }
}
