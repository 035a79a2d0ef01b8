import QtQuick
import Kelvanor 1.0

// One row of the city list: name, tax, treasury.
Item {
    width: 606; height: 48
    Rectangle { x: 8; y: 46; width: 590; height: 1; color: "#33445a" }
    Text { objectName: "name"; x: 0; y: 4; width: 202; height: 36; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 32; elide: Text.ElideRight; text: "" }
    Text { objectName: "tax"; x: 202; y: 4; width: 202; height: 36; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 32; elide: Text.ElideRight; text: "" }
    Text { objectName: "money"; x: 404; y: 4; width: 202; height: 36; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 32; elide: Text.ElideRight; text: "" }
}
