#include "QelSQLite.h"
#include "SqliteDatabase.h"
#include "StoryFixture.h"
#include "TestEnvironment.h"
#include "GlobalConstant.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class tst_SqliteDatabase : public QObject
{
    Q_OBJECT

    static bool runTool(const QString &tool, const QString &file, const QString &script)
    {
        QProcess p;
        // The script goes in through standard input. Closing the write channel gives the tool its
        // end of input; without it the shell would wait for more until the 30 second limit. The
        // exit code is read only once the process has finished.
        p.start(tool, {file});
        if (!p.waitForStarted())
            return false;
        p.write(script.toUtf8());
        p.closeWriteChannel();
        return p.waitForFinished(30000) && p.exitCode() == 0;
    }

private slots:
    void boundValuesRoundTrip()
    {
        TestEnvironment env;
        const QString path = env.dataRoot() + "/a.sqlite";
        SqliteDatabase db;
        QVERIFY(db.open(path, QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create));
        QVERIFY(db.exec("CREATE TABLE t (a, b, c, d, e)"));
        // Quotes, a semicolon, a comment mark and non-ASCII text: pasted into the SQL this would
        // end the literal early, while as a bound value it must come back unchanged.
        const QString tricky = "it's \"quoted\" 中文 ; DROP TABLE t; --";
        // 5000000000 is above 2^32, so a cut to 32 bits would show, and 1.25 is exact in binary,
        // so it can be compared directly. The blob starts with a zero byte and needs its explicit
        // length of 2, or it would be built empty.
        QVERIFY(db.exec("INSERT INTO t VALUES (?, ?, ?, ?, ?)",
                        {tricky, qlonglong(5000000000LL), 1.25, QVariant(), QByteArray("\x00\x01", 2)}));
        // Here the map key has no colon, although the placeholder is :x. This second row makes the
        // count below 2, while the filter on the tricky text still finds one.
        QVERIFY(db.exec("INSERT INTO t (a) VALUES (:x)", QVariantMap{{"x", "{\"k\":\"v'\"}"}}));
        bool ok = false;
        const SqliteResult r = db.query("SELECT * FROM t WHERE a = ?", {tricky}, &ok);
        QVERIFY(ok);
        QCOMPARE(r.columns, QStringList({"a", "b", "c", "d", "e"}));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.value(0, "a").toString(), tricky);
        QCOMPARE(r.value(0, "b").toLongLong(), 5000000000LL);
        QCOMPARE(r.value(0, "c").toDouble(), 1.25);
        // A NULL column comes back as an invalid QVariant.
        QVERIFY(!r.value(0, "d").isValid());
        QCOMPARE(r.value(0, "e").toByteArray(), QByteArray("\x00\x01", 2));
        QCOMPARE(db.query("SELECT count(*) FROM t").rows.at(0).at(0).toInt(), 2);
        QCOMPARE(db.tableNames(), QStringList({"t"}));
        QCOMPARE(db.columnNames("t"), QStringList({"a", "b", "c", "d", "e"}));

        // A failing statement reports, and the connection goes on.
        QVERIFY(!db.exec("INSERT INTO missing VALUES (1)"));
        QVERIFY(db.lastError().contains("missing"));
        // ok is still true from the earlier query, so the failing one has to set it to false
        // itself.
        db.query("SELECT * FROM missing", {}, &ok);
        QVERIFY(!ok);
        QVERIFY(db.exec("INSERT INTO t (a) VALUES (1)"));
    }

    void pragmasAndTransactions()
    {
        TestEnvironment env;
        SqliteDatabase db;
        QVERIFY(db.open(env.dataRoot() + "/p.sqlite", QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create));
        // Page size and auto-vacuum come before the first table, because SQLite fixes both once
        // the file has content.
        QVERIFY(db.setPageSize(1024));
        QVERIFY(db.setAutoVacuum(1));
        QVERIFY(db.setUserVersion(7));
        QVERIFY(db.exec("CREATE TABLE t (x)"));
        QCOMPARE(db.pageSize(), 1024);
        QCOMPARE(db.autoVacuum(), 1);
        QCOMPARE(db.userVersion(), 7);
        QVERIFY(db.beginTransaction());
        QVERIFY(db.inTransaction());
        QVERIFY(db.exec("INSERT INTO t VALUES (1)"));
        QVERIFY(db.rollback());
        QCOMPARE(db.query("SELECT count(*) FROM t").rows.at(0).at(0).toInt(), 0);

        // One prepared statement runs three times; it must be reset after each step before it can
        // be bound again. The sum is 0 + 1 + 2 = 3, and would be 4 if the rolled back row had
        // survived.
        SqliteStatement st = db.prepare("INSERT INTO t VALUES (:v)");
        QVERIFY(st.isValid());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(st.bind(":v", i));
            QCOMPARE(st.step(), SqliteStatement::Done);
            QVERIFY(st.reset());
        }
        QCOMPARE(db.query("SELECT sum(x) FROM t").rows.at(0).at(0).toInt(), 3);
    }

    void missingFileIsNotCreated()
    {
        TestEnvironment env;
        SqliteDatabase db;
        const QString path = env.dataRoot() + "/none.sqlite";
        // Without the Create flag, opening must fail and also leave no empty file behind.
        QVERIFY(!db.open(path));
        QVERIFY(!QFile::exists(path));
    }

    // Keyed and plain files through the reader's open: with the key, without it, and the
    // plain fallback when a key is given for a plain file.
    void keyedAndPlainFiles()
    {
        TestEnvironment env;
        StoryFixture::prepare(env);
        const QString key = "0123456789abcdef";
        const QString keyed = env.dataRoot() + "/keyed.sqlite";
        const QString plain = env.dataRoot() + "/plain.sqlite";
        QVERIFY(StoryFixture::writeDatabase(keyed, {{"t", {"a"}, {{"secret"}}, {}}}, key));
        QVERIFY(StoryFixture::writeDatabase(plain, {{"t", {"a"}, {{"open"}}, {}}}));
        // Shows that the key really took effect: were this file plain, the keyed open below would
        // still succeed through the plain fallback.
        QVERIFY(!TestEnvironment::readFile(keyed).startsWith("SQLite format 3"));
        QVERIFY(TestEnvironment::readFile(plain).startsWith("SQLite format 3"));

        SqliteDatabase db;
        QString error;
        QVERIFY(QelSQLite::openDatabase(db, keyed, key, &error));
        QCOMPARE(db.query("SELECT a FROM t").value(0, "a").toString(), QString("secret"));
        QVERIFY(!QelSQLite::openDatabase(db, keyed, QString(), &error));
        QVERIFY(!QelSQLite::openDatabase(db, keyed, "fedcba9876543210", &error));
        QVERIFY(error.contains("key"));
        // The message may speak of a key but must not repeat its value.
        QVERIFY(!error.contains("fedcba9876543210"));
        QVERIFY(QelSQLite::openDatabase(db, plain, key, &error));
        QCOMPARE(db.query("SELECT a FROM t").value(0, "a").toString(), QString("open"));

        // Not a database at all.
        const QString junk = TestEnvironment::writeFile(env.dataRoot() + "/junk.sqlite", QByteArray(4096, 'x'));
        QVERIFY(!QelSQLite::openDatabase(db, junk, QString(), &error));
        QVERIFY(!db.isOpen());
        // Neither the refused keys nor the junk file queued a window message, so the single entry
        // counted below comes from the missing file.
        QVERIFY(GlobalConstant::arrInformationWin.isEmpty());

        // A missing file shows the message.
        QVERIFY(!QelSQLite::openDatabase(db, env.dataRoot() + "/nothing.sqlite", key, &error));
        QCOMPARE(GlobalConstant::arrInformationWin.size(), 1);
        QCOMPARE(GlobalConstant::arrInformationWin.first().content, QString("数据库文件不存在。"));
    }

    void sharedConnection()
    {
        TestEnvironment env;
        StoryFixture::prepare(env);
        const QString a = env.dataRoot() + "/a.sqlite";
        QVERIFY(StoryFixture::writeDatabase(a, {{"t", {"a"}, {{1}}, {}}}));
        QVERIFY(QelSQLite::setLocalSQLServer(a, QString()));
        QVERIFY(QelSQLite::setLocalSQLServer(a, "0123456789abcdef")); // same path: no reopen
        QCOMPARE(QelSQLite::query("select * from t").size(), 1);
        QVERIFY(QelSQLite::query("select * from nope").isEmpty());
        const QByteArray log = TestEnvironment::readFile(env.dataFolder() + "/logs/error.log");
        QVERIFY(log.contains("nope"));
        // One line in the log: the failed query wrote it, and the successful calls wrote none.
        QCOMPARE(log.count('\n'), 1);
        QelSQLite::closeLocalSQLServer();
        QVERIFY(QelSQLite::localDataURL().isNull());
        QVERIFY(!QelSQLite::isLocalSQLServerOpen());
    }

    void filesOfTheCommandLineTools()
    {
        TestEnvironment env;
        StoryFixture::prepare(env);
        const QString sqlite3 = QStandardPaths::findExecutable("sqlite3");
        if (!sqlite3.isEmpty()) {
            const QString f = env.dataRoot() + "/cli.sqlite";
            QVERIFY(runTool(sqlite3, f, "CREATE TABLE t (a text, b integer); INSERT INTO t VALUES ('北''城', 7);\n"));
            SqliteDatabase db;
            QVERIFY(QelSQLite::openDatabase(db, f, "0123456789abcdef"));
            const SqliteResult r = db.query("SELECT * FROM t");
            QCOMPARE(r.value(0, "a").toString(), QString("北'城"));
            QCOMPARE(r.value(0, "b").toInt(), 7);
        }
        const QString sqlcipher = QStandardPaths::findExecutable("sqlcipher");
        // QSKIP leaves the function, so this part stands last; a missing sqlite3 only passes over
        // its own block.
        if (sqlcipher.isEmpty())
            QSKIP("sqlcipher command not installed");
        const QString f = env.dataRoot() + "/cipher.sqlite";
        QVERIFY(runTool(sqlcipher, f, "PRAGMA key = '0123456789abcdef'; CREATE TABLE t (a); INSERT INTO t VALUES ('k');\n"));
        SqliteDatabase db;
        QVERIFY(QelSQLite::openDatabase(db, f, "0123456789abcdef"));
        QCOMPARE(db.query("SELECT a FROM t").value(0, "a").toString(), QString("k"));
        QVERIFY(!QelSQLite::openDatabase(db, f, QString()));
    }
};

QTEST_GUILESS_MAIN(tst_SqliteDatabase)
#include "tst_SqliteDatabase.moc"
