// Story files as they come off a disk: cut short, damaged, with a date out of range, beside
// the leftovers of a save that a crash cut off; and where a story is looked up.
#include "AppPaths.h"
#include "Clock.h"
#include "GlobalConstant.h"
#include "QelSQLite2Save.h"
#include "SqliteDatabase.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {
// Runs a save on manual time until it called back; true for onOk.
bool save(StoryInfo &s, const QString &path)
{
    int ok = 0, fail = 0;
    s.saveData(path, [&] { ++ok; }, [&](const QString &) { ++fail; });
    Clock::instance().advanceUntil([&] { return ok + fail > 0; }, 600000, 10);
    return ok == 1 && fail == 0;
}

QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

// A pid no running program has.
qint64 deadPid()
{
    return 2147483000;
}
} // namespace

class tst_StoryFiles : public QObject
{
    Q_OBJECT

private slots:
    // A file cut short anywhere is refused like any other damaged file, by both loads; the
    // whole file still loads.
    void cutFilesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("cut");
        QTest::newRow("scenario cut inside its last page") << "scenario" << 100;
        QTest::newRow("scenario missing its last page") << "scenario" << 4096;
        QTest::newRow("save cut inside its last page") << "save" << 1;
        QTest::newRow("save missing half its pages") << "save" << -2;
        QTest::newRow("only the first bytes of the header") << "scenario" << -1;
    }

    void cutFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(int, cut);
        TestEnvironment env;
        const QString rel = StoryFixture::install(env);
        QString path = StoryFixture::installedPath(env, rel);
        if (file == "save") {
            StoryInfo s(rel);
            GlobalConstant::InfluenceID = "C1";
            path = GlobalConstant::getSavePath("Save.cut.sqlite");
            QVERIFY(save(s, path));
        }
        QVERIFY(StoryInfo(path).isLoaded);
        QFile f(path);
        const qint64 size = f.size();
        qint64 left = size - cut;
        if (cut == -1)
            left = 60;
        else if (cut == -2)
            left = (size / 1024 / 2) * 1024;
        QVERIFY(f.resize(left));
        for (const bool full : {true, false}) {
            StoryInfo s(path, full);
            QVERIFY2(!s.isLoaded, qPrintable(QString::number(left)));
            QVERIFY2(s.loadError.contains("damaged file"), qPrintable(s.loadError));
            QVERIFY(!s.getInfluence("C1"));
        }
        const QByteArray log = TestEnvironment::readFile(env.dataFolder() + "/logs/error.log");
        QVERIFY(log.contains("story load failed"));
    }

    // A cut file with a journal or log beside it that holds nothing is still cut: only a
    // journal the engine would roll back, or a log with pages, lets a short file count as
    // whole.
    void cutFileBesideAnEmptyJournal_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty journal") << "-journal" << QByteArray();
        QTest::newRow("journal with a zeroed header") << "-journal" << QByteArray(512, '\0');
        QTest::newRow("journal of garbage") << "-journal" << QByteArray(512, 'x');
        QTest::newRow("empty log") << "-wal" << QByteArray();
        QTest::newRow("log with only its header") << "-wal" << QByteArray::fromHex("377f0682002de218000004000000000000000000000000000000000000000000");
    }

    void cutFileBesideAnEmptyJournal()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, content);
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        GlobalConstant::InfluenceID = "C1";
        const QString path = GlobalConstant::getSavePath("Save.journal.sqlite");
        QVERIFY(save(s, path));
        QFile f(path);
        QVERIFY(f.resize((f.size() / 1024 / 2) * 1024));
        TestEnvironment::writeFile(path + suffix, content);
        for (const bool full : {true, false}) {
            StoryInfo back(path, full);
            QVERIFY(!back.isLoaded);
            QVERIFY2(back.loadError.contains("file cut short"), qPrintable(back.loadError));
        }
        // A whole file beside the same leftover loads.
        QVERIFY(save(s, path));
        TestEnvironment::writeFile(path + suffix, content);
        QVERIFY(StoryInfo(path).isLoaded);
    }

    // A save whose writer died inside a transaction leaves a hot journal: the file is not
    // judged by its size then, and it is never read half-changed.
    void hotJournalIsNotTakenForACutFile()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        GlobalConstant::InfluenceID = "C1";
        const QString path = GlobalConstant::getSavePath("Save.hot.sqlite");
        QVERIFY(save(s, path));
        QVERIFY(StoryInfo(path).isLoaded);
        // A writer that changes the file and dies before its commit.
        const pid_t child = ::fork();
        if (child == 0) {
            SqliteDatabase db;
            bool ok = db.open(path, QString(), SqliteDatabase::ReadWrite)
                && db.execScript("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN;"
                                 " UPDATE city SET Introduction = hex(randomblob(600));"
                                 " UPDATE hero SET Introduction = hex(randomblob(600));");
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        const QByteArray journal = TestEnvironment::readFile(path + "-journal");
        QVERIFY(journal.startsWith(QByteArray::fromHex("d9d505f920a163d7")));
        // The file's own pages are half changed now; the load rolls the change back and
        // reads the file as it was last committed.
        StoryInfo back(path);
        QVERIFY2(back.isLoaded, qPrintable(back.loadError));
        QCOMPARE(back.getAllCity().size(), 6);
        for (const RowRecordPtr &c : back.getAllCity())
            QVERIFY(c->text("Introduction").size() < 600);
        QVERIFY(!QFileInfo::exists(path + "-journal"));
        QVERIFY(TestEnvironment::readFile(env.dataFolder() + "/logs/error.log").contains("rolled back"));
    }

    // A page whose contents were overwritten: the engine's quick check finds it in a file
    // this small, and the file is refused.
    void damagedPageIsRefused()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        GlobalConstant::InfluenceID = "C1";
        const QString path = GlobalConstant::getSavePath("Save.damaged.sqlite");
        QVERIFY(save(s, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 pages = f.size() / 1024;
        QVERIFY(pages > 4);
        // Every page but the header page gets a run of garbage in its middle.
        for (qint64 p = 1; p < pages; ++p) {
            f.seek(p * 1024 + 200);
            f.write(QByteArray(300, char(0x5a)));
        }
        f.close();
        StoryInfo back(path);
        QVERIFY(!back.isLoaded);
        QVERIFY(!back.loadError.isEmpty());
    }

    // A date out of range is brought into range at load, so the month's end comes; the
    // mended date is what the next save writes.
    void calendarOutOfRange_data()
    {
        QTest::addColumn<QVariant>("year");
        QTest::addColumn<QVariant>("month");
        QTest::addColumn<QVariant>("day");
        QTest::addColumn<int>("wantMonth");
        QTest::addColumn<int>("wantDay");
        QTest::newRow("day at the lowest integer") << QVariant(24) << QVariant(3) << QVariant(qlonglong(-2147483648LL)) << 3 << 1;
        QTest::newRow("day 2^53 + 1") << QVariant(24) << QVariant(3) << QVariant(qlonglong(9007199254740993LL)) << 3 << 31;
        QTest::newRow("day 0") << QVariant(24) << QVariant(5) << QVariant(0) << 5 << 1;
        QTest::newRow("31 April") << QVariant(24) << QVariant(4) << QVariant(31) << 4 << 30;
        QTest::newRow("29 February of a common year") << QVariant(23) << QVariant(2) << QVariant(29) << 2 << 28;
        QTest::newRow("29 February of a leap year stays") << QVariant(-4) << QVariant(2) << QVariant(29) << 2 << 29;
        QTest::newRow("month 13") << QVariant(24) << QVariant(13) << QVariant(5) << 12 << 5;
        QTest::newRow("month negative") << QVariant(24) << QVariant(-7) << QVariant(5) << 1 << 5;
        QTest::newRow("month huge real") << QVariant(24) << QVariant(1e300) << QVariant(40) << 12 << 31;
        QTest::newRow("month and day not numbers") << QVariant(24) << QVariant("三月") << QVariant("x") << 1 << 1;
        QTest::newRow("a date in range stays") << QVariant(24) << QVariant(7) << QVariant(31) << 7 << 31;
    }

    void calendarOutOfRange()
    {
        QFETCH(QVariant, year);
        QFETCH(QVariant, month);
        QFETCH(QVariant, day);
        QFETCH(int, wantMonth);
        QFETCH(int, wantDay);
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::Table &config = StoryFixture::find(story, "config");
        config.rows[0][config.columns.indexOf("Year")] = year;
        config.rows[0][config.columns.indexOf("Month")] = month;
        config.rows[0][config.columns.indexOf("Day")] = day;
        StoryInfo s(StoryFixture::install(env, "story_test.sqlite", story));
        QVERIFY(s.isLoaded);
        QCOMPARE(s.nGameMonth, wantMonth);
        QCOMPARE(s.nGameDay, wantDay);
        const RowRecordPtr header = s.table("config")->first();
        QCOMPARE(header->number("Month"), double(wantMonth));
        QCOMPARE(header->number("Day"), double(wantDay));

        GlobalConstant::InfluenceID = "C1";
        const QString path = GlobalConstant::getSavePath("Save.date.sqlite");
        QVERIFY(save(s, path));
        StoryInfo back(path);
        QCOMPARE(back.nGameMonth, wantMonth);
        QCOMPARE(back.nGameDay, wantDay);

        // The month ends within its length.
        int days = 0;
        while (back.nGameMonth == wantMonth && days < 40) {
            back.updateRound();
            ++days;
        }
        QVERIFY2(days <= 31, qPrintable(QString::number(days)));
        QCOMPARE(back.nGameDay, 1);
    }

    // Temporary files of saves that a crash cut off go away at the next save into their folder
    // and when a game starts; files of saves under way, and every other file, stay.
    void leftoversOfInterruptedSaves()
    {
        TestEnvironment env;
        const QString rel = StoryFixture::install(env);
        const QString folder = QFileInfo(GlobalConstant::getSavePath("x")).absolutePath();
        const QString dataFolder = env.dataFolder();
        const QString dead = QString::number(deadPid());
        const QString self = QString::number(qint64(::getpid()));
        const QString parent = QString::number(qint64(::getppid())); // a running program
        const QStringList leftovers = {".Save.a.sqlite.part" + dead + "-1", ".Save.a.sqlite.part" + dead + "-1-journal",
                                       ".Save.b.sqlite.part" + self + "-999999"};
        const QStringList kept = {".Save.c.sqlite.part" + parent + "-4", ".hidden", "Save.d.sqlite",
                                  "notes.part" + dead + "-1"};
        auto plant = [&](const QString &where) {
            for (const QString &n : leftovers + kept)
                TestEnvironment::writeFile(where + "/" + n, "partial");
        };

        // The next save into the folder.
        plant(folder);
        {
            StoryInfo s(rel);
            GlobalConstant::InfluenceID = "C1";
            QVERIFY(save(s, folder + "/Save.new.sqlite"));
        }
        QStringList want = kept + QStringList{"Save.new.sqlite"};
        want.sort();
        QCOMPARE(filesIn(folder), want);

        // A game that starts clears the save folder and the folder of the auto save.
        for (const QString &n : filesIn(folder))
            QFile::remove(folder + "/" + n);
        plant(folder);
        plant(dataFolder);
        const QStringList dataBefore = filesIn(dataFolder);
        QVERIFY(StoryInfo(rel, false).isLoaded); // a save-slot list's load starts no game
        QCOMPARE(filesIn(dataFolder), dataBefore);
        QVERIFY(StoryInfo(rel).isLoaded);
        want = kept;
        want.sort();
        QCOMPARE(filesIn(folder), want);
        for (const QString &n : leftovers)
            QVERIFY2(!QFileInfo::exists(dataFolder + "/" + n), qPrintable(n));
        for (const QString &n : kept)
            QVERIFY2(QFileInfo::exists(dataFolder + "/" + n), qPrintable(n));
    }

    // A save under way keeps its own temporary file while another save starts and a game is
    // loaded, and ends well.
    void runningSaveKeepsItsFile()
    {
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::Table &army = StoryFixture::find(story, "army");
        for (int i = 0; i < 3000; ++i)
            army.rows.append({QString("X%1").arg(i), "师", "AS1", "T3", 1, "CN1", 0, 0, 0, "AG1", "R1", ""});
        const QString rel = StoryFixture::install(env, "story_test.sqlite", story);
        StoryInfo first(rel);
        StoryInfo second(rel);
        GlobalConstant::InfluenceID = "C1";
        const QString folder = QFileInfo(GlobalConstant::getSavePath("x")).absolutePath();
        int ok = 0, fail = 0;
        first.saveData(folder + "/Save.one.sqlite", [&] { ++ok; }, [&](const QString &) { ++fail; });
        // Until the writer has its temporary file.
        Clock::instance().advanceUntil(
            [&] {
                for (const QString &n : filesIn(folder)) {
                    if (QelSQLite2Save::isTemporaryName(n))
                        return true;
                }
                return ok + fail > 0;
            },
            600000, 2);
        QCOMPARE(ok + fail, 0);
        QStringList temps;
        for (const QString &n : filesIn(folder)) {
            if (QelSQLite2Save::isTemporaryName(n))
                temps.append(n);
        }
        QCOMPARE(temps.size(), 1);
        QVERIFY(StoryInfo(rel).isLoaded); // a game starts meanwhile
        QVERIFY(QFileInfo::exists(folder + "/" + temps.first()));
        // Another save into the folder; the first one, running on beside it, could not put
        // its file in place had its temporary file been taken away.
        QVERIFY(save(second, folder + "/Save.two.sqlite"));
        Clock::instance().advanceUntil([&] { return ok + fail > 0; }, 600000, 10);
        QCOMPARE(ok, 1);
        QCOMPARE(fail, 0);
        QCOMPARE(filesIn(folder), QStringList({"Save.one.sqlite", "Save.two.sqlite"}));
        QCOMPARE(StoryInfo(folder + "/Save.one.sqlite").getAllArmy().size(), 3003);
    }

    // Two different copies of one scenario: the installed one wins over the application's;
    // without it the application's loads.
    void lookupOrderWithTwoCopies()
    {
        TestEnvironment env;
        const QString rel = StoryFixture::install(env);
        const QString appDir = env.root() + "/app";
        AppPaths::setAppDir(appDir);
        QList<StoryFixture::Table> other = StoryFixture::storyTables();
        StoryFixture::find(other, "config").rows[0][1] = "应用副本";
        StoryFixture::find(other, "city").rows.removeLast();
        QVERIFY(StoryFixture::writeDatabase(appDir + "/asset/" + rel, other));

        StoryInfo installed(rel);
        QVERIFY(installed.isLoaded);
        QCOMPARE(installed.nStoryFile, QDir::cleanPath(StoryFixture::installedPath(env, rel)));
        QCOMPARE(installed.nStoryName, QString("测试剧本"));
        QCOMPARE(installed.getAllCity().size(), 6);

        QVERIFY(QFile::remove(StoryFixture::installedPath(env, rel)));
        StoryInfo application(rel);
        QVERIFY(application.isLoaded);
        QCOMPARE(application.nStoryFile, QDir::cleanPath(appDir + "/asset/" + rel));
        QCOMPARE(application.nStoryName, QString("应用副本"));
        QCOMPARE(application.getAllCity().size(), 5);
        AppPaths::setAppDir(TestEnvironment::appDir());
    }
};

QTEST_GUILESS_MAIN(tst_StoryFiles)
#include "tst_StoryFiles.moc"
