import QtQuick
import Kelvanor 1.0

// The settings: toggles (frame 1 on, frame 2 off), options (frame 1 not chosen, frame 2
// chosen; the program writes their captions into `content`), and the buttons.
Item {
    width: 1600; height: 900

    component Label: Text {
        width: 240; height: 76
        verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44
    }
    component Toggle: Movie {
        width: 200; height: 96
        Frame {
            label: "on"
            Rectangle {
                width: 200; height: 96; radius: 48
                color: "#7a2419"; border.color: "#e9c86a"; border.width: 3
                Rectangle { x: 110; y: 8; width: 80; height: 80; radius: 40; color: "#fff6e0" }
                Text { x: 26; y: 0; height: 96; verticalAlignment: Text.AlignVCenter; text: "开"; color: "#fff6e0"; font.pixelSize: 40; font.bold: true }
            }
        }
        Frame {
            label: "off"
            Rectangle {
                width: 200; height: 96; radius: 48
                color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3
                Rectangle { x: 10; y: 8; width: 80; height: 80; radius: 40; color: "#9aa7b5" }
                Text { x: 120; y: 0; height: 96; verticalAlignment: Text.AlignVCenter; text: "关"; color: "#9aa7b5"; font.pixelSize: 40; font.bold: true }
            }
        }
    }
    component Option: Movie {
        width: 300; height: 96
        Frame {
            label: "off"
            Rectangle {
                width: 300; height: 96; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
            }
        }
        Frame {
            label: "on"
            Rectangle {
                width: 300; height: 96; radius: 16
                border.color: "#e9c86a"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#b8432f" }
                    GradientStop { position: 1.0; color: "#7a2419" }
                }
            }
        }
        Text {
            objectName: "content"
            width: 300; height: 96
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            color: "#f0e6d2"; font.pixelSize: 42; font.bold: true
            text: ""
        }
    }
    component Button: Rectangle {
        property alias caption: label.text
        property bool primary: false
        width: 380; height: 110; radius: 18
        border.color: primary ? "#e9c86a" : "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: primary ? "#b8432f" : "#4b5b6d" }
            GradientStop { position: 1.0; color: primary ? "#7a2419" : "#2a3542" }
        }
        Text { id: label; anchors.centerIn: parent; color: primary ? "#fff6e0" : "#f0e6d2"; font.pixelSize: 46; font.bold: true }
    }

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text {
        x: 60; y: 28; width: 1480; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 56; font.bold: true
        text: "游戏设置"
    }
    Rectangle { x: 60; y: 114; width: 1480; height: 3; color: "#c9a44c" }

    Label { x: 60; y: 150; text: "背景音乐" }
    Toggle { objectName: "music_background"; x: 330; y: 140 }
    Label { x: 580; y: 150; text: "音效" }
    Toggle { objectName: "music_effect"; x: 760; y: 140 }
    Label { x: 1010; y: 150; text: "全景显示" }
    Toggle { objectName: "full_view"; x: 1280; y: 140 }

    Rectangle { x: 60; y: 268; width: 1480; height: 3; color: "#7d6a3a" }
    Label { x: 60; y: 310; text: "游戏速度" }
    Option { objectName: "gamespeed1"; x: 330; y: 300 }
    Option { objectName: "gamespeed2"; x: 660; y: 300 }
    Option { objectName: "gamespeed3"; x: 990; y: 300 }
    Label { x: 60; y: 440; text: "自动存档" }
    Option { objectName: "autosave1"; x: 330; y: 430 }
    Option { objectName: "autosave2"; x: 660; y: 430 }
    Option { objectName: "autosave3"; x: 990; y: 430 }
    Label { x: 60; y: 570; text: "显示模式" }
    Option { objectName: "screen1"; x: 330; y: 560 }
    Option { objectName: "screen2"; x: 660; y: 560 }
    Option { objectName: "screen3"; x: 990; y: 560 }

    Rectangle { x: 60; y: 700; width: 1480; height: 3; color: "#c9a44c" }
    Button { objectName: "log"; x: 150; y: 750; caption: "上传日志" }
    Button { objectName: "help"; x: 610; y: 750; caption: "游戏帮助" }
    Button { objectName: "close"; x: 1070; y: 750; caption: "关闭"; primary: true }
}
