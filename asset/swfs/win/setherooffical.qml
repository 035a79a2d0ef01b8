import QtQuick
import Kelvanor 1.0

// The post appointment: the posts in two columns on the left, the chosen post on the right.
Item {
    width: 1600; height: 880

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { x: 60; y: 34; width: 1480; height: 70; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "任命官爵" }
    Rectangle { x: 50; y: 114; width: 780; height: 740; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "contentmask"; x: 60; y: 124; width: 760; height: 720; clip: true }
    Item { objectName: "content"; x: 60; y: 124; width: 760; height: 720 }
    Text { objectName: "title"; x: 880; y: 120; width: 660; height: 70; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 50; font.bold: true; text: "" }
    Rectangle { x: 880; y: 200; width: 660; height: 3; color: "#c9a44c"; opacity: 0.6 }
    Text { x: 880; y: 220; width: 240; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "统率加成" }
    Text { objectName: "control"; x: 1140; y: 220; width: 380; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { x: 880; y: 296; width: 240; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "武力加成" }
    Text { objectName: "power"; x: 1140; y: 296; width: 380; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { x: 880; y: 372; width: 240; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "智力加成" }
    Text { objectName: "intelligence"; x: 1140; y: 372; width: 380; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { x: 880; y: 448; width: 240; height: 60; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 40; font.bold: false; text: "所需功勋" }
    Text { objectName: "credit"; x: 1140; y: 448; width: 380; height: 60; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    Movie {
        objectName: "status"
        x: 880; y: 540; width: 660; height: 90
        Frame { label: "ok"; Rectangle { width: 660; height: 90; radius: 14; color: "#1f3a2a"; border.color: "#6fbf73"; border.width: 3
            Text { anchors.centerIn: parent; color: "#bff0c0"; font.pixelSize: 40; font.bold: true; text: "✔ 符合任职条件" } } }
        Frame { label: "no"; Rectangle { width: 660; height: 90; radius: 14; color: "#3a1f1f"; border.color: "#b8432f"; border.width: 3
            Text { anchors.centerIn: parent; color: "#f2b8ad"; font.pixelSize: 40; font.bold: true; text: "✘ 未满足任职条件" } } }
    }
    Rectangle {
        objectName: "confirm"
        x: 880; y: 720; width: 320; height: 110; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 46; font.bold: true; text: "确认" }
    }
    Rectangle {
        objectName: "cancel"
        x: 1230; y: 720; width: 310; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 46; font.bold: true; text: "取消" }
    }
}
