import QtQuick
import Kelvanor 1.0

// The title screen: cover art (frame 1 landscape, frame 2 portrait), the title band, the
// tool bar with its four buttons and the version, and the bottom band.
Item {
    width: 2048; height: 1152

    Movie {
        objectName: "tank"
        Frame { label: "land"; Image { source: "../../images/cover_land.png"; width: 2048; height: 1152 } }
        Frame { label: "port"; Image { source: "../../images/cover_port.png"; width: 1152; height: 2048 } }
    }

    Item {
        objectName: "cover_top"
        width: 3000; height: 300
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#e6101822" }
                GradientStop { position: 0.7; color: "#99101822" }
                GradientStop { position: 1.0; color: "#00101822" }
            }
        }
        Rectangle { x: 900; y: 214; width: 1200; height: 4; color: "#c9a44c" }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            text: "Vostrel·速战"
            color: "#e9c86a"
            style: Text.Raised; styleColor: "#3a2a10"
            font.pixelSize: 150; font.bold: true
        }
    }

    Item {
        objectName: "cover_bottom"
        width: 3000; height: 140
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#00101822" }
                GradientStop { position: 1.0; color: "#e6101822" }
            }
        }
    }

    Item {
        objectName: "tool"
        width: 600; height: 820

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: "#b3101822"
            border.color: "#c9a44c"; border.width: 4
        }

        Column {
            x: 40; y: 40
            spacing: 30
            Repeater {
                model: [
                    { name: "newgame", caption: "新的征程", primary: true },
                    { name: "savegame", caption: "读取存档", primary: false },
                    { name: "setting", caption: "游戏设置", primary: false },
                    { name: "account", caption: "玩家账号", primary: false }
                ]
                Rectangle {
                    objectName: modelData.name
                    width: 520; height: 150; radius: 18
                    border.color: modelData.primary ? "#e9c86a" : "#8e9aa8"; border.width: 3
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: modelData.primary ? "#b8432f" : "#4b5b6d" }
                        GradientStop { position: 1.0; color: modelData.primary ? "#7a2419" : "#2a3542" }
                    }
                    Text {
                        anchors.centerIn: parent
                        text: modelData.caption
                        color: modelData.primary ? "#fff6e0" : "#f0e6d2"
                        font.pixelSize: 64; font.bold: true
                    }
                }
            }
        }

        Text {
            objectName: "version"
            x: 40; y: 760; width: 520; height: 44
            horizontalAlignment: Text.AlignRight
            color: "#9aa7b5"
            font.pixelSize: 32
            text: ""
        }
    }
}
