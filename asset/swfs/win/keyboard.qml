import QtQuick

// The numeric keypad: a drag handle, the display and the keys. The program writes every
// caption and the value.
Item {
    width: 720; height: 930

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Rectangle {
        objectName: "control"
        x: 40; y: 24; width: 640; height: 70; radius: 14
        color: "#1a2634"; border.color: "#7d6a3a"; border.width: 2
        Rectangle { x: 236; y: 31; width: 48; height: 8; radius: 4; color: "#c9a44c" }
        Rectangle { x: 296; y: 31; width: 48; height: 8; radius: 4; color: "#c9a44c" }
        Rectangle { x: 356; y: 31; width: 48; height: 8; radius: 4; color: "#c9a44c" }
    }
    Rectangle {
        x: 40; y: 114; width: 640; height: 120; radius: 14
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
    }
    Text {
        objectName: "content"
        x: 60; y: 114; width: 600; height: 120
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 64; font.bold: true
        elide: Text.ElideLeft
        text: "0"
    }
    Rectangle {
        objectName: "key7"
        x: 40; y: 260; width: 145; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "key8"
        x: 205; y: 260; width: 145; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "key9"
        x: 370; y: 260; width: 145; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "keydel"
        x: 535; y: 260; width: 145; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "key4"
        x: 40; y: 390; width: 145; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "key5"
        x: 205; y: 390; width: 145; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "key6"
        x: 370; y: 390; width: 145; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "keyclear"
        x: 535; y: 390; width: 145; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "key1"
        x: 40; y: 520; width: 145; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "key2"
        x: 205; y: 520; width: 145; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "key3"
        x: 370; y: 520; width: 145; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "keymin"
        x: 535; y: 520; width: 145; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "key0"
        x: 40; y: 650; width: 310; height: 110; radius: 16
        border.color: "#c9a44c"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#34506a" }
            GradientStop { position: 1.0; color: "#1d2d3d" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 56; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "keyreset"
        x: 370; y: 650; width: 145; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "keymax"
        x: 535; y: 650; width: 145; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "cancel"
        x: 40; y: 780; width: 310; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "confirm"
        x: 370; y: 780; width: 310; height: 110; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 40; font.bold: true; text: "" }
    }
}
