import QtQuick

// The army pay notice: armies and pay by army type, the total and the pay rules.
Item {
    width: 1600; height: 920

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
        x: 60; y: 30; width: 1480; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 54; font.bold: true
        text: "本月军饷"
    }
    Rectangle { x: 60; y: 118; width: 1480; height: 3; color: "#c9a44c" }
    Rectangle { x: 56; y: 140; width: 1488; height: 600; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text {
        x: 90; y: 150; width: 220; height: 60
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "兵种"
    }
    Text {
        x: 310; y: 150; width: 180; height: 60
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "部队"
    }
    Text {
        x: 490; y: 150; width: 260; height: 60
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "军饷"
    }
    Rectangle { x: 70; y: 215; width: 700; height: 80; radius: 10; color: "#16212d" }
    Text {
        x: 90; y: 215; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "步兵"
    }
    Text {
        objectName: "armyS1"; x: 310; y: 215; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS1"; x: 490; y: 215; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        x: 90; y: 299; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "炮兵"
    }
    Text {
        objectName: "armyS2"; x: 310; y: 299; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS2"; x: 490; y: 299; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Rectangle { x: 70; y: 383; width: 700; height: 80; radius: 10; color: "#16212d" }
    Text {
        x: 90; y: 383; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "坦克"
    }
    Text {
        objectName: "armyS3"; x: 310; y: 383; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS3"; x: 490; y: 383; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        x: 90; y: 467; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "装甲"
    }
    Text {
        objectName: "armyS4"; x: 310; y: 467; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS4"; x: 490; y: 467; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Rectangle { x: 70; y: 551; width: 700; height: 80; radius: 10; color: "#16212d" }
    Text {
        x: 90; y: 551; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "炮艇"
    }
    Text {
        objectName: "armyS5"; x: 310; y: 551; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS5"; x: 490; y: 551; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        x: 90; y: 635; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "驱逐舰"
    }
    Text {
        objectName: "armyS6"; x: 310; y: 635; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS6"; x: 490; y: 635; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        x: 830; y: 150; width: 220; height: 60
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "兵种"
    }
    Text {
        x: 1050; y: 150; width: 180; height: 60
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "部队"
    }
    Text {
        x: 1230; y: 150; width: 260; height: 60
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30; font.bold: false
        text: "军饷"
    }
    Rectangle { x: 810; y: 215; width: 700; height: 80; radius: 10; color: "#16212d" }
    Text {
        x: 830; y: 215; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "巡洋舰"
    }
    Text {
        objectName: "armyS7"; x: 1050; y: 215; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS7"; x: 1230; y: 215; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        x: 830; y: 299; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "战列舰"
    }
    Text {
        objectName: "armyS8"; x: 1050; y: 299; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS8"; x: 1230; y: 299; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Rectangle { x: 810; y: 383; width: 700; height: 80; radius: 10; color: "#16212d" }
    Text {
        x: 830; y: 383; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "潜艇"
    }
    Text {
        objectName: "armyS9"; x: 1050; y: 383; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS9"; x: 1230; y: 383; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        x: 830; y: 467; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "鱼雷艇"
    }
    Text {
        objectName: "armyS11"; x: 1050; y: 467; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS11"; x: 1230; y: 467; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Rectangle { x: 810; y: 551; width: 700; height: 80; radius: 10; color: "#16212d" }
    Text {
        x: 830; y: 551; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "战斗机"
    }
    Text {
        objectName: "armyS13"; x: 1050; y: 551; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS13"; x: 1230; y: 551; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        x: 830; y: 635; width: 220; height: 80
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "攻击机"
    }
    Text {
        objectName: "armyS14"; x: 1050; y: 635; width: 180; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Text {
        objectName: "moneyS14"; x: 1230; y: 635; width: 260; height: 80
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 44; font.bold: false
        text: "0"
    }
    Rectangle { x: 60; y: 762; width: 1480; height: 3; color: "#c9a44c" }
    Text {
        x: 60; y: 780; width: 300; height: 100
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 48; font.bold: true
        text: "合计"
    }
    Text {
        objectName: "total"; x: 340; y: 780; width: 700; height: 100
        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 52; font.bold: true
        text: "0"
    }
    Rectangle {
        objectName: "description"
        x: 1140; y: 776; width: 400; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            objectName: "content"
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 46; font.bold: true
            text: "军饷说明"
        }
    }
}
