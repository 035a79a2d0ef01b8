import QtQuick
import Kelvanor 1.0

// The hero card: portrait, names and post on the left, figures and capacities in the middle,
// the troop-kind gauges on the right, the five skill slots and the buttons below.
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
    Text { x: 60; y: 22; width: 1480; height: 70; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "人物资料" }
    Rectangle { x: 60; y: 110; width: 258; height: 301; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "hero_icon"; x: 64; y: 114; width: 250; height: 293 }
    Text { objectName: "hero_name"; x: 60; y: 420; width: 258; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 48; font.bold: true; text: "" }
    Text { objectName: "hero_name2"; x: 60; y: 478; width: 258; height: 44; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; font.bold: false; text: "" }
    Rectangle { x: 56; y: 530; width: 326; height: 72; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text { objectName: "offical"; x: 70; y: 538; width: 215; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 34; font.bold: true; text: "" }
    Rectangle {
        objectName: "set_offical"
        x: 287; y: 536; width: 90; height: 60; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 30; font.bold: true; text: "任命" }
    }
    Rectangle {
        objectName: "intro"
        x: 60; y: 620; width: 322; height: 90; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "人物简介" }
    }
    Rectangle { x: 420; y: 104; width: 520; height: 3; color: "#c9a44c"; opacity: 0.6 }
    Text { x: 430; y: 118; width: 200; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "统率" }
    Text { objectName: "control"; x: 640; y: 118; width: 280; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { x: 430; y: 190; width: 200; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "武力" }
    Text { objectName: "power"; x: 640; y: 190; width: 280; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { x: 430; y: 262; width: 200; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "智力" }
    Text { objectName: "intelligence"; x: 640; y: 262; width: 280; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { x: 430; y: 334; width: 200; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "功勋" }
    Text { objectName: "credit"; x: 640; y: 334; width: 280; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { x: 430; y: 406; width: 200; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "陆军编制" }
    Text { objectName: "max_land"; x: 640; y: 406; width: 280; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { x: 430; y: 478; width: 200; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "海军编制" }
    Text { objectName: "max_navy"; x: 640; y: 478; width: 280; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { x: 430; y: 550; width: 200; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "空军编制" }
    Text { objectName: "max_air"; x: 640; y: 550; width: 280; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Rectangle { x: 420; y: 626; width: 520; height: 3; color: "#c9a44c"; opacity: 0.6 }
    Text { x: 1000; y: 104; width: 540; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 36; font.bold: true; text: "兵种熟练" }
    Text { x: 1000; y: 172; width: 150; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "步兵" }
    Movie {
        objectName: "soldier_level"
        x: 1160; y: 182; width: 380; height: 36
        Frame { label: "lv1"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv2"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv3"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv4"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv5"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } }
    }
    Text { x: 1000; y: 246; width: 150; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "炮兵" }
    Movie {
        objectName: "cannon_level"
        x: 1160; y: 256; width: 380; height: 36
        Frame { label: "lv1"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv2"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv3"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv4"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv5"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } }
    }
    Text { x: 1000; y: 320; width: 150; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "坦克" }
    Movie {
        objectName: "tank_level"
        x: 1160; y: 330; width: 380; height: 36
        Frame { label: "lv1"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv2"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv3"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv4"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv5"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } }
    }
    Text { x: 1000; y: 394; width: 150; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "装甲" }
    Movie {
        objectName: "armor_level"
        x: 1160; y: 404; width: 380; height: 36
        Frame { label: "lv1"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv2"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv3"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv4"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv5"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } }
    }
    Text { x: 1000; y: 468; width: 150; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "海军" }
    Movie {
        objectName: "navy_level"
        x: 1160; y: 478; width: 380; height: 36
        Frame { label: "lv1"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv2"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv3"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv4"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv5"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } }
    }
    Text { x: 1000; y: 542; width: 150; height: 56; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 38; font.bold: false; text: "空军" }
    Movie {
        objectName: "air_level"
        x: 1160; y: 552; width: 380; height: 36
        Frame { label: "lv1"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv2"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv3"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv4"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 } }
        Frame { label: "lv5"; Rectangle { x: 0; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 76; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 152; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 228; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } Rectangle { x: 304; width: 68; height: 36; radius: 8; color: "#e9c86a"; border.color: "#7d6a3a"; border.width: 2 } }
    }
    Text { x: 420; y: 660; width: 200; height: 44; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 32; font.bold: false; text: "技能" }
    Rectangle { x: 417; y: 709; width: 130; height: 130; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill1"; x: 420; y: 712; width: 124; height: 124 }
    Item {
        objectName: "set_skill1"
        x: 420; y: 712; width: 124; height: 124
        Rectangle { anchors.fill: parent; radius: 10; color: "#1d2d3d"; border.color: "#e9c86a"; border.width: 3 }
        Rectangle { x: 32; y: 58; width: 60; height: 8; radius: 4; color: "#e9c86a" }
        Rectangle { x: 58; y: 32; width: 8; height: 60; radius: 4; color: "#e9c86a" }
    }
    Rectangle { x: 567; y: 709; width: 130; height: 130; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill2"; x: 570; y: 712; width: 124; height: 124 }
    Item {
        objectName: "set_skill2"
        x: 570; y: 712; width: 124; height: 124
        Rectangle { anchors.fill: parent; radius: 10; color: "#1d2d3d"; border.color: "#e9c86a"; border.width: 3 }
        Rectangle { x: 32; y: 58; width: 60; height: 8; radius: 4; color: "#e9c86a" }
        Rectangle { x: 58; y: 32; width: 8; height: 60; radius: 4; color: "#e9c86a" }
    }
    Rectangle { x: 717; y: 709; width: 130; height: 130; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill3"; x: 720; y: 712; width: 124; height: 124 }
    Item {
        objectName: "set_skill3"
        x: 720; y: 712; width: 124; height: 124
        Rectangle { anchors.fill: parent; radius: 10; color: "#1d2d3d"; border.color: "#e9c86a"; border.width: 3 }
        Rectangle { x: 32; y: 58; width: 60; height: 8; radius: 4; color: "#e9c86a" }
        Rectangle { x: 58; y: 32; width: 8; height: 60; radius: 4; color: "#e9c86a" }
    }
    Rectangle { x: 867; y: 709; width: 130; height: 130; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill4"; x: 870; y: 712; width: 124; height: 124 }
    Item {
        objectName: "set_skill4"
        x: 870; y: 712; width: 124; height: 124
        Rectangle { anchors.fill: parent; radius: 10; color: "#1d2d3d"; border.color: "#e9c86a"; border.width: 3 }
        Rectangle { x: 32; y: 58; width: 60; height: 8; radius: 4; color: "#e9c86a" }
        Rectangle { x: 58; y: 32; width: 8; height: 60; radius: 4; color: "#e9c86a" }
    }
    Rectangle { x: 1017; y: 709; width: 130; height: 130; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "skill5"; x: 1020; y: 712; width: 124; height: 124 }
    Item {
        objectName: "set_skill5"
        x: 1020; y: 712; width: 124; height: 124
        Rectangle { anchors.fill: parent; radius: 10; color: "#1d2d3d"; border.color: "#e9c86a"; border.width: 3 }
        Rectangle { x: 32; y: 58; width: 60; height: 8; radius: 4; color: "#e9c86a" }
        Rectangle { x: 58; y: 32; width: 8; height: 60; radius: 4; color: "#e9c86a" }
    }
    Rectangle {
        objectName: "last"
        x: 1200; y: 724; width: 160; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "上一位" }
    }
    Rectangle {
        objectName: "next"
        x: 1380; y: 724; width: 160; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "下一位" }
    }
}
