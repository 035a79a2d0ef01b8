/*
 * Brings a window into a state where it has to refuse, clicks, and compares the message with the
 * expected words. The situation key of a data row selects the branch that sets up the state, and
 * the branches meet again in one shared ending that checks the message, the number of move orders
 * and the money. Markers in braces within the expected text are filled in from the loaded game.
 */
#include "Army.h"
#include "ArmyEquip.h"
#include "ArmyGroup.h"
#include "ArmyStage.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MoveArmyWin.h"
#include "MoveGroupWin.h"
#include "RecordingMainGame.h"
#include "ShowLandArmyWin.h"
#include "ShowNavyArmyWin.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "util/RowList.h"
#include "util/NumberText.h"

#include <QQuickItem>
#include <QtTest>

// Every refusal of the move, gathering and re-equipping windows names its real cause in the
// game's words, on the shipped scenario, by clicks; nothing changes after a refusal.
class tst_ArmyRefusals : public QObject
{
    Q_OBJECT

    static QString cityName(const char *id) { return GlobalConstant::getCity(QLatin1String(id)).Name(); }

private slots:
    void refusalsSayWhy_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text"); // "{CN1}" stands for a city's name
        QTest::newRow("gathering an air group where no air base is") << "gather air" << "【{CN1}】没有机场，不能驻扎空军。";
        QTest::newRow("gathering a group whose armies are all under way") << "gather away" << "暂无转移的军队。";
        QTest::newRow("picking an own city without an air base for air armies") << "pick" << "【{CN1}】没有机场，不能驻扎空军。";
        QTest::newRow("confirming after the target lost its air base") << "confirm" << "【{CN5}】没有机场，不能驻扎空军。";
        QTest::newRow("sending land and air armies together") << "mixed" << "海陆空三军不能混合出发。";
        QTest::newRow("re-equipping a ship that has no other style") << "no style" << "没有可以换装的兵种。";
        QTest::newRow("re-equipping after the style changed") << "style changed" << "部队装备已经改变，请重新选择。";
        QTest::newRow("re-equipping short of money") << "money" << "金钱不足，本次转换需要金钱{cost}";
    }
    void refusalsSayWhy()
    {
        QFETCH(QString, situation);
        QFETCH(QString, text);
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Influence player = GlobalConstant::getInfluence("C1");
        // The names can be filled in only now: the data function runs before a scenario is loaded.
        // The fetched text is a local copy, so editing it leaves the row alone.
        text.replace("{CN1}", cityName("CN1")).replace("{CN5}", cityName("CN5"));
        const double money = player.Money();
        // The scenario may bring orders of its own, so the ending compares with this number and
        // not with zero.
        const int ordersBefore = int(ArmyStage::moveOrders().size());
        if (situation.startsWith("gather")) {
            // The whole group is sent out before the window is built, so the window finds nobody
            // left to gather.
            if (situation == "gather away")
                for (const Army &a : GlobalConstant::getArmyGroup(ArmyStage::groupNamed("第1集团军")).getArmy2Group())
                    a.setArmyOutside();
            auto *w = new MoveGroupWin(GlobalConstant::winContainer, "CN1",
                                       ArmyStage::groupNamed(situation == "gather air" ? "第1航空军" : "第1集团军"));
            ArmyStage::settle();
            stage.click(w->part("confirm"));
        } else if (situation == "pick" || situation == "confirm" || situation == "mixed") {
            auto *w = new MoveArmyWin(GlobalConstant::winContainer, "CN6");
            ArmyStage::settle();
            if (situation == "mixed") {
                // Selecting all the rows in CN6 mixes the kinds of army. The refusal comes at
                // select_city already, so no pickCity is set.
                for (int i = 0; i < w->choice().armies().size(); ++i)
                    stage.click(w->rows()->row(i));
                stage.click(w->part("select_city"));
            } else {
                stage.click(w->part("select_all"));
                QVERIFY(stage.pick("空军"));
                // CN1 has no air base and is refused when picked; CN5 has one and is accepted,
                // which lets the confirm case go on.
                stage.map().pickCity = situation == "pick" ? "CN1" : "CN5";
                stage.click(w->part("select_city"));
                if (situation == "confirm") {
                    QCOMPARE(w->choice().target(), QString("CN5"));
                    // The base goes after the target was accepted, so confirm has to check the
                    // city again and cannot rely on the earlier pick.
                    GlobalConstant::getCity("CN5").setisAir(0);
                    stage.click(w->part("confirm"));
                }
            }
        } else if (situation == "no style") {
            auto *w = new ShowNavyArmyWin(GlobalConstant::winContainer, ArmyStage::armyNamed("第1驱逐舰舰队").ArmyID());
            ArmyStage::settle();
            stage.click(w->part("exchange"));
            QVERIFY(ArmyStage::pickNames().isEmpty()); // no empty choice offered
        } else {
            const Army a = ArmyStage::armyNamed("第2步枪兵师");
            auto *w = new ShowLandArmyWin(GlobalConstant::winContainer, a.ArmyID());
            ArmyStage::settle();
            // The argument is a difference that leaves the player one short of the cost: with 1000
            // in hand and a cost of 300 it is -701, which leaves 299.
            if (situation == "money")
                player.setMoney(ArmyEquip::cost(a, "LA2") - 1 - player.Money());
            // Uses the same cost function as the line above; texts without the marker pass through
            // unchanged.
            text.replace("{cost}", NumberText::amount(ArmyEquip::cost(a, "LA2")));
            stage.click(w->part("exchange"));
            QVERIFY(stage.pick("山地步兵"));
            if (situation == "style changed") {
                QVERIFY(ArmyStage::message().startsWith("将本军装备改成山地步兵"));
                // The style changes while the question is still open, so the answer true meets an
                // army that is no longer the one asked about.
                a.setArmyStyle("LA7");
                stage.answer(true);
            }
        }
        QCOMPARE(ArmyStage::message(), text);
        stage.answer();
        QCOMPARE(ArmyStage::message(), QString()); // said once
        QCOMPARE(int(ArmyStage::moveOrders().size()), ordersBefore);
        // The money case altered the sum itself, so the starting amount says nothing there.
        if (situation != "money")
            QCOMPARE(player.Money(), money);
    }
};

QTEST_MAIN(tst_ArmyRefusals)
#include "tst_ArmyRefusals.moc"
