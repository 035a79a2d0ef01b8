// The corpus of hostile stories (corpus/hostile_stories.tsv): each one a clean save changed
// in one place. The load and the story tool's check say the same thing about it: a story
// that would lose a row or that the map or the calendar cannot take is refused, a value out
// of its range is brought into range, and a save after that load holds the mended value.
#include "Clock.h"
#include "GlobalConstant.h"
#include "SqliteDatabase.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {
struct Case
{
    QString outcome, name, change, reason;
};

QList<Case> corpus()
{
    QList<Case> out;
    QFile f(QStringLiteral(KL_CORPUS_DIR "/hostile_stories.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> cells = line.split('\t');
        if (cells.size() == 4)
            out.append({QString::fromUtf8(cells[0]), QString::fromUtf8(cells[1]), QString::fromUtf8(cells[2]),
                        QString::fromUtf8(cells[3])});
    }
    return out;
}

bool save(StoryInfo &s, const QString &path)
{
    int ok = 0, fail = 0;
    s.saveData(path, [&] { ++ok; }, [&](const QString &) { ++fail; });
    Clock::instance().advanceUntil([&] { return ok + fail > 0; }, 600000, 10);
    return ok == 1 && fail == 0;
}

// The story tool's check of the file: its exit code and what it printed.
int check(const TestEnvironment &env, const QString &file, QByteArray *text)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("KELVANOR_CONFIG_ROOT", env.configRoot());
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(KL_STORYTOOL), {"--app", TestEnvironment::appDir(), "--data", env.dataRoot(), "check", file});
    p.waitForFinished(60000);
    *text = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Applies the change to the file; false when it cannot be made.
bool applyChange(const QString &path, const QString &change)
{
    if (change.startsWith('@')) {
        QFile f(path);
        if (!f.resize((f.size() / 1024 / 2) * 1024))
            return false;
        const QString suffix = change == "@cut-beside-empty-journal" ? "-journal" : "-wal";
        TestEnvironment::writeFile(path + suffix, QByteArray());
        return change == "@cut-beside-empty-journal" || change == "@cut-beside-empty-wal";
    }
    SqliteDatabase db;
    return db.open(path, QString(), SqliteDatabase::ReadWrite) && db.execScript(change);
}
} // namespace

class tst_HostileStories : public QObject
{
    Q_OBJECT

private slots:
    void loadAndCheckAgree_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        const QList<Case> cases = corpus();
        QVERIFY2(cases.size() > 30, "the corpus was not read");
        for (const Case &c : cases)
            QTest::newRow(qPrintable(c.name)) << c.outcome << c.change << c.reason;
    }

    void loadAndCheckAgree()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, change);
        QFETCH(QString, reason);
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::find(story, "army").rows[2][11] = "{}"; // the fixture's broken JSON, repaired
        const QString scenario = StoryFixture::install(env, "story_test.sqlite", story);
        const QString path = GlobalConstant::getSavePath("Save.hostile.sqlite");
        {
            StoryInfo clean(scenario);
            GlobalConstant::InfluenceID = "C1";
            QVERIFY(save(clean, path));
        }
        QByteArray text;
        QCOMPARE(check(env, path, &text), 0); // the save as the game wrote it is clean
        QVERIFY(applyChange(path, change));

        StoryInfo s(path);
        QCOMPARE(check(env, path, &text), 1);
        QVERIFY2(text.contains((": " + reason + "\n").toUtf8()) || text.contains((": " + reason).toUtf8()),
                 text.constData());
        QVERIFY(!text.contains(": ok"));
        if (outcome == "refused") {
            QVERIFY(!s.isLoaded);
            QVERIFY2(s.loadError.contains(reason), qPrintable(s.loadError));
            QVERIFY(s.getAllCity().isEmpty());
            QVERIFY(TestEnvironment::readFile(env.dataFolder() + "/logs/error.log").contains(reason.toUtf8()));
            return;
        }
        QCOMPARE(outcome, QString("mended"));
        QVERIFY2(s.isLoaded, qPrintable(s.loadError));
        QVERIFY2(s.loadWarnings.contains(reason), qPrintable(s.loadWarnings.join('\n')));
        QVERIFY(TestEnvironment::readFile(env.dataFolder() + "/logs/error.log").contains(reason.toUtf8()));
        // What was brought into range is what the next save writes: the save is clean.
        const QString again = GlobalConstant::getSavePath("Save.mended.sqlite");
        QVERIFY(save(s, again));
        StoryInfo back(again);
        QVERIFY(back.isLoaded);
        QVERIFY2(back.loadWarnings.isEmpty(), qPrintable(back.loadWarnings.join('\n')));
        QCOMPARE(check(env, again, &text), 0);
    }

    // The day loop keeps counting past its last stage once the monthly refresh has finished: a
    // save taken after the refresh holds 6, and one loaded and saved again 7, 8, ... Such a save
    // loads unchanged and the check passes it; were the stage taken as 0, every load would run
    // the month's refresh again (its taxes, army pay and technology check a second time).
    void finishedDayStageLoadsUnchanged_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("refresh just finished") << 6;
        QTest::newRow("loaded and saved again") << 7;
        QTest::newRow("many loads later") << 99;
    }

    void finishedDayStageLoadsUnchanged()
    {
        QFETCH(int, step);
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::find(story, "army").rows[2][11] = "{}";
        const QString scenario = StoryFixture::install(env, "story_test.sqlite", story);
        const QString path = GlobalConstant::getSavePath("Save.month.sqlite");
        {
            StoryInfo s(scenario);
            GlobalConstant::InfluenceID = "C1";
            s.objExtraContent.insert("action_step", step);
            QVERIFY(save(s, path));
        }
        StoryInfo back(path);
        QVERIFY2(back.isLoaded, qPrintable(back.loadError));
        QVERIFY2(back.loadWarnings.isEmpty(), qPrintable(back.loadWarnings.join('\n')));
        QCOMPARE(back.objExtraContent.value("action_step").toInt(), step);
        QByteArray text;
        QCOMPARE(check(env, path, &text), 0);
        QVERIFY2(text.contains(": ok"), text.constData());
    }

    // A save whose army table holds one ID twice is refused whole: a load that went on
    // would save one army fewer.
    void noArmyIsLostToARepeatedID()
    {
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::Table &army = StoryFixture::find(story, "army");
        army.rows[2][11] = "{}";
        for (int i = 0; i < 27; ++i)
            army.rows.append({QString("X%1").arg(i), "师", "AS1", "T3", 100, "CN1", 0, 0, 0, "AG1", "R1", ""});
        army.rows.append({"X3", "重复的师", "AS1", "T3", 7, "CN2", 0, 0, 0, "AG1", "R1", ""});
        QCOMPARE(army.rows.size(), 31); // 30 IDs
        StoryInfo s(StoryFixture::install(env, "story_test.sqlite", story));
        QVERIFY(!s.isLoaded);
        QCOMPARE(s.loadError, QString("army: ID \"X3\" is held by 2 rows"));
        QByteArray text;
        QCOMPARE(check(env, StoryFixture::installedPath(env, "game/story_test.sqlite"), &text), 1);
        QVERIFY2(text.contains("army: ID \"X3\" is held by 2 rows"), text.constData());
    }
};

QTEST_GUILESS_MAIN(tst_HostileStories)
#include "tst_HostileStories.moc"
