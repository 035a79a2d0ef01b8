import QtQuick
import Kelvanor 1.0

// One army of a group being gathered: kind, group, name, medals and the days it needs.
Item {
    width: 700; height: 100

    Rectangle { x: 0; y: 4; width: 700; height: 92; radius: 12; color: "#162231"; border.color: "#7d6a3a"; border.width: 2 }
    Movie {
        objectName: "army_mode"
        x: 14; y: 22; width: 96; height: 56
        Frame { label: "land"; Rectangle { width: 96; height: 56; radius: 10; color: "#5a6b2f"; Text { anchors.centerIn: parent; color: "#ffffff"; font.pixelSize: 32; font.bold: true; text: "陆" } } }
        Frame { label: "navy"; Rectangle { width: 96; height: 56; radius: 10; color: "#24507a"; Text { anchors.centerIn: parent; color: "#ffffff"; font.pixelSize: 32; font.bold: true; text: "海" } } }
        Frame { label: "air"; Rectangle { width: 96; height: 56; radius: 10; color: "#3c6e8f"; Text { anchors.centerIn: parent; color: "#ffffff"; font.pixelSize: 32; font.bold: true; text: "空" } } }
    }
    Text {
        objectName: "group_name"
        x: 124; y: 10; width: 240; height: 40
        color: "#9aa7b5"; font.pixelSize: 30; elide: Text.ElideRight
        text: ""
    }
    Text {
        objectName: "army_name"
        x: 124; y: 46; width: 450; height: 48
        color: "#ffffff"; font.pixelSize: 36; elide: Text.ElideRight
        text: ""
    }
    Text {
        objectName: "medel"
        x: 360; y: 10; width: 210; height: 40; horizontalAlignment: Text.AlignRight
        color: "#e9c86a"; font.pixelSize: 24; elide: Text.ElideRight
        text: ""
    }
    Text { x: 580; y: 10; width: 110; height: 34; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 26; text: "天数" }
    Text {
        objectName: "days"
        x: 580; y: 42; width: 110; height: 50; horizontalAlignment: Text.AlignHCenter
        color: "#e9c86a"; font.pixelSize: 42; font.bold: true
        text: ""
    }
}
