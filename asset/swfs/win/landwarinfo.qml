import QtQuick
import Kelvanor 1.0

// The land attack planning window: target, forces by kind, reinforcements, air marks and the commander.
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
        objectName: "battle_type"; x: 60; y: 30; width: 300; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 54; font.bold: true
        text: ""
    }
    Text {
        x: 380; y: 30; width: 300; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 44; font.bold: false
        text: "目标"
    }
    Text {
        objectName: "city_name"; x: 700; y: 30; width: 600; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 54; font.bold: true
        text: ""
    }
    Rectangle { x: 1444; y: 26; width: 100; height: 100; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "flag"; x: 1454; y: 36; width: 80; height: 80 }
    Rectangle { x: 60; y: 136; width: 1480; height: 3; color: "#c9a44c" }
    Rectangle { x: 56; y: 160; width: 824; height: 620; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text {
        x: 90; y: 170; width: 300; height: 56
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "兵种"
    }
    Text {
        x: 400; y: 170; width: 240; height: 56
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "本城部队"
    }
    Text {
        x: 620; y: 170; width: 230; height: 56
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "邻城援军"
    }
    Rectangle { x: 70; y: 232; width: 796; height: 80; radius: 10; color: "#16212d" }
    Text {
        x: 90; y: 232; width: 300; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "步兵"
    }
    Text {
        objectName: "soldier1"; x: 400; y: 232; width: 240; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        objectName: "soldier2"; x: 620; y: 232; width: 230; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        x: 90; y: 316; width: 300; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "炮兵"
    }
    Text {
        objectName: "cannon1"; x: 400; y: 316; width: 240; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        objectName: "cannon2"; x: 620; y: 316; width: 230; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Rectangle { x: 70; y: 400; width: 796; height: 80; radius: 10; color: "#16212d" }
    Text {
        x: 90; y: 400; width: 300; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "坦克"
    }
    Text {
        objectName: "tank1"; x: 400; y: 400; width: 240; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        objectName: "tank2"; x: 620; y: 400; width: 230; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        x: 90; y: 484; width: 300; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "装甲"
    }
    Text {
        objectName: "amor1"; x: 400; y: 484; width: 240; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        objectName: "amor2"; x: 620; y: 484; width: 230; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Rectangle { x: 80; y: 604; width: 776; height: 3; color: "#c9a44c" }
    Text {
        x: 90; y: 614; width: 500; height: 70
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 40; font.bold: false
        text: "援军最快抵达（日）"
    }
    Text {
        objectName: "reinforce_days"; x: 620; y: 614; width: 230; height: 70
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Movie {
        objectName: "bomber"
        x: 90; y: 700; width: 370; height: 64
        Frame { label: "none"
            Rectangle { width: 370; height: 64; radius: 12; color: "#1a232e"; border.color: "#4b5b6d"; border.width: 2
                Text { anchors.centerIn: parent; color: "#6d7884"; font.pixelSize: 34; text: "轰炸机  无" } } }
        Frame { label: "ready"
            Rectangle { width: 370; height: 64; radius: 12; color: "#2f4a2a"; border.color: "#e9c86a"; border.width: 2
                Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true; text: "轰炸机  可出动" } } }
    }
    Movie {
        objectName: "fighter"
        x: 480; y: 700; width: 370; height: 64
        Frame { label: "none"
            Rectangle { width: 370; height: 64; radius: 12; color: "#1a232e"; border.color: "#4b5b6d"; border.width: 2
                Text { anchors.centerIn: parent; color: "#6d7884"; font.pixelSize: 34; text: "战斗机  无" } } }
        Frame { label: "ready"
            Rectangle { width: 370; height: 64; radius: 12; color: "#2f4a2a"; border.color: "#e9c86a"; border.width: 2
                Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 34; font.bold: true; text: "战斗机  可出动" } } }
    }
    Rectangle { x: 900; y: 160; width: 644; height: 620; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text {
        x: 920; y: 166; width: 604; height: 50
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "主帅"
    }
    Rectangle { x: 1082; y: 214; width: 280; height: 328; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "hero_icon"; x: 1082; y: 214; width: 280; height: 328 }
    Rectangle { x: 940; y: 552; width: 564; height: 60; radius: 10; color: "#7a2a24" }
    Text {
        objectName: "hero_name"; x: 940; y: 552; width: 564; height: 60
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#f7ecd2"; font.pixelSize: 36; font.bold: true
        text: ""
    }
    Rectangle { x: 904; y: 630; width: 124; height: 124; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill1"; x: 904; y: 630; width: 124; height: 124 }
    Rectangle { x: 1032; y: 630; width: 124; height: 124; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill2"; x: 1032; y: 630; width: 124; height: 124 }
    Rectangle { x: 1160; y: 630; width: 124; height: 124; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill3"; x: 1160; y: 630; width: 124; height: 124 }
    Rectangle { x: 1288; y: 630; width: 124; height: 124; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill4"; x: 1288; y: 630; width: 124; height: 124 }
    Rectangle { x: 1416; y: 630; width: 124; height: 124; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill5"; x: 1416; y: 630; width: 124; height: 124 }
    Rectangle {
        objectName: "select_hero"
        x: 60; y: 820; width: 380; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            objectName: "content"
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 46; font.bold: true
            text: "更换主帅"
        }
    }
    Rectangle {
        objectName: "cancel"
        x: 700; y: 820; width: 380; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            objectName: "content"
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 46; font.bold: true
            text: "取消"
        }
    }
    Rectangle {
        objectName: "confirm"
        x: 1160; y: 820; width: 380; height: 110; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text {
            objectName: "content"
            anchors.centerIn: parent
            color: "#fff6e0"; font.pixelSize: 46; font.bold: true
            text: "出兵"
        }
    }
}
