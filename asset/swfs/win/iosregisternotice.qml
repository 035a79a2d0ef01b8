import QtQuick
import Kelvanor 1.0

// Shown on iOS before the registration form: the user agreement and the privacy statement.
Item {
    width: 1400; height: 900

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } }
    }
    Text {
        x: 60; y: 30; width: 1280; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 56; font.bold: true
        text: "注册须知"
    }
    Rectangle { x: 60; y: 126; width: 1280; height: 3; color: "#c9a44c" }
    Text {
        x: 80; y: 160; width: 1240; height: 320
        wrapMode: Text.WordWrap; verticalAlignment: Text.AlignTop
        color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.3
        text: "注册账号前，请仔细阅读《用户协议》与《隐私声明》。点击“同意并注册”即表示您已阅读并同意上述条款。"
    }
    Rectangle {
        objectName: "info1"
        x: 160; y: 500; width: 500; height: 100; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 40; font.underline: true; text: "《用户协议》" }
    }
    Rectangle {
        objectName: "info2"
        x: 740; y: 500; width: 500; height: 100; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 40; font.underline: true; text: "《隐私声明》" }
    }
    Rectangle {
        objectName: "confirm"
        x: 160; y: 700; width: 500; height: 110; radius: 16; border.color: "#e9c86a"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 46; font.bold: true; text: "同意并注册" }
    }
    Rectangle {
        objectName: "cancel"
        x: 740; y: 700; width: 500; height: 110; radius: 16; border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 46; font.bold: true; text: "取消" }
    }
}
