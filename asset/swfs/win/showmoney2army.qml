import QtQuick

// The army pay notice: for every army type the armies, the pay given and the pay left unpaid
// (unpaid rows in red), the total paid, the part the city treasuries gave, and the pay rules.
Item {
    width: 1600; height: 1000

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
        x: 60; y: 24; width: 1480; height: 76
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 52; font.bold: true
        text: "本月军饷"
    }
    Rectangle { x: 60; y: 104; width: 1480; height: 3; color: "#c9a44c" }
    Rectangle { x: 56; y: 120; width: 1488; height: 660; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Text { x: 90; y: 128; width: 200; height: 56; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "兵种" }
    Text { x: 290; y: 128; width: 110; height: 56; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "部队" }
    Text { x: 410; y: 128; width: 190; height: 56; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "已发" }
    Text { x: 610; y: 128; width: 180; height: 56; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 30; text: "欠饷" }
    Text { x: 830; y: 128; width: 200; height: 56; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "兵种" }
    Text { x: 1030; y: 128; width: 110; height: 56; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "部队" }
    Text { x: 1150; y: 128; width: 190; height: 56; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "已发" }
    Text { x: 1350; y: 128; width: 180; height: 56; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 30; text: "欠饷" }
    Rectangle { x: 70; y: 188; width: 724; height: 68; radius: 10; color: "#16212d" }
    Text { objectName: "nameS1"; x: 90; y: 188; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "步兵" }
    Text { objectName: "armyS1"; x: 290; y: 188; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS1"; x: 410; y: 188; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS1"; x: 610; y: 188; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Text { objectName: "nameS2"; x: 90; y: 260; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "炮兵" }
    Text { objectName: "armyS2"; x: 290; y: 260; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS2"; x: 410; y: 260; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS2"; x: 610; y: 260; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Rectangle { x: 70; y: 332; width: 724; height: 68; radius: 10; color: "#16212d" }
    Text { objectName: "nameS3"; x: 90; y: 332; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "坦克" }
    Text { objectName: "armyS3"; x: 290; y: 332; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS3"; x: 410; y: 332; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS3"; x: 610; y: 332; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Text { objectName: "nameS4"; x: 90; y: 404; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "装甲" }
    Text { objectName: "armyS4"; x: 290; y: 404; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS4"; x: 410; y: 404; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS4"; x: 610; y: 404; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Rectangle { x: 70; y: 476; width: 724; height: 68; radius: 10; color: "#16212d" }
    Text { objectName: "nameS5"; x: 90; y: 476; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "炮艇" }
    Text { objectName: "armyS5"; x: 290; y: 476; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS5"; x: 410; y: 476; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS5"; x: 610; y: 476; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Text { objectName: "nameS6"; x: 90; y: 548; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "驱逐舰" }
    Text { objectName: "armyS6"; x: 290; y: 548; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS6"; x: 410; y: 548; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS6"; x: 610; y: 548; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Rectangle { x: 70; y: 620; width: 724; height: 68; radius: 10; color: "#16212d" }
    Text { objectName: "nameS7"; x: 90; y: 620; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "巡洋舰" }
    Text { objectName: "armyS7"; x: 290; y: 620; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS7"; x: 410; y: 620; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS7"; x: 610; y: 620; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Text { objectName: "nameS8"; x: 90; y: 692; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "战列舰" }
    Text { objectName: "armyS8"; x: 290; y: 692; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS8"; x: 410; y: 692; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS8"; x: 610; y: 692; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Rectangle { x: 810; y: 188; width: 724; height: 68; radius: 10; color: "#16212d" }
    Text { objectName: "nameS9"; x: 830; y: 188; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "潜艇" }
    Text { objectName: "armyS9"; x: 1030; y: 188; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS9"; x: 1150; y: 188; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS9"; x: 1350; y: 188; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Text { objectName: "nameS10"; x: 830; y: 260; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "航空母舰" }
    Text { objectName: "armyS10"; x: 1030; y: 260; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS10"; x: 1150; y: 260; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS10"; x: 1350; y: 260; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Rectangle { x: 810; y: 332; width: 724; height: 68; radius: 10; color: "#16212d" }
    Text { objectName: "nameS11"; x: 830; y: 332; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "鱼雷艇" }
    Text { objectName: "armyS11"; x: 1030; y: 332; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS11"; x: 1150; y: 332; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS11"; x: 1350; y: 332; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Text { objectName: "nameS12"; x: 830; y: 404; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "轰炸机" }
    Text { objectName: "armyS12"; x: 1030; y: 404; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS12"; x: 1150; y: 404; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS12"; x: 1350; y: 404; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Rectangle { x: 810; y: 476; width: 724; height: 68; radius: 10; color: "#16212d" }
    Text { objectName: "nameS13"; x: 830; y: 476; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "战斗机" }
    Text { objectName: "armyS13"; x: 1030; y: 476; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS13"; x: 1150; y: 476; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS13"; x: 1350; y: 476; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Text { objectName: "nameS14"; x: 830; y: 548; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "攻击机" }
    Text { objectName: "armyS14"; x: 1030; y: 548; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyS14"; x: 1150; y: 548; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidS14"; x: 1350; y: 548; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Rectangle { x: 810; y: 620; width: 724; height: 68; radius: 10; color: "#16212d" }
    Text { objectName: "nameOther"; x: 830; y: 620; width: 200; height: 68; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "其他" }
    Text { objectName: "armyOther"; x: 1030; y: 620; width: 110; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "0" }
    Text { objectName: "moneyOther"; x: 1150; y: 620; width: 190; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 38; text: "0" }
    Text { objectName: "unpaidOther"; x: 1350; y: 620; width: 180; height: 68; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#e07a6a"; font.pixelSize: 38; text: "" }
    Rectangle { x: 60; y: 796; width: 1480; height: 3; color: "#c9a44c" }
    Text {
        x: 60; y: 808; width: 160; height: 80
        verticalAlignment: Text.AlignVCenter
        color: "#f0e6d2"; font.pixelSize: 46; font.bold: true
        text: "合计"
    }
    Text {
        objectName: "total"; x: 220; y: 808; width: 420; height: 80
        verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 50; font.bold: true
        text: "0"
    }
    Text {
        objectName: "unpaid_total"; x: 640; y: 808; width: 480; height: 80
        verticalAlignment: Text.AlignVCenter
        color: "#e07a6a"; font.pixelSize: 36
        text: ""
    }
    Text {
        objectName: "cities"; x: 60; y: 892; width: 1060; height: 80
        verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 34
        text: ""
    }
    Rectangle {
        objectName: "description"
        x: 1140; y: 836; width: 400; height: 110; radius: 16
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
