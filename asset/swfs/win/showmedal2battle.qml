import QtQuick
import Kelvanor 1.0

// The after-battle report: flag, resupply cost, the medal of the battle and one row per army
// (836 x 110, built by the program).
Item {
    width: 1460; height: 960

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#c9a44c"; border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#243447" }
            GradientStop { position: 1.0; color: "#101822" }
        }
    }
    Item { objectName: "flag"; x: 60; y: 34; width: 80; height: 80 }
    Text { x: 160; y: 34; width: 560; height: 80; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 54; font.bold: true; text: "战后报告" }
    Rectangle { x: 60; y: 130; width: 1340; height: 3; color: "#c9a44c" }
    Rectangle { x: 56; y: 150; width: 480; height: 760; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "medal"; x: 60; y: 170; width: 410; height: 256 }
    Text { objectName: "army_name"; x: 76; y: 450; width: 440; height: 60; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 36; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
    Text { objectName: "army_name2"; x: 76; y: 520; width: 440; height: 60; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 22; text: "本战未授勋章" }
    Text { objectName: "army_medal"; x: 76; y: 590; width: 440; height: 60; horizontalAlignment: Text.AlignHCenter; color: "#e9c86a"; font.pixelSize: 44; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 22; text: "" }
    Text { x: 76; y: 760; width: 440; height: 50; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 30; text: "自动补充花费" }
    Text { objectName: "supply_money"; x: 76; y: 816; width: 440; height: 70; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "0" }
    Text { x: 580; y: 156; width: 424; height: 40; horizontalAlignment: Text.AlignLeft; color: "#9aa7b5"; font.pixelSize: 28; text: "部队" }
    Text { x: 1020; y: 156; width: 160; height: 40; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 28; text: "歼敌" }
    Text { x: 1194; y: 156; width: 100; height: 40; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 28; text: "经验" }
    Text { x: 1300; y: 156; width: 60; height: 40; horizontalAlignment: Text.AlignHCenter; color: "#9aa7b5"; font.pixelSize: 28; text: "满编" }
    Rectangle { x: 560; y: 200; width: 844; height: 710; radius: 12; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
    Item { objectName: "contentmask"; x: 564; y: 204; width: 836; height: 702 }
    Item { objectName: "content"; x: 564; y: 204; width: 836; height: 0 }
}
