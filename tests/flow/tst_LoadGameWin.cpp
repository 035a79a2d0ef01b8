/*
 * Drives the load window over real save files in a folder of the test's own. A test writes slots,
 * opens the window, lets clock ticks build the rows, presses a row or button and reads the message
 * that appears. Rows are found by file name and sorted by file time, which is why the tests set
 * the times themselves. After the answer the outcome is read from the folder, the layers and what
 * StandInMap recorded: a load either hands over to the map completely or leaves the screens and
 * the running story as they were.
 */
#include "Clock.h"
#include "FlowWorld.h"
#include "FrontCoverWin.h"
#include "GameStarter.h"
#include "GlobalConstant.h"
#include "GameWin.h"
#include "LoadGameWin.h"
#include "StoryFixture.h"
#include "SqliteDatabase.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"

#include <QFile>
#include <QtTest>

// The load window driven by presses on its rows: what each press asks, deleting by the
// file pressed, and the start of a saved game that never costs the current screen.
class tst_LoadGameWin : public QObject
{
    Q_OBJECT
private:
    // Three saves "甲" (10:00), "乙" (11:00), "丙" (12:00) of the first scenario, played by C1.
    static void makeSaves(FlowWorld &w)
    {
        // The scenario and the influence "C1" stay set after the saves are written, so a test that
        // wants to see the load set the influence has to clear it first.
        StoryInfo *s = GameStarter::openScenario(QStringLiteral("game/s1.sqlite"));
        QVERIFY(s && s->isLoaded);
        GlobalConstant::InfluenceID = QStringLiteral("C1");
        const QStringList names = {"甲", "乙", "丙"};
        for (int i = 0; i < 3; ++i) {
            // The name goes into the next save, which is how three files of one scenario get
            // different titles.
            s->nStoryName = names.at(i);
            const QString file = QStringLiteral("slot%1.sqlite").arg(i);
            QVERIFY(FlowWorld::writeSave(file));
            // The files are written within moments of each other, so their own times would not
            // give a dependable order. With these, slot2 at 12:00 is the newest and comes first.
            FlowWorld::setTime(w.saveFolder() + '/' + file, QDateTime(QDate(2026, 1, 1), QTime(10 + i, 0)));
        }
    }
    static LoadGameWin *open()
    {
        auto *win = qobject_cast<LoadGameWin *>(WindowRegistry::open(QStringLiteral("LoadGameWin")));
        FlowWorld::settle(10);
        // Rows appear one per 100 ms tick, so ten ticks fill the list with room to spare; the
        // tests have at most four slots when they call this. The window is returned with its list
        // complete.
        for (int i = 0; i < 10; ++i)
            Clock::instance().advance(100);
        FlowWorld::settle(0);
        return win;
    }
    // File names of the rows in list order; a row carries its file's name as its object name.
    static QStringList rowNames(LoadGameWin *win)
    {
        QStringList out;
        for (QQuickItem *r : win->part("content")->childItems())
            out << r->objectName();
        return out;
    }

private slots:
    void rowsNewestFirstOnePerTick()
    {
        FlowWorld w;
        makeSaves(w);
        // Opened directly, since the ticks in open() would fill the list before the first count.
        auto *win = qobject_cast<LoadGameWin *>(WindowRegistry::open(QStringLiteral("LoadGameWin")));
        FlowWorld::settle(10);
        QCOMPARE(win->part("title")->property("text").toString(), QStringLiteral("本地存档"));
        QCOMPARE(rowNames(win).size(), 0);
        for (int n = 1; n <= 3; ++n) {
            Clock::instance().advance(100);
            QCOMPARE(rowNames(win).size(), n);
        }
        QCOMPARE(rowNames(win), QStringList({"slot2.sqlite", "slot1.sqlite", "slot0.sqlite"}));
        QVERIFY(!win->slotList()->isReading());
        // Second place in the list, so its y is the distance from one row to the next.
        QCOMPARE(win->row("slot1.sqlite")->y(), 130.0);
    }

