#include "Clock.h"
#include "DisplayTree.h"
#include "FlowWorld.h"
#include "FrontCoverWin.h"
#include "GameDescriptionWin.h"
#include "GameFunctionWin.h"
#include "GameSetting2Win.h"
#include "GameSettingWin.h"
#include "GameStarter.h"
#include "GameStatementWin.h"
#include "GlobalConstant.h"
#include "LoadGameWin.h"
#include "Movie.h"
#include "NewGameWin.h"
#include "NewStoryWin.h"
#include "SaveGameWin.h"
#include "SetInfluence2GameWin.h"
#include "SkinFactory.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"

#include <QDir>
#include <QImage>
#include "TestEnvironment.h"

#include <QtTest>

// Every screen of the flow as the player meets it, reached by clicks on the stage, in
// landscape and portrait; each picture is checked for being drawn and, with
// KELVANOR_SHOT_DIR set, kept there. The shipped skins hold every part the windows use.
class tst_FlowScreens : public QObject
{
    Q_OBJECT
private:
    // Lets 50 ms of the manual clock pass first, so that loads and timers started by the last
    // click have run before the picture is taken.
    static void grab(FlowWorld &w, const QString &name)
    {
        FlowWorld::settle(50);
        FlowStage::grab(w.window(), name);
    }
    // Every part of the windows' skins, by skin.
    static QList<QPair<QString, QStringList>> skinParts()
    {
        // Shared by both settings skins; "setting2" adds its two music parts to this list in the
        // table below.
        const QStringList settings = {"close", "log", "help", "music_background", "music_effect", "full_view",
                                      "gamespeed1.content", "gamespeed2.content", "gamespeed3.content",
                                      "autosave1.content", "autosave2.content", "autosave3.content",
                                      "screen1.content", "screen2.content", "screen3.content"};
        const QStringList list = {"tool", "tool.content", "tool.contentmask", "tool.close", "tank"};
        // The trailing underscore is needed: slots is a Qt macro that expands to nothing, so a
        // variable of that name would not compile.
        const QStringList slots_ = {"title", "close", "loadonline", "content", "contentmask"};
        return {
            {"newstory", list},
            {"newgame", list},
            {"gamestatement", {"content", "contentmask", "confirm"}},
            {"setinfluence2game", {"influence_name", "icon", "hero_name", "city", "hero", "money", "people",
                                   "technology", "armystyle", "intro", "content", "contentmask", "confirm", "cancel"}},
            {"loadgame", slots_ + QStringList{"loadautosave"}},
            {"savegame", slots_ + QStringList{"addsave"}},
            {"gamefunction", {"savegame", "loadgame", "help", "setting", "exit"}},
            {"gamedescription", {"close", "close.content", "last", "next", "contentmask", "content"}},
            {"setting", settings},
            {"setting2", settings + QStringList{"set_music", "music"}},
        };
    }

private slots:
    // Every window of the flow is known to the registry and installed by the flow.
    void flowWindowsInstalled()
    {
        FlowWorld w;
        for (const char *name : {"NewStoryWin", "GameStatementWin", "NewGameWin", "SetInfluence2GameWin", "LoadGameWin",
                                 "SaveGameWin", "GameFunctionWin", "GameDescriptionWin", "GameSettingWin",
                                 "GameSetting2Win"}) {
            // Known and installed are separate checks: the first asks whether the registry lists
            // the name, the second whether something is registered to open it.
            QVERIFY2(WindowRegistry::knownWindows().contains(QLatin1String(name)), name);
            QVERIFY2(WindowRegistry::isInstalled(QLatin1String(name)), name);
        }
    }

    void skinsHoldTheirParts()
    {
        FlowWorld w;
        for (const auto &s : skinParts()) {
            // Created without a parent, so the test owns the tree and deletes it itself once the
            // parts are found.
            QQuickItem *root = SkinFactory::create(GlobalConstant::getFilePath2("swfs/win/" + s.first + ".qml"), nullptr);
            QVERIFY2(root, qPrintable(s.first));
            // A failure names skin and part, for example "newgame: tank".
            for (const QString &p : s.second)
                QVERIFY2(DisplayTree::find(root, p), qPrintable(s.first + ": " + p));
            delete root;
        }
        for (const char *book : {"swfs/help/helpA.qml", "swfs/help/helpB.qml"}) {
            QQuickItem *root = SkinFactory::create(GlobalConstant::getFilePath2(book), nullptr);
            auto *m = qobject_cast<Movie *>(root);
            // The cast gives null when the root is no Movie, so that is tested before the frame
            // count. With at least three pages, the help test can step back twice from the last
            // page and still be on a valid one.
            QVERIFY(m && m->totalFrames() >= 3);
            delete root;
        }
    }

