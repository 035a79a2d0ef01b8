import QtQuick

// The fallen-city notice: both flags, the city and "被攻陷".
Item {
    width: 1200; height: 620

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
        x: 60; y: 30; width: 1080; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 54; font.bold: true
        text: "战报"
    }
    Rectangle { x: 60; y: 118; width: 1080; height: 3; color: "#c9a44c" }
    Rectangle { x: 150; y: 170; width: 174; height: 174; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "attack_influence"; x: 170; y: 190; width: 134; height: 134 }
    Rectangle { x: 876; y: 170; width: 174; height: 174; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "target_influence"; x: 896; y: 190; width: 134; height: 134 }
    Text {
        x: 150; y: 350; width: 174; height: 50
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "进攻方"
    }
    Text {
        x: 876; y: 350; width: 174; height: 50
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "防守方"
    }
    Text {
        x: 400; y: 200; width: 400; height: 110
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#c9a44c"; font.pixelSize: 96; font.bold: true
        text: "VS"
    }
    Text {
        objectName: "target_city"; x: 60; y: 420; width: 1080; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 56; font.bold: true
        text: ""
    }
    Text {
        objectName: "result"; x: 60; y: 500; width: 1080; height: 70
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e05a44"; font.pixelSize: 48; font.bold: true
        text: ""
    }
}
