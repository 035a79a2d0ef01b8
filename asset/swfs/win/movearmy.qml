import QtQuick
import Kelvanor 1.0

// Moving armies: the city's armies to choose, the target city and the orders.
Item {
    width: 820; height: 1210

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
        objectName: "title"; x: 60; y: 26; width: 700; height: 76
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 54; font.bold: true
        text: ""
    }
    Rectangle { x: 60; y: 110; width: 700; height: 3; color: "#c9a44c" }
    Rectangle { x: 56; y: 126; width: 708; height: 608; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "contentmask"; x: 60; y: 130; width: 700; height: 600; clip: true; }
    Item { objectName: "content"; x: 60; y: 130; width: 700; height: 0; }
    Text { x: 60; y: 752; width: 160; height: 56; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 32; text: "目的地" }
    Text { objectName: "city_name"; x: 220; y: 752; width: 540; height: 56; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#e9c86a"; font.pixelSize: 44; font.bold: true; text: "" }
    Rectangle {
        objectName: "select_city"
        x: 60; y: 830; width: 330; height: 100; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 40; font.bold: true; text: "选择目的地" }
    }
    Rectangle {
        objectName: "filter"
        x: 430; y: 830; width: 330; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "按军团" }
    }
    Rectangle {
        objectName: "select_all"
        x: 60; y: 950; width: 330; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "按兵种" }
    }
    Rectangle {
        objectName: "move_group"
        x: 430; y: 950; width: 330; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "军团集结" }
    }
    Rectangle {
        objectName: "cancel"
        x: 60; y: 1070; width: 330; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "取消" }
    }
    Rectangle {
        objectName: "confirm"
        x: 430; y: 1070; width: 330; height: 100; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "出发" }
    }
}
