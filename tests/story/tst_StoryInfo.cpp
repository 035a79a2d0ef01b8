/*
 * Installs a story database in every test, loads it with StoryInfo and compares the loaded fields,
 * records, edits and date steps with known values. StoryFixture supplies the tables as plain
 * lists, so a test can change or drop some of them before install writes the files and returns the
 * relative path that StoryInfo takes. The TestEnvironment comes first in each test, because
 * install writes into it and the error log is read from its data folder. badFiles and calendar run
 * once for each row of their _data method, with a new environment for each row.
 */
#include "GlobalConstant.h"
#include "Member.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QtTest>

class tst_StoryInfo : public QObject
{
    Q_OBJECT

    static QStringList ids(const QList<RowRecordPtr> &rows)
    {
        // Sorting frees the comparisons from the order in which StoryInfo returns rows. Repeated
        // IDs stay in the list, so a row loaded twice still makes a test fail.
        QStringList out;
        for (const RowRecordPtr &r : rows)
            out.append(r->text("ID"));
        out.sort();
        return out;
    }

private slots:
    void fullLoad()
    {
        TestEnvironment env;
        const QString rel = StoryFixture::install(env);
        StoryInfo s(rel);
        QVERIFY(s.isLoaded);
        QVERIFY(s.loadError.isEmpty());
        // header
        QCOMPARE(s.nStoryName, QString("测试剧本"));
        QCOMPARE(s.nInfluenceID, QString("C1"));
        QCOMPARE(s.nMapRows, 2);
        QCOMPARE(s.nMapX, 100); // fraction cut
        QCOMPARE(s.nShowMask, 0);
        QCOMPARE(s.nGameYear, 24);
        QCOMPARE(s.objExtraContent.value("month").toInt(), 3);
        QCOMPARE(s.nSaveTime, QString(""));
        QCOMPARE(s.nVersion, GlobalConstant::getGameVersion());
        // story tables
        QCOMPARE(ids(s.getAllCity()), QStringList({"CN1", "CN2", "CN3", "CN4", "CN5", "CN6"}));
        QCOMPARE(ids(s.getAllInfluence2Show()), QStringList({"C1", "C2"}));
        // The number lies above the 32-bit range and has a fraction, so an int on the way would
        // spoil it. QCOMPARE on doubles allows a relative difference of about 1e-12, here 0.005,
        // so losing the .5 is still noticed.
        QCOMPARE(s.getInfluence("C1")->number("Money"), 5000000000.5);
        QCOMPARE(s.getInfluence("C1")->value("ExtraManagement").toMap().value("tech_lv").toInt(), 2);
        // Influence rows carry no isExtraChanged mark after a load, while the city row below has
        // one that starts at 0.
        QVERIFY(!s.getInfluence("C1")->contains("isExtraChanged"));
        const RowRecordPtr cn1 = s.getCity("CN1");
        QCOMPARE(cn1->value("ExtraContent").toMap().value("money").toInt(), 100);
        QCOMPARE(cn1->value("isExtraChanged").toInt(), 0);
        QCOMPARE(cn1->text("Extra1"), QString("x")); // extra columns load with the row
        // toMap() gives an empty map for an absent value too, so the NULL and bad JSON cases below
        // use isValid() to tell "no value" from "empty".
        QCOMPARE(s.getCity("CN2")->value("ExtraContent").toMap(), QVariantMap());
        QVERIFY(!s.getCity("CN2")->value("Introduction").isValid()); // NULL stays no value
        QVERIFY(!s.getArmy("A3")->value("ExtraContent").isValid());   // bad JSON: no value
        // The raw text stays readable when parsing fails, so the content of the row is not lost
        // with the parsed value.
        QCOMPARE(s.getArmy("A3")->text("Content"), QString("{not json"));
        QCOMPARE(s.table("influence_data")->get("24")->value("ExtraContent").toMap().value("a").toInt(), 2);
        QCOMPARE(s.getMapPath().size(), 6);
        QCOMPARE(s.getInfluenceTechnology("T1")->value("ExtraAction").toMap().value("army_style").toList().size(), 1);
        // rule tables
        QCOMPARE(s.getArmyStyle("AS1")->text("Style"), QString("步兵"));
        QCOMPARE(s.getArmyStyleType("S5")->value("ExtraEffect").toMap(), QVariantMap());
        QCOMPARE(s.getCulture("C1")->value("ExtraGroupName").toMap().value("land").toString(), QString("第xxx军"));
        QCOMPARE(s.getCityLevel("L1")->value("ExtraNeed").toMap().value("people").toInt(), 5000);
        QCOMPARE(s.getAllView().first()->text("ID"), QString("V2")); // list in read order
        QCOMPARE(s.getAllMedel().size(), 1);
        QVERIFY(s.getArmyType("T3"));
        QVERIFY(s.getHeroSkill("K1"));
        QVERIFY(s.getInfluenceOffical("O1"));
        QVERIFY(s.getArea("A1"));
        QVERIFY(s.getArmyHitRange("R2"));
        // Getters answer an empty or unknown ID with a null pointer, so a caller has to test the
        // result before using it.
        QVERIFY(!s.getCity(QString()));
        QVERIFY(!s.getArmyStyle("nope"));
        QCOMPARE(s.table("traffic")->get("L4")->value("ExtraPath").toList().size(), 2);
        QCOMPARE(s.table("traffic")->get("L1")->value("ExtraPath").toList(), QVariantList());
    }

