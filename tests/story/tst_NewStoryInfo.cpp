// The scenario list: where it is read from, the order of its rows, and what it gives when it
// is missing or names paths outside the asset folders.
#include "AppPaths.h"
#include "GlobalConstant.h"
#include "NewStoryInfo.h"
#include "QelSQLite.h"
#include "StoryFixture.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QtTest>

namespace {
StoryFixture::Table listTable(const QList<QVariantList> &rows)
{
    return {QStringLiteral("game_story"), {"ID", "BackgroundPath", "DatabasePath", "Name"}, rows, {}};
}

QStringList column(const QList<RowRecordPtr> &rows, const QString &key)
{
    QStringList out;
    for (const RowRecordPtr &r : rows)
        out.append(r->text(key));
    return out;
}
} // namespace

class tst_NewStoryInfo : public QObject
{
    Q_OBJECT

private slots:
    // The installed copy of the list is read before the application's; without it, the
    // application's copy is read.
    void installedCopyFirst()
    {
        TestEnvironment env;
        StoryFixture::prepare(env);
        const QString appDir = env.root() + "/app";
        AppPaths::setAppDir(appDir);
        QVERIFY(StoryFixture::writeDatabase(appDir + "/asset/game/story.sqlite",
                                            {listTable({{1, "images/story/a.png", "game/app1.sqlite", "应用"}})}));
        const QString installed = StoryFixture::installedPath(env, "game/story.sqlite");
        QVERIFY(StoryFixture::writeDatabase(installed, {listTable({{1, "images/story/b.png", "game/s1.sqlite", "一"},
                                                                   {2, "images/story/c.png", "game/s2.sqlite", "二"}})}));
        NewStoryInfo list;
        QCOMPARE(list.path(), QString("game/story.sqlite"));
        QCOMPARE(column(list.getStoryList(), "DatabasePath"), QStringList({"game/s1.sqlite", "game/s2.sqlite"}));
        // The list keeps no file open: the shared connection is untouched and the file can go.
        QVERIFY(!QelSQLite::isLocalSQLServerOpen());
        QVERIFY(QFile::remove(installed));
        QCOMPARE(column(list.getStoryList(), "DatabasePath"), QStringList({"game/app1.sqlite"}));
        AppPaths::setAppDir(TestEnvironment::appDir());
    }

    // The query orders by ID as the database compares it: IDs kept as texts come out 1, 10, 2.
    void orderOfTheQuery()
    {
        TestEnvironment env;
        StoryFixture::prepare(env);
        QVERIFY(StoryFixture::writeDatabase(StoryFixture::installedPath(env, "game/story.sqlite"),
                                            {listTable({{"2", "", "game/b.sqlite", ""},
                                                        {"10", "", "game/c.sqlite", ""},
                                                        {"1", "", "game/a.sqlite", ""}})}));
        QCOMPARE(column(NewStoryInfo().getStoryList(), "ID"), QStringList({"1", "10", "2"}));
        // Stored as numbers, they come out in numeric order.
        QVERIFY(StoryFixture::writeDatabase(StoryFixture::installedPath(env, "game/story.sqlite"),
                                            {listTable({{2, "", "game/b.sqlite", ""},
                                                        {10, "", "game/c.sqlite", ""},
                                                        {1, "", "game/a.sqlite", ""}})}));
        QCOMPARE(column(NewStoryInfo().getStoryList(), "ID"), QStringList({"1", "2", "10"}));
    }

    // A list that is missing, not a database or without its table gives no scenario and a log
    // line; a path that leaves the asset folders is blanked.
    void badLists_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("missing") << "missing";
        QTest::newRow("not a database") << "junk";
        QTest::newRow("no table") << "notable";
        QTest::newRow("given path escapes") << "escape";
    }

    void badLists()
    {
        QFETCH(QString, what);
        TestEnvironment env;
        StoryFixture::prepare(env);
        AppPaths::setAppDir(env.root() + "/app"); // no application copy to fall back on
        const QString file = StoryFixture::installedPath(env, "game/story.sqlite");
        QString path;
        if (what == "junk")
            TestEnvironment::writeFile(file, QByteArray(2048, 'x'));
        else if (what == "notable")
            QVERIFY(StoryFixture::writeDatabase(file, {{"other", {"a"}, {{1}}, {}}}));
        else if (what == "escape")
            path = "../../../etc/story.sqlite";
        QVERIFY(NewStoryInfo(path).getStoryList().isEmpty());
        QVERIFY(GlobalConstant::arrInformationWin.isEmpty());
        QVERIFY(!TestEnvironment::readFile(env.dataFolder() + "/logs/error.log").isEmpty());
        AppPaths::setAppDir(TestEnvironment::appDir());
    }

    void refusedPaths()
    {
        TestEnvironment env;
        StoryFixture::prepare(env);
        QVERIFY(StoryFixture::writeDatabase(StoryFixture::installedPath(env, "game/story.sqlite"),
                                            {listTable({{1, "/etc/passwd", "../../x.sqlite", "坏"},
                                                        {2, "images/story/ok.png", "game/ok.sqlite", "好"}})}));
        const QList<RowRecordPtr> rows = NewStoryInfo().getStoryList();
        QCOMPARE(column(rows, "BackgroundPath"), QStringList({"", "images/story/ok.png"}));
        QCOMPARE(column(rows, "DatabasePath"), QStringList({"", "game/ok.sqlite"}));
        QCOMPARE(column(rows, "Name"), QStringList({"坏", "好"}));
    }
};

QTEST_GUILESS_MAIN(tst_NewStoryInfo)
#include "tst_NewStoryInfo.moc"
