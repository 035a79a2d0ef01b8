#include "Clock.h"
#include "FlowWorld.h"
#include "GameStarter.h"
#include "GlobalConstant.h"
#include "QelSQLite2Save.h"
#include "SaveGameWriter.h"
#include "SaveSlotList.h"
#include "StoryFixture.h"
#include "StoryInfo.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The save slot list (which files are slots, their order, their headers) and the writer of
// saves (names, completions, overwrite order), over real files in a private save folder.
class tst_SaveSlots : public QObject
{
    Q_OBJECT
private:
    // Opens the first shipped scenario as the running game, played by C1.
    static bool runScenario()
    {
        StoryInfo *s = GameStarter::openScenario(QStringLiteral("game/s1.sqlite"));
        if (!s || !s->isLoaded)
            return false;
        GlobalConstant::InfluenceID = QStringLiteral("C1");
        return true;
    }
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Waits for a writer's completion; answers how many completions came.
    static int waitFor(SaveGameWriter &w, QList<bool> &results)
    {
        for (int i = 0; i < 4000 && w.isWriting(); ++i)
            Clock::instance().advance(50);
        Clock::instance().advance(SaveGameWriter::WATCHDOG_MS * 2);
        GlobalConstant::closeLoading();
        return int(results.size());
    }

private slots:
    // Junk beside good saves: the scan never stops, lists every slot file newest first, shows
    // the ones that are no readable save as damaged (empty texts, "0.00.00") and logs each
    // once; files that are no slots never show.
    void folderFilterAndOrder()
    {
        FlowWorld w;
        QVERIFY(runScenario());
        const QString dir = w.saveFolder();
        QVERIFY(FlowWorld::writeSave("b.sqlite"));
        QVERIFY(FlowWorld::writeSave("Save.20260101100000.sqlite"));
        QVERIFY(FlowWorld::writeSave("c.sqlite"));
        FlowWorld::setTime(dir + "/Save.20260101100000.sqlite", QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
        FlowWorld::setTime(dir + "/b.sqlite", QDateTime(QDate(2026, 1, 1), QTime(11, 0)));
        FlowWorld::setTime(dir + "/c.sqlite", QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
        // junk
        TestEnvironment::writeFile(dir + "/notadb.sqlite", QByteArray(3000, 'x'));
        TestEnvironment::writeFile(dir + "/readme.txt", "text");
        QFile::copy(dir + "/b.sqlite", dir + "/Upper.SQLITE");
        QFile::copy(dir + "/b.sqlite", dir + "/.hidden.sqlite");
        QFile::copy(dir + "/b.sqlite", dir + "/.Save.1.sqlite.part99-1");
        QDir(dir).mkpath("folder.sqlite");
        QFile::copy(dir + "/b.sqlite", w.env.dataFolder() + "/AutoGame.sqlite");
        StoryFixture::Table config{"config", {"StoryName", "InfluenceID"}, {}, {}};
        StoryFixture::Table influence{"influence", {"ID", "InfluenceName"}, {{"C1", "甲"}}, {}};
        QVERIFY(StoryFixture::writeDatabase(dir + "/noconfig.sqlite", {config, influence}));
        config.rows = {{"外来", "C1"}};
        QVERIFY(StoryFixture::writeDatabase(dir + "/foreign.sqlite", {config, influence}, "0123456789abcdef"));
        for (const char *n : {"notadb.sqlite", "noconfig.sqlite", "foreign.sqlite"})
            FlowWorld::setTime(dir + '/' + n, QDateTime(QDate(2026, 1, 2), QTime(9, 0)));

        const QList<SaveSlotList::Pending> listed = SaveSlotList::listFolder(dir);
        QStringList names;
        for (const auto &p : listed)
            names << p.filename;
        QCOMPARE(names, QStringList({"notadb.sqlite", "noconfig.sqlite", "foreign.sqlite", "c.sqlite", "b.sqlite",
                                     "Save.20260101100000.sqlite"}));

        SaveSlotList list;
        for (int pass = 0; pass < 2; ++pass) {
            list.scan();
            QVERIFY(list.isReading());
            QCOMPARE(list.shown().size(), 0);
            Clock::instance().advance(SaveSlotList::TICK_MS * 3);
            QCOMPARE(list.shown().size(), 3); // three junk files first, one a tick
            for (const SaveSlot &s : list.shown()) {
                QVERIFY(s.damaged);
                QCOMPARE(s.story_name + s.influence_name + s.date, QString());
                QCOMPARE(s.game_time, QStringLiteral("0.00.00"));
            }
            Clock::instance().advance(SaveSlotList::TICK_MS);
            QCOMPARE(list.shown().size(), 4);
            QVERIFY(!list.shown().last().damaged);
            Clock::instance().advance(SaveSlotList::TICK_MS * 5);
            QVERIFY(!list.isReading());
        }
        QStringList shown;
        for (const SaveSlot &s : list.shown())
            shown << s.path;
        QCOMPARE(shown, QStringList({"notadb.sqlite", "noconfig.sqlite", "foreign.sqlite", "c.sqlite", "b.sqlite",
                                     "Save.20260101100000.sqlite"}));
        const QString log = QString::fromUtf8(bytes(w.env.dataFolder() + "/logs/error.log"));
        for (const char *n : {"notadb.sqlite", "noconfig.sqlite", "foreign.sqlite"})
            QCOMPARE(log.count(QStringLiteral("save slot damaged: ") + n), 1);
    }

    void emptyOrMissingFolder()
    {
        FlowWorld w;
        QVERIFY(!QDir(w.saveFolder()).exists());
        SaveSlotList list;
        list.scan();
        QVERIFY(!list.isReading());
        QVERIFY(QDir(w.saveFolder()).exists()); // made for the next save
        list.scan();
        QVERIFY(!list.isReading());
        QVERIFY(list.shown().isEmpty());
    }

    // What a save writes is what its slot shows; the typed name is stored as data.
    void saveThenHeaderRoundTrip()
    {
        FlowWorld w;
        QVERIFY(runScenario());
        StoryInfo *s = GlobalConstant::dataStoryInfo;
        s->nStoryName = QStringLiteral("它's \"引号\"; DROP TABLE config; --");
        s->nGameYear = -210;
        s->nGameMonth = 3;
        s->nGameDay = 7;
        SaveGameWriter writer;
        QList<bool> results;
        QVERIFY(writer.saveNew(s, [&](bool ok) { results << ok; }));
        QCOMPARE(waitFor(writer, results), 1);
        QCOMPARE(results.first(), true);
        const std::optional<SaveSlot> slot = SaveSlotList::readSlot(w.saveFolder(), writer.fileName());
        QVERIFY(slot);
        QCOMPARE(slot->story_name, s->nStoryName);
        QCOMPARE(slot->influence_name, GlobalConstant::dataStoryInfo->getInfluence("C1")->text("InfluenceName"));
        QCOMPARE(slot->game_time, QStringLiteral("公元前210.03.07"));
        QVERIFY(QDateTime::fromString(slot->date, "yyyy-MM-dd HH:mm:ss").isValid());
        QVERIFY(writer.fileName().startsWith("Save.") && writer.fileName().endsWith(".sqlite"));
        // A save whose player influence is gone from its table shows no country.
        GlobalConstant::InfluenceID = QStringLiteral("C99");
        QVERIFY(FlowWorld::writeSave("lost.sqlite"));
        QCOMPARE(SaveSlotList::readSlot(w.saveFolder(), "lost.sqlite")->influence_name, QString());
    }

    // The header comes from the save folder's own file, never from an asset of that name.
    void headerFromSaveFolderNotAsset()
    {
        FlowWorld w;
        QVERIFY(runScenario());
        GlobalConstant::dataStoryInfo->nStoryName = QStringLiteral("资源里的");
        QVERIFY(FlowWorld::writeSave("x.sqlite"));
        const QString asset = w.env.dataFolder() + "/asset/x.sqlite";
        QDir().mkpath(w.env.dataFolder() + "/asset");
        QVERIFY(QFile::rename(w.saveFolder() + "/x.sqlite", asset));
        GlobalConstant::dataStoryInfo->nStoryName = QStringLiteral("存档里的");
        QVERIFY(FlowWorld::writeSave("x.sqlite"));
        // The bare name would find the asset first ...
        QCOMPARE(StoryInfo("x.sqlite", false).nStoryName, QStringLiteral("资源里的"));
        // ... the slot list reads the save.
        QCOMPARE(SaveSlotList::readSlot(w.saveFolder(), "x.sqlite")->story_name, QStringLiteral("存档里的"));
    }

    void pressRule_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("same");
        QTest::addColumn<int>("kind"); // 0 none, 1 tap, 2 long
        QTest::newRow("quick tap") << 100 << 0 << 0 << true << 1;
        QTest::newRow("tap at both limits") << 499 << 19 << -19 << true << 1;
        QTest::newRow("500 ms is no tap") << 500 << 0 << 0 << true << 0;
        QTest::newRow("700 ms") << 700 << 0 << 0 << true << 0;
        QTest::newRow("1000 ms is no long press") << 1000 << 0 << 0 << true << 0;
        QTest::newRow("long press") << 1001 << 0 << 0 << true << 2;
        QTest::newRow("long press moved 19") << 1500 << -19 << 19 << true << 2;
        QTest::newRow("moved 20 in x") << 100 << 20 << 0 << true << 0;
        QTest::newRow("moved 20 in y") << 1500 << 0 << -20 << true << 0;
        QTest::newRow("released on another row") << 100 << 0 << 0 << false << 0;
    }
    void pressRule()
    {
        QFETCH(int, held);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, same);
        QFETCH(int, kind);
        QCOMPARE(int(SaveSlotList::classifyPress(held, dx, dy, same)), kind);
    }