    void queriesAndEdits()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        QVERIFY(s.isLoaded);
        QCOMPARE(s.getAction2Style().size(), 2);
        QCOMPARE(ids(s.getAction2Style("R2")), QStringList({"R2"}));
        QCOMPARE(ids(s.getAction2Styles({"R1", "R2"})), QStringList({"R1", "R2"}));
        QCOMPARE(s.getAction2Styles().size(), 2);
        // Deleting an unknown ID returns false and leaves the list at its two actions.
        QVERIFY(!s.deleteAction("nope"));
        QCOMPARE(s.getActionList().size(), 2);

        // live records
        s.getCity("CN1")->insert("People", 1);
        // A second lookup sees the edit, so getCity hands out the shared record and not a copy.
        // Whoever changes a returned record changes the story.
        QCOMPARE(s.getCity("CN1")->number("People"), 1.0);

        // addArmy replaces a record of the same ID; the old holder is detached
        const RowRecordPtr old = s.getArmy("A1");
        auto fresh = RowRecord::create();
        fresh->insert("ID", "A1");
        fresh->insert("Name", "新师");
        // Content is left unset on purpose: the check below expects addArmy to write it as compact
        // JSON from ExtraContent and to set isExtraChanged to 1.
        fresh->insert("ExtraContent", QVariantMap{{"medal", QVariantList{}}});
        QVERIFY(s.addArmy(fresh));
        QCOMPARE(s.getArmy("A1")->text("Name"), QString("新师"));
        QCOMPARE(s.getArmy("A1")->value("isExtraChanged").toInt(), 1);
        QCOMPARE(s.getArmy("A1")->text("Content"), QString("{\"medal\":[]}"));
        // The pointer taken before the replacement keeps its own record with the old name, so code
        // that holds a record across addArmy no longer sees the story's army.
        QCOMPARE(old->text("Name"), QString("第1步兵师"));
        QVERIFY(s.deleteArmy("A2"));
        QVERIFY(!s.getArmy("A2"));
        // The first delete removed the row, so the same call now reports false.
        QVERIFY(!s.deleteArmy("A2"));

        auto group = RowRecord::create();
        group->insert("ID", "AG9");
        group->insert("InfluenceID", "C2");
        QVERIFY(s.addArmyGroup(group));
        QCOMPARE(s.getArmyGroup("AG9")->text("InfluenceID"), QString("C2"));

        auto order = RowRecord::create();
        order->insert("ID", "R9");
        order->insert("Style", "R1");
        order->insert("Days", 2);
        // Content already equals the compact JSON of ExtraContent, so the check below holds
        // whether the text is kept or written again.
        order->insert("Content", "{\"mode\":2}");
        order->insert("ExtraContent", QVariantMap{{"mode", 2}});
        QVERIFY(s.addAction(order));
        QCOMPARE(s.getAction("R9")->text("Content"), QString("{\"mode\":2}"));

        QVERIFY(s.isMatchCityLook(s.getCity("CN2"), 6));  // L92
        QVERIFY(!s.isMatchCityLook(s.getCity("CN4"), 6)); // L95
        QVERIFY(!s.isMatchCityLook(RowRecordPtr(), 6));

