import QtQuick
import Kelvanor 1.0

// The nation-wide actions: four rows of 760 x 80 under the title.
Item {
    width: 880; height: 620

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { x: 60; y: 24; width: 760; height: 80; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "国家政令" }
    Rectangle { x: 60; y: 110; width: 760; height: 3; color: "#c9a44c" }
    Rectangle { x: 56; y: 136; width: 768; height: 348; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 60; y: 140; width: 760; height: 340 }
    Item { objectName: "content"; x: 60; y: 140; width: 760; height: 0 }
    Text { x: 60; y: 510; width: 760; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "政令立即生效，无需确认" }
}
