import QtQuick

// The first screen: shown while the program's own layouts load.
Rectangle {
    id: root
    width: 1680; height: 1050
    color: "#0b121b"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#16222f" }
            GradientStop { position: 1.0; color: "#070b10" }
        }
    }

    Text {
        objectName: "txtLoading"
        anchors.centerIn: parent
        color: "#e8dcc0"
        font.pixelSize: Math.max(18, root.height * 0.03)
        text: "游戏载入中...0%"
    }
}
