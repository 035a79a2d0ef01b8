/*
 * Plays army orders through the real windows by simulated clicks and reads the result back from
 * the global game state. One long test carries a single group ID and army ID from founding to
 * arrival, so each stage needs the one before it to have worked. A data-driven test then changes
 * who owns the cities while armies are under way. Both read the open move orders through orders()
 * and let time pass with runDays(). They need the shipped scenario loaded before the first window
 * opens, and skip when it is not built.
 */
#include "Action.h"
#include "Army.h"
#include "ArmyGroup.h"
#include "ArmyGroupWin.h"
#include "ArmyRegistration.h"
#include "ArmyStage.h"
#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MoveArmyWin.h"
#include "RecordingMainGame.h"
#include "SetCommanderWin.h"
#include "SetLandArmyWin.h"
#include "ShowLandArmyWin.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"
#include "util/RowList.h"

#include <QQuickItem>
#include <QtTest>

// A player's road through the army screens on the shipped map, opened through the window
// registry: found a group, raise into it, re-equip, send it away, save and load, and the
// day loop bringing armies to the target, back home, or dismissing them.
class tst_ArmyEndToEnd : public QObject
{
    Q_OBJECT

    static QList<Action> orders()
    {
        QList<Action> out;
        // The action list can hold other styles too; counting just the R1 rows keeps the size
        // checks below about army moves. The list is built anew on each call, so it shows the
        // orders open at that moment.
        for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getActionList())
            if (r->text("Style") == QLatin1String("R1"))
                out << Action(r);
        return out;
    }
    static void runDays()
    {
        // One pass of the outer loop is one day. The cap of 40 stops an order that never finishes
        // from hanging the test. The inner loop walks its own list, so an order that removes its
        // row in doAction() does not disturb it.
        for (int day = 0; day < 40 && !orders().isEmpty(); ++day)
            for (const Action &o : orders())
                o.doAction();
    }

