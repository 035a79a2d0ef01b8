/*
 * Exercises the save picker window against real files written into the test environment's data
 * folder. One test server serves the whole run, while a new stage, and with it the data folder the
 * helpers write to, is made for each test and data row. A test writes its files first, then opens
 * the window through openPicker, then advances the clock by hand, because the window reads files
 * on clock ticks. Rows exist only once their tick has passed, so clicks on them come after the
 * advance.
 */
#include "AccountStage.h"
#include "Clock.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "SaveFiles.h"
#include "SavePicker.h"
#include "TestEnvironment.h"
#include "UploadSaveWin.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <memory>

// The picker of the local save to upload: which files it lists and in which order, what a
// row shows and hands back, one file per tick, and the tap test.
class tst_UploadSaveWin : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests; if the server does not start, Qt Test runs none of them.
    void initTestCase()
    {
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }
    // Qt Test calls this before every test function and every data row, so the file counts below
    // start from a fresh stage.
    void init() { m_stage = std::make_unique<AccountStage>(); }
    void cleanup() { m_stage.reset(); }

    // Birth time where the file system keeps one, else modification time: the files are
    // written oldest first, with modification times set apart the same way.
    void listsNewestFirstAndFiltersFiles()
    {
        const QString data = dataFolder();
        SaveFiles::Header older;
        older.story = QStringLiteral("旧档");
        SaveFiles::write(save("Save.20260101000000.sqlite"), older);
        // Offsets keep age order: -3000 here is older than -2000 below, matching the order in
        // which the files are written.
        SaveFiles::touch(save("Save.20260101000000.sqlite"), -3000);
        SaveFiles::Header ancient;
        ancient.year = -210;
        ancient.month = 3;
        ancient.day = 5;
        ancient.story = QStringLiteral("古代");
        SaveFiles::write(save("Save.20260102000000.sqlite"), ancient);
        SaveFiles::touch(save("Save.20260102000000.sqlite"), -2000);
        // No rows for these: capitals, hidden, a folder, not a database, a vanished file.
        SaveFiles::write(save("Upper.SQLITE"));
        SaveFiles::write(save(".hidden.sqlite"));
        QDir().mkpath(save("folder.sqlite"));
        TestEnvironment::writeFile(save("broken.sqlite"), "not a database");
        TestEnvironment::writeFile(save("notes.txt"), "x");
        // The first third of a valid save keeps its proper beginning, so this file fails
        // differently from broken.sqlite, which is plain text.
        QByteArray half = TestEnvironment::readFile(save("Save.20260101000000.sqlite"));
        TestEnvironment::writeFile(save("truncated.sqlite"), half.left(half.size() / 3));
        SaveFiles::touch(save("truncated.sqlite"), -1000);
        SaveFiles::touch(save("broken.sqlite"), -1000);
        // Written last: the newest.
        SaveFiles::Header autoSave;
        autoSave.story = QStringLiteral("自动剧本");
        // The automatic save lies in the data folder itself, not in its save subfolder, and must
        // still be listed.
        SaveFiles::write(data + QStringLiteral("/AutoGame.sqlite"), autoSave);

        const QList<SavePicker::Candidate> c = SavePicker::candidates();
        QStringList names;
        for (const auto &x : c)
            names << QFileInfo(x.fullPath).fileName();
        // Five names: the automatic save, two good saves, broken.sqlite and truncated.sqlite.
        // Listing goes by name and kind of file; bad content shows up only on reading.
        QCOMPARE(names.size(), 5);
        QCOMPARE(names.first(), QStringLiteral("AutoGame.sqlite"));
        QVERIFY(!names.contains(QStringLiteral("Upper.SQLITE")));
        QVERIFY(!names.contains(QStringLiteral(".hidden.sqlite")));
        QVERIFY(!names.contains(QStringLiteral("folder.sqlite")));

        auto *win = openPicker();
        QVERIFY(win->isReading());
        // One file per 100 ms tick.
        Clock::instance().advance(100);
        QCOMPARE(win->entries().size(), 1);
        // Four candidates remain after the first tick, so 1000 ms is more than the 400 ms they
        // need.
        Clock::instance().advance(1000);
        QVERIFY(!win->isReading());
        // Five candidates give three entries, since the two unreadable files use up their turn
        // without leaving a row.
        QCOMPARE(win->entries().size(), 3);
        const auto &e = win->entries();
        QCOMPARE(e.at(0).storyCell(), QStringLiteral("自动剧本(自动)"));
        QCOMPARE(e.at(1).story_name, QStringLiteral("古代"));
        // A negative year is shown as BC without its minus sign, and month 3 and day 5 are padded
        // to two digits.
        QCOMPARE(e.at(1).game_time, QStringLiteral("公元前210.03.05"));
        QCOMPARE(e.at(2).story_name, QStringLiteral("旧档"));
        // The unreadable files sort between the automatic save and the others, so indexes 0, 1, 2
        // show that skipped files leave no gap.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(e.at(i).index, i);
        QVERIFY(win->row(2));
        QCOMPARE(win->row(2)->y(), 2 * UploadSaveWin::ROW_HEIGHT);
        QCOMPARE(e.at(1).influence_name, QStringLiteral("秦"));
        QCOMPARE(e.at(1).date, QStringLiteral("2026-12-25 10:00:00"));
    }

    void rowTapHandsBackPathAndSummary_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("auto save: full path") << 0;
        QTest::newRow("save slot: bare name") << 1;
    }
    void rowTapHandsBackPathAndSummary()
    {
        QFETCH(int, row);
        SaveFiles::Header h;
        h.year = -210;
        h.month = 3;
        h.day = 5;
        SaveFiles::write(save("Save.20260101000000.sqlite"), h);
        // Makes the slot save older, which fixes the automatic save as row 0 and the slot save as
        // row 1.
        SaveFiles::touch(save("Save.20260101000000.sqlite"), -500);
        SaveFiles::write(dataFolder() + QStringLiteral("/AutoGame.sqlite"));
        QString path, summary;
        int calls = 0;
        auto *win = openPicker([&](const QString &p, const QString &s) { path = p; summary = s; ++calls; });
        // Two files need two ticks, 200 ms, so both rows exist before the click.
        Clock::instance().advance(500);
        m_stage->click(win->row(row));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
        QCOMPARE(calls, 1);
        const QJsonObject s = QJsonDocument::fromJson(summary.toUtf8()).object();
        QCOMPARE(s.value("story").toString(), QStringLiteral("测试剧本"));
        QCOMPARE(s.value("influence").toString(), QStringLiteral("秦"));
        if (row == 0) {
            // The automatic save lies outside the save folder, so a bare name would not locate it;
            // the full path comes with native separators.
            QCOMPARE(path, QDir::toNativeSeparators(dataFolder() + QStringLiteral("/AutoGame.sqlite")));
            QCOMPARE(s.value("savetime").toString(), QStringLiteral("1939.09.01"));
        } else {
            QCOMPARE(path, QStringLiteral("Save.20260101000000.sqlite"));
            QCOMPARE(s.value("savetime").toString(), QStringLiteral("公元前210.03.05"));
        }
    }

    void onlyATapChooses_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<int>("holdMs");
        // Each row breaks one condition only: this one moves without holding, the next holds
        // without moving.
        QTest::newRow("dragged 25 px") << QPoint(25, 0) << 0;
        QTest::newRow("held 500 ms") << QPoint(0, 0) << 500;
    }
    void onlyATapChooses()
    {
        QFETCH(QPoint, move);
        QFETCH(int, holdMs);
        SaveFiles::write(save("Save.20260101000000.sqlite"));
        int calls = 0;
        auto *win = openPicker([&](const QString &, const QString &) { ++calls; });
        Clock::instance().advance(200);
        QQuickItem *row = win->row(0);
        const QPointF at = AccountStage::centre(row);
        m_stage->press(at);
        QQuickItem *highlight = row->findChild<QQuickItem *>(QStringLiteral("background"));
        QCOMPARE(highlight->opacity(), 1.0);
        Clock::instance().advance(holdMs);
        m_stage->release(at + move);
        AccountStage::settle();
        // The release must clear the highlight even though it chose nothing.
        QCOMPARE(highlight->opacity(), 0.0);
        QCOMPARE(calls, 0);
        QCOMPARE(AccountStage::windowCount(), 1);
    }

    void backdropClosesWithoutResult()
    {
        SaveFiles::write(save("Save.20260101000000.sqlite"));
        int calls = 0;
        openPicker([&](const QString &, const QString &) { ++calls; });
        // A point in the stage's corner, beside the window.
        m_stage->click(QPointF(3, 3));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
        QCOMPARE(calls, 0);
    }

    // A resize while reading starts again from the first file; one timer runs; closing stops it.
    void resizeRestartsTheReadingWithOneTimer()
    {
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("Save.2026010%1000000.sqlite").arg(i + 1);
            SaveFiles::write(save(name));
            // Gives -400, -300, -200 and -100, so the last file written is also the newest.
            SaveFiles::touch(save(name), -100 * (4 - i));
        }
        auto *win = openPicker();
        Clock::instance().advance(200);
        QCOMPARE(win->entries().size(), 2);
        m_stage->resize(800, 1280);
        QCOMPARE(win->entries().size(), 0);
        // All four files are queued again, including the two already read.
        QCOMPARE(win->pendingCount(), 4);
        int active = 0;
        // The search covers all descendants, so a timer left running from before the resize would
        // make the count 2.
        for (GameTimer *t : win->findChildren<GameTimer *>())
            active += t->isActive() ? 1 : 0;
        QCOMPARE(active, 1);
        Clock::instance().advance(100);
        QCOMPARE(win->entries().size(), 1);
        Clock::instance().advance(1000);
        QCOMPARE(win->entries().size(), 4);
        QVERIFY(!win->isReading());
        // Resizing after the reading has finished starts it again, so Dispose below meets a window
        // still reading.
        m_stage->resize(1680, 1050);
        QVERIFY(win->isReading());
        win->Dispose();
        AccountStage::settle();
        QCOMPARE(AccountStage::windowCount(), 0);
    }

    void emptyFolderGivesEmptyList()
    {
        auto *win = openPicker();
        QVERIFY(!win->isReading());
        Clock::instance().advance(300);
        QCOMPARE(win->entries().size(), 0);
        // The test never creates this folder itself, yet it must exist once the picker has opened.
        QVERIFY(QDir(dataFolder() + QStringLiteral("/save")).exists());
        QVERIFY(AccountStage::messages().isEmpty());
    }

private:
    QString dataFolder() const { return m_stage->world().env().dataFolder(); }
    QString save(const char *name) const { return dataFolder() + QStringLiteral("/save/") + QLatin1String(name); }
    QString save(const QString &name) const { return dataFolder() + QStringLiteral("/save/") + name; }
    // The window is parented to the window container, so callers must not delete the returned
    // pointer. Without a callback an empty one is passed.
    UploadSaveWin *openPicker(UploadSaveWin::Callback cb = {})
    {
        auto *win = new UploadSaveWin(GlobalConstant::winContainer, std::move(cb));
        // Waits for the skin, since rows and reading are checked right after this returns.
        AccountStage::waitFor([win] { return win->isSkinLoadEnded(); });
        return win;
    }
    std::unique_ptr<AccountStage> m_stage;
};

QTEST_MAIN(tst_UploadSaveWin)
#include "tst_UploadSaveWin.moc"
