/*
 * Exercises the static helpers of GlobalConstant: version order, number and date texts, guarded
 * maths, random draws, JSON, the log, save and asset paths, and the stage scale. Table cases keep
 * their rows in a _data slot, which Qt Test runs before the slot of the same name; that slot then
 * fetches each column by name. Several helpers read static state such as myDatabasePath and myOS,
 * so a test that sets one clears or restores it as its last step. Tests that use the disk or
 * random draws create a TestEnvironment first, and the disk tests take their folders from it.
 */
#include "GlobalConstant.h"
#include "ShellFixture.h"
#include "AppPaths.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <QRegularExpression>
#include <QTest>

class tst_GlobalConstant : public QObject
{
    Q_OBJECT
private slots:
    void compareVersion_data();
    void compareVersion();
    void doNumber_data();
    void doNumber();
    void fullDateTime_data();
    void fullDateTime();
    void mathGuards_data();
    void mathGuards();
    void randomNumberEnds();
    void randomSortKeepsElements();
    void json();
    void logLine();
    void logWritesIntoTheDataFolder();
    void saveNames();
    void filePathLookupOrder();
    void scaleRule_data();
    void scaleRule();
    void osWithoutGameVersion();
};

void tst_GlobalConstant::compareVersion_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    // The sign is the reverse of a usual three-way compare: 1 means the second version is the
    // newer one, -1 the first.
    QTest::newRow("older") << "1.0.8" << "1.0.9" << 1;
    QTest::newRow("equal") << "1.0.9" << "1.0.9" << 0;
    QTest::newRow("newer") << "1.1.0" << "1.0.9" << -1;
    QTest::newRow("empty is older") << "" << "1.0.9" << 1;
    // The result fits parts read as digits of one decimal number, with no padding for a missing
    // part: "1.1" counts as 11 and "1.0.9" as 109, so the shorter one is older.
    QTest::newRow("fewer parts compare as they stand") << "1.1" << "1.0.9" << 1;
    // Same weighing: 100 + 0 + 10 is 110 and 100 + 10 + 0 is 110, so the two versions count as
    // equal.
    QTest::newRow("a part above 9 carries") << "1.0.10" << "1.1.0" << 0;
}

void tst_GlobalConstant::compareVersion()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QCOMPARE(GlobalConstant::compareVersion(a, b), result);
}

void tst_GlobalConstant::doNumber_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    // The limit itself is still written in full; 100,001 in the row "just above" is the first to
    // be shortened, to 10.0001 万 shown as 10.0.
    QTest::newRow("limit of plain") << 100000.0 << "100,000";
    QTest::newRow("grouped below") << 85374.0 << "85,374";
    QTest::newRow("a fraction keeps two decimals") << 1234.567 << "1,234.57";
    QTest::newRow("just above") << 100001.0 << "10.0万";
    QTest::newRow("negative") << -250000.0 << "-25.0万";
    // The unit is chosen before rounding: 999,999,999 / 10,000 is 99,999.9999, which rounds to
    // 100,000.0 and still keeps 万. The step to 亿 comes at about 1,000,000,000, not at 100,000,000.
    QTest::newRow("below a hundred million units") << 999999999.0 << "100,000.0万";
    QTest::newRow("yi") << 1000000001.0 << "10.0亿";
    QTest::newRow("wan yi") << 5e13 << "50.0万亿";
    // The sum is 1.32e13, or 13.2 万亿, yet 13.0 is expected: in this unit the fraction is dropped,
    // not rounded to one decimal.
    QTest::newRow("wan yi cut down") << 1.23e13 + 9e11 << "13.0万亿";
}

void tst_GlobalConstant::doNumber()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(GlobalConstant::doNumber(amount, 2), text);
}

void tst_GlobalConstant::fullDateTime_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("text");
    // Month and day are padded to two digits, the year is not.
    QTest::newRow("padded") << 905 << 7 << 7 << "905.07.07";
    QTest::newRow("before the era") << -221 << 3 << 1 << "公元前221.03.01";
    QTest::newRow("before the era, two digits") << -5 << 12 << 1 << "公元前5.12.01";
    QTest::newRow("modern") << 2024 << 1 << 31 << "2024.01.31";
    // Year zero takes no era prefix; that starts with negative years, which lose their minus sign.
    QTest::newRow("year zero") << 0 << 1 << 1 << "0.01.01";
}

void tst_GlobalConstant::fullDateTime()
{
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(QString, text);
    QCOMPARE(GlobalConstant::getFullDateTime(y, m, d), text);
}

