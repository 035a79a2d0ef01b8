import QtQuick
import Kelvanor 1.0

// The menu of a running game: save, load, help, settings and back to the title. The skin
// carries the captions; `loadgame` is a clip of one frame.
Item {
    width: 640; height: 1000

    component MenuButton: Rectangle {
        property alias caption: label.text
        property bool primary: false
        width: 520; height: 120; radius: 18
        border.color: primary ? "#e9c86a" : "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: primary ? "#b8432f" : "#4b5b6d" }
            GradientStop { position: 1.0; color: primary ? "#7a2419" : "#2a3542" }
        }
        Text { id: label; anchors.centerIn: parent; color: primary ? "#fff6e0" : "#f0e6d2"; font.pixelSize: 48; font.bold: true }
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
        x: 60; y: 28; width: 520; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 56; font.bold: true
        text: "游戏菜单"
    }
    Rectangle { x: 60; y: 114; width: 520; height: 3; color: "#c9a44c" }

    MenuButton { objectName: "savegame"; x: 60; y: 150; caption: "保存游戏"; primary: true }
    Movie {
        objectName: "loadgame"
        x: 60; y: 300; width: 520; height: 120
        Frame { label: "normal"; MenuButton { caption: "读取存档" } }
    }
    MenuButton { objectName: "help"; x: 60; y: 450; caption: "游戏帮助" }
    MenuButton { objectName: "setting"; x: 60; y: 600; caption: "游戏设置" }
    MenuButton { objectName: "exit"; x: 60; y: 800; caption: "返回标题" }
}
