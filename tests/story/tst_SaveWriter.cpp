// The writer's rows entries (one INSERT for the rows of a table) against plain statements:
// the same batches, progress and failure reports, and the values as the records held them.
#include "Clock.h"
#include "GlobalConstant.h"
#include "QelSQLite2Save.h"
#include "SqliteDatabase.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {
const QString K_CREATE = QStringLiteral("CREATE TABLE t (a integer PRIMARY KEY, b text)");
const QString K_INSERT = QStringLiteral("INSERT INTO t (a, b) VALUES (:c0, :c1)");

SaveStatement plainInsert(int a)
{
    return {QStringLiteral("测试"), K_INSERT,
            SqlParameter({QStringLiteral(":c0"), QStringLiteral(":c1")}, {qlonglong(a), QStringLiteral("v%1").arg(a)}),
            nullptr};
}

// Rows first..last of t as one rows entry; every other row with its keys in another order.
SaveStatement rowsInsert(int first, int last)
{
    auto rows = std::make_shared<SaveRows>();
    rows->names = {QStringLiteral(":c0"), QStringLiteral(":c1")};
    rows->columns = {{true, QVariant()}, {false, QVariant(QString(""))}};
    rows->layouts = {{0, 1}, {1, 0}};
    rows->layoutKeys = {{"a", "b"}, {"b", "a"}};
    for (int a = first; a <= last; ++a) {
        if (a % 2)
            rows->rows.append({{qlonglong(a), QStringLiteral("v%1").arg(a)}, 0});
        else
            rows->rows.append({{QStringLiteral("v%1").arg(a), qlonglong(a)}, 1});
    }
    return {QStringLiteral("测试"), K_INSERT, SqlParameter(), rows};
}

struct WriteOutcome
{
    int ok = 0;
    int fail = 0;
    QStringList failTexts;
    QStringList texts;
    int ticksToCallback = 0;
};

WriteOutcome write(const SaveStatementList &list, const QString &path)
{
    WriteOutcome out;
    QelSQLite2Save *w = QelSQLite2Save::initSQLCommit(list, path, QString(), [&out] { ++out.ok; },
                                                      [&out](const QString &t) {
                                                          ++out.fail;
                                                          out.failTexts.append(t);
                                                      });
    QObject::connect(w, &QelSQLite2Save::loadingText, w, [&out](const QString &t) { out.texts.append(t); });
    const int interval = QelSQLite2Save::tickInterval();
    while (out.ok + out.fail == 0 && out.ticksToCallback < 100000) {
        Clock::instance().advance(interval);
        ++out.ticksToCallback;
    }
    Clock::instance().advance(1000); // a second callback would come now
    QCoreApplication::processEvents();
    return out;
}

QStringList rowsOf(const QString &path)
{
    SqliteDatabase db;
    if (!db.open(path, QString(), SqliteDatabase::ReadOnly))
        return {"cannot open"};
    QStringList out;
    for (const QVariantList &r : db.query("select a, typeof(a), b, typeof(b) from t order by a").rows)
        out.append(r.at(0).toString() + ":" + r.at(1).toString() + "=" + r.at(2).toString() + ":" + r.at(3).toString());
    return out;
}

QStringList expectedRows(int count)
{
    QStringList out;
    for (int a = 1; a <= count; ++a)
        out.append(QStringLiteral("%1:integer=v%1:text").arg(a));
    return out;
}
} // namespace

class tst_SaveWriter : public QObject
{
    Q_OBJECT

private slots:
    // 450 statements are three batches (200, 200, 50) and onOk on the fourth tick, whether
    // the rows come as plain statements, as rows entries, or mixed with an empty entry.
    void batchesCountRows_data()
    {
        QTest::addColumn<int>("shape");
        QTest::newRow("plain statements") << 0;
        QTest::newRow("one rows entry") << 1;
        QTest::newRow("mixed, with an empty rows entry") << 2;
    }

