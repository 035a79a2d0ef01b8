import QtQuick
import Kelvanor 1.0

// Date bar at the top centre of the map: game date, treasury, two edit buttons.
Item {
    width: 1200; height: 112

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#e6243447" }
            GradientStop { position: 1.0; color: "#e6101822" }
        }
    }
    Rectangle {
        x: 30; y: 18; width: 420; height: 76; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        Text {
            objectName: "datetime"
            anchors.fill: parent
            color: "#e9c86a"; font.pixelSize: 48; font.bold: true
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            text: ""
        }
    }
    Rectangle {
        x: 470; y: 18; width: 440; height: 76; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        Text {
            objectName: "money"
            anchors.fill: parent; anchors.leftMargin: 16; anchors.rightMargin: 16
            color: "#f0e6d2"; font.pixelSize: 44; font.bold: true
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            elide: Text.ElideLeft
            text: ""
        }
    }
    Movie {
        objectName: "edit_money"
        x: 930; y: 16; width: 116; height: 80
        Frame {
            Rectangle { width: 116; height: 80; radius: 16; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3; opacity: 0.5
                Text { anchors.centerIn: parent; text: "＋金"; color: "#9aa7b5"; font.pixelSize: 32; font.bold: true } }
        }
        Frame {
            Rectangle { width: 116; height: 80; radius: 16; border.color: "#e9c86a"; border.width: 3
                gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
                Text { anchors.centerIn: parent; text: "＋金"; color: "#fff6e0"; font.pixelSize: 32; font.bold: true } }
        }
    }
    Movie {
        objectName: "edit_armystyle"
        x: 1060; y: 16; width: 116; height: 80
        Frame {
            Rectangle { width: 116; height: 80; radius: 16; color: "#2a3542"; border.color: "#8e9aa8"; border.width: 3; opacity: 0.5
                Text { anchors.centerIn: parent; text: "＋兵"; color: "#9aa7b5"; font.pixelSize: 32; font.bold: true } }
        }
        Frame {
            Rectangle { width: 116; height: 80; radius: 16; border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                Text { anchors.centerIn: parent; text: "＋兵"; color: "#f0e6d2"; font.pixelSize: 32; font.bold: true } }
        }
    }
}
