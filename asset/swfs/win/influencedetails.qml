import QtQuick
import Kelvanor 1.0

// The profile of an influence: leader, figures, introduction and its territory on a mini-map.
Item {
    width: 1600; height: 980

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
        objectName: "influence_name"
        x: 60; y: 30; width: 900; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#e9c86a"; font.pixelSize: 58; font.bold: true
        text: ""
    }
    Rectangle { x: 56; y: 130; width: 258; height: 304; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "icon"; x: 70; y: 144; width: 230; height: 276 }
    Rectangle { x: 56; y: 444; width: 258; height: 60; radius: 10; color: "#7a2a24" }
    Text {
        objectName: "hero_name"
        x: 56; y: 444; width: 258; height: 60
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#f7ecd2"; font.pixelSize: 34; font.bold: true
        text: ""
    }
    Rectangle { x: 350; y: 130; width: 620; height: 426; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Text { x: 380; y: 145; width: 160; height: 60; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; text: "城市" }
    Text {
        objectName: "city"
        x: 540; y: 145; width: 410; height: 60
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#f0e6d2"; font.pixelSize: 40; font.bold: false
        text: ""
    }
    Text { x: 380; y: 211; width: 160; height: 60; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; text: "人物" }
    Text {
        objectName: "hero"
        x: 540; y: 211; width: 410; height: 60
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#f0e6d2"; font.pixelSize: 40; font.bold: false
        text: ""
    }
    Text { x: 380; y: 277; width: 160; height: 60; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; text: "兵种" }
    Text {
        objectName: "armystyle"
        x: 540; y: 277; width: 410; height: 60
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#f0e6d2"; font.pixelSize: 40; font.bold: false
        text: ""
    }
    Text { x: 380; y: 343; width: 160; height: 60; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; text: "科技" }
    Text {
        objectName: "technology"
        x: 540; y: 343; width: 410; height: 60
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#f0e6d2"; font.pixelSize: 40; font.bold: false
        text: ""
    }
    Text { x: 380; y: 409; width: 160; height: 60; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; text: "国库" }
    Text {
        objectName: "money"
        x: 540; y: 409; width: 410; height: 60
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#f0e6d2"; font.pixelSize: 40; font.bold: false
        text: ""
    }
    Text { x: 380; y: 475; width: 160; height: 60; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; text: "人口" }
    Text {
        objectName: "people"
        x: 540; y: 475; width: 410; height: 60
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#f0e6d2"; font.pixelSize: 40; font.bold: false
        text: ""
    }
    Rectangle { x: 1010; y: 130; width: 531; height: 335; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 1030; y: 150; width: 491; height: 295 }
    Item { objectName: "content"; x: 1030; y: 150; width: 491; height: 295 }
    Rectangle { x: 56; y: 570; width: 1485; height: 250; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Text {
        objectName: "intro"
        x: 80; y: 585; width: 1440; height: 220
        horizontalAlignment: Text.AlignLeft; wrapMode: Text.WordWrap; verticalAlignment: Text.AlignTop
        color: "#f0e6d2"; font.pixelSize: 34; font.bold: false
        text: ""
    }
    Rectangle {
        objectName: "show_hero"
        x: 120; y: 850; width: 400; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "人物列表" }
    }
    Rectangle {
        objectName: "show_city"
        x: 600; y: 850; width: 400; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "城市列表" }
    }
    Rectangle {
        objectName: "show_armystyle"
        x: 1080; y: 850; width: 400; height: 100; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "拥有兵种" }
    }
}
