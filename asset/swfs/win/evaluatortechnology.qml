import QtQuick
import Kelvanor 1.0

// The four technology scores, their sum and what each measures.
Item {
    width: 1600; height: 860

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Text { objectName: "title"; x: 60; y: 30; width: 1480; height: 80; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#e9c86a"; font.pixelSize: 44; font.bold: true; text: "" }
    Rectangle { x: 60; y: 120; width: 1480; height: 3; color: "#c9a44c" }
    Rectangle { x: 56; y: 140; width: 1488; height: 520; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Text { objectName: "title_standard"; x: 90; y: 150; width: 1000; height: 70; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#9aa7b5"; font.pixelSize: 38; font.bold: true; text: "" }
    Text { objectName: "title_score"; x: 1200; y: 150; width: 300; height: 70; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#9aa7b5"; font.pixelSize: 38; font.bold: true; text: "" }
    Rectangle { x: 80; y: 234; width: 1440; height: 1; color: "#33445a" }
    Text { objectName: "title1"; x: 90; y: 240; width: 1080; height: 80; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#f0e6d2"; font.pixelSize: 38; font.bold: false; text: "" }
    Text { objectName: "score1"; x: 1200; y: 240; width: 300; height: 80; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#ffffff"; font.pixelSize: 44; font.bold: true; text: "" }
    Rectangle { x: 80; y: 324; width: 1440; height: 1; color: "#33445a" }
    Text { objectName: "title2"; x: 90; y: 330; width: 1080; height: 80; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#f0e6d2"; font.pixelSize: 38; font.bold: false; text: "" }
    Text { objectName: "score2"; x: 1200; y: 330; width: 300; height: 80; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#ffffff"; font.pixelSize: 44; font.bold: true; text: "" }
    Rectangle { x: 80; y: 414; width: 1440; height: 1; color: "#33445a" }
    Text { objectName: "title3"; x: 90; y: 420; width: 1080; height: 80; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#f0e6d2"; font.pixelSize: 38; font.bold: false; text: "" }
    Text { objectName: "score3"; x: 1200; y: 420; width: 300; height: 80; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#ffffff"; font.pixelSize: 44; font.bold: true; text: "" }
    Rectangle { x: 80; y: 504; width: 1440; height: 1; color: "#33445a" }
    Text { objectName: "title4"; x: 90; y: 510; width: 1080; height: 80; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#f0e6d2"; font.pixelSize: 38; font.bold: false; text: "" }
    Text { objectName: "score4"; x: 1200; y: 510; width: 300; height: 80; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#ffffff"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { objectName: "title_total"; x: 700; y: 690; width: 480; height: 80; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#e9c86a"; font.pixelSize: 44; font.bold: true; text: "" }
    Text { objectName: "total"; x: 1200; y: 690; width: 300; height: 80; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "" }
    Text { objectName: "description"; x: 60; y: 770; width: 1480; height: 70; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#9aa7b5"; font.pixelSize: 34; font.bold: false; text: "" }
}
