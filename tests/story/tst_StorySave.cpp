/*
 * Saves a fixture story through StoryInfo::saveData, then checks the resulting file and the
 * callbacks that arrived. Saves run on the manual clock, so a test has to advance it before the
 * outcome can be judged; runSave does that for most tests and returns the callbacks and progress
 * texts it saw. The files are then examined as raw bytes, through SqliteDatabase, or by loading
 * them into a second StoryInfo. GlobalConstant::InfluenceID is shared by the whole process and
 * ends up in the saved config row, so it has to be set before the save starts.
 */
#include "Clock.h"
#include "GlobalConstant.h"
#include "QelSQLite2Save.h"
#include "SqliteDatabase.h"
#include "StoryFixture.h"
#include "StoryFormat.h"
#include "StoryInfo.h"
#include "StorySchema.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Counts instead of flags: a callback that comes twice, or a success followed by a failure, shows
// up as a sum other than one.
struct SaveOutcome
{
    int ok = 0;
    int fail = 0;
    QStringList failTexts;
    // Progress texts in the order the story emitted them; progressAndBatches depends on that
    // order.
    QStringList texts;
};

// Runs a save on manual time until it called back (or 10 minutes of game time passed).
SaveOutcome runSave(StoryInfo &s, const QString &path)
{
    SaveOutcome out;
    QObject::connect(&s, &StoryInfo::loadingText, &s, [&out](const QString &t) { out.texts.append(t); });
    s.saveData(path, [&out] { ++out.ok; }, [&out](const QString &t) {
        ++out.fail;
        out.failTexts.append(t);
    });
    Clock::instance().advanceUntil([&] { return out.ok + out.fail > 0; }, 600000, 10);
    Clock::instance().advance(1000); // a second callback would come now
    // The connected lambda writes into this call's local result, but the story lives on. If the
    // connection stayed, the next save of the same story would still call it with a dangling
    // reference.
    QObject::disconnect(&s, &StoryInfo::loadingText, &s, nullptr);
    return out;
}

// Every table's rows as sorted texts, JSON objects compared by their content.
QStringList dump(const QString &path, const QString &table)
{
    // Opened read-only so that comparing two saves cannot alter either of them.
    SqliteDatabase db;
    if (!db.open(path, QString(), SqliteDatabase::ReadOnly))
        return {"cannot open"};
    const SqliteResult r = db.query("select * from " + table);
    QStringList rows;
    for (const QVariantList &row : r.rows) {
        QStringList cells;
        for (int c = 0; c < r.columns.size(); ++c) {
            // Two saves of one story may carry different times without differing in content.
            if (r.columns.at(c) == "SaveTime")
                continue;
            QVariant v = row.at(c);
            // Parsing and writing again removes differences in spacing and key order, since
            // QJsonObject keeps its keys sorted: {"b":1, "a":2} and {"a":2,"b":1} both become
            // {"a":2,"b":1}. Text that starts with a brace but does not parse keeps its raw form
            // and is compared literally.
            if (v.typeId() == QMetaType::QString && v.toString().startsWith('{')) {
                const QJsonDocument d = QJsonDocument::fromJson(v.toString().toUtf8());
                if (d.isObject())
                    v = QString::fromUtf8(QJsonDocument(d.object()).toJson(QJsonDocument::Compact));
            }
            // The type name is part of the cell, so a number 1 and a text "1" differ, and so do
            // NULL and an empty text.
            cells.append(r.columns.at(c) + "=" + (v.isValid() ? v.typeName() + QString(":") + v.toString() : "NULL"));
        }
        rows.append(cells.join('|'));
    }
    // Sorting makes the comparison independent of row order, while repeated rows still count.
    rows.sort();
    return rows;
}
} // namespace

class tst_StorySave : public QObject
{
    Q_OBJECT

private slots:
    // Works from the outside in: header bytes, stored declarations, the engine's own reading of
    // them, and last the values. The first check that fails thus shows which layer changed.
    void formatOfTheFile()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        QVERIFY(s.isLoaded);
        // Set before the save because the value is taken from this global; the config row is
        // checked for it below.
        GlobalConstant::InfluenceID = "C2";
        s.nMapX = 321;
        // Both kinds of quote and non-ASCII characters have to come back unchanged, which fails if
        // the name is pasted into a statement unescaped or stored in another encoding than UTF-8.
        s.nStoryName = "玩家's \"存档\"";
        const QString path = GlobalConstant::getSavePath("Save.a.sqlite");
        const SaveOutcome o = runSave(s, path);
        QCOMPARE(o.ok, 1);
        QCOMPARE(o.fail, 0);