        // The matrix has to land in the config row as well. Without such a row the call returns
        // false, as emptyConfig checks.
        QVERIFY(s.setMapMatrix("1111"));
        QCOMPARE(s.table("config")->first()->text("MapMatrix"), QString("1111"));

        // New IDs never name an existing row, also for the same text at the same instant.
        const QString a = s.makeRowID("A", "AG1第9师T3", "army");
        auto r = RowRecord::create();
        r->insert("ID", a);
        QVERIFY(s.addArmy(r));
        // Prefix, text and table are the same as for a, and a is an army row by now. An ID derived
        // from the text alone would come out equal and replace that army in addArmy.
        const QString b = s.makeRowID("A", "AG1第9师T3", "army");
        QVERIFY(a != b);
        // One prefix character and 40 more.
        QCOMPARE(a.size(), 41);
        QVERIFY(a.startsWith('A'));
    }

    void headerOnlyLoad()
    {
        TestEnvironment env;
        const QString rel = StoryFixture::install(env);
        // With false as second argument the header and the influences are loaded, but no cities,
        // heroes, armies or rule tables. Getters for these return null or an empty list.
        StoryInfo s(rel, false);
        QVERIFY(s.isLoaded);
        QCOMPARE(s.nStoryName, QString("测试剧本"));
        QVERIFY(s.getInfluence("C1"));
        QVERIFY(!s.getCity("CN1"));
        QVERIFY(!s.getHero("N1"));
        QVERIFY(s.getAllArmy().isEmpty());
        QVERIFY(!s.getArmyStyle("AS1")); // no base-info read
        s.closeConn();

        // A header-only load does not disturb a running game.
        StoryInfo running(rel);
        // The order matters: the full story is loaded first, then the header-only one opens the
        // same file and closes its connection while the first is still in use.
        StoryInfo slot(rel, false);
        slot.closeConn();
        QVERIFY(running.isLoaded);
        QCOMPARE(running.getAllCity().size(), 6);
    }

    void lookupOrder()
    {
        TestEnvironment env;
        StoryFixture::prepare(env);
        // Installed copy first, then the application's; then the save folder.
        const QString rel = StoryFixture::install(env);
        QVERIFY(StoryInfo(rel).isLoaded);
        const QString save = GlobalConstant::getSavePath("Save.1.sqlite");
        // QFile::copy neither creates folders nor overwrites a file, so the save folder must exist
        // by now and must not hold this name yet.
        QVERIFY(QFile::copy(StoryFixture::installedPath(env, rel), save));
        StoryInfo bySave("Save.1.sqlite");
        QVERIFY(bySave.isLoaded);
        // nStoryFile holds the resolved path, which shows that the bare name was found in the save
        // folder.
        QCOMPARE(bySave.nStoryFile, save);
        StoryInfo byAbsolute(save);
        QVERIFY(byAbsolute.isLoaded);
    }

    void badFiles_data()
    {
        // "what" selects the damage done in badFiles, "alert" tells whether the player also gets a
        // message. A story file that is found but cannot be used only sets loadError and writes
        // the log; a path that leads nowhere, or a base-info file that cannot be used, adds the
        // message.
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("alert");
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("escaping path") << "escape" << true;
        QTest::newRow("not a database") << "junk" << false;
        QTest::newRow("foreign key") << "keyed" << false;
        QTest::newRow("table missing") << "notable" << false;
        QTest::newRow("base-info missing") << "nobase" << true;
        QTest::newRow("base-info path escapes") << "basepath" << true;
        QTest::newRow("base-info not a database") << "basejunk" << true;
    }

    void badFiles()
    {
        QFETCH(QString, what);
        QFETCH(bool, alert);
        TestEnvironment env;
        QString rel = StoryFixture::install(env);
        // The intact story is installed first and then damaged, so each row differs from a
        // loadable story in one point only.
        const QString file = StoryFixture::installedPath(env, rel);
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        if (what == "missing") {
            rel = "game/none.sqlite";
        } else if (what == "escape") {
            rel = "../Kelvanor2/asset/" + rel;
        } else if (what == "junk") {
            // 3000 bytes are more than the 100-byte header of an SQLite file, so the content is
            // refused here and not a short length.
            TestEnvironment::writeFile(file, QByteArray(3000, 'j'));
        } else if (what == "keyed") {
            StoryFixture::writeDatabase(file, story, "00112233445566aa");
        } else if (what == "notable") {
            // One missing story table refuses the whole load, unlike a missing rule table, which
            // missingRuleTableReadsEmpty expects to give a warning only.
            story.removeIf([](const StoryFixture::Table &t) { return t.name == "round_action"; });
            StoryFixture::writeDatabase(file, story);
        } else if (what == "nobase") {
            QFile::remove(StoryFixture::installedPath(env, "game/base_test.sqlite"));
        } else if (what == "basepath") {
            // Cells are addressed by position: index 2 of the config row holds the base-info path.
            // A column added before it in the fixture would shift this index and those in
            // calendar.
            StoryFixture::find(story, "config").rows[0][2] = "/etc/passwd";
            StoryFixture::writeDatabase(file, story);
        } else if (what == "basejunk") {
            TestEnvironment::writeFile(StoryFixture::installedPath(env, "game/base_test.sqlite"), "nope");
        }
        StoryInfo s(rel);
        QVERIFY(!s.isLoaded);
        QVERIFY(!s.loadError.isEmpty());
        // In the base-info rows the story tables themselves are good, yet no city may remain after
        // the refusal.
        QVERIFY(s.getAllCity().isEmpty());
        // arrInformationWin is global, so the exact count of 0 or 1 holds only if the list is
        // empty when a row starts.
        QCOMPARE(GlobalConstant::arrInformationWin.size(), alert ? 1 : 0);
        if (alert)
            QCOMPARE(GlobalConstant::arrInformationWin.first().content, QString("数据库文件不存在。"));
        const QByteArray log = TestEnvironment::readFile(env.dataFolder() + "/logs/error.log");
        QVERIFY(log.contains("story load failed"));
    }

    void keyedBaseInfo()
    {
        TestEnvironment env;
        StoryFixture::prepare(env);
        Member member;
        GlobalConstant::myMember = &member;
        const QString key = member.getMemberInfoCode();
        QCOMPARE(key.size(), 16);
        const QString rel = StoryFixture::install(env, "story_test.sqlite", StoryFixture::storyTables(),
                                                  StoryFixture::baseInfoTables(), key);
        // Set again between install and the load. StoryInfo is given a path and no key, so the
        // member has to be in place when it opens the base-info file.
        GlobalConstant::myMember = &member;
        StoryInfo s(rel);
        // Cleared before the checks below, because a failing QVERIFY returns at once and member is
        // a local that the global pointer must not outlive.
        GlobalConstant::myMember = nullptr;
        QVERIFY(s.isLoaded);
        QVERIFY(s.getArmyStyle("AS1"));
        const QByteArray log = TestEnvironment::readFile(env.dataFolder() + "/logs/error.log");
        // The key may not appear in the log, even when the load succeeds.
        QVERIFY(!log.contains(key.toUtf8()));
    }

    void missingRuleTableReadsEmpty()
    {
        TestEnvironment env;
        QList<StoryFixture::Table> base = StoryFixture::baseInfoTables();
        base.removeIf([](const StoryFixture::Table &t) { return t.name == "medal"; });
        StoryInfo s(StoryFixture::install(env, "story_test.sqlite", StoryFixture::storyTables(), base));
        QVERIFY(s.isLoaded);
        QVERIFY(s.getAllMedel().isEmpty());
        // The load goes on without the medal table, but leaves exactly one warning.
        QCOMPARE(s.loadWarnings.size(), 1);
    }

    void emptyConfig()
    {
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        // Only the rows go; the table itself stays, so the error is "no row" and not a missing
        // table.
        StoryFixture::find(story, "config").rows.clear();
        // No header row: no date, no player, no rules. The story is refused like a file
        // without a table, in both loads, and nothing of it stays in memory.
        const QString path = StoryFixture::install(env, "story_test.sqlite", story);
        for (const bool full : {true, false}) {
            StoryInfo s(path, full);
            QVERIFY(!s.isLoaded);
            QCOMPARE(s.loadError, QStringLiteral("config: no row"));
            // The fixture's header sets nShowMask to 0, as fullLoad checks, so 1 shows that no
            // header value was taken over.
            QCOMPARE(s.nShowMask, 1);
            // C1 is present in the file and even a header-only load reads influences, so a null
            // here means the refused story was emptied.
            QVERIFY(!s.getInfluence("C1"));
            QVERIFY(s.getAllCity().isEmpty());
            QVERIFY(!s.getArmyStyle("AS1"));
            QVERIFY(!s.setMapMatrix("1"));
        }
    }

    void calendar_data()
    {
        // y, m, d is the start date and y2, m2, d2 the date one round later. "months" and "years"
        // are the counters after that step, which go up only when the month or year changes.
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("y2");
        QTest::addColumn<int>("m2");
        QTest::addColumn<int>("d2");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("text");
        QTest::newRow("leap 24") << 24 << 2 << 28 << 24 << 2 << 29 << 0 << 0 << "24.02.29";
        QTest::newRow("leap 24 end") << 24 << 2 << 29 << 24 << 3 << 1 << 1 << 0 << "24.03.01";
        QTest::newRow("23") << 23 << 2 << 28 << 23 << 3 << 1 << 1 << 0 << "23.03.01";
        // Year 100 has a 29 February here, which the Gregorian rule would deny it.
        QTest::newRow("100 leap") << 100 << 2 << 28 << 100 << 2 << 29 << 0 << 0 << "100.02.29";
        // Year 0 exists and follows -1 directly. It prints as a plain 0, while negative years
        // print their absolute value behind a prefix; month and day are padded to two digits, the
        // year is not.
        QTest::newRow("-1 to 0") << -1 << 12 << 31 << 0 << 1 << 1 << 1 << 1 << "0.01.01";
        QTest::newRow("99 to 100") << 99 << 12 << 31 << 100 << 1 << 1 << 1 << 1 << "100.01.01";
        QTest::newRow("-4 leap") << -4 << 2 << 28 << -4 << 2 << 29 << 0 << 0 << "公元前4.02.29";
        QTest::newRow("-200") << -200 << 3 << 4 << -200 << 3 << 5 << 0 << 0 << "公元前200.03.05";
        QTest::newRow("april") << 5 << 4 << 30 << 5 << 5 << 1 << 1 << 0 << "5.05.01";
    }

    void calendar()
    {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        TestEnvironment env;
        QList<StoryFixture::Table> story = StoryFixture::storyTables();
        StoryFixture::Table &config = StoryFixture::find(story, "config");
        config.rows[0][25] = y;
        config.rows[0][26] = m;
        config.rows[0][27] = d;
        // Emptied so that both counters start at 0. The fixture's own month counter is 3, and the
        // expected values would be off by that.
        config.rows[0][28] = "";
        StoryInfo s(StoryFixture::install(env, "story_test.sqlite", story));
        QVERIFY(s.isLoaded);
        QVERIFY(s.updateRound(1));
        QTEST(s.nGameYear, "y2");
        QTEST(s.nGameMonth, "m2");
        QTEST(s.nGameDay, "d2");
        QTEST(s.objExtraContent.value("month").toInt(), "months");
        QTEST(s.objExtraContent.value("year").toInt(), "years");
        QTEST(s.GameTime(), "text");
        // The date is kept twice, in the members and in the config row, and a round has to move
        // both.
        const RowRecordPtr header = s.table("config")->first();
        QCOMPARE(header->value("Year").toInt(), s.nGameYear);
        QCOMPARE(header->value("Month").toInt(), s.nGameMonth);
        QCOMPARE(header->value("Day").toInt(), s.nGameDay);
    }

    void lastDayOfMonth()
    {
        TestEnvironment env;
        StoryInfo s(StoryFixture::install(env));
        // February counts as ending on the 28th in a leap year too: 24.02.28 gives true and
        // 24.02.29 false, although updateRound steps from the one to the other.
        const struct { int y, m, d; bool last; } cases[] = {
            {24, 1, 31, true}, {24, 2, 28, true}, {24, 2, 29, false}, {23, 4, 30, true}, {23, 4, 29, false}};
        for (const auto &c : cases) {
            // The members are set directly, so neither a round nor the config row has a part in
            // the answer.
            s.nGameYear = c.y;
            s.nGameMonth = c.m;
            s.nGameDay = c.d;
            QCOMPARE(s.isLastDay2Month(), c.last);
        }
    }
};

// Runs without a GUI application. The .moc include after it is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_StoryInfo)
#include "tst_StoryInfo.moc"
