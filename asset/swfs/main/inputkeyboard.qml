import QtQuick

// The text-entry dialog: a dimmed backdrop and the panel with the title, the edit line and
// the two buttons.
Item {
    width: 2048; height: 1280

    Rectangle { objectName: "mWinBackground"; width: 2048; height: 1280; color: "#000000"; opacity: 0.6 }

    Item {
        objectName: "mInputKeyboardWin"
        width: 1400; height: 460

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
            x: 60; y: 30; width: 1280; height: 70
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            color: "#e9c86a"; font.pixelSize: 50; font.bold: true
            text: ""
        }
        Rectangle {
            objectName: "mContent"
            x: 60; y: 120; width: 1280; height: 120; radius: 14
            color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
            TextInput {
                objectName: "txtContent"
                x: 30; y: 0; width: 1220; height: 120
                verticalAlignment: TextInput.AlignVCenter
                color: "#f0e6d2"; font.pixelSize: 56
                selectionColor: "#c9a44c"; selectedTextColor: "#101822"
                clip: true
                text: ""
            }
        }
        Rectangle {
            objectName: "mConfirm"
            x: 260; y: 290; width: 380; height: 120; radius: 16
            border.color: "#e9c86a"; border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#b8432f" }
                GradientStop { position: 1.0; color: "#7a2419" }
            }
            Text {
                objectName: "txtContent"
                anchors.centerIn: parent
                color: "#fff6e0"; font.pixelSize: 48; font.bold: true
                text: "确定"
            }
        }
        Rectangle {
            objectName: "mClose"
            x: 760; y: 290; width: 380; height: 120; radius: 16
            border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#4b5b6d" }
                GradientStop { position: 1.0; color: "#2a3542" }
            }
            Text {
                objectName: "txtContent"
                anchors.centerIn: parent
                color: "#f0e6d2"; font.pixelSize: 48; font.bold: true
                text: "取消"
            }
        }
    }
}