        // The file's header bytes: no key (the plain magic), pages of 1024 bytes, automatic
        // compaction on (a root page of the pointer map) and not incremental.
        const QByteArray bytes = TestEnvironment::readFile(path);
        QVERIFY(bytes.startsWith(QByteArray("SQLite format 3\0", 16)));
        // The page size is a big-endian number of two bytes at offset 16: 0x0400 is 1024.
        QCOMPARE(bytes.mid(16, 2), QByteArray::fromHex("0400"));
        QVERIFY(bytes.mid(52, 4) != QByteArray(4, '\0'));
        QCOMPARE(bytes.mid(64, 4), QByteArray(4, '\0'));
        SqliteDatabase db;
        QVERIFY(db.open(path, QString(), SqliteDatabase::ReadOnly));
        // Indexes that SQLite makes by itself for a primary key have no SQL text, so the condition
        // leaves them out and finds just those created by a statement.
        QVERIFY(db.query("select * from sqlite_master where type = 'index' and sql is not null").isEmpty());
        // Every declaration, in order, exactly as the fixed schema of a save reads (written
        // down once, not made by the writer).
        QFile fixed(QStringLiteral(KL_STORY_DATA_DIR "/save_schema.sql"));
        QVERIFY(fixed.open(QIODevice::ReadOnly));
        // The schema file holds one declaration per line; empty parts are skipped so that a final
        // line break does not count as a twelfth.
        const QStringList expected = QString::fromUtf8(fixed.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(expected.size(), 11);
        QStringList stored;
        // Rows of sqlite_master follow the order of creation here, so the comparison also pins the
        // order in which the tables are made.
        for (const QVariantList &row : db.query("select sql from sqlite_master where type = 'table' order by rowid").rows)
            stored << row.value(0).toString();
        QCOMPARE(stored, expected);
        // The same against the format written down by hand: names, order, declared types,
        // NOT NULL, default tokens and the primary key, as the engine reads them back.
        QStringList written;
        for (const StoryFormat::Table &t : StoryFormat::tables())
            written.append(t.name);
        QCOMPARE(db.tableNames(), written);
        for (const StoryFormat::Table &t : StoryFormat::tables()) {
            const SqliteResult info = db.query("PRAGMA table_info(" + SqliteDatabase::quoteIdentifier(t.name) + ")");
            QCOMPARE(info.size(), int(t.columns.size()));
            const QString sql = db.query("select sql from sqlite_master where name = ?", {t.name}).value(0, "sql").toString();
            QVERIFY2(sql.startsWith("CREATE TABLE \"" + t.name + "\""), qPrintable(sql));
            for (int i = 0; i < t.columns.size(); ++i) {
                const StoryFormat::Column &c = t.columns.at(i);
                const QString where = t.name + "." + c.name;
                QCOMPARE(info.value(i, "name").toString(), c.name);
                QVERIFY2(sql.contains("\"" + c.name + "\" " + c.type), qPrintable(where));
                QCOMPARE(info.value(i, "type").toString(), c.type);
                QCOMPARE(info.value(i, "notnull").toInt() == 1, c.notNull);
                // table_info returns the default as it is written in the declaration, quotes
                // included, and NULL where there is none. The missing default is turned into an
                // empty string to match an empty defaultToken.
                const QVariant dflt = info.value(i, "dflt_value");
                QCOMPARE(dflt.isValid() ? dflt.toString() : QString(), c.defaultToken);
                // The pk value is the column's position within the primary key, counted from 1,
                // and 0 for columns outside it. With a key of one column, 1 therefore means ID
                // itself.
                QCOMPARE(info.value(i, "pk").toInt() == 1, t.primaryKeyId && c.name == "ID");
            }
        }
        QVERIFY(stored.at(2).contains("\"HitRange\" String DEFAULT \"\""));
        QVERIFY(stored.at(1).contains("\"Sex\" TEXT NOT NULL DEFAULT \"男\""));

        const SqliteResult config = db.query("select * from config");
        QCOMPARE(config.size(), 1);
        QCOMPARE(config.value(0, "StoryOpenning").toString(), QString(""));
        QCOMPARE(config.value(0, "InfluenceID").toString(), QString("C2"));
        QCOMPARE(config.value(0, "StoryName").toString(), QString("玩家's \"存档\""));
        QCOMPARE(config.value(0, "MapX").toInt(), 321);
        QCOMPARE(config.value(0, "Version").toString(), GlobalConstant::getGameVersion());
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                    .match(config.value(0, "SaveTime").toString()).hasMatch());
        QCOMPARE(config.value(0, "Year").toInt(), 24);
        QCOMPARE(QJsonDocument::fromJson(config.value(0, "Content").toString().toUtf8()).object().value("month").toInt(), 3);
        // NULL text columns become empty texts; extra columns are dropped.
        const SqliteResult cn2 = db.query("select * from city where ID = 'CN2'");
        // The type is checked first because a NULL would also turn into an empty string through
        // toString and pass the next line.
        QCOMPARE(cn2.value(0, "Introduction").typeId(), int(QMetaType::QString));
        QCOMPARE(cn2.value(0, "Introduction").toString(), QString(""));
        QVERIFY(!db.columnNames("city").contains("Extra1"));
        // An absent number column is NULL, an absent NOT NULL one gets its default.
        const SqliteResult a1 = db.query("select MaxAttackRange, Stratagem from army where ID = 'A1'");
        // NULL arrives as an invalid QVariant, so validity tells it apart from a stored 0.
        QVERIFY(!a1.value(0, "MaxAttackRange").isValid());
        QCOMPARE(db.query("select AttackRange from city where ID = 'CN1'").value(0, "AttackRange").toInt(), 0);
        // Too large for 32 bits and with a fraction, so a detour through int would show. A double
        // holds this value exactly, which makes the plain comparison sound.
        QCOMPARE(db.query("select Money from influence where ID = 'C1'").value(0, "Money").toDouble(), 5000000000.5);