    void batchesCountRows()
    {
        QFETCH(int, shape);
        TestEnvironment env;
        StoryFixture::prepare(env);
        SaveStatementList list{{QStringLiteral("测试"), K_CREATE, SqlParameter(), nullptr}};
        if (shape == 0) {
            for (int a = 1; a <= 449; ++a)
                list.append(plainInsert(a));
        } else if (shape == 1) {
            list.append(rowsInsert(1, 449));
        } else {
            list.append(rowsInsert(1, 100));
            list.append(rowsInsert(1, 0)); // no rows: no statement
            for (int a = 101; a <= 349; ++a)
                list.append(plainInsert(a));
            list.append(rowsInsert(350, 449));
        }
        const QString path = env.dataRoot() + "/w.sqlite";
        const WriteOutcome o = write(list, path);
        QCOMPARE(o.ok, 1);
        QCOMPARE(o.fail, 0);
        QCOMPARE(o.texts, QStringList({"保存中...44%", "保存中...89%", "保存中...100%"}));
        QCOMPARE(o.ticksToCallback, 4);
        QCOMPARE(rowsOf(path), expectedRows(449));
    }

    // A row refused in the second batch: the one-by-one writer finds it, one onFail with the
    // label, no onOk, the old file untouched and no temporary file left.
    void failingRow_data()
    {
        QTest::addColumn<bool>("asRows");
        QTest::newRow("plain statements") << false;
        QTest::newRow("rows entry") << true;
    }

