import QtQuick

// The local save slots: the title, the scrolling list of slots (rows 625 x 130 built by the
// program in `content` under `contentmask`) and the buttons.
Item {
    width: 780; height: 1080

    component Button: Rectangle {
        property alias caption: label.text
        property bool primary: false
        width: 210; height: 100; radius: 16
        border.color: primary ? "#e9c86a" : "#8e9aa8"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: primary ? "#b8432f" : "#4b5b6d" }
            GradientStop { position: 1.0; color: primary ? "#7a2419" : "#2a3542" }
        }
        Text { id: label; anchors.centerIn: parent; color: primary ? "#fff6e0" : "#f0e6d2"; font.pixelSize: 40; font.bold: true }
    }

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text {
        objectName: "title"
        x: 50; y: 28; width: 680; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 56; font.bold: true
        text: ""
    }
    Rectangle { x: 50; y: 114; width: 680; height: 3; color: "#c9a44c" }
    Rectangle {
        x: 44; y: 134; width: 692; height: 768; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2
    }
    Item { objectName: "contentmask"; x: 50; y: 140; width: 640; height: 756 }
    Item { objectName: "content"; x: 50; y: 140; width: 625; height: 0 }
    Text {
        x: 50; y: 908; width: 680; height: 40
        horizontalAlignment: Text.AlignHCenter
        color: "#9aa7b5"; font.pixelSize: 28
        text: "点击存档即可覆盖"
    }
    Button { objectName: "addsave"; x: 45; y: 956; caption: "新建存档"; primary: true }
    Button { objectName: "loadonline"; x: 285; y: 956; caption: "网络存档" }
    Button { objectName: "close"; x: 525; y: 956; caption: "关闭" }
}