    void screens_data()
    {
        TestEnvironment::addOrientations();
    }
    void screens()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        // The row's name becomes part of the picture names, so one orientation does not overwrite
        // the pictures of the other.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        FlowWorld world(w, h);
        new FrontCoverWin(GlobalConstant::openningContainer);
        // After 1200 ms the cover has finished fading in, so its buttons can be clicked as the
        // player sees them.
        FlowWorld::settle(1200);
        auto *cover = FlowWorld::topAs<FrontCoverWin>(GlobalConstant::openningContainer);
        world.click(cover->part("tool.newgame"));
        auto *stories = FlowWorld::topAs<NewStoryWin>(GlobalConstant::winContainer);
        QVERIFY(stories);
        FlowWorld::settle(50);
        grab(world, "newstory_" + tag);
        // The first row stands for any story. at(0) needs a row to exist, which is why the clock
        // was advanced after the window opened.
        world.click(stories->part("tool.content")->childItems().at(0));
        auto *statement = FlowWorld::topAs<GameStatementWin>(GlobalConstant::winContainer);
        QVERIFY(statement);
        grab(world, "statement_" + tag);
        world.click(statement->part("confirm"));
        auto *choice = FlowWorld::topAs<NewGameWin>(GlobalConstant::winContainer);
        QVERIFY(choice);
        grab(world, "newgame_" + tag);
        world.click(choice->part("tool.content")->childItems().at(0));
        auto *preview = FlowWorld::topAs<SetInfluence2GameWin>(GlobalConstant::winContainer);
        QVERIFY(preview);
        QVERIFY(preview->thumbMap());
        grab(world, "preview_" + tag);
        world.click(preview->part("confirm"));
        // The confirmation must open the map exactly once; a second map would make the counter 2.
        QCOMPARE(StandInMap::opened, 1);
        GlobalConstant::closeLoading();

        // In the game: the menu and what it opens.
        QVERIFY(FlowWorld::writeSave("Save.20260101100000.sqlite"));
        // A second save gives the save and load windows more than one slot to draw.
        QVERIFY(FlowWorld::writeSave("Save.20260101110000.sqlite"));
        auto *menu = qobject_cast<GameFunctionWin *>(WindowRegistry::open("GameFunctionWin"));
        grab(world, "menu_" + tag);
        world.click(menu->part("savegame"));
        FlowWorld::settle(500);
        grab(world, "savegame_" + tag);
        FlowWorld::top(GlobalConstant::winContainer)->setParentItem(nullptr);
        world.click(menu->part("loadgame"));
        // The load list fills by timer, one row per 100 ms tick, so it gets a longer wait than the
        // other windows.
        FlowWorld::settle(500);
        grab(world, "loadgame_" + tag);
        // Taking the window off the layer uncovers the menu again, so the next click reaches the
        // menu's button and the next top() finds the new window.
        FlowWorld::top(GlobalConstant::winContainer)->setParentItem(nullptr);
        world.click(menu->part("help"));
        grab(world, "help_" + tag);
        FlowWorld::top(GlobalConstant::winContainer)->setParentItem(nullptr);
        world.click(menu->part("setting"));
        grab(world, "setting2_" + tag);
        FlowWorld::top(GlobalConstant::winContainer)->setParentItem(nullptr);
        world.click(menu->part("exit"));
        grab(world, "exit_question_" + tag);
        // Declining keeps the game and the menu, so one more window can be shown on the same
        // stage.
        world.answer(false);
        FlowWorld::settle(10);
        // The menu opens GameSetting2Win; this one belongs to the title's settings button, so it
        // is created directly for its picture.
        new GameSettingWin(GlobalConstant::winContainer);
        grab(world, "setting_" + tag);
    }
};

QTEST_MAIN(tst_FlowScreens)
#include "tst_FlowScreens.moc"