    void pressOnRow_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QString>("question");
        QTest::newRow("tap asks to load") << 100 << 0 << 0 << QStringLiteral("是否读取存档“乙”的北岚联邦？");
        // Too long for a tap and too short for a deletion, so releasing does nothing.
        QTest::newRow("700 ms asks nothing") << 700 << 0 << 0 << QString();
        QTest::newRow("long press asks to delete") << 1200 << 0 << 0 << QStringLiteral("是否删除存档“乙”的北岚联邦？");
        // Movement cancels the press: 20 px is already more than a tap allows, and a long press is
        // cancelled by moving in y as well.
        QTest::newRow("moved 20 px asks nothing") << 100 << 20 << 0 << QString();
        QTest::newRow("long press moved 25 px in y asks nothing") << 1200 << 0 << 25 << QString();
    }
    void pressOnRow()
    {
        QFETCH(int, held);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QString, question);
        FlowWorld w;
        makeSaves(w);
        LoadGameWin *win = open();
        // The middle row is pressed, so a mix-up with either neighbour would show as another name
        // in the question.
        w.hold(FlowWorld::centre(win->row("slot1.sqlite")), held, dx, dy);
        FlowWorld::settle(10);
        // message() gives an empty text when nothing is shown, so the rows with an empty question
        // check that no question was asked.
        QCOMPARE(FlowWorld::message(), question);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 1); // the press never closes it
    }

    // The confirmed deletion removes the file that was pressed, even after the list was
    // rebuilt under the question; a file gone meanwhile is not replaced by another.
    void deleteByNameAfterRebuild()
    {
        FlowWorld w;
        makeSaves(w);
        LoadGameWin *win = open();
        w.hold(FlowWorld::centre(win->row("slot1.sqlite")), 1200);
        QVERIFY(FlowWorld::isQuestion());
        // A newer save arrives and the list is read again (as after a turn of the device).
        QVERIFY(FlowWorld::writeSave("newest.sqlite"));
        // The new size makes the window read its folder again while the question is still open.
        // Six ticks are enough for the four rows.
        w.stage->resize(1280, 800);
        for (int i = 0; i < 6; ++i)
            Clock::instance().advance(100);
        QCOMPARE(rowNames(win).first(), QString("newest.sqlite"));
        // The rebuilt list starts again at the top of its area.
        QCOMPARE(win->row("newest.sqlite")->mapToScene(QPointF(0, 0)), win->part("contentmask")->mapToScene(QPointF(0, 0)));
        // Before the rebuild slot1 was second, after slot2; now newest and slot2 stand before it
        // and slot2 is second. A deletion by position would remove slot2, so the name held by the
        // question has to decide.
        w.answer(true);
        QCOMPARE(FlowWorld::message(), QStringLiteral("删除成功"));
        QVERIFY(!QFile::exists(w.saveFolder() + "/slot1.sqlite"));
        for (const char *kept : {"slot0.sqlite", "slot2.sqlite", "newest.sqlite"})
            QVERIFY(QFile::exists(w.saveFolder() + '/' + kept));
        // Closes the success message; the list is then built again, row by row, without the
        // deleted file.
        w.answer();
        for (int i = 0; i < 6; ++i)
            Clock::instance().advance(100);
        QCOMPARE(rowNames(win), QStringList({"newest.sqlite", "slot2.sqlite", "slot0.sqlite"}));

        w.hold(FlowWorld::centre(win->row("slot0.sqlite")), 1200);
        // The file disappears while the question is open. The confirmed deletion must report
        // failure and leave the neighbouring slots alone.
        QFile::remove(w.saveFolder() + "/slot0.sqlite");
        w.answer(true);
        QCOMPARE(FlowWorld::message(), QStringLiteral("删除失败"));
        QVERIFY(QFile::exists(w.saveFolder() + "/slot2.sqlite"));
    }

    // A slot file that does not open, or opens without its config row, is a damaged row: it
    // shows no texts and the date "0.00.00", a tap says it cannot be read, a long press
    // deletes it.
    void damagedSlotsCanBeDeleted_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("not a database") << false;
        QTest::newRow("no config row") << true;
    }
    void damagedSlotsCanBeDeleted()
    {
        QFETCH(bool, opens);
        FlowWorld w;
        makeSaves(w);
        const QString file = w.saveFolder() + "/damaged.sqlite";
        if (opens) {
            // Columns but no rows: the file opens as a database, yet there is no config row to
            // read.
            StoryFixture::Table config{"config", {"StoryName", "InfluenceID"}, {}, {}};
            QVERIFY(StoryFixture::writeDatabase(file, {config}));
        } else {
            // 4096 times the letter x does not begin with the SQLite header, so this file is no
            // database.
            TestEnvironment::writeFile(file, QByteArray(4096, 'x'));
        }
        // A day later than the three saves, which puts the damaged slot at the top of the list.
        FlowWorld::setTime(file, QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
        LoadGameWin *win = open();
        QCOMPARE(rowNames(win), QStringList({"damaged.sqlite", "slot2.sqlite", "slot1.sqlite", "slot0.sqlite"}));
        QStringList texts;
        // Text items are recognised by class name, since QQuickText has no public header, and
        // their text is read as a property.
        for (QQuickItem *t : win->row("damaged.sqlite")->childItems())
            if (t->inherits("QQuickText"))
                texts << t->property("text").toString();
        // The first four texts are the row's fixed labels. Of the values after them only the date
        // shows something.
        QCOMPARE(texts, QStringList({"剧情", "年代", "国家", "时间", "", "0.00.00", "", ""}));
        w.click(win->row("damaged.sqlite"));
        QCOMPARE(FlowWorld::message(), LoadGameWin::DAMAGED);
        w.answer();
        // The tap on the damaged row reports the damage and starts no load.
        QCOMPARE(StandInMap::opened, 0);
        w.hold(FlowWorld::centre(win->row("damaged.sqlite")), 1200);
        // No story name can be read from the file, so the question names the file itself.
        QCOMPARE(FlowWorld::message(), QStringLiteral("是否删除存档“damaged.sqlite”（已损坏）？"));
        w.answer(true);
        QCOMPARE(FlowWorld::message(), QStringLiteral("删除成功"));
        QVERIFY(!QFile::exists(file));
        w.answer();
        for (int i = 0; i < 6; ++i)
            Clock::instance().advance(100);
        QCOMPARE(rowNames(win), QStringList({"slot2.sqlite", "slot1.sqlite", "slot0.sqlite"}));
    }

    // Loading a slot ends the title and every window and opens the map on the save.
    void loadHandsOverToMap()
    {
        FlowWorld w;
        makeSaves(w);
        new FrontCoverWin(GlobalConstant::openningContainer);
        StoryInfo *before = GlobalConstant::dataStoryInfo;
        // Influence and new-game flag are set to the opposite of what a load must leave, so the
        // checks below can pass only if the load sets them.
        GlobalConstant::InfluenceID.clear();
        GlobalConstant::isNewGame = true;
        LoadGameWin *win = open();
        w.click(win->row("slot0.sqlite"));
        QCOMPARE(FlowWorld::message(), QStringLiteral("是否读取存档“甲”的北岚联邦？"));
        w.answer(true);
        QCOMPARE(StandInMap::opened, 1);
        QCOMPARE(StandInMap::openedFor, QStringLiteral("C1"));
        QCOMPARE(StandInMap::openedNew, false);
        QCOMPARE(StandInMap::openedStory, w.saveFolder() + "/slot0.sqlite");
        // Compared as an address only: the load makes a new story object, and the old one must not
        // be touched afterwards.
        QVERIFY(GlobalConstant::dataStoryInfo != before);
        QCOMPARE(GlobalConstant::dataStoryInfo->nStoryName, QStringLiteral("甲"));
        // The window and title layers are empty and the object layer holds the map alone.
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
        QCOMPARE(FlowWorld::count(GlobalConstant::openningContainer), 0);
        QCOMPARE(FlowWorld::count(GlobalConstant::objContainer), 1);
    }

    // A save that lists but does not load, or a broken auto save, keeps the screen as it is:
    // no map is made of it.
    void brokenSaveKeepsScreen_data()
    {
        // Holds either a keyword, "tables" or "auto", or an SQL script that is run on a copy of
        // slot0.
        QTest::addColumn<QString>("kind");
        QTest::newRow("slot without its tables") << "tables";
        QTest::newRow("auto save") << "auto";
        QTest::newRow("slot whose map is larger than its tiles") << "UPDATE config SET MapRows = 96";
        // In SQLite, CREATE TABLE ... AS SELECT copies the rows without primary key or unique
        // constraints. The rebuilt table therefore accepts the same army a second time, whatever
        // constraints the first one had.
        QTest::newRow("slot with one army ID twice")
            << "CREATE TABLE t2 AS SELECT * FROM army; DROP TABLE army; ALTER TABLE t2 RENAME TO army;"
               " INSERT INTO army SELECT * FROM army LIMIT 1";
    }
    void brokenSaveKeepsScreen()
    {
        QFETCH(QString, kind);
        FlowWorld w;
        makeSaves(w);
        new FrontCoverWin(GlobalConstant::openningContainer);
        StoryInfo *running = GlobalConstant::dataStoryInfo;
        const bool autoSave = kind == "auto";
        const QString broken = autoSave ? w.env.dataFolder() + "/AutoGame.sqlite" : w.saveFolder() + "/broken.sqlite";
        if (kind == "tables" || autoSave) {
            // These two tables hold what a row in the list shows, so the slot looks intact there;
            // the load fails because the rest of the game's tables are absent.
            StoryFixture::Table config{"config", {"StoryName", "InfluenceID", "Year", "Month", "Day"}, {{"残缺", "C1", 1939, 1, 1}}, {}};
            StoryFixture::Table influence{"influence", {"ID", "InfluenceName"}, {{"C1", "北岚联邦"}}, {}};
            QVERIFY(StoryFixture::writeDatabase(broken, {config, influence}));
        } else {
            QVERIFY(QFile::copy(w.saveFolder() + "/slot0.sqlite", broken));
            SqliteDatabase db;
            QVERIFY(db.open(broken, QString(), SqliteDatabase::ReadWrite));
            QVERIFY2(db.execScript(kind), qPrintable(db.lastError()));
        }
        // The automatic save has its own button and is not in the list, so its time plays no part.
        if (!autoSave)
            FlowWorld::setTime(broken, QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
        LoadGameWin *win = open();
        if (autoSave) {
            w.click(win->part("loadautosave"));
            QCOMPARE(FlowWorld::message(), QStringLiteral("即将读取最近的自动存档，是否执行？"));
        } else {
            QVERIFY(win->row("broken.sqlite"));
            w.click(win->row("broken.sqlite"));
        }
        w.answer(true);
        QCOMPARE(FlowWorld::message(), GameStarter::LOAD_FAILED);
        QCOMPARE(StandInMap::opened, 0);
        // The same story object as before the attempt: the broken save is turned down before it
        // takes the place of the running one.
        QCOMPARE(GlobalConstant::dataStoryInfo, running);
        // The load window and the title are both still there, and no map was added to the object
        // layer.
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 1);
        QCOMPARE(FlowWorld::count(GlobalConstant::openningContainer), 1);
        QCOMPARE(FlowWorld::count(GlobalConstant::objContainer), 0);
    }

    // A save whose header the map could not take is listed as a damaged slot, never loaded.
    void saveTheMapCannotTakeIsDamaged()
    {
        FlowWorld w;
        makeSaves(w);
        const QString broken = w.saveFolder() + "/huge.sqlite";
        QVERIFY(QFile::copy(w.saveFolder() + "/slot0.sqlite", broken));
        {
            // The inner scope ends the life of the connection before the window reads the file.
            SqliteDatabase db;
            QVERIFY(db.open(broken, QString(), SqliteDatabase::ReadWrite));
            // The value lies outside 0 to 4096, so the slot is marked as damaged when the list is
            // read. The MapRows = 96 case in brokenSaveKeepsScreen differs: it is listed normally
            // and fails at the load.
            QVERIFY(db.execScript("UPDATE config SET MapColumns = 1000000000"));
        }
        LoadGameWin *win = open();
        QVERIFY(win->row("huge.sqlite"));
        const SaveSlot *huge = win->slotList()->slotOf("huge.sqlite");
        QVERIFY(huge && huge->damaged);
        // One damaged header does not keep the other saves out of the list.
        QVERIFY(win->row("slot0.sqlite"));
        QVERIFY(TestEnvironment::readFile(w.env.dataFolder() + "/logs/error.log")
                    .contains("config.MapColumns: 1000000000 is outside 0 to 4096"));
    }

    // Without a map screen installed neither a load nor a new game tears the screen down.
    void noMapKeepsScreen()
    {
        FlowWorld w;
        makeSaves(w);
        new FrontCoverWin(GlobalConstant::openningContainer);
        WindowRegistry::uninstall(GameStarter::MAIN_GAME);
        LoadGameWin *win = open();
        w.click(win->row("slot0.sqlite"));
        w.answer(true);
        QCOMPARE(FlowWorld::message(), WindowRegistry::NOT_AVAILABLE);
        w.answer();
        // The failed load left the window open, so it has to be closed by hand before the new-game
        // half begins.
        w.click(win->part("close"));
        // The preview's confirmation keeps the influence choice.
        auto *choice = WindowRegistry::open("NewGameWin", {QVariantMap{{"DatabasePath", "game/s1.sqlite"}}});
        FlowWorld::settle(20);
        // Choosing the first influence opens the preview on top, and the confirmation clicked next
        // belongs to that preview.
        w.click(qobject_cast<GameWin *>(choice)->part("tool.content")->childItems().at(0));
        w.click(qobject_cast<GameWin *>(FlowWorld::top(GlobalConstant::winContainer))->part("confirm"));
        QCOMPARE(FlowWorld::message(), WindowRegistry::NOT_AVAILABLE);
        w.answer();
        // The preview is gone, but the choice below it remains, so the player can pick again.
        QCOMPARE(FlowWorld::top(GlobalConstant::winContainer), choice);
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 1);
        QCOMPARE(FlowWorld::count(GlobalConstant::openningContainer), 1);
        // The loading display must not stay over the screen when there is no map to remove it.
        QVERIFY(!GlobalConstant::myLoadingMC);
    }

    void autoSaveMissingThenLoaded()
    {
        FlowWorld w;
        makeSaves(w);
        LoadGameWin *win = open();
        // No AutoGame.sqlite exists yet, so confirming gives the error message. The window stays
        // open, and the same button is used again below.
        w.click(win->part("loadautosave"));
        w.answer(true);
        QCOMPARE(FlowWorld::message(), QStringLiteral("自动存档已损坏或者不存在。"));
        w.answer();
        // slot2 carries the name "丙" while the file now has the automatic save's name, so finding
        // that name after the load shows which file was read.
        QVERIFY(QFile::copy(w.saveFolder() + "/slot2.sqlite", w.env.dataFolder() + "/AutoGame.sqlite"));
        w.click(win->part("loadautosave"));
        w.answer(true);
        QCOMPARE(StandInMap::opened, 1);
        QCOMPARE(GlobalConstant::dataStoryInfo->nStoryName, QStringLiteral("丙"));
    }

    void closeButtonsAndOnline()
    {
        FlowWorld w;
        // No saves were written here, so the window also has to open on an empty list.
        LoadGameWin *win = open();
        w.click(win->part("loadonline"));
        // The cloud saves belong to the account screens, which answer for themselves.
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
        QCOMPARE(FlowWorld::message(), WindowRegistry::NOT_AVAILABLE);
        w.answer();
        // Each way out ends the window, so the next one needs a new instance.
        win = open();
        w.click(win->part("close"));
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
        win = open();
        w.click(QPoint(5, 5)); // the backdrop
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
    }
};

QTEST_MAIN(tst_LoadGameWin)
#include "tst_LoadGameWin.moc"
