import QtQuick

// Kind-2 message: portrait, speaker's name, the question and the two answers.
Item {
    width: 1600; height: 640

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
        x: 430; y: 50; width: 1120; height: 400
        color: "#f0e6d2"
        font.pixelSize: 44
        lineHeight: 1.25
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: ""
    }
    Rectangle {
        objectName: "confirm"
        x: 560; y: 480; width: 380; height: 110; radius: 16
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text {
            objectName: "content"
            anchors.centerIn: parent
            color: "#fff6e0"; font.pixelSize: 46; font.bold: true
            text: "确定"
        }
    }
    Rectangle {
        objectName: "cancel"
        x: 1060; y: 480; width: 380; height: 110; radius: 16
        border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4b5b6d" }
            GradientStop { position: 1.0; color: "#2a3542" }
        }
        Text {
            objectName: "content"
            anchors.centerIn: parent
            color: "#f0e6d2"; font.pixelSize: 46; font.bold: true
            text: "取消"
        }
    }
}
