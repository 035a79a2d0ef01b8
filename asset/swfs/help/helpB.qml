import QtQuick
import Kelvanor 1.0

// The help book: one page per frame, in reading order.
Movie {
    width: 900; height: 1200
    Frame {
        label: "page1"
        Rectangle { width: 900; height: 1200; radius: 22; border.color: "#c9a44c"; border.width: 4
            gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } } }
        Text { x: 60; y: 40; width: 780; horizontalAlignment: Text.AlignHCenter; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "征途开始" }
        Rectangle { x: 60; y: 130; width: 780; height: 3; color: "#c9a44c" }
        Column { x: 80; y: 160; width: 740; spacing: 42
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "你将执掌一个势力，在战略地图上日复一日地经营城市、统领三军。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "地图右侧边缘中间的运行按钮开始或暂停时间；打开任何窗口时时间都会暂停。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "每到月末，城市结算税收、人口与发展，电脑势力也会决定它们的进攻。" }
        }
        Rectangle { x: 60; y: 920; width: 780; height: 220; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
            Rectangle { x: 24; y: 24; width: 110; height: 56; radius: 10; color: "#7a2a24"
                Text { anchors.centerIn: parent; text: "提示"; color: "#f7ecd2"; font.pixelSize: 34; font.bold: true } }
            Text { x: 160; y: 20; width: 590; wrapMode: Text.Wrap; color: "#9aa7b5"; font.pixelSize: 36; lineHeight: 1.2; text: "拖动或滚动鼠标滚轮可以移动、缩放地图；点击城市查看它的详情。" } }
    }
    Frame {
        label: "page2"
        Rectangle { width: 900; height: 1200; radius: 22; border.color: "#c9a44c"; border.width: 4
            gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } } }
        Text { x: 60; y: 40; width: 780; horizontalAlignment: Text.AlignHCenter; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "城市与国库" }
        Rectangle { x: 60; y: 130; width: 780; height: 3; color: "#c9a44c" }
        Column { x: 80; y: 160; width: 740; spacing: 42
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "点击己方城市打开城市事务：转移城市金库、升级城市、切换自动上缴税收。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "城市等级越高，税收越多；升级需要足够的人口和资金。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "国库用于招募与补充军队，每月还要支付全军的军饷。" }
        }
        Rectangle { x: 60; y: 920; width: 780; height: 220; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
            Rectangle { x: 24; y: 24; width: 110; height: 56; radius: 10; color: "#7a2a24"
                Text { anchors.centerIn: parent; text: "提示"; color: "#f7ecd2"; font.pixelSize: 34; font.bold: true } }
            Text { x: 160; y: 20; width: 590; wrapMode: Text.Wrap; color: "#9aa7b5"; font.pixelSize: 36; lineHeight: 1.2; text: "小地图工具栏的“城市”按钮列出全部城市，可按任意一栏排序。" } }
    }
    Frame {
        label: "page3"
        Rectangle { width: 900; height: 1200; radius: 22; border.color: "#c9a44c"; border.width: 4
            gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } } }
        Text { x: 60; y: 40; width: 780; horizontalAlignment: Text.AlignHCenter; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "钱与军饷" }
        Rectangle { x: 60; y: 130; width: 780; height: 3; color: "#c9a44c" }
        Column { x: 80; y: 160; width: 740; spacing: 36
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 38; lineHeight: 1.25; text: "税收默认自动上缴国库，日期栏的$就是国库。在城市事务中把“税收自动上缴”切换为关，税收就留在城市金库，推动城市发展。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 38; lineHeight: 1.25; text: "每月军饷为部队组建费用的5%，先从国库支付，不足时由城市金库补足（金库多的城市先付）；仍付不起的部队欠饷，兵员减少5%到8%。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 38; lineHeight: 1.25; text: "补充兵员按组建价格计费：战前可选择是否补给缺员，战后“自动补充”只补回本场战斗的损失。" }
        }
        Rectangle { x: 60; y: 920; width: 780; height: 220; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
            Rectangle { x: 24; y: 24; width: 110; height: 56; radius: 10; color: "#7a2a24"
                Text { anchors.centerIn: parent; text: "提示"; color: "#f7ecd2"; font.pixelSize: 34; font.bold: true } }
            Text { x: 160; y: 20; width: 590; wrapMode: Text.Wrap; color: "#9aa7b5"; font.pixelSize: 36; lineHeight: 1.2; text: "军饷通知列出每个兵种的已发军饷，欠饷以红色标出。兵力指士兵、舰船或飞机的数量。" } }
    }
    Frame {
        label: "page4"
        Rectangle { width: 900; height: 1200; radius: 22; border.color: "#c9a44c"; border.width: 4
            gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } } }
        Text { x: 60; y: 40; width: 780; horizontalAlignment: Text.AlignHCenter; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "军队与进攻" }
        Rectangle { x: 60; y: 130; width: 780; height: 3; color: "#c9a44c" }
        Column { x: 80; y: 160; width: 740; spacing: 42
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "在城市中招募陆军、海军和空军，编成军团并任命将领统率。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "前线城市可以发起进攻：选择相邻的敌方城市，再选择陆路或水路。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "进攻部队沿交通线行进，抵达后开始战斗。" }
        }
        Rectangle { x: 60; y: 920; width: 780; height: 220; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
            Rectangle { x: 24; y: 24; width: 110; height: 56; radius: 10; color: "#7a2a24"
                Text { anchors.centerIn: parent; text: "提示"; color: "#f7ecd2"; font.pixelSize: 34; font.bold: true } }
            Text { x: 160; y: 20; width: 590; wrapMode: Text.Wrap; color: "#9aa7b5"; font.pixelSize: 36; lineHeight: 1.2; text: "将领的统率决定军团能容纳的部队数量，功勋越高，可带的兵越多。" } }
    }
    Frame {
        label: "page5"
        Rectangle { width: 900; height: 1200; radius: 22; border.color: "#c9a44c"; border.width: 4
            gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } } }
        Text { x: 60; y: 40; width: 780; horizontalAlignment: Text.AlignHCenter; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "战斗" }
        Rectangle { x: 60; y: 130; width: 780; height: 3; color: "#c9a44c" }
        Column { x: 80; y: 160; width: 740; spacing: 42
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "双方在战场格子上布阵，轮流进攻、施放计谋、呼叫空袭或布设陷阱。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "点击己方部队选择攻击者，再点击被标记的敌方部队发起攻击。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "也可以使用快速战斗或自动战斗，由参谋替你指挥。" }
        }
        Rectangle { x: 60; y: 920; width: 780; height: 220; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
            Rectangle { x: 24; y: 24; width: 110; height: 56; radius: 10; color: "#7a2a24"
                Text { anchors.centerIn: parent; text: "提示"; color: "#f7ecd2"; font.pixelSize: 34; font.bold: true } }
            Text { x: 160; y: 20; width: 590; wrapMode: Text.Wrap; color: "#9aa7b5"; font.pixelSize: 36; lineHeight: 1.2; text: "战斗结束后，幸存部队获得经验，表现出色的部队还会获得勋章。" } }
    }
    Frame {
        label: "page6"
        Rectangle { width: 900; height: 1200; radius: 22; border.color: "#c9a44c"; border.width: 4
            gradient: Gradient { GradientStop { position: 0.0; color: "#243447" } GradientStop { position: 1.0; color: "#101822" } } }
        Text { x: 60; y: 40; width: 780; horizontalAlignment: Text.AlignHCenter; color: "#e9c86a"; font.pixelSize: 56; font.bold: true; text: "存档与设置" }
        Rectangle { x: 60; y: 130; width: 780; height: 3; color: "#c9a44c" }
        Column { x: 80; y: 160; width: 740; spacing: 42
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "游戏菜单里可以保存、读取存档，也可以返回开场画面；返回前请先存档。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "读取窗口中点击存档即可读取，长按存档可以删除。" }
            Text { width: 740; wrapMode: Text.Wrap; color: "#f0e6d2"; font.pixelSize: 42; lineHeight: 1.25; text: "设置中可以调整音乐、音效、游戏速度、自动存档间隔与显示模式。" }
        }
        Rectangle { x: 60; y: 920; width: 780; height: 220; radius: 14; color: "#0b1118"; border.color: "#7d6a3a"; border.width: 3
            Rectangle { x: 24; y: 24; width: 110; height: 56; radius: 10; color: "#7a2a24"
                Text { anchors.centerIn: parent; text: "提示"; color: "#f7ecd2"; font.pixelSize: 34; font.bold: true } }
            Text { x: 160; y: 20; width: 590; wrapMode: Text.Wrap; color: "#9aa7b5"; font.pixelSize: 36; lineHeight: 1.2; text: "开启自动存档后，游戏会按设定的间隔自动保存到“自动存档”。" } }
    }
}
