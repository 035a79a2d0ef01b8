import QtQuick
import Kelvanor 1.0

// One traffic line: the other city's owner, its name and the travel days.
Item {
    width: 900; height: 64
    Rectangle { x: 10; y: 62; width: 880; height: 1; color: "#33445a" }
    Text { objectName: "influence"; x: 0; y: 8; width: 300; height: 48; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 38; elide: Text.ElideRight; text: "" }
    Text { objectName: "name"; x: 300; y: 8; width: 300; height: 48; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 38; elide: Text.ElideRight; text: "" }
    Text { objectName: "days"; x: 600; y: 8; width: 300; height: 48; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 38; elide: Text.ElideRight; text: "" }
}
