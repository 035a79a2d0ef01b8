import QtQuick
import Kelvanor 1.0

// The account's cloud slots, and the way on to the local save and load windows.
Item {
    width: 760; height: 1040

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } }
    }
    Text {
        objectName: "title"
        x: 40; y: 20; width: 680; height: 70
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 46; font.bold: true
        text: ""
    }
    Rectangle { x: 40; y: 98; width: 680; height: 3; color: "#c9a44c" }
    Rectangle { x: 52; y: 116; width: 656; height: 736; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 67; y: 120; width: 640; height: 728 }
    Item { objectName: "content"; x: 67; y: 120; width: 625; height: 0 }
    Rectangle {
        objectName: "local_savegame"
        x: 40; y: 890; width: 210; height: 100; radius: 16; border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true; text: "本地存档" }
    }
    Rectangle {
        objectName: "local_loadgame"
        x: 275; y: 890; width: 210; height: 100; radius: 16; border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true; text: "本地读档" }
    }
    Rectangle {
        objectName: "close"
        x: 510; y: 890; width: 210; height: 100; radius: 16; border.color: "#e9c86a"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "关闭" }
    }
}
