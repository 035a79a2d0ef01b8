import QtQuick

// The profile of an influence before a new game: portrait and leader, the figures, the
// introduction and the thumb map (its area is 491 x 295 in the units of `content`, shown
// enlarged), with confirm and cancel.
Item {
    width: 1640; height: 980

    component Label: Text {
        width: 150; height: 50
        verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 32
    }
    component Value: Text {
        width: 300; height: 50
        verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 40; font.bold: true
        text: ""
    }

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
        x: 50; y: 30; width: 1540; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 56; font.bold: true
        text: ""
    }
    Rectangle { x: 50; y: 116; width: 1540; height: 3; color: "#c9a44c" }

    // leader
    Rectangle {
        x: 46; y: 146; width: 238; height: 284; radius: 10
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
    }
    Item { objectName: "icon"; x: 50; y: 150; width: 230; height: 276 }
    Rectangle {
        x: 46; y: 442; width: 238; height: 60; radius: 10; color: "#7a2a24"
        Text {
            objectName: "hero_name"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            color: "#f7ecd2"; font.pixelSize: 34; font.bold: true
            text: ""
        }
    }

    // figures
    Column {
        x: 320; y: 150; spacing: 8
        Row { Label { text: "城市" } Value { objectName: "city" } }
        Row { Label { text: "将领" } Value { objectName: "hero" } }
        Row { Label { text: "资金" } Value { objectName: "money" } }
        Row { Label { text: "人口" } Value { objectName: "people" } }
        Row { Label { text: "科技" } Value { objectName: "technology" } }
        Row { Label { text: "兵种" } Value { objectName: "armystyle" } }
    }

    // thumb map, 491 x 295 units enlarged by 1.6
    Rectangle {
        x: 794; y: 146; width: 794; height: 480; radius: 10
        color: "#1d4668"; border.color: "#7d6a3a"; border.width: 3
    }
    Item { objectName: "contentmask"; x: 798; y: 150; width: 491; height: 295; scale: 1.6; transformOrigin: Item.TopLeft }
    Item { objectName: "content"; x: 798; y: 150; width: 491; height: 295; scale: 1.6; transformOrigin: Item.TopLeft }

    // introduction
    Rectangle {
        x: 46; y: 650; width: 1548; height: 160; radius: 10
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2
    }
    Text {
        objectName: "intro"
        x: 66; y: 660; width: 1508; height: 140
        wrapMode: Text.Wrap; elide: Text.ElideRight
        color: "#f0e6d2"; font.pixelSize: 32; lineHeight: 1.15
        text: ""
    }

    Rectangle {
        objectName: "confirm"
        x: 420; y: 840; width: 380; height: 110; radius: 18
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; text: "开始征程"; color: "#fff6e0"; font.pixelSize: 48; font.bold: true }
    }
    Rectangle {
        objectName: "cancel"
        x: 840; y: 840; width: 380; height: 110; radius: 18
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; text: "重新选择"; color: "#f0e6d2"; font.pixelSize: 48; font.bold: true }
    }
}
