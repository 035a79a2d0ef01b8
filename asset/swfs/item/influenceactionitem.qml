import QtQuick
import Kelvanor 1.0

// One nation-wide action: its text and the button that runs it.
Item {
    width: 760; height: 80
    Rectangle { x: 6; y: 78; width: 748; height: 1; color: "#33445a" }
    Text { objectName: "content"; x: 20; y: 10; width: 540; height: 60; verticalAlignment: Text.AlignVCenter; color: "#ffffff"; font.pixelSize: 34; elide: Text.ElideRight; text: "" }
    Rectangle {
        objectName: "action"
        x: 580; y: 10; width: 160; height: 60; radius: 12
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 34; font.bold: true; text: "执行" }
    }
}