    // Names never meet a file or a write in progress; two saves of one second both stay.
    void namesNeverCollide()
    {
        FlowWorld w;
        QVERIFY(runScenario());
        const QString dir = w.saveFolder();
        QDir().mkpath(dir);
        const QString base = "Save.20261229041500.sqlite";
        QCOMPARE(SaveGameWriter::freeFileName(dir, base), base);
        TestEnvironment::writeFile(dir + '/' + base, "x");
        QCOMPARE(SaveGameWriter::freeFileName(dir, base), QString("Save.20261229041500-2.sqlite"));
        TestEnvironment::writeFile(dir + "/Save.20261229041500-2.sqlite", "x");
        QCOMPARE(SaveGameWriter::freeFileName(dir, base), QString("Save.20261229041500-3.sqlite"));
        QFile::remove(dir + '/' + base);
        QFile::remove(dir + "/Save.20261229041500-2.sqlite");

        SaveGameWriter a, b;
        QList<bool> ra, rb;
        QVERIFY(a.saveNew(GlobalConstant::dataStoryInfo, [&](bool ok) { ra << ok; }));
        // While a runs its name is taken, even before its file exists.
        QVERIFY(SaveGameWriter::freeFileName(dir, a.fileName()) != a.fileName());
        waitFor(a, ra);
        QVERIFY(b.saveNew(GlobalConstant::dataStoryInfo, [&](bool ok) { rb << ok; }));
        waitFor(b, rb);
        QCOMPARE(ra, QList<bool>{true});
        QCOMPARE(rb, QList<bool>{true});
        QVERIFY(a.fileName() != b.fileName());
        QCOMPARE(SaveSlotList::listFolder(dir).size(), 2);
    }

