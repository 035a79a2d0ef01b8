import QtQuick
import Kelvanor 1.0

// The 选择势力 list over the cover art: the panel `tool` holds the title, the scrolling list
// (rows built by the program in `content` under `contentmask`) and the close button.
Item {
    width: 2048; height: 1152

    Movie {
        objectName: "tank"
        Frame { label: "land"; Image { source: "../../images/cover_land.png"; width: 2048; height: 1152 } }
        Frame { label: "port"; Image { source: "../../images/cover_port.png"; width: 1152; height: 2048 } }
    }

    Item {
        objectName: "tool"
        width: 920; height: 1180

        Rectangle {
            anchors.fill: parent
            radius: 22
            border.color: "#c9a44c"; border.width: 4
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#f2243447" }
                GradientStop { position: 1.0; color: "#f2101822" }
            }
        }
        Text {
            x: 60; y: 28; width: 800; height: 80
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            color: "#e9c86a"; font.pixelSize: 56; font.bold: true
            text: "选择势力"
        }
        Rectangle { x: 60; y: 114; width: 800; height: 3; color: "#c9a44c" }
        Rectangle {
            x: 54; y: 124; width: 812; height: 912; radius: 12
            color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2
        }
        Item { objectName: "contentmask"; x: 60; y: 130; width: 800; height: 900 }
        Item { objectName: "content"; x: 60; y: 130; width: 800; height: 0 }

        Rectangle {
            objectName: "close"
            x: 270; y: 1056; width: 380; height: 100; radius: 16
            border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#4b5b6d" }
                GradientStop { position: 1.0; color: "#2a3542" }
            }
            Text { anchors.centerIn: parent; text: "返回"; color: "#f0e6d2"; font.pixelSize: 46; font.bold: true }
        }
    }
}
