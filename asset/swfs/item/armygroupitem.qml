import QtQuick
import Kelvanor 1.0

// One army group: the leader's portrait, names, the group's kind and level, its armies
// against its room, and two buttons (the hero card, where the group's armies stand).
Item {
    width: 781; height: 302

    Rectangle {
        x: 4; y: 6; width: 773; height: 290; radius: 14
        color: "#162231"; border.color: "#7d6a3a"; border.width: 2
    }
    Rectangle { x: 12; y: 12; width: 254; height: 278; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "hero_icon"; x: 14; y: 14; width: 250; height: 274; clip: true }
    Text {
        objectName: "hero_name"
        x: 290; y: 20; width: 470; height: 56
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true; elide: Text.ElideRight
        text: ""
    }
    Text {
        objectName: "group_name"
        x: 290; y: 84; width: 470; height: 56
        color: "#ffffff"; font.pixelSize: 44; elide: Text.ElideRight
        text: ""
    }
    Movie {
        objectName: "group_type"
        x: 290; y: 150; width: 150; height: 56
        Frame { label: "land"; Rectangle { width: 150; height: 56; radius: 10; color: "#5a6b2f"; Text { anchors.centerIn: parent; color: "#ffffff"; font.pixelSize: 36; font.bold: true; text: "陆军" } } }
        Frame { label: "air"; Rectangle { width: 150; height: 56; radius: 10; color: "#3c6e8f"; Text { anchors.centerIn: parent; color: "#ffffff"; font.pixelSize: 36; font.bold: true; text: "空军" } } }
        Frame { label: "navy"; Rectangle { width: 150; height: 56; radius: 10; color: "#24507a"; Text { anchors.centerIn: parent; color: "#ffffff"; font.pixelSize: 36; font.bold: true; text: "海军" } } }
    }
    Movie {
        objectName: "level"
        x: 456; y: 150; width: 300; height: 56
        Frame { label: "lv0"; Text { width: 300; height: 56; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "☆☆☆☆☆" } }
        Frame { label: "lv1"; Text { width: 300; height: 56; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 40; text: "★☆☆☆☆" } }
        Frame { label: "lv2"; Text { width: 300; height: 56; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 40; text: "★★☆☆☆" } }
        Frame { label: "lv3"; Text { width: 300; height: 56; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 40; text: "★★★☆☆" } }
        Frame { label: "lv4"; Text { width: 300; height: 56; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 40; text: "★★★★☆" } }
        Frame { label: "lv5"; Text { width: 300; height: 56; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 40; text: "★★★★★" } }
    }
    Text { x: 290; y: 216; width: 110; height: 60; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "军队" }
    Text {
        objectName: "count"
        x: 360; y: 216; width: 130; height: 60; verticalAlignment: Text.AlignVCenter
        color: "#ffffff"; font.pixelSize: 40; font.bold: true
        text: ""
    }
    Rectangle {
        objectName: "hero_details"
        x: 498; y: 216; width: 130; height: 64; radius: 14
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true; text: "将领" }
    }
    Rectangle {
        objectName: "army_group_city"
        x: 638; y: 216; width: 130; height: 64; radius: 14
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "驻地" }
    }
}
