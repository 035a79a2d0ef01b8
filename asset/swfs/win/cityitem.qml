import QtQuick
import Kelvanor 1.0

// City marker: frame 1 an ordinary city, frame 2 a special look; the flag, the name plate and
// the level badge show on both frames. The origin is the city's position.
Movie {
    width: 0; height: 0

    Frame {
        Rectangle { x: -14; y: -14; width: 28; height: 28; radius: 14; color: "#f0e6d2"; border.color: "#101822"; border.width: 4 }
        Rectangle { x: -6; y: -6; width: 12; height: 12; radius: 6; color: "#7a2419" }
    }
    Frame {
        Rectangle { x: -18; y: -18; width: 36; height: 36; rotation: 45; color: "#e9c86a"; border.color: "#101822"; border.width: 4 }
        Rectangle { x: -7; y: -7; width: 14; height: 14; rotation: 45; color: "#7a2419" }
    }
    Item {
        objectName: "flag"
        x: -4; y: -62; width: 50; height: 50
    }
    Rectangle {
        objectName: "city_name"
        x: -80; y: 20; width: 160; height: 40; radius: 10
        color: "#cc101822"; border.color: "#c9a44c"; border.width: 2
        Text {
            objectName: "content"
            anchors.fill: parent
            color: "#f0e6d2"; font.pixelSize: 26; font.bold: true
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: ""
        }
    }
    Movie {
        objectName: "level"
        x: -58; y: -46; width: 40; height: 40
        Frame { label: "L1"; Rectangle { width: 40; height: 40; radius: 20; color: "#4b5b6d"; border.color: "#e9c86a"; border.width: 2
            Text { anchors.centerIn: parent; text: "1"; color: "#fff6e0"; font.pixelSize: 24; font.bold: true } } }
        Frame { label: "L2"; Rectangle { width: 40; height: 40; radius: 20; color: "#4b5b6d"; border.color: "#e9c86a"; border.width: 2
            Text { anchors.centerIn: parent; text: "2"; color: "#fff6e0"; font.pixelSize: 24; font.bold: true } } }
        Frame { label: "L3"; Rectangle { width: 40; height: 40; radius: 20; color: "#4b5b6d"; border.color: "#e9c86a"; border.width: 2
            Text { anchors.centerIn: parent; text: "3"; color: "#fff6e0"; font.pixelSize: 24; font.bold: true } } }
        Frame { label: "L4"; Rectangle { width: 40; height: 40; radius: 20; color: "#2f6b4a"; border.color: "#e9c86a"; border.width: 2
            Text { anchors.centerIn: parent; text: "4"; color: "#fff6e0"; font.pixelSize: 24; font.bold: true } } }
        Frame { label: "L5"; Rectangle { width: 40; height: 40; radius: 20; color: "#2f6b4a"; border.color: "#e9c86a"; border.width: 2
            Text { anchors.centerIn: parent; text: "5"; color: "#fff6e0"; font.pixelSize: 24; font.bold: true } } }
        Frame { label: "L6"; Rectangle { width: 40; height: 40; radius: 20; color: "#2f6b4a"; border.color: "#e9c86a"; border.width: 2
            Text { anchors.centerIn: parent; text: "6"; color: "#fff6e0"; font.pixelSize: 24; font.bold: true } } }
        Frame { label: "L7"; Rectangle { width: 40; height: 40; radius: 20; color: "#b8432f"; border.color: "#e9c86a"; border.width: 2
            Text { anchors.centerIn: parent; text: "7"; color: "#fff6e0"; font.pixelSize: 24; font.bold: true } } }
        Frame { label: "L8"; Rectangle { width: 40; height: 40; radius: 20; color: "#b8432f"; border.color: "#e9c86a"; border.width: 2
            Text { anchors.centerIn: parent; text: "8"; color: "#fff6e0"; font.pixelSize: 24; font.bold: true } } }
        Frame { label: "L9"; Rectangle { width: 40; height: 40; radius: 20; color: "#7a2419"; border.color: "#e9c86a"; border.width: 2
            Text { anchors.centerIn: parent; text: "9"; color: "#fff6e0"; font.pixelSize: 24; font.bold: true } } }
    }
}
