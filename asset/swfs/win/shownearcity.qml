import QtQuick
import Kelvanor 1.0

// The traffic lines of a city (land and water tabs) and its air reach.
Item {
    width: 1100; height: 980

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
        objectName: "title"
        x: 60; y: 24; width: 600; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#e9c86a"; font.pixelSize: 52; font.bold: true
        text: ""
    }
    Rectangle {
        objectName: "land"
        x: 640; y: 30; width: 190; height: 80; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "陆路" }
    }
    Rectangle {
        objectName: "water"
        x: 850; y: 30; width: 190; height: 80; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "水路" }
    }
    Rectangle { objectName: "select_influence"; x: 100; y: 130; width: 294; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2 }
    Text { x: 100; y: 130; width: 294; height: 60; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter; font.bold: true; color: "#e9c86a"; font.pixelSize: 36; text: "势力" }
    Rectangle { objectName: "select_city"; x: 400; y: 130; width: 294; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2 }
    Text { x: 400; y: 130; width: 294; height: 60; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter; font.bold: true; color: "#e9c86a"; font.pixelSize: 36; text: "城市" }
    Rectangle { objectName: "select_days"; x: 700; y: 130; width: 294; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2 }
    Text { x: 700; y: 130; width: 294; height: 60; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter; font.bold: true; color: "#e9c86a"; font.pixelSize: 36; text: "天数" }
    Rectangle { x: 96; y: 200; width: 908; height: 470; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 100; y: 204; width: 900; height: 462 }
    Item { objectName: "content"; x: 100; y: 204; width: 900; height: 0 }
    Text {
        objectName: "air_title"
        x: 60; y: 690; width: 980; height: 60
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#e9c86a"; font.pixelSize: 38; font.bold: true
        text: ""
    }
    Rectangle { x: 56; y: 760; width: 988; height: 180; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Text {
        objectName: "air_content"
        x: 76; y: 772; width: 948; height: 156
        horizontalAlignment: Text.AlignLeft; wrapMode: Text.WordWrap; verticalAlignment: Text.AlignTop
        color: "#f0e6d2"; font.pixelSize: 36; font.bold: false
        text: ""
    }
}
