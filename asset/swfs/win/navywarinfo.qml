import QtQuick
import Kelvanor 1.0

// The sea attack planning window: target, ships by type, reinforcements, air marks and the commander.
Item {
    width: 1600; height: 910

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
    Rectangle { x: 1460; y: 26; width: 100; height: 100; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "flag"; x: 1470; y: 36; width: 80; height: 80 }
    Rectangle { x: 60; y: 136; width: 1480; height: 3; color: "#c9a44c" }
    Rectangle { x: 56; y: 160; width: 980; height: 560; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text {
        x: 90; y: 170; width: 300; height: 56
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "兵种"
    }
    Text {
        x: 420; y: 170; width: 260; height: 56
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "本城部队"
    }
    Text {
        x: 700; y: 170; width: 300; height: 56
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "邻城援军"
    }
    Rectangle { x: 70; y: 232; width: 952; height: 66; radius: 10; color: "#16212d" }
    Text {
        x: 90; y: 232; width: 320; height: 66
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "炮艇"
    }
    Text {
        objectName: "ship1"; x: 420; y: 232; width: 260; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        objectName: "reinforce_ship1"; x: 700; y: 232; width: 300; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        x: 90; y: 302; width: 320; height: 66
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "驱逐舰"
    }
    Text {
        objectName: "ship2"; x: 420; y: 302; width: 260; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        objectName: "reinforce_ship2"; x: 700; y: 302; width: 300; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Rectangle { x: 70; y: 372; width: 952; height: 66; radius: 10; color: "#16212d" }
    Text {
        x: 90; y: 372; width: 320; height: 66
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "巡洋舰"
    }
    Text {
        objectName: "ship3"; x: 420; y: 372; width: 260; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        objectName: "reinforce_ship3"; x: 700; y: 372; width: 300; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        x: 90; y: 442; width: 320; height: 66
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "战列舰"
    }
    Text {
        objectName: "ship4"; x: 420; y: 442; width: 260; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        objectName: "reinforce_ship4"; x: 700; y: 442; width: 300; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Rectangle { x: 70; y: 512; width: 952; height: 66; radius: 10; color: "#16212d" }
    Text {
        x: 90; y: 512; width: 320; height: 66
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "鱼雷艇"
    }
    Text {
        objectName: "ship5"; x: 420; y: 512; width: 260; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        objectName: "reinforce_ship5"; x: 700; y: 512; width: 300; height: 66
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Text {
        x: 90; y: 592; width: 520; height: 70
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 40; font.bold: false
        text: "援军最快抵达（日）"
    }
    Text {
        objectName: "reinforce_days"; x: 700; y: 592; width: 300; height: 70
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: true
        text: "0"
    }
    Movie {
        objectName: "bomber"
        x: 90; y: 672; width: 420; height: 64
        Frame { label: "none"
            Rectangle { width: 420; height: 64; radius: 12; color: "#1a232e"; border.color: "#4b5b6d"; border.width: 2
                Text { anchors.centerIn: parent; color: "#6d7884"; font.pixelSize: 36; text: "轰炸机  无" } } }
        Frame { label: "ready"
            Rectangle { width: 420; height: 64; radius: 12; color: "#2f4a2a"; border.color: "#e9c86a"; border.width: 2
                Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 36; font.bold: true; text: "轰炸机  可出动" } } }
    }
    Movie {
        objectName: "fighter"
        x: 560; y: 672; width: 420; height: 64
        Frame { label: "none"
            Rectangle { width: 420; height: 64; radius: 12; color: "#1a232e"; border.color: "#4b5b6d"; border.width: 2
                Text { anchors.centerIn: parent; color: "#6d7884"; font.pixelSize: 36; text: "战斗机  无" } } }
        Frame { label: "ready"
            Rectangle { width: 420; height: 64; radius: 12; color: "#2f4a2a"; border.color: "#e9c86a"; border.width: 2
                Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 36; font.bold: true; text: "战斗机  可出动" } } }
    }
    Rectangle { x: 1070; y: 160; width: 474; height: 560; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text {
        x: 1090; y: 166; width: 434; height: 50
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "主帅"
    }
    Rectangle { x: 1167; y: 214; width: 280; height: 328; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "hero_icon"; x: 1167; y: 214; width: 280; height: 328 }
    Rectangle { x: 1110; y: 552; width: 394; height: 60; radius: 10; color: "#7a2a24" }
    Text {
        objectName: "hero_name"; x: 1110; y: 552; width: 394; height: 60
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#f7ecd2"; font.pixelSize: 36; font.bold: true
        text: ""
    }
    Rectangle { x: 1086; y: 624; width: 84; height: 84; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill1"; x: 1088; y: 626; width: 80; height: 80; scale: 1 }
    Rectangle { x: 1176; y: 624; width: 84; height: 84; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill2"; x: 1178; y: 626; width: 80; height: 80; scale: 1 }
    Rectangle { x: 1266; y: 624; width: 84; height: 84; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill3"; x: 1268; y: 626; width: 80; height: 80; scale: 1 }
    Rectangle { x: 1356; y: 624; width: 84; height: 84; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill4"; x: 1358; y: 626; width: 80; height: 80; scale: 1 }
    Rectangle { x: 1446; y: 624; width: 84; height: 84; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "skill5"; x: 1448; y: 626; width: 80; height: 80; scale: 1 }
    Rectangle {
        objectName: "select_hero"
        x: 60; y: 760; width: 380; height: 110; radius: 16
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
        x: 700; y: 760; width: 380; height: 110; radius: 16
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
        x: 1160; y: 760; width: 380; height: 110; radius: 16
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
