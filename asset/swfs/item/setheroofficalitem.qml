import QtQuick

// A row of the post list: the post title in a framed cell.
Item {
    width: 380; height: 80
    Rectangle { x: 6; y: 6; width: 368; height: 68; radius: 12; color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2 }
    Text { objectName: "content"; x: 10; y: 6; width: 360; height: 68; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 40; text: "" }
}
