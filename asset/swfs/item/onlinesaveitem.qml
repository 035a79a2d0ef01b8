import QtQuick
import Kelvanor 1.0

// One cloud slot: its number, what it holds, and upload, download and reset.
Item {
    width: 625; height: 168
    Rectangle { anchors.fill: parent; radius: 12; color: "#16212d"; border.color: "#33445a"; border.width: 2 }
    Text { objectName: "num"; x: 8; y: 0; width: 70; height: 168; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 48; font.bold: true; text: "" }
    Rectangle { x: 82; y: 14; width: 2; height: 140; color: "#33445a" }
    Text { objectName: "title_story"; x: 94; y: 10; width: 70; height: 34; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 24; text: "" }
    Text { objectName: "story"; x: 166; y: 10; width: 292; height: 34; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; color: "#ffffff"; font.pixelSize: 26; text: "—" }
    Text { objectName: "title_country"; x: 94; y: 48; width: 70; height: 34; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 24; text: "" }
    Text { objectName: "country"; x: 166; y: 48; width: 292; height: 34; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; color: "#ffffff"; font.pixelSize: 26; text: "—" }
    Text { objectName: "title_datetime"; x: 94; y: 86; width: 70; height: 34; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 24; text: "" }
    Text { objectName: "datetime"; x: 166; y: 86; width: 292; height: 34; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; color: "#ffffff"; font.pixelSize: 26; text: "—" }
    Text { objectName: "title_savetime"; x: 94; y: 124; width: 70; height: 34; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 24; text: "" }
    Text { objectName: "savetime"; x: 166; y: 124; width: 292; height: 34; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; color: "#ffffff"; font.pixelSize: 26; text: "—" }
    Movie {
        objectName: "upload"
        x: 468; y: 8; width: 148; height: 46
        Frame { label: "1"; Rectangle { width: 148; height: 46; radius: 10; border.color: "#e9c86a"; border.width: 2
            gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
            Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 26; font.bold: true; text: "上传" } } }
    }
    Movie {
        objectName: "download"
        x: 468; y: 61; width: 148; height: 46
        Frame { label: "1"; Rectangle { width: 148; height: 46; radius: 10; border.color: "#8e9aa8"; border.width: 2
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 26; font.bold: true; text: "下载" } } }
    }
    Movie {
        objectName: "reset"
        x: 468; y: 114; width: 148; height: 46
        Frame { label: "1"; Rectangle { width: 148; height: 46; radius: 10; border.color: "#8e9aa8"; border.width: 2
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 26; font.bold: true; text: "重置" } } }
    }
}
