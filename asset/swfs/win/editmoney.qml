import QtQuick
import Kelvanor 1.0

// The money tool: the amount to add, the button that opens the keypad, confirm and cancel.
Item {
    width: 1200; height: 560

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { x: 60; y: 34; width: 1080; height: 70; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "增加金钱" }
    Text { x: 70; y: 160; width: 170; height: 110; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 44; font.bold: false; text: "金额" }
    Rectangle { x: 240; y: 150; width: 620; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text { x: 262; y: 150; width: 40; height: 130; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#c9a44c"; font.pixelSize: 56; font.bold: true; text: "$" }
    Text { objectName: "money"; x: 300; y: 150; width: 540; height: 130; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 60; font.bold: true; text: "0" }
    Rectangle {
        objectName: "select_money"
        x: 890; y: 150; width: 250; height: 130; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 46; font.bold: true; text: "选择" }
    }
    Rectangle {
        objectName: "confirm"
        x: 200; y: 380; width: 380; height: 120; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 46; font.bold: true; text: "确认" }
    }
    Rectangle {
        objectName: "cancel"
        x: 620; y: 380; width: 380; height: 120; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 46; font.bold: true; text: "取消" }
    }
}