        // The command-line sqlite3 reads the file too.
        const QString cli = QStandardPaths::findExecutable("sqlite3");
        // The check depends on a program that may not be installed; without it the test ends here
        // and still passes.
        if (!cli.isEmpty()) {
            QProcess p;
            p.start(cli, {path, "select count(*) from city;"});
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("6"));
        }
    }

    // The first file comes from the fixture story, the second from a story loaded out of the
    // first. Equal dumps mean that loading and saving neither loses nor converts anything in the
    // tables listed by StorySchema.
    void loadSaveLoad()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        GlobalConstant::InfluenceID = "C1";
        const QString first = GlobalConstant::getSavePath("first.sqlite");
        QCOMPARE(runSave(s, first).ok, 1);
        StoryInfo again(first);
        QVERIFY(again.isLoaded);
        QCOMPARE(again.nStoryName, s.nStoryName);
        QCOMPARE(again.objExtraContent, s.objExtraContent);
        QCOMPARE(again.GameTime(), s.GameTime());
        // Loading must not mark a record as changed, or the next save would encode its JSON anew
        // without need.
        for (const RowRecordPtr &r : again.getAllArmy())
            QCOMPARE(r->value("isExtraChanged").toInt(), 0);
        const QString second = GlobalConstant::getSavePath("second.sqlite");
        QCOMPARE(runSave(again, second).ok, 1);
        for (const StorySchema::Table &t : StorySchema::storyTables())
            QCOMPARE(dump(second, t.name), dump(first, t.name));
    }

    // Decoded objects such as ExtraContent are turned back into their text column just for marked
    // records. Whoever edits such an object has to mark the record, otherwise the save keeps the
    // old text.
    void changeMark()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        // Marked: encoded again. Unmarked change inside the object: not written.
        const RowRecordPtr n1 = s.getHero("N1");
        n1->insert("ExtraContent", QVariantMap{{"skill", QVariantList{"K2"}}});
        // The mark is what makes the save replace N1's Content; the two edits below go without it.
        n1->setMarked(true);
        s.getHero("N2")->ref("ExtraContent") = QVariantMap{{"lost", 1}};
        s.getInfluence("C2")->ref("ExtraManagement") = QVariantMap{{"tech_lv", 5}};
        const QString path = GlobalConstant::getSavePath("mark.sqlite");
        QCOMPARE(runSave(s, path).ok, 1);
        // A finished save clears the mark and also updates the text in memory, so the record
        // agrees with the file without being loaded again.
        QCOMPARE(n1->value("isExtraChanged").toInt(), 0);
        QCOMPARE(n1->text("Content"), QString("{\"skill\":[\"K2\"]}"));
        StoryInfo back(path);
        QCOMPARE(back.getHero("N1")->value("ExtraContent").toMap().value("skill").toList().first().toString(), QString("K2"));
        QCOMPARE(back.getHero("N2")->text("Content"), QString(""));
        // The value 5 set in memory is absent; the text the story was loaded with, holding 1, was
        // written again.
        QCOMPARE(back.getInfluence("C2")->text("Management"), QString("{\"tech_lv\":1}"));
    }

    void progressAndBatches()
    {
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        // A reference into the list, so the rows added through it are part of the story installed
        // below.
        StoryFixture::Table &army = StoryFixture::find(story, "army");
        // With the fixture's own 3 armies this makes 250 rows, enough to spread the writing over
        // several batches.
        for (int i = 0; i < 247; ++i)
            army.rows.append({QString("X%1").arg(i), "师", "AS1", "T3", 1, "CN1", 0, 0, 0, "AG1", "R1", ""});
        StoryInfo s(StoryFixture::install(env, "story_test.sqlite", story));
        QCOMPARE(s.getAllArmy().size(), 250);
        const SaveOutcome o = runSave(s, GlobalConstant::getSavePath("p.sqlite"));
        QCOMPARE(o.ok, 1);
        QStringList building;
        QStringList writing;
        for (const QString &t : o.texts)
            (t.startsWith("正在保存") ? building : writing).append(t);
        // The whole sequence is compared, so a step that is left out, repeated or moved fails the
        // test.
        QCOMPARE(building, QStringList({"正在保存...", "正在保存...0%", "正在保存...5%", "正在保存...15%",
                                        "正在保存...30%", "正在保存...40%", "正在保存...50%", "正在保存...60%",
                                        "正在保存...75%", "正在保存...80%", "正在保存...90%", "正在保存...95%",
                                        "正在保存...100%"}));
        // How many writing texts appear is left open; fixed are their prefix and that the last one
        // reports 100%.
        QVERIFY(!writing.isEmpty());
        QCOMPARE(writing.last(), QString("保存中...100%"));
        for (const QString &t : writing)
            QVERIFY(t.startsWith("保存中..."));
    }

    void replacesOldFile()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        const QString path = GlobalConstant::getSavePath("over.sqlite");
        // A valid database with a foreign table stands at the target. If the save wrote into it
        // instead of replacing it, the table would survive.
        QVERIFY(StoryFixture::writeDatabase(path, {{"junk", {"a"}, {{1}}, {}}}));
        QCOMPARE(runSave(s, path).ok, 1);
        SqliteDatabase db;
        QVERIFY(db.open(path, QString(), SqliteDatabase::ReadOnly));
        QVERIFY(!db.hasTable("junk"));
        QVERIFY(db.hasTable("city"));
        // Hidden files are listed too, so a journal or temporary file left beside the save would
        // be noticed.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"over.sqlite"}));
    }

    // Every failure leaves the previous file as it was and calls exactly one callback.
    void failures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("read-only folder") << "readonly";
        QTest::newRow("failing statement") << "statement";
        QTest::newRow("disk full") << "full";
        QTest::newRow("path is a folder") << "folder";
        QTest::newRow("folder cannot be made") << "blocked";
    }

    void failures()
    {
        QFETCH(QString, what);
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        QVERIFY(s.isLoaded);
        if (what == "statement") // two tiles with one number: the second row is refused
            s.table("map")->add(RowRecord::create({"ID", "MapPath"}, {1, "images/map/dup.png"}));
        const QString folder = env.dataRoot() + "/slots";
        QDir().mkpath(folder);
        const QString oldPath = folder + "/old.sqlite";
        QString path = oldPath;
        QVERIFY(StoryFixture::writeDatabase(path, {{"old", {"a"}, {{"keep"}}, {}}}));
        // Kept as bytes, because even a rewrite with equal content could change the file.
        const QByteArray before = TestEnvironment::readFile(path);
        // Permissions do not bind the super-user: run as root, the save itself runs under an
        // unprivileged user id (the folders on the way made passable for it).
        bool unprivileged = false;
        if (what == "readonly") {
            ::chmod(QFile::encodeName(folder).constData(), 0555);
            if (::geteuid() == 0) {
                for (const QString &f : {env.root(), env.dataRoot(), env.dataFolder()})
                    ::chmod(QFile::encodeName(f).constData(), 0755);
                unprivileged = true;
            }
        } else if (what == "full") {
            // Every one of the 11 tables needs at least a root page of its own, so 8 pages cannot
            // hold a save and the write has to fail partway.
            QelSQLite2Save::setPageLimitForTesting(8);
        } else if (what == "folder") {
            // The target is an existing folder, which no file can replace.
            path = folder;
        } else if (what == "blocked") {
            TestEnvironment::writeFile(folder + "/blocked", "a file where a folder should be");
            // A plain file stands where a parent folder is needed, so the missing folders below it
            // cannot be created.
            path = folder + "/blocked/sub/new.sqlite";
        }
        if (unprivileged && ::seteuid(65534) != 0)
            QSKIP("no unprivileged user id to run the save under");
        const SaveOutcome o = runSave(s, path);
        // Possible because seteuid changes the effective id alone and the real one is still root.
        // Root is needed again for the clean-up and the checks.
        if (unprivileged)
            QCOMPARE(::seteuid(0), 0);
        // The limit belongs to the process, so it is lifted before the checks: a failing QCOMPARE
        // returns at once and would leave it to later tests.
        QelSQLite2Save::setPageLimitForTesting(0);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(o.ok, 0);
        QCOMPARE(o.fail, 1);
        if (what == "statement")
            QCOMPARE(o.failTexts.first(), QString("地图信息异常"));
        // Compared at oldPath, not path, since two of the cases save elsewhere and must not touch
        // the neighbouring file either.
        QCOMPARE(TestEnvironment::readFile(oldPath), before);
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // This file was put there by the test itself and is no remainder of the save.
        left.removeAll("blocked");
        QCOMPARE(left, QStringList({"old.sqlite"}));
        // A failure has to end the saving state as well, or the story would refuse further saves.
        QVERIFY(!s.isSaving());
    }

    void oneSaveAtATime()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        int ok = 0, fail = 0;
        s.saveData(GlobalConstant::getSavePath("x.sqlite"), [&] { ++ok; }, [&](const QString &) { ++fail; });
        s.saveData(GlobalConstant::getSavePath("y.sqlite"), [&] { ++ok; }, [&](const QString &) { ++fail; });
        // Checked before the clock moves: the second request is refused during the call itself,
        // not queued.
        QCOMPARE(fail, 1);
        Clock::instance().advanceUntil([&] { return ok > 0; }, 600000);
        Clock::instance().advance(1000);
        // The first save still completes, once, and the refusal brings no later callback.
        QCOMPARE(ok, 1);
        QCOMPARE(fail, 1);
    }

    void writerOwnsItsWrite()
    {
        // The story object may go away once the list is handed over: the write still ends.
        TestEnvironment env;
        auto *s = new StoryInfo(StoryFixture::install(env));
        int ok = 0;
        s->saveData(GlobalConstant::getSavePath("z.sqlite"), [&] { ++ok; });
        Clock::instance().advanceUntil([&] { return !s->isSaving() || ok; }, 100000);
        Clock::instance().advanceUntil([&] { return ok > 0; }, 100000);
        QCOMPARE(ok, 1);
        delete s;
    }
};

QTEST_GUILESS_MAIN(tst_StorySave)
#include "tst_StorySave.moc"
