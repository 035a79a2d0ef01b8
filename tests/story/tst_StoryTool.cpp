#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

class tst_StoryTool : public QObject
{
    Q_OBJECT

    static int run(const TestEnvironment &env, const QStringList &args, QByteArray *output = nullptr)
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KELVANOR_CONFIG_ROOT", env.configRoot());
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(KL_STORYTOOL), QStringList{"--data", env.dataRoot()} + args);
        p.waitForFinished(60000);
        if (output)
            *output = p.readAllStandardOutput();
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
        QVERIFY2(rc == 0, text.constData());
        QVERIFY2(text.contains(": ok"), text.constData());
        StoryInfo back(out);
        QVERIFY(back.isLoaded);
        QCOMPARE(back.getAllCity().size(), 6);
    }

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

        story = StoryFixture::storyTables();
        story.removeIf([](const StoryFixture::Table &t) { return t.name == "hero"; });
        const QString noHero = StoryFixture::installedPath(env, StoryFixture::install(env, "nohero.sqlite", story));
        QCOMPARE(run(env, {"check", noHero}, &text), 1);
        QVERIFY(text.contains("missing table hero"));
        QCOMPARE(run(env, {"check", env.dataRoot() + "/none.sqlite"}), 1);
    }
};

QTEST_GUILESS_MAIN(tst_StoryTool)
#include "tst_StoryTool.moc"
