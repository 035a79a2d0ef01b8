import QtQuick
import Kelvanor 1.0

// Founding an army group: the card of a free hero, browsing, and the appointment.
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
    Text {
        x: 60; y: 26; width: 1480; height: 76
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 54; font.bold: true
        text: "组建军团"
    }
    Rectangle { x: 60; y: 110; width: 1480; height: 3; color: "#c9a44c" }
    Rectangle { x: 40; y: 130; width: 258; height: 301; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "hero_icon"; x: 44; y: 134; width: 250; height: 293; clip: true; }
    Text { objectName: "hero_name"; x: 330; y: 130; width: 440; height: 68; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "" }
    Text { objectName: "hero_name2"; x: 330; y: 196; width: 440; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#9aa7b5"; font.pixelSize: 38; text: "" }
    Text { x: 330; y: 250; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "官职" }
    Text { objectName: "offical"; x: 440; y: 250; width: 330; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 330; y: 314; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "统率" }
    Text { objectName: "control"; x: 440; y: 314; width: 330; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 330; y: 374; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "武力" }
    Text { objectName: "power"; x: 440; y: 374; width: 330; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 330; y: 434; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "智力" }
    Text { objectName: "intelligence"; x: 440; y: 434; width: 330; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 330; y: 494; width: 110; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "功绩" }
    Text { objectName: "credit"; x: 440; y: 494; width: 330; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 800; y: 130; width: 700; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#e9c86a"; font.pixelSize: 32; text: "统兵上限" }
    Text { x: 800; y: 180; width: 90; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "陆军" }
    Text { objectName: "max_land"; x: 890; y: 180; width: 140; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 1050; y: 180; width: 90; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "海军" }
    Text { objectName: "max_navy"; x: 1140; y: 180; width: 140; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 1300; y: 180; width: 90; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "空军" }
    Text { objectName: "max_air"; x: 1390; y: 180; width: 140; height: 54; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Text { x: 800; y: 250; width: 700; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#e9c86a"; font.pixelSize: 32; text: "兵种熟练" }
    Text { x: 800; y: 300; width: 100; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "步兵" }
    Movie {
        objectName: "soldier_level"
        x: 900; y: 304; width: 200; height: 40
        Frame { label: "g1"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 1 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g2"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 2 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g3"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 3 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g4"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 4 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g5"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 5 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
    }
    Text { x: 1180; y: 300; width: 100; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "火炮" }
    Movie {
        objectName: "cannon_level"
        x: 1280; y: 304; width: 200; height: 40
        Frame { label: "g1"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 1 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g2"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 2 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g3"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 3 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g4"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 4 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g5"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 5 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
    }
    Text { x: 800; y: 364; width: 100; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "坦克" }
    Movie {
        objectName: "tank_level"
        x: 900; y: 368; width: 200; height: 40
        Frame { label: "g1"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 1 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g2"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 2 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g3"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 3 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g4"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 4 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g5"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 5 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
    }
    Text { x: 1180; y: 364; width: 100; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "装甲" }
    Movie {
        objectName: "armor_level"
        x: 1280; y: 368; width: 200; height: 40
        Frame { label: "g1"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 1 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g2"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 2 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g3"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 3 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g4"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 4 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g5"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 5 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
    }
    Text { x: 800; y: 428; width: 100; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "海军" }
    Movie {
        objectName: "navy_level"
        x: 900; y: 432; width: 200; height: 40
        Frame { label: "g1"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 1 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g2"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 2 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g3"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 3 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g4"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 4 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g5"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 5 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
    }
    Text { x: 1180; y: 428; width: 100; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 30; text: "空军" }
    Movie {
        objectName: "air_level"
        x: 1280; y: 432; width: 200; height: 40
        Frame { label: "g1"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 1 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g2"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 2 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g3"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 3 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g4"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 4 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
        Frame { label: "g5"; Row { spacing: 6; Repeater { model: 5; Rectangle { width: 34; height: 40; radius: 6; color: index < 5 ? "#e9c86a" : "#2a3542"; border.color: "#7d6a3a"; border.width: 2 } } } }
    }
    Text { x: 40; y: 500; width: 300; height: 48; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft; color: "#e9c86a"; font.pixelSize: 32; text: "技能" }
    Rectangle { x: 40; y: 550; width: 132; height: 132; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill1"; x: 44; y: 554; width: 124; height: 124; clip: true; }
    Rectangle { x: 190; y: 550; width: 132; height: 132; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill2"; x: 194; y: 554; width: 124; height: 124; clip: true; }
    Rectangle { x: 340; y: 550; width: 132; height: 132; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill3"; x: 344; y: 554; width: 124; height: 124; clip: true; }
    Rectangle { x: 490; y: 550; width: 132; height: 132; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill4"; x: 494; y: 554; width: 124; height: 124; clip: true; }
    Rectangle { x: 640; y: 550; width: 132; height: 132; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill5"; x: 644; y: 554; width: 124; height: 124; clip: true; }
    Rectangle {
        objectName: "intro"
        x: 800; y: 560; width: 300; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "简介" }
    }
    Rectangle {
        objectName: "last"
        x: 40; y: 840; width: 300; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "上一位" }
    }
    Rectangle {
        objectName: "next"
        x: 370; y: 840; width: 300; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "下一位" }
    }
    Rectangle {
        objectName: "cancel"
        x: 900; y: 840; width: 300; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "取消" }
    }
    Rectangle {
        objectName: "confirm"
        x: 1240; y: 840; width: 320; height: 110; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "任命" }
    }
}
