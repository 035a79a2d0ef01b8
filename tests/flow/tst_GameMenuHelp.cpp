#include "Clock.h"
#include "FlowWorld.h"
#include "GameDescriptionWin.h"
#include "GameFunctionWin.h"
#include "GameStarter.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "util/CompanyLogo.h"

#include <QDir>
#include <QtTest>

// The in-game menu and the help book, by clicks.
class tst_GameMenuHelp : public QObject
{
    Q_OBJECT
private:
    static void startGame()
    {
        StoryInfo *s = GameStarter::openScenario(QStringLiteral("game/s1.sqlite"));
        QVERIFY(s && s->isLoaded);
        // Set before the map is opened, because the map reads the influence at that moment.
        GlobalConstant::InfluenceID = QStringLiteral("C1");
        QVERIFY(WindowRegistry::open(GameStarter::MAIN_GAME, {}, GlobalConstant::objContainer));
    }
    static GameFunctionWin *openMenu()
    {
        auto *m = qobject_cast<GameFunctionWin *>(WindowRegistry::open(QStringLiteral("GameFunctionWin")));
        FlowWorld::settle(10);
        return m;
    }

private slots:
    void buttonsOpenAboveTheMenu_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("save") << "savegame" << "SaveGameWin";
        QTest::newRow("load") << "loadgame" << "LoadGameWin";
        QTest::newRow("help") << "help" << "GameDescriptionWin";
        QTest::newRow("settings") << "setting" << "GameSetting2Win";
    }
    void buttonsOpenAboveTheMenu()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        FlowWorld w;
        startGame();
        GameFunctionWin *menu = openMenu();
        QCOMPARE(qobject_cast<Movie *>(menu->part("loadgame"))->currentFrame(), 1);
        w.click(menu->part(button));
        FlowWorld::settle(20);
        // Two means that the menu stays underneath while the new window lies on top of it.
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 2);
        QCOMPARE(FlowWorld::top(GlobalConstant::winContainer)->objectName(), window);
        // Its backdrop closes it and the menu is there again; the menu's backdrop closes it.
        w.click(QPoint(2, 2));
        // The point (2, 2) in the corner lies outside the window's own parts, so the click hits
        // the backdrop. One click closes one window: the first uncovers the menu, the second
        // closes the menu itself.
        QCOMPARE(FlowWorld::top(GlobalConstant::winContainer), menu);
        w.click(QPoint(2, 2));
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
        // The last backdrop click must not reach the game; the map is still in its layer.
        QCOMPARE(FlowWorld::count(GlobalConstant::objContainer), 1);
    }

    // Declining keeps the game and the menu; confirming forgets the game, writes nothing
    // and plays the opening again.
    void exitToTitle()
    {
        FlowWorld w;
        startGame();
        GameFunctionWin *menu = openMenu();
        w.click(menu->part("exit"));
        QCOMPARE(FlowWorld::message(), GameFunctionWin::EXIT_QUESTION);
        w.answer(false);
        QCOMPARE(FlowWorld::top(GlobalConstant::winContainer), menu);
        // The story is still loaded after the refusal, so the same menu can ask again below.
        QVERIFY(GlobalConstant::dataStoryInfo);
        w.click(menu->part("exit"));
        w.answer(true);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
        QCOMPARE(FlowWorld::count(GlobalConstant::objContainer), 0);
        QVERIFY(!GlobalConstant::dataStoryInfo);
        QVERIFY(!GlobalConstant::myMainGame);
        QVERIFY(GlobalConstant::InfluenceID.isEmpty());
        QVERIFY(FlowWorld::topAs<CompanyLogo>(GlobalConstant::openningContainer));
        // Leaving the game makes neither a save slot nor an automatic save.
        QVERIFY(QDir(w.saveFolder()).entryList(QDir::Files).isEmpty());
        QVERIFY(!QFile::exists(w.env.dataFolder() + "/AutoGame.sqlite"));
        // The story is released by a deferred deletion. No event loop runs inside the test, so the
        // deletion has to be carried out here before ownedStory() can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!GameStarter::ownedStory());
    }

    // Pages stop at both ends; a turn of the device brings page 1 of the other book.
    void helpPages()
    {
        FlowWorld w(720, 1280);
        auto *help = qobject_cast<GameDescriptionWin *>(WindowRegistry::open(QStringLiteral("GameDescriptionWin")));
        FlowWorld::settle(20);
        // 720 x 1280 is portrait, which selects book B; the turn to landscape further down selects
        // book A.
        QCOMPARE(help->bookPath(), GameDescriptionWin::URL_SWF_B);
        Movie *book = help->book();
        QVERIFY(book);
        const int pages = book->totalFrames();
        QCOMPARE(help->part("close.content")->property("text").toString(), QStringLiteral("关闭"));
        w.click(help->part("last"));
        // "last" steps to the previous page, and on page 1 it stays there.
        QCOMPARE(book->currentFrame(), 1);
        // From page 1, pages - 1 clicks reach the end. The three extra ones must neither wrap
        // round to page 1 nor close the window.
        for (int i = 0; i < pages + 2; ++i)
            w.click(help->part("next"));
        QCOMPARE(book->currentFrame(), pages);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 1);
        w.click(help->part("last"));
        w.click(help->part("last"));
        // Two steps back from the end: a book of 5 pages would stand at 3.
        QCOMPARE(book->currentFrame(), pages - 2);
        // A tap on the page turns nothing and closes nothing.
        w.click(help->part("content"));
        QCOMPARE(book->currentFrame(), pages - 2);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 1);

        w.stage->resize(1680, 1050);
        FlowWorld::settle(20);
        QCOMPARE(help->bookPath(), GameDescriptionWin::URL_SWF_A);
        QCOMPARE(help->part("content")->childItems().size(), 1); // one book after the turn
        // The book is asked for again because the turn replaced the movie; the pointer taken
        // earlier must not be used from here on.
        QCOMPARE(help->book()->currentFrame(), 1);
        w.click(help->part("close"));
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
    }

    void helpButtonSizes_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<double>("width");
        // The drawn width follows the logical stage width: a tenth of 2048 in landscape is 204.8,
        // three tenths of 450 in portrait are 135.
        QTest::newRow("logical 2048 x 1280") << 1680 << 1050 << 204.8;
        QTest::newRow("logical 450 x 800") << 720 << 1280 << 135.0;
    }
    void helpButtonSizes()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(double, width);
        FlowWorld world(w, h);
        auto *help = qobject_cast<GameDescriptionWin *>(WindowRegistry::open(QStringLiteral("GameDescriptionWin")));
        FlowWorld::settle(20);
        // Item positions are in logical units, so the stage size is divided by the scale: 720 x
        // 1280 at 1.6 gives 450 x 800.
        const double H = h / GlobalConstant::myScale, W = w / GlobalConstant::myScale;
        for (const char *b : {"close", "last", "next"}) {
            QQuickItem *p = help->part(QLatin1String(b));
            // width() alone ignores the item's scale; the product is the width that is drawn.
            QCOMPARE(p->width() * p->scale(), width);
        }
        QQuickItem *last = help->part("last"), *next = help->part("next"), *close = help->part("close");
        QCOMPARE(last->x(), 20.0);
        // In the 450 x 800 case "last" ends at y = 780, "next" starts at x = 295 and ends at 430,
        // and "close" ends at 760, 20 units higher than "last".
        QCOMPARE(last->y() + last->height() * last->scale(), H - 20);
        QCOMPARE(next->x() + width, W - 20);
        QCOMPARE(close->y() + close->height() * close->scale(), H - 40);
    }
};

QTEST_MAIN(tst_GameMenuHelp)
#include "tst_GameMenuHelp.moc"
