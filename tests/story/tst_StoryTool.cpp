/*
 * Runs the story command-line tool as a separate process and judges it by its exit code and its
 * printed report. Tests build a story from the fixture, often with a deliberate fault, install it
 * and pass its path to the tool's check or resave command. Since the tool is another process, it
 * shares no memory with the test: data folder, configuration folder and account reach it through
 * arguments, environment and files, which must be complete before it starts. The plain fixture
 * does not pass the check, so tests that need a faultless file repair its broken JSON and resave
 * it first.
 */
#include "Member.h"
#include "SqliteDatabase.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

class tst_StoryTool : public QObject
{
    Q_OBJECT

    static int run(const TestEnvironment &env, const QStringList &args, QByteArray *output = nullptr)
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // The tool inherits the normal environment but reads its configuration from the test's own
        // folder; accountKeyedSave relies on this to hand over the account.
        e.insert("KELVANOR_CONFIG_ROOT", env.configRoot());
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(KL_STORYTOOL), QStringList{"--data", env.dataRoot()} + args);
        p.waitForFinished(60000);
        // Replaces the buffer's earlier content, so one buffer can serve several runs. Just
        // standard output is captured.
        if (output)
            *output = p.readAllStandardOutput();
        // A crash becomes -1 and cannot be taken for the 1 with which the tool reports faults.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

