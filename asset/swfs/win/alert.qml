import QtQuick

// Kind-1 message: portrait, speaker's name and the message.
Item {
    width: 1600; height: 560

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
        x: 40; y: 60; width: 340; height: 404; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
    }
    Image {
        objectName: "icon"
        x: 50; y: 70; width: 320; height: 384
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Rectangle {
        x: 40; y: 474; width: 340; height: 60; radius: 10
        color: "#7a2a24"
        Text {
            objectName: "heroname"
            anchors.centerIn: parent
            color: "#f7ecd2"; font.pixelSize: 34; font.bold: true
            text: ""
        }
    }
    Text {
        objectName: "content"
        x: 430; y: 60; width: 1120; height: 440
        color: "#f0e6d2"
        font.pixelSize: 44
        lineHeight: 1.25
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: ""
    }
    Text {
        anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.margins: 22
        color: "#9aa7b5"; font.pixelSize: 26
        text: "点击任意处继续"
    }
}
