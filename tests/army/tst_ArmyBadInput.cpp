/*
 * Opens army windows on the small model story with IDs that no row has, taps through their
 * controls and compares money, army count and actions with the state before. idsNamingNoRow runs
 * once for each pair of window and ID from its data function, on a new stage each time.
 * headlessOrderAndPaths then takes the map away and writes a real move order, and shows a hero
 * whose skill ID is a path. Neither test needs the shipped scenario.
 */
#include "Action.h"
#include "Army.h"
#include "ArmyRaising.h"
#include "ArmyRegistration.h"
#include "ArmyStage.h"
#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "ModelFixture.h"
#include "MoveArmyWin.h"
#include "MoveChoice.h"
#include "RecordingMainGame.h"
#include "SetCommanderWin.h"
#include "SetLandArmyWin.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"

#include <QQuickItem>
#include <QtTest>

// Bad input: IDs naming no row (every control tapped, nothing charged, stored or moved), an
// order written without a map, and paths from rows that leave the asset folder.
class tst_ArmyBadInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ArmyRegistration::install();
        WindowRegistry::uninstall("HeroDetailsWin");
    }

    // Every window opened with "" or an unknown ID, and every control of it tapped.
    void idsNamingNoRow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("id");
        // Eleven windows with two IDs each give 22 runs.
        for (const char *w : {"ArmyGroupWin", "SetCommanderWin", "SetLandArmyWin", "SetNavyArmyWin", "SetAirArmyWin",
                              "ShowLandArmyWin", "ShowNavyArmyWin", "ShowAirArmyWin", "ShowArmyMedalWin", "MoveArmyWin",
                              "MoveGroupWin"}) {
            QTest::newRow(qPrintable(QString(w) + " empty")) << w << "";
            QTest::newRow(qPrintable(QString(w) + " unknown")) << w << "nope";
        }
    }
    void idsNamingNoRow()
    {
        QFETCH(QString, window);
        QFETCH(QString, id);
        TestEnvironment env;
        ArmyStage stage(env);
        QVERIFY(stage.loadModel());
        // Read before the window is opened, so a change made by merely opening it would be caught
        // as well.
        const double money = GlobalConstant::getInfluence("C1").Money();
        const int armies = int(GlobalConstant::dataStoryInfo->getAllArmy().size());
        // The bad ID fills both arguments, so a window that takes two has no good one to fall back
        // on.
        WindowRegistry::open(window, {id, id});
        ArmyStage::settle();
        for (const char *c : {"select_group", "army_style1", "army_special3", "army_strength2", "select_boat",
                              "select_style", "exchange", "hero_details", "filter", "select_all", "select_city",
                              "move_group", "last", "next", "intro", "confirm"}) {
            // Asked for again before each tap, because the tap before may have closed or replaced
            // the window. With no window left there is nothing more to tap.
            auto *w = qobject_cast<GameWin *>(ArmyStage::topWindow());
            if (!w || !w->skin())
                break;
            // The names cover all the windows together, so a control that this window lacks or
            // hides is passed over.
            if (QQuickItem *p = DisplayTree::find(w->skin(), c); p && p->isVisible()) {
                stage.click(p);
                stage.drainMessages();
                // Messages are answered first, then lists opened by the tap are closed, so that
                // the next name is looked up in the same window.
                while (ArmyStage::topWindow() && ArmyStage::topWindow() != w && ArmyStage::windowCount() > 1)
                    stage.closePick();
            }
        }
        QCOMPARE(GlobalConstant::getInfluence("C1").Money(), money);
        QCOMPARE(int(GlobalConstant::dataStoryInfo->getAllArmy().size()), armies);
        QVERIFY(GlobalConstant::dataStoryInfo->getActionList().isEmpty());
    }

    void headlessOrderAndPaths()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        QVERIFY(stage.loadModel());
        GlobalConstant::myMainGame = nullptr;
        const QVariantList path = MoveChoice::routePath("CN1", "CN4", "C1", 0);
        const QString id = MoveChoice::writeOrder(0, path, {"A1"}, "CN4", "CN1", "C1");
        QVERIFY(!id.isEmpty());
        const Action o = GlobalConstant::getAction(id);
        // The order stores one entry less than the route and takes a day for each stored entry: a
        // route of 4 gives 3 entries and 3 days.
        QCOMPARE(o.ExtraContent().value("path").toList().size(), path.size() - 1);
        QCOMPARE(o.Days(), int(path.size()) - 1);
        QCOMPARE(GlobalConstant::getArmy("A1").isOut(), 1);
        // A skill ID that climbs out of the asset folder loads nothing.
        GlobalConstant::getHero("N5").setInfluenceID("C1");
        GlobalConstant::getHero("N5").addHeroSkill("../../../etc/x");
        auto *w = new SetCommanderWin(GlobalConstant::winContainer, "CN1", 0);
        ArmyStage::settle();
        // Checked first, so that the empty skill1 below comes from the bad path and not from a
        // window that shows another hero or none.
        QCOMPARE(w->shownHeroId(), QString("N5"));
        QCOMPARE(DisplayTree::find(w->skin(), "skill1")->childItems().size(), 0);
    }
};

QTEST_MAIN(tst_ArmyBadInput)
#include "tst_ArmyBadInput.moc"
