import QtQuick
import Kelvanor 1.0

// The battle field, portrait: the computer at the top, the player at the bottom,
// column 1 of each grid at the front line in the middle.
Item {
    width: 1240; height: 2190
    Rectangle {
        x: 0; y: 0; width: 1240; height: 2190; radius: 22; border.color: "#c9a44c"; border.width: 4
        gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } }
    }
    Rectangle { x: 130; y: 170; width: 980; height: 1746; color: "#4a5a3a"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "battle_land"; x: 130; y: 170; width: 980; height: 1746 }
    Rectangle { x: 150; y: 1041; width: 940; height: 4; color: "#66e9c86a" }
    Rectangle { x: 165; y: 1071; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item11"; x: 165; y: 1071; width: 110; height: 110 }
    Rectangle { x: 165; y: 905; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item11"; x: 165; y: 905; width: 110; height: 110 }
    Rectangle { x: 165; y: 1195; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item12"; x: 165; y: 1195; width: 110; height: 110 }
    Rectangle { x: 165; y: 781; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item12"; x: 165; y: 781; width: 110; height: 110 }
    Rectangle { x: 165; y: 1319; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item13"; x: 165; y: 1319; width: 110; height: 110 }
    Rectangle { x: 165; y: 657; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item13"; x: 165; y: 657; width: 110; height: 110 }
    Rectangle { x: 165; y: 1443; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item14"; x: 165; y: 1443; width: 110; height: 110 }
    Rectangle { x: 165; y: 533; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item14"; x: 165; y: 533; width: 110; height: 110 }
    Rectangle { x: 165; y: 1567; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item15"; x: 165; y: 1567; width: 110; height: 110 }
    Rectangle { x: 165; y: 409; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item15"; x: 165; y: 409; width: 110; height: 110 }
    Rectangle { x: 317; y: 1071; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item21"; x: 317; y: 1071; width: 110; height: 110 }
    Rectangle { x: 317; y: 905; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item21"; x: 317; y: 905; width: 110; height: 110 }
    Rectangle { x: 317; y: 1195; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item22"; x: 317; y: 1195; width: 110; height: 110 }
    Rectangle { x: 317; y: 781; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item22"; x: 317; y: 781; width: 110; height: 110 }
    Rectangle { x: 317; y: 1319; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item23"; x: 317; y: 1319; width: 110; height: 110 }
    Rectangle { x: 317; y: 657; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item23"; x: 317; y: 657; width: 110; height: 110 }
    Rectangle { x: 317; y: 1443; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item24"; x: 317; y: 1443; width: 110; height: 110 }
    Rectangle { x: 317; y: 533; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item24"; x: 317; y: 533; width: 110; height: 110 }
    Rectangle { x: 317; y: 1567; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item25"; x: 317; y: 1567; width: 110; height: 110 }
    Rectangle { x: 317; y: 409; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item25"; x: 317; y: 409; width: 110; height: 110 }
    Rectangle { x: 469; y: 1071; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item31"; x: 469; y: 1071; width: 110; height: 110 }
    Rectangle { x: 469; y: 905; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item31"; x: 469; y: 905; width: 110; height: 110 }
    Rectangle { x: 469; y: 1195; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item32"; x: 469; y: 1195; width: 110; height: 110 }
    Rectangle { x: 469; y: 781; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item32"; x: 469; y: 781; width: 110; height: 110 }
    Rectangle { x: 469; y: 1319; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item33"; x: 469; y: 1319; width: 110; height: 110 }
    Rectangle { x: 469; y: 657; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item33"; x: 469; y: 657; width: 110; height: 110 }
    Rectangle { x: 469; y: 1443; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item34"; x: 469; y: 1443; width: 110; height: 110 }
    Rectangle { x: 469; y: 533; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item34"; x: 469; y: 533; width: 110; height: 110 }
    Rectangle { x: 469; y: 1567; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item35"; x: 469; y: 1567; width: 110; height: 110 }
    Rectangle { x: 469; y: 409; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item35"; x: 469; y: 409; width: 110; height: 110 }
    Rectangle { x: 621; y: 1071; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item41"; x: 621; y: 1071; width: 110; height: 110 }
    Rectangle { x: 621; y: 905; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item41"; x: 621; y: 905; width: 110; height: 110 }
    Rectangle { x: 621; y: 1195; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item42"; x: 621; y: 1195; width: 110; height: 110 }
    Rectangle { x: 621; y: 781; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item42"; x: 621; y: 781; width: 110; height: 110 }
    Rectangle { x: 621; y: 1319; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item43"; x: 621; y: 1319; width: 110; height: 110 }
    Rectangle { x: 621; y: 657; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item43"; x: 621; y: 657; width: 110; height: 110 }
    Rectangle { x: 621; y: 1443; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item44"; x: 621; y: 1443; width: 110; height: 110 }
    Rectangle { x: 621; y: 533; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item44"; x: 621; y: 533; width: 110; height: 110 }
    Rectangle { x: 621; y: 1567; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item45"; x: 621; y: 1567; width: 110; height: 110 }
    Rectangle { x: 621; y: 409; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item45"; x: 621; y: 409; width: 110; height: 110 }
    Rectangle { x: 773; y: 1071; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item51"; x: 773; y: 1071; width: 110; height: 110 }
    Rectangle { x: 773; y: 905; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item51"; x: 773; y: 905; width: 110; height: 110 }
    Rectangle { x: 773; y: 1195; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item52"; x: 773; y: 1195; width: 110; height: 110 }
    Rectangle { x: 773; y: 781; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item52"; x: 773; y: 781; width: 110; height: 110 }
    Rectangle { x: 773; y: 1319; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item53"; x: 773; y: 1319; width: 110; height: 110 }
    Rectangle { x: 773; y: 657; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item53"; x: 773; y: 657; width: 110; height: 110 }
    Rectangle { x: 773; y: 1443; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item54"; x: 773; y: 1443; width: 110; height: 110 }
    Rectangle { x: 773; y: 533; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item54"; x: 773; y: 533; width: 110; height: 110 }
    Rectangle { x: 773; y: 1567; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item55"; x: 773; y: 1567; width: 110; height: 110 }
    Rectangle { x: 773; y: 409; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item55"; x: 773; y: 409; width: 110; height: 110 }
    Rectangle { x: 925; y: 1071; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item61"; x: 925; y: 1071; width: 110; height: 110 }
    Rectangle { x: 925; y: 905; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item61"; x: 925; y: 905; width: 110; height: 110 }
    Rectangle { x: 925; y: 1195; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item62"; x: 925; y: 1195; width: 110; height: 110 }
    Rectangle { x: 925; y: 781; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item62"; x: 925; y: 781; width: 110; height: 110 }
    Rectangle { x: 925; y: 1319; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item63"; x: 925; y: 1319; width: 110; height: 110 }
    Rectangle { x: 925; y: 657; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item63"; x: 925; y: 657; width: 110; height: 110 }
    Rectangle { x: 925; y: 1443; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item64"; x: 925; y: 1443; width: 110; height: 110 }
    Rectangle { x: 925; y: 533; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item64"; x: 925; y: 533; width: 110; height: 110 }
    Rectangle { x: 925; y: 1567; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item65"; x: 925; y: 1567; width: 110; height: 110 }
    Rectangle { x: 925; y: 409; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item65"; x: 925; y: 409; width: 110; height: 110 }
    Rectangle { x: 10; y: 905; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap1"; x: 10; y: 905; width: 110; height: 110 }
    Rectangle { x: 1120; y: 905; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap4"; x: 1120; y: 905; width: 110; height: 110 }
    Rectangle { x: 10; y: 1071; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap1"; x: 10; y: 1071; width: 110; height: 110 }
    Rectangle { x: 1120; y: 1071; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap4"; x: 1120; y: 1071; width: 110; height: 110 }
    Rectangle { x: 10; y: 781; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap2"; x: 10; y: 781; width: 110; height: 110 }
    Rectangle { x: 1120; y: 781; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap5"; x: 1120; y: 781; width: 110; height: 110 }
    Rectangle { x: 10; y: 1195; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap2"; x: 10; y: 1195; width: 110; height: 110 }
    Rectangle { x: 1120; y: 1195; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap5"; x: 1120; y: 1195; width: 110; height: 110 }
    Rectangle { x: 10; y: 657; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap3"; x: 10; y: 657; width: 110; height: 110 }
    Rectangle { x: 1120; y: 657; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap6"; x: 1120; y: 657; width: 110; height: 110 }
    Rectangle { x: 10; y: 1319; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap3"; x: 10; y: 1319; width: 110; height: 110 }
    Rectangle { x: 1120; y: 1319; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap6"; x: 1120; y: 1319; width: 110; height: 110 }
    Rectangle { x: 150; y: 182; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap7"; x: 150; y: 182; width: 110; height: 110 }
    Rectangle { x: 150; y: 1794; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap7"; x: 150; y: 1794; width: 110; height: 110 }
    Rectangle { x: 280; y: 182; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap8"; x: 280; y: 182; width: 110; height: 110 }
    Rectangle { x: 280; y: 1794; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap8"; x: 280; y: 1794; width: 110; height: 110 }
    Rectangle { x: 410; y: 182; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap9"; x: 410; y: 182; width: 110; height: 110 }
    Rectangle { x: 410; y: 1794; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap9"; x: 410; y: 1794; width: 110; height: 110 }
    Rectangle { x: 720; y: 182; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap10"; x: 720; y: 182; width: 110; height: 110 }
    Rectangle { x: 720; y: 1794; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap10"; x: 720; y: 1794; width: 110; height: 110 }
    Rectangle { x: 850; y: 182; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap11"; x: 850; y: 182; width: 110; height: 110 }
    Rectangle { x: 850; y: 1794; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap11"; x: 850; y: 1794; width: 110; height: 110 }
    Rectangle { x: 980; y: 182; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap12"; x: 980; y: 182; width: 110; height: 110 }
    Rectangle { x: 980; y: 1794; width: 110; height: 110; radius: 55; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap12"; x: 980; y: 1794; width: 110; height: 110 }
    Rectangle { x: 565; y: 182; width: 110; height: 110; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_headquarters"; x: 565; y: 182; width: 110; height: 110 }
    Rectangle { x: 565; y: 1794; width: 110; height: 110; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_headquarters"; x: 565; y: 1794; width: 110; height: 110 }
    Rectangle {
        objectName: "player_item11_add"
        x: 171; y: 1077; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item12_add"
        x: 171; y: 1201; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item13_add"
        x: 171; y: 1325; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item14_add"
        x: 171; y: 1449; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item15_add"
        x: 171; y: 1573; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item21_add"
        x: 323; y: 1077; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item22_add"
        x: 323; y: 1201; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item23_add"
        x: 323; y: 1325; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item24_add"
        x: 323; y: 1449; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item25_add"
        x: 323; y: 1573; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item31_add"
        x: 475; y: 1077; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item32_add"
        x: 475; y: 1201; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item33_add"
        x: 475; y: 1325; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item34_add"
        x: 475; y: 1449; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item35_add"
        x: 475; y: 1573; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item41_add"
        x: 627; y: 1077; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item42_add"
        x: 627; y: 1201; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item43_add"
        x: 627; y: 1325; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item44_add"
        x: 627; y: 1449; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item45_add"
        x: 627; y: 1573; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item51_add"
        x: 779; y: 1077; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item52_add"
        x: 779; y: 1201; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item53_add"
        x: 779; y: 1325; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item54_add"
        x: 779; y: 1449; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item55_add"
        x: 779; y: 1573; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item61_add"
        x: 931; y: 1077; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item62_add"
        x: 931; y: 1201; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item63_add"
        x: 931; y: 1325; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item64_add"
        x: 931; y: 1449; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item65_add"
        x: 931; y: 1573; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap1_add"
        x: 16; y: 911; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap4_add"
        x: 1126; y: 911; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap2_add"
        x: 16; y: 787; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap5_add"
        x: 1126; y: 787; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap3_add"
        x: 16; y: 663; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap6_add"
        x: 1126; y: 663; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap7_add"
        x: 156; y: 188; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap8_add"
        x: 286; y: 188; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap9_add"
        x: 416; y: 188; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap10_add"
        x: 726; y: 188; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap11_add"
        x: 856; y: 188; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap12_add"
        x: 986; y: 188; width: 98; height: 98; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    // Everything around the field, drawn over the unit models, the effects and the planes.
    Item {
        objectName: "hud"
        x: 0; y: 0; width: 1240; height: 2190; z: 30
        Rectangle { x: 20; y: 10; width: 127; height: 147; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Item { objectName: "enermy_leader_icon"; x: 24; y: 14; width: 284; height: 332; scale: 0.419; transformOrigin: Item.TopLeft }
        Text { objectName: "enermy_leader_name"; x: 160; y: 12; width: 640; color: "#e9c86a"; font.pixelSize: 40; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
        Text { x: 160; y: 62; color: "#9aa7b5"; font.pixelSize: 32; text: "兵力" }
        Text { objectName: "enermy_armycount"; x: 230; y: 62; width: 220; color: "#f0e6d2"; font.pixelSize: 32; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16; text: "" }
        Text { objectName: "enermy_reserve"; x: 460; y: 62; width: 300; color: "#9aa7b5"; font.pixelSize: 32; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16; text: "" }
        Rectangle { objectName: "enermy_skill1_tag"; visible: enermySkill1.text.length > 0; x: 160; y: 110; width: 124; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill1; objectName: "enermy_skill1"; x: 164; y: 114; width: 116; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 24; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Rectangle { objectName: "enermy_skill2_tag"; visible: enermySkill2.text.length > 0; x: 292; y: 110; width: 124; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill2; objectName: "enermy_skill2"; x: 296; y: 114; width: 116; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 24; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Rectangle { objectName: "enermy_skill3_tag"; visible: enermySkill3.text.length > 0; x: 424; y: 110; width: 124; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill3; objectName: "enermy_skill3"; x: 428; y: 114; width: 116; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 24; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Rectangle { objectName: "enermy_skill4_tag"; visible: enermySkill4.text.length > 0; x: 556; y: 110; width: 124; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill4; objectName: "enermy_skill4"; x: 560; y: 114; width: 116; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 24; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Rectangle { objectName: "enermy_skill5_tag"; visible: enermySkill5.text.length > 0; x: 688; y: 110; width: 124; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill5; objectName: "enermy_skill5"; x: 692; y: 114; width: 116; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 24; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Rectangle { x: 20; y: 1928; width: 127; height: 147; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Item { objectName: "player_leader_icon"; x: 24; y: 1932; width: 284; height: 332; scale: 0.419; transformOrigin: Item.TopLeft }
        Text { objectName: "player_leader_name"; x: 160; y: 1928; width: 380; color: "#e9c86a"; font.pixelSize: 40; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
        Text { x: 160; y: 1978; color: "#9aa7b5"; font.pixelSize: 32; text: "兵力" }
        Text { objectName: "player_armycount"; x: 230; y: 1978; width: 160; color: "#f0e6d2"; font.pixelSize: 32; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16; text: "" }
        Text { objectName: "player_reserve"; x: 400; y: 1978; width: 150; color: "#9aa7b5"; font.pixelSize: 32; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16; text: "" }
        Text { x: 160; y: 2028; color: "#9aa7b5"; font.pixelSize: 24; text: "策略" }
        Rectangle { x: 217; y: 2029; width: 306; height: 24; radius: 8; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
        Movie {
            objectName: "player_stratagem"
            x: 220; y: 2032; width: 300; height: 18
            Repeater {
                model: 100
                Frame { Rectangle { width: 300 * (1 - index / 99); height: 18; radius: 6; color: "#3d8fd6" } }
            }
        }
        Rectangle { x: 557; y: 1929; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill1"; x: 560; y: 1932; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Rectangle { x: 691; y: 1929; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill2"; x: 694; y: 1932; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Rectangle { x: 825; y: 1929; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill3"; x: 828; y: 1932; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Rectangle { x: 959; y: 1929; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill4"; x: 962; y: 1932; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Rectangle { x: 1093; y: 1929; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill5"; x: 1096; y: 1932; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Rectangle {
            objectName: "enermy_info"
            x: 136; y: 298; width: 968; height: 105; radius: 18; visible: false; opacity: 0
            color: "#e6101822"; border.color: "#c9a44c"; border.width: 3
            Text { x: 20; y: 8; color: "#9aa7b5"; font.pixelSize: 28; text: "攻击" }
            Text { objectName: "attack"; x: 80; y: 8; width: 220; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 340; y: 8; color: "#9aa7b5"; font.pixelSize: 28; text: "防御" }
            Text { objectName: "defense"; x: 400; y: 8; width: 220; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 660; y: 8; color: "#9aa7b5"; font.pixelSize: 28; text: "兵力" }
            Text { objectName: "blood"; x: 720; y: 8; width: 90; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 20; y: 54; color: "#9aa7b5"; font.pixelSize: 28; text: "士气" }
            Text { objectName: "morale"; x: 80; y: 54; width: 220; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 340; y: 54; color: "#9aa7b5"; font.pixelSize: 28; text: "射程" }
            Text { objectName: "attack_range"; x: 400; y: 54; width: 220; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 660; y: 54; color: "#9aa7b5"; font.pixelSize: 28; text: "攻速" }
            Text { objectName: "attack_speed"; x: 720; y: 54; width: 90; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        }
        Rectangle {
            objectName: "player_info"
            x: 136; y: 1683; width: 968; height: 105; radius: 18; visible: false; opacity: 0
            color: "#e6101822"; border.color: "#c9a44c"; border.width: 3
            Text { x: 20; y: 8; color: "#9aa7b5"; font.pixelSize: 28; text: "攻击" }
            Text { objectName: "attack"; x: 80; y: 8; width: 220; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 340; y: 8; color: "#9aa7b5"; font.pixelSize: 28; text: "防御" }
            Text { objectName: "defense"; x: 400; y: 8; width: 220; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 660; y: 8; color: "#9aa7b5"; font.pixelSize: 28; text: "兵力" }
            Text { objectName: "blood"; x: 720; y: 8; width: 90; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 20; y: 54; color: "#9aa7b5"; font.pixelSize: 28; text: "士气" }
            Text { objectName: "morale"; x: 80; y: 54; width: 220; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 340; y: 54; color: "#9aa7b5"; font.pixelSize: 28; text: "战绩" }
            Text { objectName: "kill"; x: 400; y: 54; width: 220; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 660; y: 54; color: "#9aa7b5"; font.pixelSize: 28; text: "攻速" }
            Text { objectName: "attack_speed"; x: 720; y: 54; width: 90; color: "#f0e6d2"; font.pixelSize: 28; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Movie {
                objectName: "strength"
                x: 780; y: 54; width: 170; height: 40; visible: false; opacity: 0
                Frame { Text { width: 170; height: 40; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 30; text: "★" } }
                Frame { Text { width: 170; height: 40; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 30; text: "★★" } }
                Frame { Text { width: 170; height: 40; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 30; text: "★★★" } }
                Frame { Text { width: 170; height: 40; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 30; text: "★★★★" } }
                Frame { Text { width: 170; height: 40; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 30; text: "★★★★★" } }
            }
        }
        Rectangle {
            objectName: "turn_tips"
            x: 136; y: 1683; width: 968; height: 105; radius: 18; opacity: 0
            color: "#e6101822"; border.color: "#e9c86a"; border.width: 3
            Text { anchors.centerIn: parent; width: 944; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 44; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 22; text: "部署阶段：点击【结束阶段】开战" }
        }
        Movie {
            objectName: "game_speed"
            x: 24; y: 2078; width: 180; height: 84
            Frame {
                Rectangle {
                    width: 180; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 164; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "速度×1" }
                }
            }
            Frame {
                Rectangle {
                    width: 180; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 164; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "速度×1.5" }
                }
            }
            Frame {
                Rectangle {
                    width: 180; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 164; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "速度×2" }
                }
            }
        }
        Movie {
            objectName: "battle_target"
            x: 216; y: 2078; width: 196; height: 84
            Frame {
                Rectangle {
                    width: 196; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "远端优先" }
                }
            }
            Frame {
                Rectangle {
                    width: 196; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "高攻优先" }
                }
            }
            Frame {
                Rectangle {
                    width: 196; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "高防优先" }
                }
            }
            Frame {
                Rectangle {
                    width: 196; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "残血优先" }
                }
            }
            Frame {
                Rectangle {
                    width: 196; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "近端优先" }
                }
            }
        }
        Movie {
            objectName: "auto_battle"
            x: 424; y: 2078; width: 200; height: 84
            Frame {
                Rectangle {
                    width: 200; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 184; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "自动：关" }
                }
            }
            Frame {
                Rectangle {
                    width: 200; height: 84; radius: 16; border.color: "#e9c86a"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#3f6b3a" } GradientStop { position: 1.0; color: "#24401f" } }
                    Text { anchors.centerIn: parent; width: 184; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "自动：开" }
                }
            }
        }
        Rectangle {
            objectName: "call_air"
            x: 636; y: 2078; width: 160; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 35; font.bold: true; text: "空袭" }
        }
        Rectangle {
            objectName: "quick_game"
            x: 808; y: 2078; width: 160; height: 84; radius: 16; border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 35; font.bold: true; text: "速战" }
        }
        Movie {
            objectName: "game_action"
            x: 980; y: 2078; width: 236; height: 84
            Frame {
                Rectangle {
                    width: 236; height: 84; radius: 16; border.color: "#e9c86a"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
                    Text { anchors.centerIn: parent; width: 220; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "结束阶段" }
                }
            }
            Frame {
                Rectangle {
                    width: 236; height: 84; radius: 16; border.color: "#e9c86a"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
                    Text { anchors.centerIn: parent; width: 220; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 35; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "进行中" }
                }
            }
        }
    }
}
