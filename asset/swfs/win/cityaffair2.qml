import QtQuick
import Kelvanor 1.0

// The window of a city that is not the player's: its figures and its owner's.
Item {
    width: 1600; height: 900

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
        objectName: "city_name"
        x: 60; y: 40; width: 900; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#e9c86a"; font.pixelSize: 60; font.bold: true
        elide: Text.ElideRight
        text: ""
    }
    Movie {
        objectName: "set_level"
        x: 1150; y: 36; width: 390; height: 90
        Frame { label: "off"; Item { width: 390; height: 90 } }
        Frame { label: "foreign"; Rectangle { width: 390; height: 90; radius: 14; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3
            Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 38; font.bold: true; text: "他国城市" } } }
    }
    Rectangle { x: 60; y: 150; width: 1480; height: 3; color: "#c9a44c" }
    Rectangle { x: 70; y: 180; width: 680; height: 300; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Text { x: 90; y: 200; width: 330; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "人口" }
    Text {
        objectName: "people"
        x: 420; y: 200; width: 310; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Text { x: 90; y: 290; width: 330; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "月税收" }
    Text {
        objectName: "tax"
        x: 420; y: 290; width: 310; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Text { x: 90; y: 380; width: 330; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "农·工·商" }
    Text {
        objectName: "property"
        x: 420; y: 380; width: 310; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Rectangle { x: 810; y: 180; width: 730; height: 480; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Text { x: 840; y: 190; width: 600; height: 70; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 40; text: "所属势力" }
    Text {
        objectName: "money"
        x: 840; y: 270; width: 680; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Text { x: 840; y: 360; width: 200; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "城市" }
    Text {
        objectName: "city"
        x: 1040; y: 360; width: 460; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Text { x: 840; y: 432; width: 200; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "人物" }
    Text {
        objectName: "hero"
        x: 1040; y: 432; width: 460; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Text { x: 840; y: 504; width: 200; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "科技" }
    Text {
        objectName: "technology"
        x: 1040; y: 504; width: 460; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Text { x: 840; y: 576; width: 200; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "兵种" }
    Text {
        objectName: "armystyle"
        x: 1040; y: 576; width: 460; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Rectangle {
        objectName: "nearcity"
        x: 70; y: 720; width: 340; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
            text: "周边城市"
        }
    }
    Rectangle {
        objectName: "influence"
        x: 440; y: 720; width: 340; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
            text: "势力概况"
        }
    }
    Rectangle {
        objectName: "hero_details"
        x: 810; y: 720; width: 340; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
            text: "人物"
        }
    }
    Rectangle {
        objectName: "armystyle_details"
        x: 1180; y: 720; width: 350; height: 110; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text {
            anchors.centerIn: parent
            color: "#fff6e0"; font.pixelSize: 44; font.bold: true
            text: "拥有兵种"
        }
    }
}
