import QtQuick

// The pick list: title above a scrolling column of rows 700 x 70 (built by the program).
Item {
    width: 820; height: 960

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
        x: 60; y: 30; width: 700; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 56; font.bold: true
        text: ""
    }
    Rectangle { x: 60; y: 118; width: 700; height: 3; color: "#c9a44c" }
    Rectangle {
        x: 56; y: 136; width: 708; height: 788; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2
    }
    Item { objectName: "contentmask"; x: 60; y: 140; width: 700; height: 780 }
    Item { objectName: "content"; x: 60; y: 140; width: 700; height: 0 }
}
