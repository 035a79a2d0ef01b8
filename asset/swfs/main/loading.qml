import QtQuick

// The panel of the loading overlay; txtInfo carries its text.
Item {
    width: 420; height: 150

    Rectangle {
        anchors.fill: parent
        radius: 14
        border.color: "#c9a44c"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#111a25" }
        }
    }

    Item {
        id: spinner
        width: 56; height: 56
        x: 28; anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: 8
            Rectangle {
                width: 10; height: 10; radius: 5
                color: "#c9a44c"
                opacity: 0.25 + 0.75 * ((index + 1) / 8)
                x: 23 + 22 * Math.cos(index * Math.PI / 4)
                y: 23 + 22 * Math.sin(index * Math.PI / 4)
            }
        }
        RotationAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
    }

    Text {
        objectName: "txtInfo"
        x: 100; width: parent.width - 120
        anchors.verticalCenter: parent.verticalCenter
        color: "#f0e6d2"
        font.pixelSize: 30
        // The longest texts ("初始化游戏数据...100%", "下载完成，等候解压...") shrink to fit.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        elide: Text.ElideRight
        text: "数据加载中"
    }
}
