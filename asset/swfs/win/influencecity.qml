import QtQuick
import Kelvanor 1.0

// The cities of an influence: three sortable columns over a scrolling list.
Item {
    width: 700; height: 900

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { x: 47; y: 24; width: 606; height: 80; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter; font.bold: true; color: "#e9c86a"; font.pixelSize: 52; text: "城市列表" }
    Rectangle { objectName: "select_name"; x: 47; y: 120; width: 196; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2 }
    Text {
        objectName: "title_name"
        x: 47; y: 120; width: 196; height: 60
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#e9c86a"; font.pixelSize: 36; font.bold: true
        text: ""
    }
    Rectangle { objectName: "select_tax"; x: 249; y: 120; width: 196; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2 }
    Text {
        objectName: "title_tax"
        x: 249; y: 120; width: 196; height: 60
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#e9c86a"; font.pixelSize: 36; font.bold: true
        text: ""
    }
    Rectangle { objectName: "select_money"; x: 451; y: 120; width: 196; height: 60; radius: 10; color: "#1a2533"; border.color: "#7d6a3a"; border.width: 2 }
    Text {
        objectName: "title_money"
        x: 451; y: 120; width: 196; height: 60
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        color: "#e9c86a"; font.pixelSize: 36; font.bold: true
        text: ""
    }
    Rectangle { x: 43; y: 192; width: 614; height: 670; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 47; y: 196; width: 606; height: 662 }
    Item { objectName: "content"; x: 47; y: 196; width: 606; height: 0 }
}
