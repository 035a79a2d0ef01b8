import QtQuick
import Kelvanor 1.0

// Minimap panel: the whole map with the view frame, five layer toggles (frame 1 off,
// frame 2 on), the zoom reset, the slide handle (frame 1 collapsed, frame 2 shown) and the
// buttons of the overview windows and the in-game menu.
Item {
    width: 1000; height: 640

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#ee243447" }
            GradientStop { position: 1.0; color: "#ee101822" }
        }
    }
    Rectangle { x: 20; y: 20; width: 648; height: 488; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item {
        objectName: "content"
        x: 24; y: 24; width: 640; height: 480
        clip: true
        Item { objectName: "control" }
    }
    Movie {
        objectName: "map1"
        x: 24; y: 526; width: 96; height: 92
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3
            Text { anchors.centerIn: parent; text: "建筑"; color: "#9aa7b5"; font.pixelSize: 28; font.bold: true } } }
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#3d5a40"; border.color: "#e9c86a"; border.width: 3
            Text { anchors.centerIn: parent; text: "建筑"; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true } } }
    }
    Movie {
        objectName: "map2"
        x: 132; y: 526; width: 96; height: 92
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3
            Text { anchors.centerIn: parent; text: "城名"; color: "#9aa7b5"; font.pixelSize: 28; font.bold: true } } }
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#3d5a40"; border.color: "#e9c86a"; border.width: 3
            Text { anchors.centerIn: parent; text: "城名"; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true } } }
    }
    Movie {
        objectName: "map3"
        x: 240; y: 526; width: 96; height: 92
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3
            Text { anchors.centerIn: parent; text: "公路"; color: "#9aa7b5"; font.pixelSize: 28; font.bold: true } } }
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#3d5a40"; border.color: "#e9c86a"; border.width: 3
            Text { anchors.centerIn: parent; text: "公路"; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true } } }
    }
    Movie {
        objectName: "map4"
        x: 348; y: 526; width: 96; height: 92
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3
            Text { anchors.centerIn: parent; text: "铁路"; color: "#9aa7b5"; font.pixelSize: 28; font.bold: true } } }
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#3d5a40"; border.color: "#e9c86a"; border.width: 3
            Text { anchors.centerIn: parent; text: "铁路"; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true } } }
    }
    Movie {
        objectName: "map5"
        x: 456; y: 526; width: 96; height: 92
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3
            Text { anchors.centerIn: parent; text: "城市"; color: "#9aa7b5"; font.pixelSize: 28; font.bold: true } } }
        Frame { Rectangle { width: 96; height: 92; radius: 14; color: "#3d5a40"; border.color: "#e9c86a"; border.width: 3
            Text { anchors.centerIn: parent; text: "城市"; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true } } }
    }
    Rectangle {
        objectName: "set_scale"
        x: 568; y: 526; width: 96; height: 92; radius: 14
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; text: "还原"; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true }
    }
    Rectangle {
        objectName: "technology"
        x: 688; y: 24; width: 116; height: 180; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; text: "科技"; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true }
    }
    Rectangle {
        objectName: "army"
        x: 816; y: 24; width: 116; height: 180; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; text: "军队"; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true }
    }
    Rectangle {
        objectName: "city"
        x: 688; y: 224; width: 116; height: 180; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; text: "城市"; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true }
    }
    Rectangle {
        objectName: "influence"
        x: 816; y: 224; width: 116; height: 180; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; text: "势力"; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true }
    }
    Rectangle {
        objectName: "action"
        x: 688; y: 424; width: 116; height: 180; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; text: "政令"; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true }
    }
    Rectangle {
        objectName: "game_function"
        x: 816; y: 424; width: 116; height: 180; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
        Text { anchors.centerIn: parent; text: "菜单"; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true }
    }
    Movie {
        objectName: "show_tool"
        x: 946; y: 0; width: 54; height: 640
        Frame { Rectangle { width: 54; height: 640; radius: 14; color: "#7a2419"; border.color: "#e9c86a"; border.width: 3
            Text { anchors.centerIn: parent; text: "▶"; color: "#fff6e0"; font.pixelSize: 34 } } }
        Frame { Rectangle { width: 54; height: 640; radius: 14; color: "#7a2419"; border.color: "#e9c86a"; border.width: 3
            Text { anchors.centerIn: parent; text: "◀"; color: "#fff6e0"; font.pixelSize: 34 } } }
    }
}