private slots:
    void initTestCase()
    {
        ArmyRegistration::install();
        // Comes after install(), so the name is out of the registry whatever install() put there.
        WindowRegistry::uninstall("HeroDetailsWin");
    }

    void installed()
    {
        for (const QString &name : QStringList{"ArmyGroupWin", "SetCommanderWin", "SetLandArmyWin", "SetNavyArmyWin", "SetAirArmyWin",
                                    "ShowLandArmyWin", "ShowNavyArmyWin", "ShowAirArmyWin", "ShowArmyMedalWin",
                                    "MoveArmyWin", "MoveGroupWin"})
            QVERIFY2(WindowRegistry::isInstalled(name), qPrintable(name));
    }

    void foundRaiseReequipMoveSaveLoad()
    {
        // The stage is built on env, so env is declared first and, as locals die in reverse order,
        // outlives it.
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        // Found a land group from the group list.
        auto *list = qobject_cast<ArmyGroupWin *>(WindowRegistry::open("ArmyGroupWin", {"CN1"}));
        QVERIFY(list);
        ArmyStage::settle();
        stage.click(list->part("set_land"));
        auto *found = qobject_cast<SetCommanderWin *>(ArmyStage::topWindow());
        QVERIFY(found);
        // Noted before the confirm click: the new group's ID is not known in advance, and its
        // leader is what identifies it in the list afterwards.
        const QString leader = found->shownHeroId();
        stage.click(found->part("confirm"));
        stage.answer();
        QString groupId;
        for (const QString &id : list->groups())
            if (GlobalConstant::getArmyGroup(id).LeaderID() == leader)
                groupId = id;
        QVERIFY(!groupId.isEmpty());
        const QString groupName = GlobalConstant::getArmyGroup(groupId).Name();
        QCOMPARE(groupName, QString("第4集团军")); // the culture's template, counter 3 + 1
        list->tapBackground();
        ArmyStage::settle();
        // Ample funds, so that neither the raising nor the re-equipping is held up by its cost.
        GlobalConstant::getInfluence("C1").setMoney(50000000);
        // Raise a rifle division into it, the roster's callback passed through the registry.
        int called = 0;
        // Spelled out as std::function<void()> because QVariant::fromValue stores the static type;
        // a bare lambda would travel as a different type.
        const std::function<void()> roster = [&called] { ++called; };
        QVERIFY(WindowRegistry::open("SetLandArmyWin", {"CN1", QVariant::fromValue(roster)}));
        ArmyStage::settle();
        stage.click(ArmyStage::part("select_group"));
        QVERIFY(stage.pick(groupName));
        stage.click(ArmyStage::part("army_style1"));
        QVERIFY(stage.pick("步枪兵"));
        stage.click(ArmyStage::part("confirm"));
        QCOMPARE(ArmyStage::message(), groupName + "第9步枪兵师已经组建完成。");
        stage.answer();
        QCOMPARE(called, 1);
        const QList<Army> mine = GlobalConstant::getArmyGroup(groupId).getArmy2Group();
        // The group was founded a moment ago, so its one army must be the division just raised,
        // and first() can be taken.
        QCOMPARE(mine.size(), 1);
        const QString armyId = mine.first().ArmyID();
        // Re-equip it with the second tank style.
        QVERIFY(WindowRegistry::open("ShowLandArmyWin", {armyId}));
        ArmyStage::settle();
        stage.click(ArmyStage::part("exchange"));
        // The rifle style the army already has is not offered, which leaves a single name.
        QCOMPARE(ArmyStage::pickNames(), QStringList{"山地步兵"});
        QVERIFY(stage.pick("山地步兵"));
        QVERIFY(ArmyStage::message().startsWith("将本军装备改成山地步兵，番号改成【第9山地步兵师】"));
        // This message is a question: the style changes on the answer true.
        stage.answer(true);
        const QString styleAfter = GlobalConstant::getArmy(armyId).ArmyStyle();
        QCOMPARE(styleAfter, QString("LA2"));
        qobject_cast<GameWin *>(ArmyStage::topWindow())->tapBackground();
        ArmyStage::settle();
        // Send it to CN2.
        QVERIFY(WindowRegistry::open("MoveArmyWin", {"CN1"}));
        ArmyStage::settle();
        auto *move = qobject_cast<MoveArmyWin *>(ArmyStage::topWindow());
        // The row to click is found through the army's index in choice().armies(), so rows and
        // armies have to keep the same order.
        stage.click(move->rows()->row(int(move->choice().armies().indexOf(armyId))));
        // Set before the click, because select_city takes its answer from the stage's map.
        stage.map().pickCity = "CN2";
        stage.click(move->part("select_city"));
        stage.click(move->part("confirm"));
        QCOMPARE(ArmyStage::message(), QString("军队马上安排。"));
        stage.answer();
        QCOMPARE(orders().size(), 1);
        // Kept to show that loading neither restarts nor shortens the journey.
        const int days = orders().first().Days();
        // Save and load: the group, the army, its new style, the counters and the order stay.
        QVERIFY(stage.saveAndReload());
        QCOMPARE(GlobalConstant::getArmyGroup(groupId).Name(), groupName);
        const Army a = GlobalConstant::getArmy(armyId);
        QVERIFY(a);
        QCOMPARE(a.ArmyStyle(), styleAfter);
        QCOMPARE(a.isOut(), 1);
        // Slot 5 holds the 9 from the division's name and slot 2 the 4 from the group's name, so
        // numbering goes on after a load instead of repeating.
        QCOMPARE(int(GlobalConstant::getInfluence("C1").getExtraContent(5).toDouble()), 9);
        QCOMPARE(int(GlobalConstant::getInfluence("C1").getExtraContent(2).toDouble()), 4);
        QCOMPARE(orders().size(), 1);
        QCOMPARE(orders().first().Days(), days);
        runDays();
        QCOMPARE(GlobalConstant::getArmy(armyId).Position(), QString("CN2"));
        QCOMPARE(GlobalConstant::getArmy(armyId).isOut(), 0);
    }

    // Where the day loop leaves armies whose target or home changed owner on the way.
    void arrival_data()
    {
        QTest::addColumn<bool>("targetLost");
        QTest::addColumn<bool>("homeLost");
        QTest::addColumn<QString>("station"); // "" dismissed
        // The armies set out from CN6, so CN2 means arrival, CN6 means they came back, and an
        // empty station means the army must no longer exist.
        QTest::newRow("arrives") << false << false << "CN2";
        QTest::newRow("target lost: home") << true << false << "CN6";
        QTest::newRow("both lost: dismissed") << true << true << "";
    }
    void arrival()
    {
        QFETCH(bool, targetLost);
        QFETCH(bool, homeLost);
        QFETCH(QString, station);
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        auto *move = new MoveArmyWin(GlobalConstant::winContainer, "CN6");
        ArmyStage::settle();
        stage.click(move->part("filter"));
        QVERIFY(stage.pick("第1集团军"));
        // Copied before the confirm click, since the final loop must still know the IDs of armies
        // that have been dismissed.
        const QStringList moving = move->choice().chosen();
        stage.map().pickCity = "CN2";
        stage.click(move->part("select_city"));
        stage.click(move->part("confirm"));
        stage.answer();
        QCOMPARE(orders().size(), 1);
        // Ownership changes once the order stands, so it is the day loop and not the window that
        // meets the lost city. With both flags set, CN2 and CN6 both go to C2 and the armies have
        // nowhere left.
        if (targetLost)
            GlobalConstant::getCity("CN2").setInfluence("C2");
        if (homeLost)
            GlobalConstant::getCity("CN6").setInfluence("C2");
        runDays();
        // Shows that runDays() stopped because the orders were done and not because it reached its
        // cap.
        QVERIFY(orders().isEmpty());
        for (const QString &id : moving) {
            const Army a = GlobalConstant::getArmy(id);
            if (station.isEmpty()) {
                QVERIFY(!a);
            } else {
                QCOMPARE(a.Position(), station);
                QCOMPARE(a.isOut(), 0);
            }
        }
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below, after the
// class.
QTEST_MAIN(tst_ArmyEndToEnd)
#include "tst_ArmyEndToEnd.moc"
