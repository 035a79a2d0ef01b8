import QtQuick
import Kelvanor 1.0

// 技能图鉴: the skill grid (six to a line) on the left, the chosen skill's panel on the right.
Item {
    width: 1600; height: 960

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { x: 60; y: 34; width: 1480; height: 70; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "技能图鉴" }
    Rectangle { x: 50; y: 114; width: 776; height: 776; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "contentmask"; x: 60; y: 124; width: 756; height: 756; clip: true }
    Item { objectName: "content"; x: 60; y: 124; width: 756; height: 756 }
    Rectangle { x: 878; y: 118; width: 132; height: 132; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "icon"; x: 882; y: 122; width: 124; height: 124 }
    Rectangle { x: 1284; y: 118; width: 252; height: 252; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Loader { x: 1290; y: 124; scale: 0.96; transformOrigin: Item.TopLeft; source: "../item/hitrange.qml" }
    Text { x: 880; y: 276; width: 160; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "阶段" }
    Text { objectName: "scene"; x: 1040; y: 276; width: 240; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    Text { x: 880; y: 338; width: 160; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "消耗" }
    Text { objectName: "cost"; x: 1040; y: 338; width: 240; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    Text { x: 880; y: 400; width: 160; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "海战" }
    Text { objectName: "navy"; x: 1040; y: 400; width: 240; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    Text { x: 880; y: 462; width: 160; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "陆战" }
    Text { objectName: "land"; x: 1040; y: 462; width: 240; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    Text { x: 880; y: 524; width: 160; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "目标" }
    Text { objectName: "target"; x: 1040; y: 524; width: 240; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    Rectangle { x: 870; y: 596; width: 680; height: 324; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text { objectName: "description"; x: 886; y: 606; width: 648; height: 300; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop; color: "#f0e6d2"; font.pixelSize: 32; font.bold: false; wrapMode: Text.WordWrap; text: "" }
}
