import QtQuick
import Kelvanor 1.0

// The army picker: sort toggles over the list of reserves and fortifications (rows 625 x 81,
// built by the program) and the four automatic-layout buttons.
Item {
    width: 745; height: 1060

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { x: 60; y: 24; width: 625; height: 70; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "选择部队" }
    Rectangle { x: 60; y: 100; width: 625; height: 3; color: "#c9a44c" }
    Rectangle { objectName: "select_attack_range"; x: 60; y: 116; width: 150; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2
        Text { anchors.centerIn: parent; font.bold: true; color: "#e9c86a"; font.pixelSize: 32; text: "射程⇅" } }
    Rectangle { objectName: "select_attack"; x: 218; y: 116; width: 150; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2
        Text { anchors.centerIn: parent; font.bold: true; color: "#e9c86a"; font.pixelSize: 32; text: "攻击⇅" } }
    Rectangle { objectName: "select_defense"; x: 376; y: 116; width: 150; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2
        Text { anchors.centerIn: parent; font.bold: true; color: "#e9c86a"; font.pixelSize: 32; text: "防御⇅" } }
    Rectangle { objectName: "select_blood"; x: 534; y: 116; width: 150; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2
        Text { anchors.centerIn: parent; font.bold: true; color: "#e9c86a"; font.pixelSize: 32; text: "兵力⇅" } }
    Text { x: 74; y: 186; width: 330; height: 40; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 28; text: "部队（·后为到达回合数）" }
    Text { x: 404; y: 186; width: 70; height: 40; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 28; text: "勋章" }
    Text { x: 474; y: 186; width: 92; height: 40; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 28; text: "兵力%" }
    Text { x: 570; y: 186; width: 80; height: 40; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 28; text: "士气" }
    Rectangle { x: 56; y: 230; width: 633; height: 576; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 60; y: 234; width: 625; height: 567 }
    Item { objectName: "content"; x: 60; y: 234; width: 625; height: 0 }
    Text { x: 60; y: 818; width: 625; height: 44; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 28; text: "自动布局（仅首回合）" }
    Rectangle {
        objectName: "attack_range"
        x: 60; y: 870; width: 305; height: 80; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 38; font.bold: true; text: "按射程" }
    }
    Rectangle {
        objectName: "attack"
        x: 380; y: 870; width: 305; height: 80; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 38; font.bold: true; text: "按攻击" }
    }
    Rectangle {
        objectName: "defense"
        x: 60; y: 962; width: 305; height: 80; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 38; font.bold: true; text: "按防御" }
    }
    Rectangle {
        objectName: "blood"
        x: 380; y: 962; width: 305; height: 80; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 38; font.bold: true; text: "按兵力" }
    }
}