void tst_GlobalConstant::mathGuards_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("result");
    QTest::newRow("pow even negative") << "pow" << -8.0 << 2.0 << 64.0;
    QTest::newRow("pow odd negative") << "pow" << -8.0 << 1.0 << -8.0;
    // std::pow gives NaN for a negative base with a fractional exponent; the guarded version must
    // return the real cube root, -2.
    QTest::newRow("pow fractional negative") << "pow" << -8.0 << 1.0 / 3 << -2.0;
    QTest::newRow("pow zero base") << "pow" << 0.0 << 0.3 << 0.0;
    QTest::newRow("pow positive") << "pow" << 4.0 << 0.5 << 2.0;
    // A negative radicand gives 0 instead of NaN. The sqrt rows fill column b with 0, which the
    // test does not use.
    QTest::newRow("sqrt negative") << "sqrt" << -4.0 << 0.0 << 0.0;
    QTest::newRow("sqrt") << "sqrt" << 9.0 << 0.0 << 3.0;
    QTest::newRow("distance") << "dist" << 3.0 << -4.0 << 5.0;
}

void tst_GlobalConstant::mathGuards()
{
    QFETCH(QString, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, result);
    const double got = op == "pow" ? GlobalConstant::getMathPow(a, b)
        : op == "sqrt"             ? GlobalConstant::getMathSQRT(a)
                                   : GlobalConstant::getLineDistance(a, b);
    // An absolute tolerance also works where 0 is expected, and a NaN makes the comparison false,
    // so it fails here too.
    QVERIFY2(qAbs(got - result) < 1e-9, qPrintable(QString::number(got)));
}

void tst_GlobalConstant::randomNumberEnds()
{
    TestEnvironment env(7);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(GlobalConstant::randomNumber(3, 3), 3);
    const int n = 40000;
    int counts01[2] = {0, 0};
    int counts02[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        // The drawn value is the index, so each array has one slot for each value its range may
        // give.
        ++counts01[GlobalConstant::randomNumber(0, 1)];
        ++counts02[GlobalConstant::randomNumber(0, 2)];
    }
    // (0, 1): both ends alike; (0, 2): the inner value half of the time, each end a quarter.
    QVERIFY(qAbs(counts01[0] - n / 2) < n / 50);
    // The margin is 40,000 / 50 = 800: the inner value may come up 19,201 to 20,799 times, each
    // end 9,201 to 10,799 times.
    QVERIFY(qAbs(counts02[1] - n / 2) < n / 50);
    QVERIFY(qAbs(counts02[0] - n / 4) < n / 50);
    QVERIFY(qAbs(counts02[2] - n / 4) < n / 50);
}

void tst_GlobalConstant::randomSortKeepsElements()
{
    TestEnvironment env(9);
    const QVariantList list = {1, 2, 3, 4, 5, 6};
    const QVariantList sorted = GlobalConstant::randomSort(list);
    QCOMPARE(sorted.size(), list.size());
    // The six inputs differ, so equal size plus each one found proves a permutation. The order is
    // not checked, since a shuffle may return the list as it was.
    for (const QVariant &v : list)
        QVERIFY(sorted.contains(v));
    QVERIFY(GlobalConstant::randomSort({}).isEmpty());
}

void tst_GlobalConstant::json()
{
    // Empty and malformed input both decode to an invalid QVariant, and an invalid QVariant
    // encodes to an empty string, so neither direction has a separate error result.
    QCOMPARE(GlobalConstant::decodeJSON(""), QVariant());
    QCOMPARE(GlobalConstant::decodeJSON("{broken"), QVariant());
    QCOMPARE(GlobalConstant::encodeJSON(QVariant()), QString());
    const QVariantMap m{{"money", 12}, {"name", "北港"}, {"path", QVariantList{1, "a"}}};
    QCOMPARE(GlobalConstant::decodeJSON(GlobalConstant::encodeJSON(m)).toMap(), m);
    // The top level need not be an object: a list and a bare number decode as well.
    QCOMPARE(GlobalConstant::decodeJSON("[1,2]").toList().size(), 2);
    QCOMPARE(GlobalConstant::decodeJSON("5").toInt(), 5);
}

void tst_GlobalConstant::logLine()
{
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 3));
    // Date and time fields carry no leading zeros, the text follows the seconds without a space,
    // and the newline belongs to the line.
    QCOMPARE(GlobalConstant::logLine(when, "x"), QString("2024-3-7 9:5:3x\n"));
}

