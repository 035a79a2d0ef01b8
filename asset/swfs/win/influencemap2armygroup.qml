import QtQuick
import Kelvanor 1.0

// The army group overview: the thumb map over the whole stage, the group panel and the buttons (laid out by the program).
Item {
    width: 2048; height: 1152
    Rectangle { objectName: "bg"; width: 2048; height: 1152; color: "#0b1118" }
    Item { objectName: "contentmask"; width: 2048; height: 1152 }
    Item { objectName: "content"; width: 1; height: 1 }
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
    Item {
        objectName: "details"
        width: 620; height: 900
        Rectangle {
            anchors.fill: parent
            radius: 22; opacity: 0.94
            border.color: "#c9a44c"; border.width: 4
            gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } }
        }
        Text { objectName: "group_name"; x: 40; y: 30; width: 540; height: 70; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 50; font.bold: true; elide: Text.ElideRight; text: "" }
        Text { x: 40; y: 110; width: 120; height: 56; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 34; text: "兵力" }
        Text { objectName: "count"; x: 150; y: 110; width: 140; height: 56; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 38; font.bold: true; text: "" }
        Text { x: 310; y: 110; width: 120; height: 56; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 34; text: "驻地" }
        Text { objectName: "city"; x: 420; y: 110; width: 160; height: 56; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 38; font.bold: true; text: "" }
        Rectangle { x: 40; y: 176; width: 540; height: 3; color: "#c9a44c" }
        Rectangle { x: 36; y: 192; width: 548; height: 548; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
        Item { objectName: "contentmask"; x: 40; y: 196; width: 540; height: 540 }
        Item { objectName: "content"; x: 40; y: 196; width: 540; height: 0 }
        Rectangle {
            objectName: "close"
            x: 160; y: 770; width: 300; height: 100; radius: 16
            border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "收起" }
        }
    }
}
