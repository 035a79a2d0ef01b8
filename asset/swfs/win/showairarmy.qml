import QtQuick
import Kelvanor 1.0

// An army's details: group and leader, marks, figures, the medal strip and re-equipping.
Item {
    width: 1600; height: 1190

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
        objectName: "title"; x: 60; y: 26; width: 1480; height: 76
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 54; font.bold: true
        text: ""
    }
    Rectangle { x: 60; y: 110; width: 1480; height: 3; color: "#c9a44c" }
    Rectangle { x: 40; y: 130; width: 330; height: 385; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "hero_icon"; x: 44; y: 134; width: 322; height: 377; clip: true; }
    Rectangle {
        objectName: "hero_details"
        x: 40; y: 530; width: 330; height: 90; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "将领详情" }
    }
    Text { x: 400; y: 130; width: 100; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "军团" }
    Text { objectName: "group_name"; x: 500; y: 130; width: 300; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 400; y: 192; width: 100; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "将领" }
    Text { objectName: "hero_name"; x: 500; y: 192; width: 300; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 400; y: 254; width: 100; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "官职" }
    Text { objectName: "hero_offical"; x: 500; y: 254; width: 300; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 400; y: 316; width: 100; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "统率" }
    Text { objectName: "control"; x: 500; y: 316; width: 300; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 400; y: 378; width: 100; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "武力" }
    Text { objectName: "power"; x: 500; y: 378; width: 300; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 400; y: 440; width: 100; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "智力" }
    Text { objectName: "intelligence"; x: 500; y: 440; width: 300; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 400; y: 502; width: 100; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "勋章" }
    Text { objectName: "medel"; x: 500; y: 502; width: 300; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 400; y: 564; width: 100; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "军队" }
    Text { objectName: "max_army"; x: 500; y: 564; width: 300; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 400; y: 626; width: 100; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "等级" }
    Text { objectName: "group_level"; x: 500; y: 626; width: 300; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 820; y: 130; width: 360; height: 46; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "战机" }
    Text { objectName: "army_style"; x: 820; y: 176; width: 380; height: 56; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#e9c86a"; font.pixelSize: 40; font.bold: true; text: "" }
    Text { x: 820; y: 250; width: 360; height: 46; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "特长" }
    Movie {
        objectName: "army_special1"
        x: 820; y: 300; width: 170; height: 80
        Frame { label: "off"; Rectangle { width: 170; height: 80; radius: 14; color: "#1b2734"; border.color: "#8e9aa8"; border.width: 3
                Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 34; font.bold: true; text: "常规" } } }
        Frame { label: "on"; Rectangle { width: 170; height: 80; radius: 14; color: "#b8432f"; border.color: "#e9c86a"; border.width: 3
                Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "常规" } } }
    }
    Movie {
        objectName: "army_special2"
        x: 1010; y: 300; width: 170; height: 80
        Frame { label: "off"; Rectangle { width: 170; height: 80; radius: 14; color: "#1b2734"; border.color: "#8e9aa8"; border.width: 3
                Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 34; font.bold: true; text: "远射" } } }
        Frame { label: "on"; Rectangle { width: 170; height: 80; radius: 14; color: "#b8432f"; border.color: "#e9c86a"; border.width: 3
                Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "远射" } } }
    }
    Movie {
        objectName: "army_special3"
        x: 820; y: 390; width: 170; height: 80
        Frame { label: "off"; Rectangle { width: 170; height: 80; radius: 14; color: "#1b2734"; border.color: "#8e9aa8"; border.width: 3
                Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 34; font.bold: true; text: "精锐" } } }
        Frame { label: "on"; Rectangle { width: 170; height: 80; radius: 14; color: "#b8432f"; border.color: "#e9c86a"; border.width: 3
                Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "精锐" } } }
    }
    Movie {
        objectName: "army_special4"
        x: 1010; y: 390; width: 170; height: 80
        Frame { label: "off"; Rectangle { width: 170; height: 80; radius: 14; color: "#1b2734"; border.color: "#8e9aa8"; border.width: 3
                Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 34; font.bold: true; text: "节俭" } } }
        Frame { label: "on"; Rectangle { width: 170; height: 80; radius: 14; color: "#b8432f"; border.color: "#e9c86a"; border.width: 3
                Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "节俭" } } }
    }
    Text { x: 820; y: 490; width: 360; height: 46; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "编制" }
    Movie {
        objectName: "army_strength1"
        x: 820; y: 540; width: 170; height: 80
        Frame { label: "off"; Rectangle { width: 170; height: 80; radius: 14; color: "#1b2734"; border.color: "#8e9aa8"; border.width: 3
                Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 34; font.bold: true; text: "标准" } } }
        Frame { label: "on"; Rectangle { width: 170; height: 80; radius: 14; color: "#b8432f"; border.color: "#e9c86a"; border.width: 3
                Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "标准" } } }
    }
    Movie {
        objectName: "army_strength2"
        x: 1010; y: 540; width: 170; height: 80
        Frame { label: "off"; Rectangle { width: 170; height: 80; radius: 14; color: "#1b2734"; border.color: "#8e9aa8"; border.width: 3
                Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 34; font.bold: true; text: "突击" } } }
        Frame { label: "on"; Rectangle { width: 170; height: 80; radius: 14; color: "#b8432f"; border.color: "#e9c86a"; border.width: 3
                Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "突击" } } }
    }
    Movie {
        objectName: "army_strength3"
        x: 820; y: 630; width: 170; height: 80
        Frame { label: "off"; Rectangle { width: 170; height: 80; radius: 14; color: "#1b2734"; border.color: "#8e9aa8"; border.width: 3
                Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 34; font.bold: true; text: "速射" } } }
        Frame { label: "on"; Rectangle { width: 170; height: 80; radius: 14; color: "#b8432f"; border.color: "#e9c86a"; border.width: 3
                Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "速射" } } }
    }
    Movie {
        objectName: "army_strength4"
        x: 1010; y: 630; width: 170; height: 80
        Frame { label: "off"; Rectangle { width: 170; height: 80; radius: 14; color: "#1b2734"; border.color: "#8e9aa8"; border.width: 3
                Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 34; font.bold: true; text: "强攻" } } }
        Frame { label: "on"; Rectangle { width: 170; height: 80; radius: 14; color: "#b8432f"; border.color: "#e9c86a"; border.width: 3
                Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "强攻" } } }
    }
    Rectangle { x: 1220; y: 120; width: 340; height: 470; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text { x: 1240; y: 134; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "兵力" }
    Text { objectName: "blood"; x: 1350; y: 134; width: 210; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 1240; y: 198; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "攻击" }
    Text { objectName: "attack"; x: 1350; y: 198; width: 210; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 1240; y: 262; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "攻速" }
    Text { objectName: "attack_speed"; x: 1350; y: 262; width: 210; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 1240; y: 326; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "防御" }
    Text { objectName: "defense"; x: 1350; y: 326; width: 210; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 1240; y: 390; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "射程" }
    Text { objectName: "attack_range"; x: 1350; y: 390; width: 210; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 1240; y: 454; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "伤害" }
    Text { objectName: "hurt"; x: 1350; y: 454; width: 210; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 1240; y: 518; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "经验" }
    Text { objectName: "experience"; x: 1350; y: 518; width: 210; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 40; y: 866; width: 330; height: 46; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "勋章" }
    Rectangle { x: 36; y: 910; width: 1528; height: 240; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "contentmask"; x: 44; y: 918; width: 1512; height: 224; }
    Item { objectName: "content"; x: 44; y: 918; width: 0; height: 145; }
    Rectangle {
        objectName: "exchange"
        x: 1240; y: 640; width: 320; height: 110; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "换装" }
    }
}