    // A failing write ends in one failure and leaves no slot; so does a story that goes.
    void failingSaveCompletesOnce()
    {
        FlowWorld w;
        QVERIFY(runScenario());
        {
            QelSQLite2Save::setPageLimitForTesting(3);
            SaveGameWriter writer;
            QList<bool> results;
            QVERIFY(writer.saveNew(GlobalConstant::dataStoryInfo, [&](bool ok) { results << ok; }));
            QCOMPARE(waitFor(writer, results), 1);
            QelSQLite2Save::setPageLimitForTesting(0);
            QCOMPARE(results.first(), false);
            QVERIFY(SaveSlotList::listFolder(w.saveFolder()).isEmpty());
        }
        {
            auto *story = new StoryInfo(QStringLiteral("game/s1.sqlite"));
            SaveGameWriter writer;
            QList<bool> results;
            QVERIFY(writer.saveNew(story, [&](bool ok) { results << ok; }));
            delete story;
            QCOMPARE(waitFor(writer, results), 1);
            QCOMPARE(results.first(), false);
        }
    }

    // An overwrite writes the new file first; the old one goes only after that succeeded.
    void overwriteOrder()
    {
        FlowWorld w;
        QVERIFY(runScenario());
        const QString dir = w.saveFolder();
        QVERIFY(FlowWorld::writeSave("old.sqlite"));
        const QByteArray before = bytes(dir + "/old.sqlite");

        QelSQLite2Save::setPageLimitForTesting(3);
        SaveGameWriter failing;
        QList<bool> r1;
        QVERIFY(failing.overwrite(GlobalConstant::dataStoryInfo, "old.sqlite", [&](bool ok) { r1 << ok; }));
        QVERIFY(QFile::exists(dir + "/old.sqlite")); // still there while the new one is written
        QCOMPARE(waitFor(failing, r1), 1);
        QelSQLite2Save::setPageLimitForTesting(0);
        QCOMPARE(r1.first(), false);
        QCOMPARE(bytes(dir + "/old.sqlite"), before);

        SaveGameWriter writer;
        QList<bool> r2;
        QVERIFY(writer.overwrite(GlobalConstant::dataStoryInfo, "old.sqlite", [&](bool ok) {
            // The new file is in place before the completion; the old one is gone.
            r2 << (ok && QFile::exists(dir + '/' + writer.fileName()) && !QFile::exists(dir + "/old.sqlite"));
        }));
        QCOMPARE(waitFor(writer, r2), 1);
        QCOMPARE(r2.first(), true);
        QVERIFY(!writer.overwrite(GlobalConstant::dataStoryInfo, "old.sqlite", [](bool) {}));
    }
};

QTEST_MAIN(tst_SaveSlots)
#include "tst_SaveSlots.moc"
