import QtQuick

// An attack banner: the announcement in a 67-unit band, the attacker's flag, a button that
// centres the map on the threatened city and a close button.
Item {
    width: 640; height: 67

    Rectangle {
        anchors.fill: parent
        radius: 12
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#e67a2419" }
            GradientStop { position: 1.0; color: "#e6101822" }
        }
    }
    Item { objectName: "flag"; x: 10; y: 8; width: 50; height: 50 }
    Text {
        objectName: "content"
        x: 70; y: 0; width: 400; height: 67
        color: "#fff6e0"; font.pixelSize: 26; font.bold: true
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignTop
        text: ""
    }
    Rectangle {
        objectName: "set_position"
        x: 478; y: 9; width: 90; height: 49; radius: 10
        color: "#4b5b6d"; border.color: "#e9c86a"; border.width: 2
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; text: "查看" }
    }
    Rectangle {
        objectName: "close"
        x: 576; y: 9; width: 52; height: 49; radius: 10
        color: "#2a3542"; border.color: "#8e9aa8"; border.width: 2
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 30; font.bold: true; text: "×" }
    }
}
