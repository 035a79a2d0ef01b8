import QtQuick
import Kelvanor 1.0

// Phone login: a phone number and the code the server sends to it by text message.
Item {
    width: 1400; height: 960

    Movie {
        objectName: "bg"
        x: 0; y: 0; width: 1400; height: 960
        Frame { label: "1"; Rectangle { width: 1400; height: 960; radius: 22; border.color: "#c9a44c"; border.width: 4
            gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } } } }
    }
    Text {
        objectName: "title"
        x: 60; y: 30; width: 1280; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 56; font.bold: true
        text: ""
    }
    Rectangle { x: 60; y: 126; width: 1280; height: 3; color: "#c9a44c" }

    Text { objectName: "title_phone"; x: 80; y: 160; width: 1240; height: 56; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 32; text: "" }
    Rectangle {
        x: 80; y: 222; width: 1240; height: 120; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        TextInput {
            objectName: "phone"
            x: 30; y: 0; width: 1180; height: 120
            verticalAlignment: TextInput.AlignVCenter
            color: "#f0e6d2"; font.pixelSize: 48; clip: true
            selectionColor: "#c9a44c"; selectedTextColor: "#101822"
            text: ""
        }
    }
    Item { objectName: "select_phone"; x: 80; y: 222; width: 1240; height: 120 }

    Text { objectName: "title_code"; x: 80; y: 370; width: 1240; height: 56; verticalAlignment: Text.AlignVCenter; color: "#9aa7b5"; font.pixelSize: 32; text: "" }
    Rectangle {
        x: 80; y: 432; width: 1040; height: 120; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        TextInput {
            objectName: "code"
            x: 30; y: 0; width: 980; height: 120
            verticalAlignment: TextInput.AlignVCenter
            color: "#f0e6d2"; font.pixelSize: 48; clip: true
            selectionColor: "#c9a44c"; selectedTextColor: "#101822"
            text: ""
        }
    }
    Item { objectName: "select_code"; x: 80; y: 432; width: 1040; height: 120 }
    Rectangle {
        objectName: "get_code"
        x: 1140; y: 432; width: 180; height: 120; radius: 16; border.color: "#e9c86a"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#6b5a2f" } GradientStop { position: 1.0; color: "#3e341b" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 40; font.bold: true; text: "" }
    }

    Movie {
        objectName: "login"
        x: 390; y: 600; width: 620; height: 120
        Frame { label: "1"; Rectangle { width: 620; height: 120; radius: 18; border.color: "#e9c86a"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
            Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 48; font.bold: true; text: "登 录" } } }
        Frame { label: "2"; Rectangle { width: 620; height: 120; radius: 18; border.color: "#e9c86a"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
            Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 48; font.bold: true; text: "登录账号" } } }
    }

    Rectangle {
        objectName: "normal"
        x: 80; y: 790; width: 380; height: 110; radius: 16; border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "register"
        x: 510; y: 790; width: 380; height: 110; radius: 16; border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
    }
    Movie {
        objectName: "find"
        x: 940; y: 790; width: 380; height: 110
        Frame { label: "1"; Item { width: 380; height: 110
            Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 40; font.underline: true; text: "忘记密码？" } } }
        Frame { label: "2"; Item { width: 380; height: 110
            Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 40; font.underline: true; text: "找回密码" } } }
    }
}
