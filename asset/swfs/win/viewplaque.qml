import QtQuick

// A landmark's plaque, shown over the landmark (its look spans 128 x 128 from the origin)
// when it is tapped while the days stand still; the next tap anywhere closes it.
Item {
    width: 0; height: 0

    Item {
        x: -116; y: -128
        width: 360; height: 112

        // the tail down to the landmark
        Rectangle {
            x: 168; y: 101; width: 24; height: 24
            rotation: 45; color: "#101822"; border.color: "#c9a44c"; border.width: 4
        }
        Rectangle {
            objectName: "plaque"
            anchors.fill: parent
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: "#243447" }
                GradientStop { position: 1; color: "#101822" }
            }
            border.color: "#c9a44c"; border.width: 4
        }
        Text {
            objectName: "name"
            x: 16; y: 12; width: parent.width - 32; height: 52
            color: "#e9c86a"; font.pixelSize: 40; font.bold: true
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: ""
        }
        Text {
            objectName: "hint"
            x: 16; y: 66; width: parent.width - 32; height: 34
            color: "#9aa7b5"; font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            text: "名胜古迹　点击任意处关闭"
        }
    }
}
