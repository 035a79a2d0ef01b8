import QtQuick

// Shown at the end of the start-up sequence until the title screen is in place.
Item {
    width: 1600; height: 1000

    Rectangle {
        anchors.fill: parent
        radius: 24
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1d2b3b" }
            GradientStop { position: 1.0; color: "#0c131c" }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 40
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Vostrel·速战"
            color: "#e9c86a"
            font.pixelSize: 120
            font.bold: true
        }
        Rectangle { width: 900; height: 4; color: "#c9a44c"; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "游戏数据已就绪，标题画面即将开放"
            color: "#f0e6d2"
            font.pixelSize: 52
        }
        Text {
            objectName: "version"
            anchors.horizontalCenter: parent.horizontalCenter
            text: ""
            color: "#9aa7b5"
            font.pixelSize: 36
        }
    }
}
