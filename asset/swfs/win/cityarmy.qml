import QtQuick
import Kelvanor 1.0

// The armies stationed in a city: rows of 648 x 243, the group filter and raising.
Item {
    width: 760; height: 1000

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { objectName: "title"; x: 50; y: 24; width: 660; height: 80; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; elide: Text.ElideRight; text: "" }
    Rectangle { x: 50; y: 110; width: 660; height: 3; color: "#c9a44c" }
    Rectangle { x: 52; y: 126; width: 656; height: 710; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 56; y: 130; width: 648; height: 702 }
    Item { objectName: "content"; x: 56; y: 130; width: 648; height: 0 }
    Rectangle {
        objectName: "filter"
        x: 50; y: 866; width: 315; height: 100; radius: 14
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "军团筛选" }
    }
    Rectangle {
        objectName: "add_army"
        x: 395; y: 866; width: 315; height: 100; radius: 14
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "组建军队" }
    }
}
