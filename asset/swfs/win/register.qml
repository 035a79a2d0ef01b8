import QtQuick
import Kelvanor 1.0

// Registration: account name, password twice, an optional phone number with its code.
Item {
    width: 1660; height: 1140

    Movie {
        objectName: "bg"
        x: 0; y: 0; width: 1660; height: 1140
        Frame { label: "1"; Rectangle { width: 1660; height: 1140; radius: 22; border.color: "#c9a44c"; border.width: 4
            gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } } } }
    }
    Text {
        objectName: "title"
        x: 60; y: 24; width: 1540; height: 80
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#e9c86a"; font.pixelSize: 56; font.bold: true
        text: ""
    }
    Rectangle { x: 60; y: 118; width: 1540; height: 3; color: "#c9a44c" }
    Text { objectName: "title_username"; x: 60; y: 150; width: 460; height: 110; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Rectangle {
        x: 540; y: 150; width: 1060; height: 110; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        TextInput {
            objectName: "username"
            x: 26; y: 0; width: 1008; height: 110
            verticalAlignment: TextInput.AlignVCenter
            color: "#f0e6d2"; font.pixelSize: 44; clip: true
            selectionColor: "#c9a44c"; selectedTextColor: "#101822"
            text: ""
        }
    }
    Item { objectName: "select_username"; x: 540; y: 150; width: 1060; height: 110 }
    Text { objectName: "title_password"; x: 60; y: 290; width: 460; height: 110; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Rectangle {
        x: 540; y: 290; width: 860; height: 110; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        TextInput {
            objectName: "password"
            x: 26; y: 0; width: 808; height: 110
            verticalAlignment: TextInput.AlignVCenter
            color: "#f0e6d2"; font.pixelSize: 44; clip: true
            selectionColor: "#c9a44c"; selectedTextColor: "#101822"
            text: ""
        }
    }
    Item { objectName: "select_password"; x: 540; y: 290; width: 860; height: 110 }
    Movie {
        objectName: "password_status"
        x: 1420; y: 290; width: 180; height: 110
        Frame { label: "1"; Rectangle { width: 180; height: 110; radius: 16; border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; text: "显示" } } }
        Frame { label: "2"; Rectangle { width: 180; height: 110; radius: 16; border.color: "#e9c86a"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#6b5a2f" } GradientStop { position: 1.0; color: "#3e341b" } }
            Text { anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 40; font.bold: true; text: "隐藏" } } }
    }
    Text { objectName: "title_confirm_password"; x: 60; y: 430; width: 460; height: 110; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Rectangle {
        x: 540; y: 430; width: 1060; height: 110; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        TextInput {
            objectName: "confirm_password"
            x: 26; y: 0; width: 1008; height: 110
            verticalAlignment: TextInput.AlignVCenter
            color: "#f0e6d2"; font.pixelSize: 44; clip: true
            selectionColor: "#c9a44c"; selectedTextColor: "#101822"
            echoMode: TextInput.Password
            text: ""
        }
    }
    Item { objectName: "select_confirm_password"; x: 540; y: 430; width: 1060; height: 110 }
    Text { objectName: "title_phone"; x: 60; y: 570; width: 460; height: 110; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Rectangle {
        x: 540; y: 570; width: 1060; height: 110; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        TextInput {
            objectName: "phone"
            x: 26; y: 0; width: 1008; height: 110
            verticalAlignment: TextInput.AlignVCenter
            color: "#f0e6d2"; font.pixelSize: 44; clip: true
            selectionColor: "#c9a44c"; selectedTextColor: "#101822"
            text: ""
        }
    }
    Item { objectName: "select_phone"; x: 540; y: 570; width: 1060; height: 110 }
    Text { objectName: "title_code"; x: 60; y: 710; width: 460; height: 110; verticalAlignment: Text.AlignVCenter; color: "#f0e6d2"; font.pixelSize: 38; text: "" }
    Rectangle {
        x: 540; y: 710; width: 860; height: 110; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
        TextInput {
            objectName: "code"
            x: 26; y: 0; width: 808; height: 110
            verticalAlignment: TextInput.AlignVCenter
            color: "#f0e6d2"; font.pixelSize: 44; clip: true
            selectionColor: "#c9a44c"; selectedTextColor: "#101822"
            text: ""
        }
    }
    Item { objectName: "select_code"; x: 540; y: 710; width: 860; height: 110 }
    Rectangle {
        objectName: "get_code"
        x: 1420; y: 710; width: 180; height: 110; radius: 16; border.color: "#e9c86a"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#6b5a2f" } GradientStop { position: 1.0; color: "#3e341b" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 40; font.bold: true; text: "" }
    }
    Text {
        objectName: "description"
        x: 60; y: 840; width: 1540; height: 60
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: "#9aa7b5"; font.pixelSize: 30
        text: "填写手机号码时须同时填写验证码"
    }
    Rectangle {
        objectName: "confirm"
        x: 150; y: 960; width: 420; height: 110; radius: 16; border.color: "#e9c86a"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 46; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "help"
        x: 620; y: 960; width: 420; height: 110; radius: 16; border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 46; font.bold: true; text: "" }
    }
    Rectangle {
        objectName: "cancel"
        x: 1090; y: 960; width: 420; height: 110; radius: 16; border.color: "#8e9aa8"; border.width: 3
        gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
        Text { objectName: "content"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 46; font.bold: true; text: "" }
    }
}
