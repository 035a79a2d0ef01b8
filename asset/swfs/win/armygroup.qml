import QtQuick

// The army groups of the influence and the three founding buttons.
Item {
    width: 900; height: 940

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Item { objectName: "flag"; x: 60; y: 26; width: 74; height: 74; }
    Text {
        x: 60; y: 26; width: 780; height: 76
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 54; font.bold: true
        text: "军团列表"
    }
    Rectangle { x: 60; y: 110; width: 780; height: 3; color: "#c9a44c" }
    Rectangle { x: 52; y: 124; width: 797; height: 620; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "contentmask"; x: 60; y: 130; width: 781; height: 604; clip: true; }
    Item { objectName: "content"; x: 60; y: 130; width: 781; height: 0; }
    Rectangle {
        objectName: "set_land"
        x: 60; y: 790; width: 240; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "组建陆军" }
    }
    Rectangle {
        objectName: "set_navy"
        x: 330; y: 790; width: 240; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "组建海军" }
    }
    Rectangle {
        objectName: "set_air"
        x: 600; y: 790; width: 240; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "组建空军" }
    }
}