    void failingRow()
    {
        QFETCH(bool, asRows);
        TestEnvironment env;
        StoryFixture::prepare(env);
        SaveStatementList list{{QStringLiteral("测试"), K_CREATE, SqlParameter(), nullptr}};
        if (asRows) {
            list.append(rowsInsert(1, 299));
            list.append(rowsInsert(250, 250)); // the same key again
        } else {
            for (int a = 1; a <= 299; ++a)
                list.append(plainInsert(a));
            list.append(plainInsert(250));
        }
        const QString folder = env.dataRoot() + "/slots";
        QDir().mkpath(folder);
        const QString path = folder + "/old.sqlite";
        QVERIFY(StoryFixture::writeDatabase(path, {{"old", {"a"}, {{"keep"}}, {}}}));
        const QByteArray before = TestEnvironment::readFile(path);
        const WriteOutcome o = write(list, path);
        QCOMPARE(o.ok, 0);
        QCOMPARE(o.fail, 1);
        QCOMPARE(o.failTexts, QStringList({"测试异常"}));
        QCOMPARE(TestEnvironment::readFile(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"old.sqlite"}));
    }

    // Records the game made itself: keys in another order, columns missing, values of
    // other types. Each value is bound as a text or a number by the column, as a plain
    // statement would bind it.
    void valuesOfOddRecords()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        QVERIFY(s.isLoaded);
        StoryTable *army = s.table("army");
        QVERIFY(army);
        // Reversed keys, a number in a text column, a bool and a text in number columns,
        // a real, a NULL text, and missing columns (NOT NULL number, nullable number, text).
        army->put("X1", RowRecord::create({"Experience", "Intro", "Morale", "isOut", "Name", "ID"},
                                          {2.5, QVariant(), QString("85"), true, qlonglong(12), "X1"}));
        // The keys of a loaded row, in a list of its own.
        const RowRecordPtr a1 = s.getArmy("A1");
        QStringList ownKeys;
        for (const QString &k : a1->keys())
            ownKeys.append(QString(k.data(), k.size()));
        QVariantList values = a1->values();
        values[ownKeys.indexOf("ID")] = "X2";
        army->put("X2", RowRecord::create(ownKeys, values));

        const QString path = GlobalConstant::getSavePath("odd.sqlite");
        bool done = false;
        int ok = 0;
        s.saveData(path, [&] { ok = 1, done = true; }, [&](const QString &) { done = true; });
        Clock::instance().advanceUntil([&] { return done; }, 600000, 10);
        QCOMPARE(ok, 1);

        SqliteDatabase db;
        QVERIFY(db.open(path, QString(), SqliteDatabase::ReadOnly));
        const SqliteResult x1 = db.query(
            "select typeof(Name), Name, typeof(ArmyCount), ArmyCount, typeof(isOut), isOut, typeof(Morale), Morale,"
            " typeof(Experience), Experience, typeof(Intro), Intro, typeof(MaxAttackRange), typeof(Position), Position"
            " from army where ID = 'X1'");
        QCOMPARE(x1.size(), 1);
        const QVariantList r = x1.rows.first();
        QCOMPARE(r.at(0).toString(), QString("text"));
        QCOMPARE(r.at(1).toString(), QString("12"));
        QCOMPARE(r.at(2).toString(), QString("integer"));
        QCOMPARE(r.at(3).toInt(), 0);
        QCOMPARE(r.at(4).toString(), QString("integer"));
        QCOMPARE(r.at(5).toInt(), 1);
        QCOMPARE(r.at(6).toString(), QString("integer"));
        QCOMPARE(r.at(7).toInt(), 85);
        QCOMPARE(r.at(8).toString(), QString("real"));
        QCOMPARE(r.at(9).toDouble(), 2.5);
        QCOMPARE(r.at(10).toString(), QString("text"));
        QCOMPARE(r.at(11).toString(), QString(""));
        QCOMPARE(r.at(12).toString(), QString("null"));
        QCOMPARE(r.at(13).toString(), QString("text"));
        QCOMPARE(r.at(14).toString(), QString(""));
        // The copy with keys of its own is written like the row it was made from.
        const QString cols = "Name, ArmyStyle, ArmyType, ArmyCount, Position, isOut, Experience, Morale, GroupID,"
                             " HitRange, Content, MaxAttackRange";
        const SqliteResult same = db.query("select " + cols + " from army where ID in ('A1', 'X2') order by ID");
        QCOMPARE(same.size(), 2);
        QCOMPARE(same.rows.at(1), same.rows.at(0));
        QCOMPARE(db.query("select count(*) n from army").value(0, "n").toInt(), 5);
    }

    // The file holds the values the records had when their batch was taken: changes made
    // afterwards (while later tables are taken, or once the list is handed over) stay out.
    void valuesOfTheirTick()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        QVERIFY(s.isLoaded);
        const RowRecordPtr a1 = s.getArmy("A1");
        const RowRecordPtr map0 = s.table("map")->first();
        QVERIFY(map0);
        const QVariant mapId = map0->value("ID");
        const QString mapPath = map0->text("MapPath");
        QVERIFY(!mapPath.isEmpty());
        QObject::connect(&s, &StoryInfo::loadingText, &s, [&](const QString &t) {
            if (t == "正在保存...30%") // cities are next: the armies were taken
                a1->insert("Name", QString("改名"));
            if (t == "正在保存...100%") // handed over
                map0->insert("MapPath", QString("changed.png"));
        });
        const QString path = GlobalConstant::getSavePath("tick.sqlite");
        bool done = false;
        int ok = 0;
        s.saveData(path, [&] { ok = 1, done = true; }, [&](const QString &) { done = true; });
        Clock::instance().advanceUntil([&] { return done; }, 600000, 10);
        QCOMPARE(ok, 1);
        QCOMPARE(a1->text("Name"), QString("改名"));
        SqliteDatabase db;
        QVERIFY(db.open(path, QString(), SqliteDatabase::ReadOnly));
        QCOMPARE(db.query("select Name from army where ID = 'A1'").value(0, "Name").toString(), QString("第1步兵师"));
        QCOMPARE(db.query("select MapPath from map where ID = ?", {mapId}).value(0, "MapPath").toString(), mapPath);
        QCOMPARE(map0->text("MapPath"), QString("changed.png"));
    }
};

QTEST_GUILESS_MAIN(tst_SaveWriter)
#include "tst_SaveWriter.moc"
