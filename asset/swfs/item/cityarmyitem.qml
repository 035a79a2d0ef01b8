import QtQuick
import Kelvanor 1.0

// One army of a roster: mode, group, name, medals, shortfall and the five actions; the refill
// switch names the refill the army has now.
Item {
    width: 648; height: 243
    Rectangle { x: 6; y: 6; width: 636; height: 231; radius: 14; color: "#152130"; border.color: "#3d5068"; border.width: 2 }
    Movie {
        objectName: "army_mode"
        x: 22; y: 20; width: 84; height: 84
        Frame { label: "m0"; Rectangle { width: 84; height: 84; radius: 42; color: "#5d7a3a"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "陆" } } }
        Frame { label: "m1"; Rectangle { width: 84; height: 84; radius: 42; color: "#2f5d8a"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "海" } } }
        Frame { label: "m2"; Rectangle { width: 84; height: 84; radius: 42; color: "#6a4a8a"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "空" } } }
    }
    Text { objectName: "group_name"; x: 124; y: 18; width: 330; height: 40; color: "#9aa7b5"; font.pixelSize: 30; elide: Text.ElideRight; text: "" }
    Text { objectName: "army_name"; x: 124; y: 56; width: 330; height: 52; color: "#ffffff"; font.pixelSize: 40; font.bold: true; elide: Text.ElideRight; text: "" }
    Text { objectName: "medel"; x: 124; y: 110; width: 330; height: 36; color: "#e9c86a"; font.pixelSize: 30; elide: Text.ElideRight; text: "" }
    // The shortfall: green while the army refills itself, grey while it waits for the player.
    Movie {
        objectName: "lost_bg"
        x: 470; y: 20; width: 156; height: 120
        Frame { label: "auto"; Rectangle { width: 156; height: 120; radius: 12; color: "#1f3a2a"; border.color: "#7fc98a"; border.width: 2
            Text { x: 0; y: 8; width: 156; horizontalAlignment: Text.AlignHCenter; color: "#bfe6c4"; font.pixelSize: 24; text: "缺员" } } }
        Frame { label: "manual"; Rectangle { width: 156; height: 120; radius: 12; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 2
            Text { x: 0; y: 8; width: 156; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 24; text: "缺员" } } }
    }
    Text { objectName: "lost"; x: 470; y: 50; width: 156; height: 80; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 44; font.bold: true; text: "" }
    Rectangle {
        objectName: "details"
        x: 22; y: 160; width: 100; height: 64; radius: 12
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 32; font.bold: true; text: "详情" }
    }
    Rectangle {
        objectName: "supply"
        x: 133; y: 160; width: 100; height: 64; radius: 12
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 32; font.bold: true; text: "补给" }
    }
    Rectangle {
        objectName: "select_supply"
        x: 244; y: 160; width: 156; height: 64; radius: 12
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 30; font.bold: true; text: "自动补给" }
    }
    Rectangle {
        objectName: "dismiss"
        x: 411; y: 160; width: 100; height: 64; radius: 12
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 32; font.bold: true; text: "解散" }
    }
    Rectangle {
        objectName: "army_copy"
        x: 522; y: 160; width: 100; height: 64; radius: 12
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 32; font.bold: true; text: "复制" }
    }
}