void tst_GlobalConstant::logWritesIntoTheDataFolder()
{
    TestEnvironment env;
    // With no data root set, Log must leave the file in the environment's folder uncreated.
    GlobalConstant::myDatabasePath.clear();
    GlobalConstant::Log("before the data root");
    QVERIFY(!QFile::exists(env.dataFolder() + "/logs/error.log"));
    GlobalConstant::myDatabasePath = env.dataRoot();
    GlobalConstant::Log("first");
    GlobalConstant::Log("二");
    const QStringList lines = QString::fromUtf8(TestEnvironment::readFile(env.dataFolder() + "/logs/error.log")).split('\n');
    // Two lines, each ended by a newline, split into three pieces, the last one empty. A late
    // write of the message logged before the root was set would make it four.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith("first"));
    QVERIFY(lines.at(1).endsWith("二"));
    QVERIFY(QRegularExpression("^\\d{4}-\\d{1,2}-\\d{1,2} \\d{1,2}:\\d{1,2}:\\d{1,2}first$").match(lines.at(0)).hasMatch());
    GlobalConstant::myDatabasePath.clear();
}

void tst_GlobalConstant::saveNames()
{
    TestEnvironment env;
    QVERIFY(QRegularExpression("^\\d{14}$").match(GlobalConstant::getFileName2RandomTime()).hasMatch());
    QVERIFY(QRegularExpression("^Save\\.\\d{14}\\.sqlite$").match(GlobalConstant::getNewSaveFileName()).hasMatch());
    GlobalConstant::myDatabasePath = env.dataRoot();
    const QString path = GlobalConstant::getSavePath("Save.20240101000000.sqlite");
    QCOMPARE(path, env.dataFolder() + "/save/Save.20240101000000.sqlite");
    // The folder must exist once getSavePath has returned, so a caller can write there at once;
    // the save file itself need not exist.
    QVERIFY(QDir(env.dataFolder() + "/save").exists());
    GlobalConstant::myDatabasePath.clear();
}

void tst_GlobalConstant::filePathLookupOrder()
{
    TestEnvironment env;
    const QString app = env.root() + "/app";
    AppPaths::setAppDir(app);
    GlobalConstant::myDatabasePath = env.dataRoot();
    const QString inApp = TestEnvironment::writeFile(app + "/asset/game/both.sqlite", "app");
    const QString installed = TestEnvironment::writeFile(env.dataFolder() + "/asset/game/both.sqlite", "data");
    TestEnvironment::writeFile(env.dataFolder() + "/asset/game/only.sqlite", "data");
    // With 0 the app folder comes first and the data folder is the fallback, as only.sqlite shows
    // below; with 1 the copy in the data folder is returned. Any miss gives an empty string.
    QCOMPARE(GlobalConstant::getFilePath2("game/both.sqlite", 0), inApp);
    QCOMPARE(GlobalConstant::getFilePath2("game/both.sqlite", 1), installed);
    QCOMPARE(GlobalConstant::getFilePath2("game/only.sqlite", 0), env.dataFolder() + "/asset/game/only.sqlite");
    QCOMPARE(GlobalConstant::getFilePath2("game/none.sqlite", 0), QString());
    // Both copies exist, so the empty result comes from the value 2 alone.
    QCOMPARE(GlobalConstant::getFilePath2("game/both.sqlite", 2), QString());
    // Paths that leave their folder are missing.
    QCOMPARE(GlobalConstant::getFilePath2("../app/asset/game/both.sqlite", 0), QString());
    // An absolute path is refused although this very file was found above through its relative
    // name.
    QCOMPARE(GlobalConstant::getFilePath2(inApp, 0), QString());
    GlobalConstant::myDatabasePath.clear();
}

void tst_GlobalConstant::scaleRule_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("scale");
    // Wider than high: the scale is width / 2048, here 1680 / 2048 = 0.8203125. Otherwise it is
    // height / 800, so 1080 x 1920 gives 1920 / 800 = 2.4.
    QTest::newRow("big window") << 1680 << 1050 << 0.8203125;
    QTest::newRow("small window") << 1280 << 800 << 0.625;
    QTest::newRow("tablet") << 2048 << 1536 << 1.0;
    QTest::newRow("portrait phone") << 1080 << 1920 << 2.4;
    // The boundary case: 800 / 800 is 1.0, while the width rule would give 0.390625.
    QTest::newRow("square uses the height rule") << 800 << 800 << 1.0;
    QTest::newRow("desktop higher than wide") << 1050 << 1680 << 2.1;
}

void tst_GlobalConstant::scaleRule()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(double, scale);
    QCOMPARE(GlobalConstant::scaleFor(w, h), scale);
}

void tst_GlobalConstant::osWithoutGameVersion()
{
    const QString saved = GlobalConstant::myOS;
    GlobalConstant::myOS = "Linux";
    // The version is spelled out here, so a new version number for this system must be entered
    // here too.
    QCOMPARE(GlobalConstant::getGameVersion(), QString("1.0.9"));
    GlobalConstant::myOS = "Plan9";
    QCOMPARE(GlobalConstant::getGameVersion(), QString());
    GlobalConstant::myOS = saved;
}

QTEST_MAIN(tst_GlobalConstant)
#include "tst_GlobalConstant.moc"
