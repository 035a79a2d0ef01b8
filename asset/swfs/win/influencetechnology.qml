import QtQuick
import Kelvanor 1.0

// The technology grid: three cells of 216 x 240 a line, the level badge and the evaluator.
Item {
    width: 760; height: 1040

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { x: 50; y: 28; width: 420; height: 80; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 52; font.bold: true; text: "科技研发" }
    Movie {
        objectName: "level"
        x: 510; y: 24; width: 200; height: 90
        Frame { label: "lv1"; Rectangle { width: 200; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "科技 1级" } } }
        Frame { label: "lv2"; Rectangle { width: 200; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "科技 2级" } } }
        Frame { label: "lv3"; Rectangle { width: 200; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "科技 3级" } } }
        Frame { label: "lv4"; Rectangle { width: 200; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "科技 4级" } } }
        Frame { label: "lv5"; Rectangle { width: 200; height: 90; radius: 14; color: "#7a2a24"; border.color: "#e9c86a"; border.width: 3; Text { anchors.centerIn: parent; color: "#f7ecd2"; font.pixelSize: 40; font.bold: true; text: "科技 5+级" } } }
    }
    Rectangle { x: 50; y: 124; width: 660; height: 3; color: "#c9a44c" }
    Rectangle { x: 52; y: 140; width: 656; height: 728; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 56; y: 144; width: 648; height: 720 }
    Item { objectName: "content"; x: 56; y: 144; width: 648; height: 0 }
    Rectangle {
        objectName: "condition"
        x: 180; y: 900; width: 400; height: 100; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "升级评估" }
    }
}
