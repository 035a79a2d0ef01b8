import QtQuick
import Kelvanor 1.0

// One technology cell: picture, name, required level and state.
Item {
    width: 216; height: 240
    Rectangle { x: 4; y: 4; width: 208; height: 232; radius: 12; color: "#152130"; border.color: "#3d5068"; border.width: 2 }
    Item { objectName: "icon"; x: 8; y: 8; width: 200; height: 174 }
    Rectangle { x: 8; y: 8; width: 46; height: 34; radius: 8; color: "#7a2a24" }
    Text { objectName: "level"; x: 8; y: 8; width: 46; height: 34; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 24; font.bold: true; text: "" }
    Text { objectName: "technology_name"; x: 8; y: 140; width: 200; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 30; font.bold: true; style: Text.Outline; styleColor: "#000000"; elide: Text.ElideRight; text: "" }
    Movie {
        objectName: "status"
        x: 8; y: 190; width: 200; height: 40
        Frame { label: "done"; Rectangle { width: 200; height: 40; radius: 10; color: "#1f3a2a"; border.color: "#7fc98a"; border.width: 2; Text { anchors.centerIn: parent; color: "#e6f5e0"; font.pixelSize: 26; font.bold: true; text: "已研发" } } }
        Frame { label: "open"; Rectangle { width: 200; height: 40; radius: 10; color: "#7a2419"; border.color: "#e9c86a"; border.width: 2; Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 26; font.bold: true; text: "可研发" } } }
        Frame { label: "short"; Rectangle { width: 200; height: 40; radius: 10; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 2; Text { anchors.centerIn: parent; color: "#9aa7b5"; font.pixelSize: 26; font.bold: true; text: "资金不足" } } }
    }
}
