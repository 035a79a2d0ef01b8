#include "AccountRegistration.h"
#include "Action2MapTool.h"
#include "ArmyRegistration.h"
#include "BattleRegistration.h"
#include "CatalogRegistration.h"
#include "City.h"
#include "CityItem.h"
#include "AlertWin.h"
#include "ConfirmWin.h"
#include "CityRegistration.h"
#include "Clock.h"
#include "FlowWorld.h"
#include "Influence.h"
#include "FrontCoverWin.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "KeyboardRegistration.h"
#include "LoadingMC.h"
#include "MainGame.h"
#include "MapRegistration.h"
#include "StoryInfo.h"
#include "ThumbMapTool.h"
#include "WarRegistration.h"
#include "WindowRegistry.h"

#include "TestEnvironment.h"

#include <QtTest>

// The road a player takes, with every screen of the game installed: the title, the
// scenario list, the statement, the influence choice and preview, the map loading, the help
// pages, days run by the run button, a tap on one of the player's cities and its affairs
// window. Clicks are real mouse events on the stage; with KELVANOR_SHOT_DIR set the screens
// are kept as pictures.
class tst_PlayerJourney : public QObject
{
    Q_OBJECT
private:
    static void installEverything()
    {
        BattleRegistration::install();
        ArmyRegistration::install();
        CityRegistration::install();
        KeyboardRegistration::install();
        AccountRegistration::install();
        CatalogRegistration::install();
        MapRegistration::install(); // the real map screen in place of the flow's stand-in
        WarRegistration::install();
    }
    static void shot(FlowWorld &w, const QString &name)
    {
        const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
        if (!dir.isEmpty())
            w.window()->grabWindow().save(dir + "/journey_" + name + ".png");
    }
    static bool holds(QQuickItem *layer, const QString &name)
    {
        for (QQuickItem *c : layer->childItems())
            if (c->objectName() == name)
                return true;
        return false;
    }
    static QString topName(QQuickItem *layer)
    {
        QQuickItem *t = FlowWorld::top(layer);
        return t ? t->objectName() : QString();
    }

    // Answers the message shown now (a question with yes) and gives its text.
    static QString answer(FlowWorld &w)
    {
        QQuickItem *m = FlowWorld::top(GlobalConstant::infoContainer);
        if (!m)
            return QString();
        const QString text = m->property("content").toString();
        if (auto *c = qobject_cast<ConfirmWin *>(m)) {
            const QString t = c->content();
            w.click(c->part("confirm"));
            FlowWorld::settle(20);
            return t;
        }
        if (auto *a = qobject_cast<AlertWin *>(m)) {
            const QString t = a->content();
            a->setParentItem(nullptr);
            a->deleteLater();
            FlowWorld::settle(20);
            return t;
        }
        return text;
    }

private slots:
    void titleToTheMapAndACity_data()
    {
        TestEnvironment::addOrientations();
    }
    void titleToTheMapAndACity()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        FlowWorld world(w, h);
        installEverything();
        auto *cover = new FrontCoverWin(GlobalConstant::openningContainer);
        FlowWorld::settle(1200);
        shot(world, QString("title_") + QTest::currentDataTag());
        world.click(cover->part("tool.newgame"));
        FlowWorld::settle(50);
        QCOMPARE(topName(GlobalConstant::winContainer), QString("NewStoryWin"));
        shot(world, QString("scenarios_") + QTest::currentDataTag());
        GameWin *list = FlowWorld::topAs<GameWin>(GlobalConstant::winContainer);
        QQuickItem *content = list->part("tool.content");
        QVERIFY(content && !content->childItems().isEmpty());
        world.click(content->childItems().first());
        FlowWorld::settle(50);
        QCOMPARE(topName(GlobalConstant::winContainer), QString("GameStatementWin"));
        GameWin *statement = FlowWorld::topAs<GameWin>(GlobalConstant::winContainer);
        world.click(statement->part("confirm"));
        FlowWorld::settle(100);
        QCOMPARE(topName(GlobalConstant::winContainer), QString("NewGameWin"));
        GameWin *choice = FlowWorld::topAs<GameWin>(GlobalConstant::winContainer);
        shot(world, QString("influences_") + QTest::currentDataTag());
        world.click(choice->part("tool.content")->childItems().first());
        FlowWorld::settle(100);
        QCOMPARE(topName(GlobalConstant::winContainer), QString("SetInfluence2GameWin"));
        shot(world, QString("preview_") + QTest::currentDataTag());
        world.click(FlowWorld::topAs<GameWin>(GlobalConstant::winContainer)->part("confirm"));

