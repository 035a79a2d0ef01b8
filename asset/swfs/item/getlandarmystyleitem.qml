import QtQuick

// A land style of the catalogue: its model standing still and its name.
Item {
    width: 254; height: 237
    Rectangle { x: 6; y: 6; width: 242; height: 225; radius: 14; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "icon"; x: 67; y: 26; width: 120; height: 120 }
    Text { objectName: "style_name"; x: 8; y: 160; width: 238; height: 60; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 36; text: "" }
}
