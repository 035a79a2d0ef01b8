import QtQuick
import Kelvanor 1.0

// The affairs window of a city of the player's: figures on the left, actions on the right.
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
    Rectangle { x: 56; y: 36; width: 108; height: 108; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "flag"; x: 70; y: 50; width: 80; height: 80 }
    Rectangle { x: 56; y: 36; width: 108; height: 108; radius: 12; color: "transparent"; border.color: "#e9c86a"; border.width: 2 }
    Text {
        objectName: "city_name"
        x: 190; y: 40; width: 760; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#e9c86a"; font.pixelSize: 60; font.bold: true
        elide: Text.ElideRight
        text: ""
    }
    Movie {
        objectName: "level"
        x: 970; y: 30; width: 150; height: 90
        Frame { label: "1"; Rectangle { width: 150; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "3级" } } }
        Frame { label: "2"; Rectangle { width: 150; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "4级" } } }
        Frame { label: "3"; Rectangle { width: 150; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "5级" } } }
        Frame { label: "4"; Rectangle { width: 150; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "6级" } } }
        Frame { label: "5"; Rectangle { width: 150; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "7级" } } }
        Frame { label: "6"; Rectangle { width: 150; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "8级" } } }
        Frame { label: "7"; Rectangle { width: 150; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "9级" } } }
    }
    Movie {
        objectName: "set_level"
        x: 1150; y: 30; width: 390; height: 100
        Frame { label: "off"; Rectangle { width: 390; height: 100; radius: 16; color: "#2a3542"; border.color: "#5a6470"; border.width: 3; opacity: 0.7
            Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 44; font.bold: true; text: "升级城市" } } }
        Frame { label: "on"; Rectangle { width: 390; height: 100; radius: 16; border.color: "#e9c86a"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
            Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "升级城市" } } }
    }
    Rectangle { x: 60; y: 160; width: 1480; height: 3; color: "#c9a44c" }
    Rectangle { x: 70; y: 190; width: 740; height: 390; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Text { x: 90; y: 210; width: 330; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "人口" }
    Text {
        objectName: "people"
        x: 420; y: 210; width: 370; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Text { x: 90; y: 300; width: 330; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "月税收" }
    Text {
        objectName: "tax"
        x: 420; y: 300; width: 370; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Text { x: 90; y: 390; width: 330; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "城市金库" }
    Text {
        objectName: "money"
        x: 420; y: 390; width: 370; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Text { x: 90; y: 480; width: 330; height: 70; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; text: "农·工·商" }
    Text {
        objectName: "property"
        x: 420; y: 480; width: 370; height: 70
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignLeft
        color: "#f0e6d2"; font.pixelSize: 44; font.bold: false
        elide: Text.ElideRight
        text: ""
    }
    Movie {
        objectName: "auto_tax"
        x: 70; y: 610; width: 740; height: 100
        Frame { label: "on"; Rectangle { width: 740; height: 100; radius: 16; color: "#1f3a2a"; border.color: "#7fc98a"; border.width: 3
            Text { anchors.centerIn: parent; color: "#e6f5e0"; font.pixelSize: 42; font.bold: true; text: "税收自动上缴：开" } } }
        Frame { label: "off"; Rectangle { width: 740; height: 100; radius: 16; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3
            Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 42; font.bold: true; text: "税收自动上缴：关" } } }
    }
    Rectangle {
        objectName: "set_tax"
        x: 70; y: 740; width: 740; height: 110; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text {
            anchors.centerIn: parent
            color: "#fff6e0"; font.pixelSize: 44; font.bold: true
            text: "金库转入国库"
        }
    }
    Rectangle {
        objectName: "army_action"
        x: 880; y: 210; width: 660; height: 130; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { x: 40; anchors.verticalCenter: parent.verticalCenter; color: "#fff6e0"; font.pixelSize: 46; font.bold: true; text: "出兵攻打" }
        Text { x: 330; anchors.verticalCenter: parent.verticalCenter; color: "#f7d9b0"; font.pixelSize: 34; text: "驻军" }
        Text { objectName: "army_count"; x: 410; width: 200; anchors.verticalCenter: parent.verticalCenter; color: "#fff6e0"; font.pixelSize: 46; font.bold: true; text: "0" }
    }
    Rectangle {
        objectName: "add_army"
        x: 880; y: 370; width: 660; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
            text: "城市军队"
        }
    }
    Rectangle {
        objectName: "set_commander"
        x: 880; y: 510; width: 660; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
            text: "军团与主帅"
        }
    }
    Rectangle {
        objectName: "move_army"
        x: 880; y: 650; width: 660; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
            text: "调动军队"
        }
    }
    Rectangle {
        objectName: "nearcity"
        x: 880; y: 790; width: 315; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
            text: "周边城市"
        }
    }
    Rectangle {
        objectName: "select_flag"
                x: 1225; y: 790; width: 315; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
            text: "势力概况"
        }
    }
}