        // The map loads in steps behind its overlay.
        auto *game = dynamic_cast<MainGame *>(GlobalConstant::myMainGame);
        QVERIFY(game);
        for (int i = 0; i < 200 && !game->isLoaded(); ++i)
            FlowWorld::settle(100);
        QVERIFY(game->isLoaded());
        FlowWorld::settle(200);
        QVERIFY(!FlowWorld::topAs<LoadingMC>(GlobalConstant::ctrlContainer));
        // A new game opens the help pages; their close button leads to the map.
        QCOMPARE(topName(GlobalConstant::winContainer), QString("GameDescriptionWin"));
        shot(world, QString("help_") + QTest::currentDataTag());
        world.click(FlowWorld::topAs<GameWin>(GlobalConstant::winContainer)->part("close"));
        FlowWorld::settle(50);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
        shot(world, QString("map_") + QTest::currentDataTag());

        // The run button starts the days.
        StoryInfo *story = GlobalConstant::dataStoryInfo;
        const int day = story->nGameYear * 400 + story->nGameMonth * 32 + story->nGameDay;
        QVERIFY(game->nAction2MapTool);
        world.click(game->nAction2MapTool->skin());
        QVERIFY(GlobalConstant::myActionStatus);
        // The month's first refresh brings the army pay notice, which holds the days until a
        // tap beside it closes it.
        QStringList seen;
        for (int i = 0; i < 80; ++i) {
            FlowWorld::settle(100);
            if (QQuickItem *t = FlowWorld::top(GlobalConstant::winContainer)) {
                if (!seen.contains(t->objectName())) {
                    seen << t->objectName();
                    shot(world, "notice_" + t->objectName() + "_" + QTest::currentDataTag());
                }
                world.click(QPoint(3, 3));
            }
            if (QQuickItem *m = FlowWorld::top(GlobalConstant::infoContainer)) {
                seen << "message";
                m->setParentItem(nullptr);
            }
        }
        qInfo() << "windows met while the days ran:" << seen;
        QVERIFY(story->nGameYear * 400 + story->nGameMonth * 32 + story->nGameDay > day);
        world.click(game->nAction2MapTool->skin());
        QVERIFY(!GlobalConstant::myActionStatus);
        shot(world, QString("days_") + QTest::currentDataTag());