private slots:
    void checkAndResave()
    {
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::Table &army = StoryFixture::find(story, "army");
        army.rows[2][11] = "{}"; // the fixture's broken JSON, repaired
        const QString file = StoryFixture::installedPath(env, StoryFixture::install(env, "clean.sqlite", story));
        QByteArray text;
        // The fixture declares only some columns: the check names the missing ones.
        QCOMPARE(run(env, {"check", file}, &text), 1);
        QVERIFY(text.contains("missing column"));

        // A resave writes every declared column; the result is clean.
        const QString out = env.dataRoot() + "/resaved.sqlite";
        QCOMPARE(run(env, {"resave", file, out}), 0);
        const int rc = run(env, {"check", out}, &text);
        // The tool's report serves as the failure message, so a failing test names the faults that
        // were found.
        QVERIFY2(rc == 0, text.constData());
        QVERIFY2(text.contains(": ok"), text.constData());
        StoryInfo back(out);
        QVERIFY(back.isLoaded);
        // A clean report alone could come from a file that lost rows; the fixture's six cities
        // must still be there.
        QCOMPARE(back.getAllCity().size(), 6);
    }

    // What the game would refuse to load or to save again is an error of the check, and the
    // check itself never fails on it.
    void reportsWhatTheGameRefuses_data()
    {
        // The first column selects the change made to the fixture, the second is text the report
        // has to contain.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("report");
        QTest::newRow("empty header table") << "noconfig" << "config: no row";
        QTest::newRow("two tiles with one number") << "duplicate" << "map: tile ID 1 is used more than once";
        QTest::newRow("tile number with a fraction") << "fraction" << "map: tile ID \"1.5\" is not a whole number";
        QTest::newRow("tile number that is a word") << "word" << "map: tile ID \"north\" is not a whole number";
        QTest::newRow("tile without number") << "null" << "map: tile ID NULL is not a whole number";
        QTest::newRow("file cut short") << "cut" << "damaged file";
    }

    void reportsWhatTheGameRefuses()
    {
        QFETCH(QString, fault);
        QFETCH(QString, report);
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::find(story, "army").rows[2][11] = "{}";
        // Refers into the story list, so the changes below reach the file that is installed
        // afterwards.
        StoryFixture::Table &map = StoryFixture::find(story, "map");
        if (fault == "noconfig")
            StoryFixture::find(story, "config").rows.clear();
        else if (fault == "duplicate")
            map.rows.append({1, "images/map/again.png"});
        else if (fault == "fraction")
            map.rows[0][0] = 1.5;
        else if (fault == "word")
            map.rows[0][0] = "north";
        else if (fault == "null")
            map.rows[0][0] = QVariant();
        const QString file = StoryFixture::installedPath(env, StoryFixture::install(env, "fault.sqlite", story));
        QString target = file;
        if (fault == "cut") {
            // A complete file, then cut inside its last page.
            target = env.dataRoot() + "/whole.sqlite";
            // Resaving adds the missing columns and yields a file that passes the check, so the
            // cut is the one fault left to report.
            QCOMPARE(run(env, {"resave", file, target}), 0);
            QFile f(target);
            // Ten bytes less than a whole number of pages: the header is intact, but the last page
            // is incomplete.
            QVERIFY(f.resize(f.size() - 10));
        }
        QByteArray text;
        // An installed fixture already gives 1 because of its missing columns, so except for the
        // cut file the code proves little; the text checked next identifies the fault.
        QCOMPARE(run(env, {"check", target}, &text), 1);
        QVERIFY2(text.contains(report.toUtf8()), text.constData());
        QVERIFY(!text.contains(": ok"));
    }

    // A save encrypted with the account's key is checked the way the game opens it.
    void accountKeyedSave()
    {
        // The account is written first, then a plain save is made and copied into an encrypted
        // file with that account's key. The tool gets no key as an argument and has to derive it
        // from the stored account.
        TestEnvironment env;
        StoryFixture::prepare(env);
        QString key;
        {
            // Lives in its own block, so the object is gone before the tool starts and just the
            // stored account remains.
            Member member;
            member.MemberSn = "guid-7";
            member.MemberID = "player";
            member.checkNormal();
            member.saveShareObject();
            key = member.getMemberSecretCode();
        }
        QCOMPARE(key.size(), 16);
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::find(story, "army").rows[2][11] = "{}";
        const QString file = StoryFixture::installedPath(env, StoryFixture::install(env, "plain.sqlite", story));
        const QString plain = env.dataRoot() + "/plain-save.sqlite";
        QCOMPARE(run(env, {"resave", file, plain}), 0);
        const QString keyed = env.dataRoot() + "/keyed-save.sqlite";
        {
            // The block closes the database before the tool opens the copy.
            SqliteDatabase db;
            QVERIFY(db.open(plain, QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create));
            // sqlcipher_export copies the schema and rows of the open database into the attached
            // one, which is encrypted under the key given to ATTACH. DETACH then closes the new
            // file.
            const bool exported = db.execScript("ATTACH DATABASE '" + keyed + "' AS keyed KEY '" + key
                                                + "'; SELECT sqlcipher_export('keyed'); DETACH DATABASE keyed;");
            QVERIFY2(exported, qPrintable(db.lastError()));
        }
        // Confirms that the copy really is encrypted; with a readable header the check below would
        // pass without any key.
        QVERIFY(!TestEnvironment::readFile(keyed).startsWith("SQLite format 3"));
        QByteArray text;
        const int rc = run(env, {"check", keyed}, &text);
        QVERIFY2(rc == 0, text.constData());
        QVERIFY(text.contains(": ok"));
        // Without the account the same file is no database.
        QFile::remove(env.configRoot() + "/Kelvanor2.json");
        QDir(env.configRoot()).removeRecursively();
        QCOMPARE(run(env, {"check", keyed}, &text), 1);
    }

    // The first file carries three faults at once, including the fixture's broken JSON, which is
    // left unrepaired here. All three must be reported, so the check may not stop at the first.
    void findsFaults()
    {
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::find(story, "army").rows[1][9] = "AG404";            // missing group
        StoryFixture::find(story, "map").rows[0][1] = "../../etc/passwd"; // bad path
        const QString file = StoryFixture::installedPath(env, StoryFixture::install(env, "bad.sqlite", story));
        QByteArray text;
        QCOMPARE(run(env, {"check", file}, &text), 1);
        QVERIFY(text.contains("AG404"));
        QVERIFY(text.contains("not valid JSON"));
        QVERIFY(text.contains("MapPath"));

        // Taken afresh from the fixture, so the faults planted above do not carry over.
        story = StoryFixture::storyTables();
        story.removeIf([](const StoryFixture::Table &t) { return t.name == "hero"; });
        const QString noHero = StoryFixture::installedPath(env, StoryFixture::install(env, "nohero.sqlite", story));
        QCOMPARE(run(env, {"check", noHero}, &text), 1);
        QVERIFY(text.contains("missing table hero"));
        // A path without a file gives the ordinary fault code as well, not a crash.
        QCOMPARE(run(env, {"check", env.dataRoot() + "/none.sqlite"}), 1);
    }
};

QTEST_GUILESS_MAIN(tst_StoryTool)
#include "tst_StoryTool.moc"
