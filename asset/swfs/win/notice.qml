import QtQuick
import Kelvanor 1.0

// The logged-in account: its name, log-out and the data reset (account deletion on iOS).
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
        text: "账户中心"
    }
    Rectangle { x: 60; y: 126; width: 1280; height: 3; color: "#c9a44c" }
    Text { x: 80; y: 170; width: 1240; height: 56; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 32; text: "当前账号" }
    Rectangle {
        x: 80; y: 232; width: 1240; height: 130; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        Text {
            objectName: "member_id"
            x: 30; y: 0; width: 1180; height: 130
            verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
            color: "#f0e6d2"; font.pixelSize: 52; font.bold: true
            text: ""
        }
    }
    Text {
        x: 80; y: 390; width: 1240; height: 120
        wrapMode: Text.WordWrap; verticalAlignment: Text.AlignTop
        color: "#9aa7b5"; font.pixelSize: 30
        text: "重置数据将恢复账户与设置的默认值，本地存档不受影响。"
    }
    Rectangle {
        objectName: "logout"
        x: 80; y: 560; width: 380; height: 110; radius: 16; border.color: "#e9c86a"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 46; font.bold: true; text: "退出账号" }
    }
    Rectangle {
        objectName: "reset"
        x: 510; y: 560; width: 380; height: 110; radius: 16; border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 46; font.bold: true; text: "重置数据" }
    }
    Rectangle {
        objectName: "delete_account"
        x: 940; y: 560; width: 380; height: 110; radius: 16; border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 46; font.bold: true; text: "删除账户" }
    }
    Text { x: 80; y: 740; width: 1240; height: 80; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "点击窗口外关闭" }
}
