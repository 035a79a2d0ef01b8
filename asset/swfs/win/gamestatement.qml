import QtQuick

// The statement page of a scenario: the page scrolls in `content` under `contentmask`;
// `confirm` leads on to the influence choice.
Item {
    width: 1400; height: 1240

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
        x: 92; y: 52; width: 1216; height: 976; radius: 12
        color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2
    }
    Item { objectName: "contentmask"; x: 100; y: 60; width: 1200; height: 960 }
    Item { objectName: "content"; x: 100; y: 60; width: 1200; height: 0 }

    Rectangle {
        objectName: "confirm"
        x: 510; y: 1070; width: 380; height: 116; radius: 18
        border.color: "#e9c86a"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b8432f" }
            GradientStop { position: 1.0; color: "#7a2419" }
        }
        Text { anchors.centerIn: parent; text: "选择势力"; color: "#fff6e0"; font.pixelSize: 48; font.bold: true }
    }
}
