import QtQuick
import Kelvanor 1.0

// 增加海军兵种: the style list on the left, the chosen style's model, hit pattern and figures on the right.
Item {
    width: 1600; height: 980

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { x: 60; y: 34; width: 1480; height: 70; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "增加海军兵种" }
    Rectangle { x: 50; y: 114; width: 782; height: 740; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "contentmask"; x: 60; y: 124; width: 762; height: 720; clip: true }
    Item { objectName: "content"; x: 60; y: 124; width: 762; height: 720 }
    Rectangle { x: 876; y: 118; width: 308; height: 308; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "icon"; x: 910; y: 152; width: 120; height: 120; scale: 2; transformOrigin: Item.TopLeft }
    Text { objectName: "style_name"; x: 880; y: 440; width: 660; height: 64; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 46; font.bold: true; text: "" }
    Rectangle { x: 880; y: 510; width: 660; height: 3; color: "#c9a44c"; opacity: 0.6 }
    Text { x: 880; y: 524; width: 130; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "攻击" }
    Text { objectName: "attack"; x: 1010; y: 524; width: 190; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "" }
    Text { x: 1220; y: 524; width: 130; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "防御" }
    Text { objectName: "defense"; x: 1350; y: 524; width: 190; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "" }
    Text { x: 880; y: 594; width: 130; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "攻速" }
    Text { objectName: "attack_speed"; x: 1010; y: 594; width: 190; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "" }
    Text { x: 1220; y: 594; width: 130; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "射程" }
    Text { objectName: "attack_range"; x: 1350; y: 594; width: 190; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "" }
    Text { x: 880; y: 664; width: 130; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "耐久" }
    Text { objectName: "blood"; x: 1010; y: 664; width: 190; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "" }
    Rectangle {
        objectName: "go_land"
        x: 880; y: 850; width: 200; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "陆军" }
    }
    Rectangle {
        objectName: "go_air"
        x: 1100; y: 850; width: 200; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 42; font.bold: true; text: "空军" }
    }
    Rectangle {
        objectName: "confirm"
        x: 1320; y: 850; width: 220; height: 100; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "确认" }
    }
}
