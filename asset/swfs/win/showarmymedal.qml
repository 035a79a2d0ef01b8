import QtQuick
import Kelvanor 1.0

// A medal's card: badge, name, level, description and its five factors.
Item {
    width: 1300; height: 680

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
        x: 60; y: 26; width: 1180; height: 76
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 54; font.bold: true
        text: "勋章"
    }
    Rectangle { x: 60; y: 110; width: 1180; height: 3; color: "#c9a44c" }
    Rectangle { x: 40; y: 130; width: 400; height: 256; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "icon"; x: 48; y: 138; width: 384; height: 240; }
    Text { objectName: "medal_name"; x: 480; y: 130; width: 760; height: 68; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "" }
    Movie {
        objectName: "level"
        x: 480; y: 196; width: 400; height: 50
        Frame { label: "L1"; Text { width: 400; height: 50; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 36; text: "一级勋章" } }
        Frame { label: "L2"; Text { width: 400; height: 50; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 36; text: "二级勋章" } }
        Frame { label: "L3"; Text { width: 400; height: 50; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 36; text: "三级勋章" } }
        Frame { label: "L4"; Text { width: 400; height: 50; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 36; text: "四级勋章" } }
        Frame { label: "L5"; Text { width: 400; height: 50; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 36; text: "五级勋章" } }
    }
    Text { objectName: "description"; x: 480; y: 256; width: 760; height: 130; wrapMode: Text.WordWrap; color: "#f0e6d2"; font.pixelSize: 34; text: "" }
    Text { x: 40; y: 420; width: 400; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#e9c86a"; font.pixelSize: 32; text: "加成" }
    Text { x: 40; y: 470; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "攻击" }
    Text { objectName: "attack"; x: 150; y: 470; width: 260; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 450; y: 470; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "防御" }
    Text { objectName: "defense"; x: 560; y: 470; width: 260; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 860; y: 470; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "兵力" }
    Text { objectName: "blood"; x: 970; y: 470; width: 260; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 40; y: 540; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "射程" }
    Text { objectName: "attack_range"; x: 150; y: 540; width: 260; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 450; y: 540; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "攻速" }
    Text { objectName: "attack_speed"; x: 560; y: 540; width: 260; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
}
