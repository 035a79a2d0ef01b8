#include "AccountRegistration.h"
#include "Action2MapTool.h"
#include "ArmyRegistration.h"
#include "BattleRegistration.h"
#include "CatalogRegistration.h"
#include "City.h"
#include "CityItem.h"
#include "CityRegistration.h"
#include "Clock.h"
#include "FlowWorld.h"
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
    static QString topName(QQuickItem *layer)
    {
        QQuickItem *t = FlowWorld::top(layer);
        return t ? t->objectName() : QString();
    }

private slots:
    void titleToTheMapAndACity_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("landscape") << 1680 << 1050;
        QTest::newRow("portrait") << 800 << 1280;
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
