import QtQuick
import Kelvanor 1.0

// The phase banner: frame 1 the deployment, 2 a turn of the player's side, 3 the enemy's
// turn; each frame's `action` clip is the animation played once.
Movie {
    width: 1200; height: 300
    Frame {
        label: "deploy"
        Movie {
            objectName: "action"
            width: 1200; height: 300
            Repeater {
                model: 36
                Frame {
                    readonly property real t: index < 8 ? index / 8 : (index > 28 ? (35 - index) / 7 : 1)
                    Rectangle {
                        x: 0; y: 40; width: 1200; height: 220; opacity: t
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: "#00000000" }
                            GradientStop { position: 0.2; color: "#cc1a2533" }
                            GradientStop { position: 0.8; color: "#cc1a2533" }
                            GradientStop { position: 1.0; color: "#00000000" }
                        }
                        Rectangle { x: 120; y: 0; width: 960; height: 4; color: "#e9c86a" }
                        Rectangle { x: 120; y: 216; width: 960; height: 4; color: "#e9c86a" }
                    }
                    Text {
                        x: (1 - t) * -200; y: 40; width: 1200; height: 220; opacity: t
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                        color: "#e9c86a"; font.pixelSize: 120; font.bold: true; style: Text.Outline; styleColor: "#000000"
                        text: "部署阶段"
                    }
                }
            }
        }
    }
    Frame {
        label: "player"
        Movie {
            objectName: "action"
            width: 1200; height: 300
            Repeater {
                model: 36
                Frame {
                    readonly property real t: index < 8 ? index / 8 : (index > 28 ? (35 - index) / 7 : 1)
                    Rectangle {
                        x: 0; y: 40; width: 1200; height: 220; opacity: t
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: "#00000000" }
                            GradientStop { position: 0.2; color: "#cc1a3326" }
                            GradientStop { position: 0.8; color: "#cc1a3326" }
                            GradientStop { position: 1.0; color: "#00000000" }
                        }
                        Rectangle { x: 120; y: 0; width: 960; height: 4; color: "#9fe7a0" }
                        Rectangle { x: 120; y: 216; width: 960; height: 4; color: "#9fe7a0" }
                    }
                    Text {
                        x: (1 - t) * -200; y: 40; width: 1200; height: 220; opacity: t
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                        color: "#9fe7a0"; font.pixelSize: 120; font.bold: true; style: Text.Outline; styleColor: "#000000"
                        text: "我方回合"
                    }
                }
            }
        }
    }
    Frame {
        label: "enermy"
        Movie {
            objectName: "action"
            width: 1200; height: 300
            Repeater {
                model: 36
                Frame {
                    readonly property real t: index < 8 ? index / 8 : (index > 28 ? (35 - index) / 7 : 1)
                    Rectangle {
                        x: 0; y: 40; width: 1200; height: 220; opacity: t
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: "#00000000" }
                            GradientStop { position: 0.2; color: "#cc3a1612" }
                            GradientStop { position: 0.8; color: "#cc3a1612" }
                            GradientStop { position: 1.0; color: "#00000000" }
                        }
                        Rectangle { x: 120; y: 0; width: 960; height: 4; color: "#ff8a70" }
                        Rectangle { x: 120; y: 216; width: 960; height: 4; color: "#ff8a70" }
                    }
                    Text {
                        x: (1 - t) * -200; y: 40; width: 1200; height: 220; opacity: t
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                        color: "#ff8a70"; font.pixelSize: 120; font.bold: true; style: Text.Outline; styleColor: "#000000"
                        text: "敌方回合"
                    }
                }
            }
        }
    }
}
