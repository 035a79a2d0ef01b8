import QtQuick

// The full on-screen keyboard: a dimmed backdrop, the panel with the edit line and the key
// block of 60 keys (ten digits, 26 letters, 20 signs, space, delete, shift and confirm).
// The program writes every caption.
Item {
    width: 2048; height: 1280

    Rectangle { objectName: "mWinBackground"; width: 2048; height: 1280; color: "#000000"; opacity: 0.6 }

    Item {
        objectName: "mFullKeyboardWin"
        width: 1800; height: 980

        Rectangle {
            anchors.fill: parent
            radius: 22
            border.color: "#c9a44c"; border.width: 4
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#243447" }
                GradientStop { position: 1.0; color: "#101822" }
            }
        }
        Rectangle {
            objectName: "mContent"
            x: 43; y: 40; width: 1714; height: 130; radius: 14
            color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
            TextInput {
                objectName: "txtContent"
                x: 30; y: 0; width: 1654; height: 130
                verticalAlignment: TextInput.AlignVCenter
                color: "#f0e6d2"; font.pixelSize: 60
                readOnly: true
                clip: true
                text: ""
            }
        }
        Item {
            objectName: "mKeyMode"
            x: 43; y: 200; width: 1714; height: 740
            Rectangle {
                objectName: "mNumber1"
                x: 0; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mNumber2"
                x: 144; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mNumber3"
                x: 288; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mNumber4"
                x: 432; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mNumber5"
                x: 576; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mNumber6"
                x: 720; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mNumber7"
                x: 864; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mNumber8"
                x: 1008; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mNumber9"
                x: 1152; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mNumber0"
                x: 1296; y: 0; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mDelete"
                x: 1440; y: 0; width: 274; height: 110; radius: 16
                border.color: "#c9a44c"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#5d4a2a" }
                    GradientStop { position: 1.0; color: "#3a2d18" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterQ"
                x: 0; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterW"
                x: 144; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterE"
                x: 288; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterR"
                x: 432; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterT"
                x: 576; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterY"
                x: 720; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterU"
                x: 864; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterI"
                x: 1008; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterO"
                x: 1152; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterP"
                x: 1296; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign1"
                x: 1440; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign2"
                x: 1584; y: 126; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterA"
                x: 0; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterS"
                x: 144; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterD"
                x: 288; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterF"
                x: 432; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterG"
                x: 576; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterH"
                x: 720; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterJ"
                x: 864; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterK"
                x: 1008; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterL"
                x: 1152; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign3"
                x: 1296; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign4"
                x: 1440; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign5"
                x: 1584; y: 252; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mShift"
                x: 0; y: 378; width: 274; height: 110; radius: 16
                border.color: "#c9a44c"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#5d4a2a" }
                    GradientStop { position: 1.0; color: "#3a2d18" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterZ"
                x: 288; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterX"
                x: 432; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterC"
                x: 576; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterV"
                x: 720; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterB"
                x: 864; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterN"
                x: 1008; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mLetterM"
                x: 1152; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign6"
                x: 1296; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign7"
                x: 1440; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign8"
                x: 1584; y: 378; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign9"
                x: 0; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign10"
                x: 144; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign11"
                x: 288; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign12"
                x: 432; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign13"
                x: 576; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign14"
                x: 720; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign15"
                x: 864; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign16"
                x: 1008; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign17"
                x: 1152; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign18"
                x: 1296; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign19"
                x: 1440; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mSign20"
                x: 1584; y: 504; width: 130; height: 110; radius: 16
                border.color: "#8e9aa8"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#4b5b6d" }
                    GradientStop { position: 1.0; color: "#2a3542" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 52; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mBlank"
                x: 0; y: 630; width: 1138; height: 110; radius: 16
                border.color: "#c9a44c"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#5d4a2a" }
                    GradientStop { position: 1.0; color: "#3a2d18" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; text: "" }
            }
            Rectangle {
                objectName: "mConfirm"
                x: 1152; y: 630; width: 562; height: 110; radius: 16
                border.color: "#e9c86a"; border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#b8432f" }
                    GradientStop { position: 1.0; color: "#7a2419" }
                }
                Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 44; font.bold: true; text: "" }
            }
        }
    }
}
