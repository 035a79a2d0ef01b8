import QtQuick

// A navy or air style of the catalogue: its name in a framed cell.
Item {
    width: 381; height: 80
    Rectangle { x: 6; y: 6; width: 369; height: 68; radius: 12; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 }
    Text { objectName: "style_name"; x: 10; y: 6; width: 361; height: 68; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; text: "" }
}