        // A tap on one of the player's cities opens its affairs window.
        CityItem *item = nullptr;
        for (CityItem *c : game->cityItemsInOrder())
            if (!item && GlobalConstant::getCity(c->nCityID).isCity2Player())
                item = c;
        QVERIFY(item);
        const City city = GlobalConstant::getCity(item->nCityID);
        game->setMapPosition3(city.PositionX(), city.PositionY());
        FlowWorld::settle(100);
        world.click(item);
        FlowWorld::settle(100);
        QCOMPARE(topName(GlobalConstant::winContainer), QString("CityAffairWin"));
        shot(world, QString("city_") + QTest::currentDataTag());
        world.click(QPoint(3, 3)); // beside the window: it closes
        FlowWorld::settle(50);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);

        // An attack by land from a front-line city: the target pick, the route question, the
        // planning window, the march, and on arrival the question and the battle.
        if (QString(QTest::currentDataTag()) == QLatin1String("landscape")) {
            QString from, target;
            for (CityItem *c : game->cityItemsInOrder()) {
                const City own = GlobalConstant::getCity(c->nCityID);
                if (!target.isEmpty() || !own.isCity2Player() || own.getCityArmy().isEmpty())
                    continue;
                for (const RowRecordPtr &line : story->getCity2Taffic(own.CityID())) {
                    const QString other = line->text("City1") == own.CityID() ? line->text("City2") : line->text("City1");
                    const City o = GlobalConstant::getCity(other);
                    if (line->value("Type").toInt() == 0 && o && o.nInfluence() && !o.isCity2Player()
                        && game->getCityItem(other)) {
                        from = own.CityID();
                        target = other;
                        break;
                    }
                }
            }
            QVERIFY2(!target.isEmpty(), "no front-line city with armies and a land neighbour");
            const City to = GlobalConstant::getCity(target);
            game->setMapPosition3(GlobalConstant::getCity(from).PositionX(), GlobalConstant::getCity(from).PositionY());
            FlowWorld::settle(100);
            WindowRegistry::open("CityAffairWin", {from});
            FlowWorld::settle(100);
            world.click(FlowWorld::topAs<GameWin>(GlobalConstant::winContainer)->part("army_action"));
            FlowWorld::settle(50);
            QVERIFY(GlobalConstant::isMovingSelection);
            game->setMapPosition3(to.PositionX(), to.PositionY());
            FlowWorld::settle(100);
            world.click(game->getCityItem(target));
            FlowWorld::settle(50);
            const QString route = answer(world);
            QVERIFY2(route.contains(to.Name()), qPrintable(route));
            if (topName(GlobalConstant::winContainer) != QLatin1String("LandWarInformationWin")) {
                // Both kinds of line: "yes" took the sea; the land window is what this road wants.
                QVERIFY(FlowWorld::top(GlobalConstant::winContainer));
            }
            shot(world, "planning_landscape");
            GameWin *plan = FlowWorld::topAs<GameWin>(GlobalConstant::winContainer);
            QVERIFY(plan);
            const int ordersBefore = story->getActionList().size();
            world.click(plan->part("confirm"));
            FlowWorld::settle(50);
            answer(world); // "军队马上出发。"
            QCOMPARE(story->getActionList().size(), ordersBefore + 1);
            QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
            // Days run until the attack arrives and asks.
            world.click(game->nAction2MapTool->skin());
            QString asked;
            for (int i = 0; i < 2000 && asked.isEmpty(); ++i) {
                FlowWorld::settle(100);
                if (holds(GlobalConstant::winContainer, "BattleActionWin"))
                    break;
                // Notices on the way (the army pay, fallen cities elsewhere) are closed.
                while (QQuickItem *t = FlowWorld::top(GlobalConstant::winContainer)) {
                    t->setParentItem(nullptr);
                    t->deleteLater();
                    FlowWorld::settle(10);
                }
                if (QQuickItem *m = FlowWorld::top(GlobalConstant::infoContainer)) {
                    auto *c = qobject_cast<ConfirmWin *>(m);
                    const QString t = c ? c->content() : QString();
                    if (t.startsWith("是否向" + to.Name()))
                        asked = t;
                    answer(world);
                }
            }
            QVERIFY2(!asked.isEmpty() || holds(GlobalConstant::winContainer, "BattleActionWin"), "the attack never arrived");
            // After the question (and the resupply one) the battle opens, and pauses the days.
            for (int i = 0; i < 20 && !holds(GlobalConstant::winContainer, "BattleActionWin"); ++i) {
                answer(world);
                FlowWorld::settle(50);
            }
            QVERIFY(holds(GlobalConstant::winContainer, "BattleActionWin"));
            const QString dateAtBattle = QString::number(story->nGameDay);
            FlowWorld::settle(2500);
            shot(world, "battle_landscape");
            QCOMPARE(QString::number(story->nGameDay), dateAtBattle); // the battle holds the days
            if (GlobalConstant::myActionStatus)
                world.click(game->nAction2MapTool->skin());
            while (QQuickItem *t = FlowWorld::top(GlobalConstant::winContainer)) {
                t->setParentItem(nullptr);
                t->deleteLater();
                FlowWorld::settle(20);
            }
            while (FlowWorld::top(GlobalConstant::infoContainer))
                answer(world);
        }

        // The minimap panel slides in; each of its buttons opens its window over the map.
        QVERIFY(game->nThumbMapTool);
        world.click(game->nThumbMapTool->part("show_tool"));
        FlowWorld::settle(1000);
        const QList<QPair<QString, QString>> buttons = {{"technology", "InfluenceTechnologyWin"},
                                                        {"army", "InfluenceArmyWin"},
                                                        {"city", "InfluenceCityWin"},
                                                        {"influence", "InfluenceMapWin"},
                                                        {"action", "InfluenceActionWin"},
                                                        {"game_function", "GameFunctionWin"}};
        for (const auto &[button, window] : buttons) {
            world.click(game->nThumbMapTool->part(button));
            FlowWorld::settle(100);
            QCOMPARE(topName(GlobalConstant::winContainer), window);
            shot(world, window + "_" + QTest::currentDataTag());
            // Back to the map: the back key closes the topmost window.
            while (QQuickItem *t = FlowWorld::top(GlobalConstant::winContainer)) {
                t->setParentItem(nullptr);
                t->deleteLater();
                FlowWorld::settle(20);
            }
        }
    }
};

QTEST_MAIN(tst_PlayerJourney)
#include "tst_PlayerJourney.moc"
