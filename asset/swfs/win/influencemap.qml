import QtQuick
import Kelvanor 1.0

// The political overview: the thumb map over the whole stage, buttons along the bottom (laid out by the program).
Item {
    width: 2048; height: 1152
    Rectangle { objectName: "bg"; width: 2048; height: 1152; color: "#0b1118" }
    Item { objectName: "contentmask"; width: 2048; height: 1152 }
    Item { objectName: "content"; width: 1; height: 1 }
    Rectangle {
        objectName: "show_influence"
        width: 300; height: 110; radius: 18
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 48; font.bold: true; text: "势力一览" }
    }
    Rectangle {
        objectName: "show_name"
        width: 300; height: 110; radius: 18
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 48; font.bold: true; text: "国旗" }
    }
    Movie {
        objectName: "fullscreen"
        width: 300; height: 110
        Frame { label: "normal"; Rectangle { width: 300; height: 110; radius: 18; border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 48; font.bold: true; text: "全图" } } }
        Frame { label: "full"; Rectangle { width: 300; height: 110; radius: 18; border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 48; font.bold: true; text: "还原" } } }
    }
    Rectangle {
        objectName: "close"
        width: 300; height: 110; radius: 18
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 48; font.bold: true; text: "关闭" }
    }
}
