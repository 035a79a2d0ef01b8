import QtQuick
import Kelvanor 1.0

// The local saves that can go into a cloud slot: tap one to upload it.
Item {
    width: 1400; height: 900

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } }
    }
    Text {
        x: 60; y: 20; width: 1280; height: 76
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 52; font.bold: true
        text: "选择要上传的存档"
    }
    Text { objectName: "story"; x: 75; y: 110; width: 420; height: 56; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 34; font.bold: true; text: "" }
    Text { objectName: "influence"; x: 495; y: 110; width: 260; height: 56; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 34; font.bold: true; text: "" }
    Text { objectName: "gametime"; x: 755; y: 110; width: 220; height: 56; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 34; font.bold: true; text: "" }
    Text { objectName: "savetime"; x: 975; y: 110; width: 350; height: 56; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 34; font.bold: true; text: "" }
    Rectangle { x: 60; y: 172; width: 1280; height: 3; color: "#c9a44c" }
    Rectangle { x: 60; y: 186; width: 1280; height: 660; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 75; y: 196; width: 1250; height: 640 }
    Item { objectName: "content"; x: 75; y: 196; width: 1250; height: 0 }
}
