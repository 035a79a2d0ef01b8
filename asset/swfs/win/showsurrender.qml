import QtQuick

// The surrender notice: the title, the flag and the influence leaving the game.
Item {
    width: 1200; height: 580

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
        objectName: "title"; x: 60; y: 30; width: 1080; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 54; font.bold: true
        text: ""
    }
    Rectangle { x: 60; y: 118; width: 1080; height: 3; color: "#c9a44c" }
    Rectangle { x: 513; y: 160; width: 174; height: 174; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "flag"; x: 533; y: 180; width: 134; height: 134 }
    Text {
        objectName: "influence"; x: 60; y: 370; width: 1080; height: 100
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 52; font.bold: true
        text: ""
    }
    Text {
        x: 60; y: 470; width: 1080; height: 60
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "其余部众已解散"
    }
}
