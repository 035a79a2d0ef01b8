import QtQuick
import Kelvanor 1.0

// The battle field, landscape: the player on the left, the computer on the right,
// column 1 of each grid at the front line in the middle.
Item {
    width: 2000; height: 1290
    Rectangle {
        x: 0; y: 0; width: 2000; height: 1290; radius: 22; border.color: "#c9a44c"; border.width: 4
        gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } }
    }
    Rectangle { x: 127; y: 150; width: 1746; height: 980; color: "#4a5a3a"; border.color: "#7d6a3a"; border.width: 3 }
    Item { objectName: "battle_land"; x: 127; y: 150; width: 1746; height: 980 }
    Rectangle { x: 998; y: 170; width: 4; height: 940; color: "#66e9c86a" }
    Rectangle { x: 850; y: 260; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item11"; x: 850; y: 260; width: 100; height: 100 }
    Rectangle { x: 1050; y: 260; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item11"; x: 1050; y: 260; width: 100; height: 100 }
    Rectangle { x: 738; y: 260; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item12"; x: 738; y: 260; width: 100; height: 100 }
    Rectangle { x: 1162; y: 260; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item12"; x: 1162; y: 260; width: 100; height: 100 }
    Rectangle { x: 626; y: 260; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item13"; x: 626; y: 260; width: 100; height: 100 }
    Rectangle { x: 1274; y: 260; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item13"; x: 1274; y: 260; width: 100; height: 100 }
    Rectangle { x: 514; y: 260; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item14"; x: 514; y: 260; width: 100; height: 100 }
    Rectangle { x: 1386; y: 260; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item14"; x: 1386; y: 260; width: 100; height: 100 }
    Rectangle { x: 402; y: 260; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item15"; x: 402; y: 260; width: 100; height: 100 }
    Rectangle { x: 1498; y: 260; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item15"; x: 1498; y: 260; width: 100; height: 100 }
    Rectangle { x: 850; y: 376; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item21"; x: 850; y: 376; width: 100; height: 100 }
    Rectangle { x: 1050; y: 376; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item21"; x: 1050; y: 376; width: 100; height: 100 }
    Rectangle { x: 738; y: 376; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item22"; x: 738; y: 376; width: 100; height: 100 }
    Rectangle { x: 1162; y: 376; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item22"; x: 1162; y: 376; width: 100; height: 100 }
    Rectangle { x: 626; y: 376; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item23"; x: 626; y: 376; width: 100; height: 100 }
    Rectangle { x: 1274; y: 376; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item23"; x: 1274; y: 376; width: 100; height: 100 }
    Rectangle { x: 514; y: 376; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item24"; x: 514; y: 376; width: 100; height: 100 }
    Rectangle { x: 1386; y: 376; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item24"; x: 1386; y: 376; width: 100; height: 100 }
    Rectangle { x: 402; y: 376; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item25"; x: 402; y: 376; width: 100; height: 100 }
    Rectangle { x: 1498; y: 376; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item25"; x: 1498; y: 376; width: 100; height: 100 }
    Rectangle { x: 850; y: 492; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item31"; x: 850; y: 492; width: 100; height: 100 }
    Rectangle { x: 1050; y: 492; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item31"; x: 1050; y: 492; width: 100; height: 100 }
    Rectangle { x: 738; y: 492; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item32"; x: 738; y: 492; width: 100; height: 100 }
    Rectangle { x: 1162; y: 492; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item32"; x: 1162; y: 492; width: 100; height: 100 }
    Rectangle { x: 626; y: 492; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item33"; x: 626; y: 492; width: 100; height: 100 }
    Rectangle { x: 1274; y: 492; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item33"; x: 1274; y: 492; width: 100; height: 100 }
    Rectangle { x: 514; y: 492; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item34"; x: 514; y: 492; width: 100; height: 100 }
    Rectangle { x: 1386; y: 492; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item34"; x: 1386; y: 492; width: 100; height: 100 }
    Rectangle { x: 402; y: 492; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item35"; x: 402; y: 492; width: 100; height: 100 }
    Rectangle { x: 1498; y: 492; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item35"; x: 1498; y: 492; width: 100; height: 100 }
    Rectangle { x: 850; y: 608; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item41"; x: 850; y: 608; width: 100; height: 100 }
    Rectangle { x: 1050; y: 608; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item41"; x: 1050; y: 608; width: 100; height: 100 }
    Rectangle { x: 738; y: 608; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item42"; x: 738; y: 608; width: 100; height: 100 }
    Rectangle { x: 1162; y: 608; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item42"; x: 1162; y: 608; width: 100; height: 100 }
    Rectangle { x: 626; y: 608; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item43"; x: 626; y: 608; width: 100; height: 100 }
    Rectangle { x: 1274; y: 608; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item43"; x: 1274; y: 608; width: 100; height: 100 }
    Rectangle { x: 514; y: 608; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item44"; x: 514; y: 608; width: 100; height: 100 }
    Rectangle { x: 1386; y: 608; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item44"; x: 1386; y: 608; width: 100; height: 100 }
    Rectangle { x: 402; y: 608; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item45"; x: 402; y: 608; width: 100; height: 100 }
    Rectangle { x: 1498; y: 608; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item45"; x: 1498; y: 608; width: 100; height: 100 }
    Rectangle { x: 850; y: 724; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item51"; x: 850; y: 724; width: 100; height: 100 }
    Rectangle { x: 1050; y: 724; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item51"; x: 1050; y: 724; width: 100; height: 100 }
    Rectangle { x: 738; y: 724; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item52"; x: 738; y: 724; width: 100; height: 100 }
    Rectangle { x: 1162; y: 724; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item52"; x: 1162; y: 724; width: 100; height: 100 }
    Rectangle { x: 626; y: 724; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item53"; x: 626; y: 724; width: 100; height: 100 }
    Rectangle { x: 1274; y: 724; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item53"; x: 1274; y: 724; width: 100; height: 100 }
    Rectangle { x: 514; y: 724; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item54"; x: 514; y: 724; width: 100; height: 100 }
    Rectangle { x: 1386; y: 724; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item54"; x: 1386; y: 724; width: 100; height: 100 }
    Rectangle { x: 402; y: 724; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item55"; x: 402; y: 724; width: 100; height: 100 }
    Rectangle { x: 1498; y: 724; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item55"; x: 1498; y: 724; width: 100; height: 100 }
    Rectangle { x: 850; y: 840; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item61"; x: 850; y: 840; width: 100; height: 100 }
    Rectangle { x: 1050; y: 840; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item61"; x: 1050; y: 840; width: 100; height: 100 }
    Rectangle { x: 738; y: 840; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item62"; x: 738; y: 840; width: 100; height: 100 }
    Rectangle { x: 1162; y: 840; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item62"; x: 1162; y: 840; width: 100; height: 100 }
    Rectangle { x: 626; y: 840; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item63"; x: 626; y: 840; width: 100; height: 100 }
    Rectangle { x: 1274; y: 840; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item63"; x: 1274; y: 840; width: 100; height: 100 }
    Rectangle { x: 514; y: 840; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item64"; x: 514; y: 840; width: 100; height: 100 }
    Rectangle { x: 1386; y: 840; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item64"; x: 1386; y: 840; width: 100; height: 100 }
    Rectangle { x: 402; y: 840; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_item65"; x: 402; y: 840; width: 100; height: 100 }
    Rectangle { x: 1498; y: 840; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_item65"; x: 1498; y: 840; width: 100; height: 100 }
    Rectangle { x: 1160; y: 156; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap1"; x: 1160; y: 156; width: 100; height: 100 }
    Rectangle { x: 1160; y: 1024; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap4"; x: 1160; y: 1024; width: 100; height: 100 }
    Rectangle { x: 520; y: 156; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap1"; x: 520; y: 156; width: 100; height: 100 }
    Rectangle { x: 520; y: 1024; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap4"; x: 520; y: 1024; width: 100; height: 100 }
    Rectangle { x: 1272; y: 156; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap2"; x: 1272; y: 156; width: 100; height: 100 }
    Rectangle { x: 1272; y: 1024; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap5"; x: 1272; y: 1024; width: 100; height: 100 }
    Rectangle { x: 632; y: 156; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap2"; x: 632; y: 156; width: 100; height: 100 }
    Rectangle { x: 632; y: 1024; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap5"; x: 632; y: 1024; width: 100; height: 100 }
    Rectangle { x: 1384; y: 156; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap3"; x: 1384; y: 156; width: 100; height: 100 }
    Rectangle { x: 1384; y: 1024; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap6"; x: 1384; y: 1024; width: 100; height: 100 }
    Rectangle { x: 744; y: 156; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap3"; x: 744; y: 156; width: 100; height: 100 }
    Rectangle { x: 744; y: 1024; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap6"; x: 744; y: 1024; width: 100; height: 100 }
    Rectangle { x: 1610; y: 260; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap7"; x: 1610; y: 260; width: 100; height: 100 }
    Rectangle { x: 290; y: 260; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap7"; x: 290; y: 260; width: 100; height: 100 }
    Rectangle { x: 1610; y: 376; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap8"; x: 1610; y: 376; width: 100; height: 100 }
    Rectangle { x: 290; y: 376; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap8"; x: 290; y: 376; width: 100; height: 100 }
    Rectangle { x: 1610; y: 492; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap9"; x: 1610; y: 492; width: 100; height: 100 }
    Rectangle { x: 290; y: 492; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap9"; x: 290; y: 492; width: 100; height: 100 }
    Rectangle { x: 1610; y: 608; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap10"; x: 1610; y: 608; width: 100; height: 100 }
    Rectangle { x: 290; y: 608; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap10"; x: 290; y: 608; width: 100; height: 100 }
    Rectangle { x: 1610; y: 724; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap11"; x: 1610; y: 724; width: 100; height: 100 }
    Rectangle { x: 290; y: 724; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap11"; x: 290; y: 724; width: 100; height: 100 }
    Rectangle { x: 1610; y: 840; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "player_trap12"; x: 1610; y: 840; width: 100; height: 100 }
    Rectangle { x: 290; y: 840; width: 100; height: 100; radius: 50; color: "#33000000"; border.color: "#88c9a44c"; border.width: 2 }
    Item { objectName: "enermy_trap12"; x: 290; y: 840; width: 100; height: 100 }
    Rectangle { x: 160; y: 550; width: 100; height: 100; radius: 10; color: "#223355aa"; border.color: "#663355aa"; border.width: 2 }
    Item { objectName: "player_headquarters"; x: 160; y: 550; width: 100; height: 100 }
    Rectangle { x: 1740; y: 550; width: 100; height: 100; radius: 10; color: "#22aa3333"; border.color: "#66aa3333"; border.width: 2 }
    Item { objectName: "enermy_headquarters"; x: 1740; y: 550; width: 100; height: 100 }
    Rectangle {
        objectName: "player_item11_add"
        x: 856; y: 266; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item12_add"
        x: 744; y: 266; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item13_add"
        x: 632; y: 266; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item14_add"
        x: 520; y: 266; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item15_add"
        x: 408; y: 266; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item21_add"
        x: 856; y: 382; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item22_add"
        x: 744; y: 382; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item23_add"
        x: 632; y: 382; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item24_add"
        x: 520; y: 382; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item25_add"
        x: 408; y: 382; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item31_add"
        x: 856; y: 498; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item32_add"
        x: 744; y: 498; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item33_add"
        x: 632; y: 498; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item34_add"
        x: 520; y: 498; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item35_add"
        x: 408; y: 498; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item41_add"
        x: 856; y: 614; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item42_add"
        x: 744; y: 614; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item43_add"
        x: 632; y: 614; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item44_add"
        x: 520; y: 614; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item45_add"
        x: 408; y: 614; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item51_add"
        x: 856; y: 730; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item52_add"
        x: 744; y: 730; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item53_add"
        x: 632; y: 730; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item54_add"
        x: 520; y: 730; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item55_add"
        x: 408; y: 730; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item61_add"
        x: 856; y: 846; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item62_add"
        x: 744; y: 846; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item63_add"
        x: 632; y: 846; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item64_add"
        x: 520; y: 846; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_item65_add"
        x: 408; y: 846; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap1_add"
        x: 1166; y: 162; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap4_add"
        x: 1166; y: 1030; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap2_add"
        x: 1278; y: 162; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap5_add"
        x: 1278; y: 1030; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap3_add"
        x: 1390; y: 162; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap6_add"
        x: 1390; y: 1030; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap7_add"
        x: 1616; y: 266; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap8_add"
        x: 1616; y: 382; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap9_add"
        x: 1616; y: 498; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap10_add"
        x: 1616; y: 614; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap11_add"
        x: 1616; y: 730; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    Rectangle {
        objectName: "player_trap12_add"
        x: 1616; y: 846; width: 88; height: 88; radius: 10; visible: false
        color: "#33e9c86a"; border.color: "#e9c86a"; border.width: 3
        Text { anchors.centerIn: parent; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "+" }
    }
    // Everything around the field, drawn over the unit models, the effects and the planes.
    Item {
        objectName: "hud"
        x: 0; y: 0; width: 2000; height: 1290; z: 30
        Rectangle { x: 20; y: 10; width: 113; height: 130; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Item { objectName: "player_leader_icon"; x: 24; y: 14; width: 284; height: 332; scale: 0.370; transformOrigin: Item.TopLeft }
        Text { objectName: "player_leader_name"; x: 150; y: 12; width: 400; color: "#e9c86a"; font.pixelSize: 40; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
        Text { x: 150; y: 64; color: "#9aa7b5"; font.pixelSize: 32; text: "兵力" }
        Text { objectName: "player_armycount"; x: 220; y: 64; width: 150; color: "#f0e6d2"; font.pixelSize: 32; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16; text: "" }
        Text { x: 380; y: 64; color: "#9aa7b5"; font.pixelSize: 32; text: "预备队" }
        Text { objectName: "player_reserve"; x: 480; y: 64; width: 80; color: "#f0e6d2"; font.pixelSize: 32; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16; text: "" }
        Text { x: 150; y: 104; color: "#9aa7b5"; font.pixelSize: 24; text: "策略" }
        Rectangle { x: 207; y: 105; width: 306; height: 24; radius: 8; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 2 }
        Movie {
            objectName: "player_stratagem"
            x: 210; y: 108; width: 300; height: 18
            Repeater {
                model: 100
                Frame { Rectangle { width: 300 * (1 - index / 99); height: 18; radius: 6; color: "#3d8fd6" } }
            }
        }
        Rectangle { x: 1867; y: 10; width: 113; height: 130; radius: 10; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Item { objectName: "enermy_leader_icon"; x: 1871; y: 14; width: 284; height: 332; scale: 0.370; transformOrigin: Item.TopLeft }
        Text { objectName: "enermy_leader_name"; x: 1450; y: 12; width: 400; color: "#e9c86a"; font.pixelSize: 40; font.bold: true; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "" }
        Text { objectName: "enermy_reserve"; x: 1378; y: 64; width: 222; color: "#9aa7b5"; font.pixelSize: 32; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16; text: "" }
        Text { x: 1618; y: 64; color: "#9aa7b5"; font.pixelSize: 32; text: "兵力" }
        Text { objectName: "enermy_armycount"; x: 1690; y: 64; width: 160; color: "#f0e6d2"; font.pixelSize: 32; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16; text: "" }
        Rectangle { objectName: "enermy_skill1_tag"; visible: enermySkill1.text.length > 0; x: 1374; y: 100; width: 92; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill1; objectName: "enermy_skill1"; x: 1378; y: 104; width: 84; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 22; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Rectangle { objectName: "enermy_skill2_tag"; visible: enermySkill2.text.length > 0; x: 1470; y: 100; width: 92; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill2; objectName: "enermy_skill2"; x: 1474; y: 104; width: 84; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 22; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Rectangle { objectName: "enermy_skill3_tag"; visible: enermySkill3.text.length > 0; x: 1566; y: 100; width: 92; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill3; objectName: "enermy_skill3"; x: 1570; y: 104; width: 84; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 22; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Rectangle { objectName: "enermy_skill4_tag"; visible: enermySkill4.text.length > 0; x: 1662; y: 100; width: 92; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill4; objectName: "enermy_skill4"; x: 1666; y: 104; width: 84; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 22; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Rectangle { objectName: "enermy_skill5_tag"; visible: enermySkill5.text.length > 0; x: 1758; y: 100; width: 92; height: 40; radius: 8; color: "#7a2a24" }
        Text { id: enermySkill5; objectName: "enermy_skill5"; x: 1762; y: 104; width: 84; height: 32; verticalAlignment: Text.AlignVCenter; color: "#f7ecd2"; font.pixelSize: 22; font.bold: true; horizontalAlignment: Text.AlignHCenter; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        Text { x: 700; y: 8; width: 600; color: "#e9c86a"; font.pixelSize: 48; font.bold: true; horizontalAlignment: Text.AlignHCenter; text: "战役" }
        Rectangle {
            objectName: "turn_tips"
            x: 580; y: 70; width: 780; height: 72; radius: 18; opacity: 0
            color: "#e6101822"; border.color: "#e9c86a"; border.width: 3
            Text { anchors.centerIn: parent; width: 756; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 36; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 22; text: "部署阶段：点击【结束阶段】开战" }
        }
        Rectangle {
            objectName: "player_info"
            x: 132; y: 946; width: 380; height: 178; radius: 18; visible: false; opacity: 0
            color: "#e6101822"; border.color: "#c9a44c"; border.width: 3
            Text { x: 14; y: 10; color: "#9aa7b5"; font.pixelSize: 26; text: "攻击" }
            Text { objectName: "attack"; x: 70; y: 10; width: 156; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 240; y: 10; color: "#9aa7b5"; font.pixelSize: 26; text: "防御" }
            Text { objectName: "defense"; x: 298; y: 10; width: 70; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 14; y: 50; color: "#9aa7b5"; font.pixelSize: 26; text: "兵力" }
            Text { objectName: "blood"; x: 70; y: 50; width: 156; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 240; y: 50; color: "#9aa7b5"; font.pixelSize: 26; text: "士气" }
            Text { objectName: "morale"; x: 298; y: 50; width: 70; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 14; y: 90; color: "#9aa7b5"; font.pixelSize: 26; text: "战绩" }
            Text { objectName: "kill"; x: 70; y: 90; width: 156; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 240; y: 90; color: "#9aa7b5"; font.pixelSize: 26; text: "攻速" }
            Text { objectName: "attack_speed"; x: 298; y: 90; width: 70; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Movie {
                objectName: "strength"
                x: 16; y: 132; width: 200; height: 36; visible: false; opacity: 0
                Frame { Text { width: 200; height: 36; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 28; text: "★" } }
                Frame { Text { width: 200; height: 36; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 28; text: "★★" } }
                Frame { Text { width: 200; height: 36; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 28; text: "★★★" } }
                Frame { Text { width: 200; height: 36; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 28; text: "★★★★" } }
                Frame { Text { width: 200; height: 36; verticalAlignment: Text.AlignVCenter; color: "#e9c86a"; font.pixelSize: 28; text: "★★★★★" } }
            }
        }
        Rectangle {
            objectName: "enermy_info"
            x: 1488; y: 946; width: 380; height: 178; radius: 18; visible: false; opacity: 0
            color: "#e6101822"; border.color: "#c9a44c"; border.width: 3
            Text { x: 14; y: 10; color: "#9aa7b5"; font.pixelSize: 26; text: "攻击" }
            Text { objectName: "attack"; x: 70; y: 10; width: 156; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 240; y: 10; color: "#9aa7b5"; font.pixelSize: 26; text: "防御" }
            Text { objectName: "defense"; x: 298; y: 10; width: 70; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 14; y: 50; color: "#9aa7b5"; font.pixelSize: 26; text: "兵力" }
            Text { objectName: "blood"; x: 70; y: 50; width: 156; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 240; y: 50; color: "#9aa7b5"; font.pixelSize: 26; text: "士气" }
            Text { objectName: "morale"; x: 298; y: 50; width: 70; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 14; y: 90; color: "#9aa7b5"; font.pixelSize: 26; text: "射程" }
            Text { objectName: "attack_range"; x: 70; y: 90; width: 156; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
            Text { x: 240; y: 90; color: "#9aa7b5"; font.pixelSize: 26; text: "攻速" }
            Text { objectName: "attack_speed"; x: 298; y: 90; width: 70; color: "#f0e6d2"; font.pixelSize: 26; font.bold: true; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14; text: "" }
        }
        Rectangle { x: 21; y: 1141; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill1"; x: 24; y: 1144; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Rectangle { x: 157; y: 1141; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill2"; x: 160; y: 1144; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Rectangle { x: 293; y: 1141; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill3"; x: 296; y: 1144; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Rectangle { x: 429; y: 1141; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill4"; x: 432; y: 1144; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Rectangle { x: 565; y: 1141; width: 130; height: 130; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3 }
        Rectangle { objectName: "player_skill5"; x: 568; y: 1144; width: 124; height: 124; radius: 12; color: "#1b2633" }
        Movie {
            objectName: "game_speed"
            x: 718; y: 1154; width: 196; height: 104
            Frame {
                Rectangle {
                    width: 196; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "速度×1" }
                }
            }
            Frame {
                Rectangle {
                    width: 196; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "速度×1.5" }
                }
            }
            Frame {
                Rectangle {
                    width: 196; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "速度×2" }
                }
            }
        }
        Movie {
            objectName: "battle_target"
            x: 926; y: 1154; width: 226; height: 104
            Frame {
                Rectangle {
                    width: 226; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 210; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "远端优先" }
                }
            }
            Frame {
                Rectangle {
                    width: 226; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 210; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "高攻优先" }
                }
            }
            Frame {
                Rectangle {
                    width: 226; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 210; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "高防优先" }
                }
            }
            Frame {
                Rectangle {
                    width: 226; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 210; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "残血优先" }
                }
            }
            Frame {
                Rectangle {
                    width: 226; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 210; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "近端优先" }
                }
            }
        }
        Movie {
            objectName: "auto_battle"
            x: 1164; y: 1154; width: 236; height: 104
            Frame {
                Rectangle {
                    width: 236; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
                    Text { anchors.centerIn: parent; width: 220; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "自动：关" }
                }
            }
            Frame {
                Rectangle {
                    width: 236; height: 104; radius: 16; border.color: "#e9c86a"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#3f6b3a" } GradientStop { position: 1.0; color: "#24401f" } }
                    Text { anchors.centerIn: parent; width: 220; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "自动：开" }
                }
            }
        }
        Rectangle {
            objectName: "call_air"
            x: 1412; y: 1154; width: 176; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 40; font.bold: true; text: "空袭" }
        }
        Rectangle {
            objectName: "quick_game"
            x: 1600; y: 1154; width: 176; height: 104; radius: 16; border.color: "#8e9aa8"; border.width: 3
            gradient: Gradient { GradientStop { position: 0.0; color: "#4b5b6d" } GradientStop { position: 1.0; color: "#2a3542" } }
            Text { objectName: "txtContent"; anchors.centerIn: parent; color: "#fff6e0"; font.pixelSize: 40; font.bold: true; text: "速战" }
        }
        Movie {
            objectName: "game_action"
            x: 1788; y: 1154; width: 196; height: 104
            Frame {
                Rectangle {
                    width: 196; height: 104; radius: 16; border.color: "#e9c86a"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "结束阶段" }
                }
            }
            Frame {
                Rectangle {
                    width: 196; height: 104; radius: 16; border.color: "#e9c86a"; border.width: 3
                    gradient: Gradient { GradientStop { position: 0.0; color: "#b8432f" } GradientStop { position: 1.0; color: "#7a2419" } }
                    Text { anchors.centerIn: parent; width: 180; horizontalAlignment: Text.AlignHCenter; color: "#f0e6d2"; font.pixelSize: 40; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; text: "进行中" }
                }
            }
        }
    }
}
