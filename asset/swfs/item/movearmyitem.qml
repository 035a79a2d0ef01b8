import QtQuick
import Kelvanor 1.0

// One army of a city: kind, group, name, medals and the choice mark.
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
        color: "#e9c86a"; font.pixelSize: 26; elide: Text.ElideRight
        text: ""
    }
    Movie {
        objectName: "status"
        x: 610; y: 20; width: 60; height: 60
        Frame { label: "off"; Rectangle { width: 60; height: 60; radius: 10; color: "#0b1118"; border.color: "#8e9aa8"; border.width: 3 } }
        Frame { label: "on"; Rectangle { width: 60; height: 60; radius: 10; color: "#b8432f"; border.color: "#e9c86a"; border.width: 3
                Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "✓" } } }
    }
}
