import QtQuick

// The help book: the program lays the parts out against the logical stage and loads the
// pages into `content` (the visible area is `contentmask`).
Item {
    width: 2048; height: 1152

    component PageButton: Rectangle {
        property alias caption: label.text
        width: 300; height: 110; radius: 18
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { id: label; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 48; font.bold: true }
    }

    Item { objectName: "contentmask"; width: 2048; height: 1152 }
    Item { objectName: "content" }

    PageButton { objectName: "last"; caption: "上一页" }
    PageButton { objectName: "next"; caption: "下一页" }
    Rectangle {
        objectName: "close"
        width: 300; height: 110; radius: 18
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text {
            objectName: "content"
            anchors.centerIn: parent
            color: "#fff6e0"; font.pixelSize: 48; font.bold: true
            text: ""
        }
    }
}
