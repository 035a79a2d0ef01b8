/*
 * Tests the wrapper classes through which the game reads and writes its stored rows. A lookup by
 * id returns a light wrapper over a shared row: getters read from that row with defaults for
 * absent keys, and setters write to it, some after forcing the value into a range. Each test
 * builds its own environment and fixture, loads a game, acts through freshly looked-up wrappers
 * and often saves and reloads to see what was kept. The current game and the player's influence
 * are global, so a test may change them in its middle to check how the lookups react.
 */
#include "Action.h"
#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "ModelFixture.h"
#include "ModelRegistration.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QRegularExpression>
#include <QtTest>

class tst_RowWrappers : public QObject
{
    Q_OBJECT
private slots:
    void lookupsNeedAGameAndARow();
    void absentKeysGiveDefaults();
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name without the
    // suffix once for each row that was added.
    void clampedSetters_data();
    void clampedSetters();
    void integerSettersStoreUnchanged_data();
    void integerSettersStoreUnchanged();
    void viewsOfOneRowAgree();
    void onlyMarkingWritesReachTheSave();
    void createdRowsGetHashedIds();
    void namingCountersNeverGoDown();
    void speakerOfMessages();
    void noPlayerMeansNobodyIsThePlayer();
};

void tst_RowWrappers::lookupsNeedAGameAndARow()
{
    TestEnvironment env;
    // With the game pointer null, a lookup must return a wrapper that tests false instead of
    // reading through the pointer. This has to come before load(), after which the same ids are
    // found.
    GlobalConstant::dataStoryInfo = nullptr;
    QVERIFY(!GlobalConstant::getCity("CN1"));
    QVERIFY(!GlobalConstant::getInfluence("C1"));
    ModelFixture f(env);
    QVERIFY(f.load());
    QVERIFY(GlobalConstant::getCity("CN1"));
    QVERIFY(GlobalConstant::getHero("N1"));
    QVERIFY(GlobalConstant::getArmy("A1"));
    QVERIFY(GlobalConstant::getArmyGroup("AG1"));
    QVERIFY(GlobalConstant::getInfluence("C1"));
    QVERIFY(!GlobalConstant::getCity("CN99"));
    QVERIFY(!GlobalConstant::getAction("R9"));
    // An empty id counts as an unknown one, so an unset id field can be passed on without a check
    // beforehand.
    QVERIFY(!GlobalConstant::getInfluence(""));
    // navigation gives none for missing rows
    QVERIFY(!GlobalConstant::getCity("CN2").nInfluence());
    QVERIFY(!GlobalConstant::getArmyGroup("AG3").Leader());
    // Navigation returns another wrapper, so calls can be chained straight from an influence to
    // its capital's id or its leader's name.
    QCOMPARE(GlobalConstant::getInfluence("C1").Capital().CityID(), QString("CN1"));
    QCOMPARE(GlobalConstant::getInfluence("C1").Leader().FullName(), QString("岳澜"));
}

void tst_RowWrappers::absentKeysGiveDefaults()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    // The new row holds no column for these getters, so each value read below is a default
    // supplied by the wrapper.
    const City fresh(RowRecord::create());
    QCOMPARE(fresh.Name(), QString(""));
    // QCOMPARE treats a null string and an empty one as equal, so this separate check is needed to
    // pin the default as empty but not null.
    QVERIFY(!fresh.Name().isNull());
    QCOMPARE(fresh.People(), 0.0);
    QCOMPARE(fresh.getCityMoney(), 0.0);
    QVERIFY(fresh.ExtraContent().isEmpty());
    // Reading a default must not insert the key, or merely looking at a row would change its
    // contents.
    QVERIFY(!fresh.row()->contains("People"));
    QVERIFY(!fresh.row()->contains("ExtraContent"));

    // A wrapper over nothing reads defaults and ignores writes.
    const City none;
    // Setters can be called on a const wrapper because they change the row behind it. Here there
    // is no row, so the call must do nothing and not crash.
    none.setPeople(5);
    none.setCityMoney(10);
    QCOMPARE(none.People(), 0.0);
    QCOMPARE(none.getCityTax(), 0.0);

    // Stored reals read as integers are truncated.
    QCOMPARE(GlobalConstant::getCity("CN1").PositionX(), 100);
    QCOMPARE(GlobalConstant::getCity("CN1").PositionY(), 200);
    // An index that was not stored gives a null QVariant, which callers can tell apart from a
    // stored 0.
    QVERIFY(GlobalConstant::getCity("CN1").getExtraContent(9).isNull());
}

void tst_RowWrappers::clampedSetters_data()
{
    // The property text selects a branch in the test and is not always a column name:
    // CityArmyCount means the army count of a city, ArmyCount that of an army.
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("people below 0") << "People" << -5.0 << 0.0;
    // A value that is too large is cut to the bound and not wrapped: 2.0e10 reads back as
    // 1215752191.
    QTest::newRow("people above bound") << "People" << 2.0e10 << 1215752191.0;
    QTest::newRow("NongYe above 999") << "NongYe" << 1000.0 << 999.0;
    // The lower end of this range is 1 and not 0, so a write of 0 is raised to 1. Control below
    // follows the same rule, while Tax and Credit have other ranges.
    QTest::newRow("NongYe 0") << "NongYe" << 0.0 << 1.0;
    QTest::newRow("tax above 100") << "Tax" << 150.0 << 100.0;
    QTest::newRow("city army count") << "CityArmyCount" << 700000.0 << 600000.0;
    QTest::newRow("hero control high") << "Control" << 250.0 << 199.0;
    QTest::newRow("hero control 0") << "Control" << 0.0 << 1.0;
    QTest::newRow("hero credit negative") << "Credit" << -3.0 << 0.0;
    QTest::newRow("army morale") << "Morale" << 120.0 << 100.0;
    QTest::newRow("army count below 0") << "ArmyCount" << -7.0 << 0.0;
    // 1.0e12 does not fit a 32-bit int. The setter must stop at 2147483647, the largest such
    // value, because a plain conversion of the double would be undefined.
    QTest::newRow("army count above a whole int") << "ArmyCount" << 1.0e12 << 2147483647.0;
    QTest::newRow("order days negative") << "Days" << -2.0 << 0.0;
}

void tst_RowWrappers::clampedSetters()
{
    QFETCH(QString, property);
    QFETCH(double, value);
    QFETCH(double, expected);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City c = GlobalConstant::getCity("CN1");
    const Hero h = GlobalConstant::getHero("N1");
    const Army a = GlobalConstant::getArmy("A1");
    const Action o = Action::create("R1", 3, {});
    // No data row expects -1, so a property name that matches none of the branches below fails at
    // the comparison instead of passing unnoticed.
    double got = -1;
    if (property == "People") {
        c.setPeople(value);
        got = c.People();
    } else if (property == "NongYe") {
        c.setNongYe(value);
        got = c.NongYe();
    } else if (property == "Tax") {
        c.setTax(value);
        got = c.Tax();
    } else if (property == "CityArmyCount") {
        c.setArmyCount(value);
        got = c.ArmyCount();
    } else if (property == "Control") {
        h.setControl(value);
        got = h.Control();
    } else if (property == "Credit") {
        h.setCredit(value);
        got = h.Credit();
    } else if (property == "Morale") {
        a.setMorale(value);
        got = a.Morale();
    } else if (property == "ArmyCount") {
        a.setArmyCount(value);
        got = a.ArmyCount();
    } else if (property == "Days") {
        o.setDays(value);
        got = o.Days();
    }
    QCOMPARE(got, expected);
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

// An integer property without a range stores what it is given; its getter cuts the fraction
// toward zero, and the save writes the value as stored (a real in an integer column).
void tst_RowWrappers::integerSettersStoreUnchanged_data()
{
    // The first column is what the row must hold after the write, the second what the integer
    // getter must make of it.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("reads");
    QTest::newRow("fraction") << 812.7 << 812;
    // The cut goes toward zero: -3.5 reads as -3, where rounding down would give -4.
    QTest::newRow("negative fraction") << -3.5 << -3;
    QTest::newRow("whole") << 42.0 << 42;
    // The stored real stays 5.0e9, but the getter returns an int and therefore stops at
    // 2147483647.
    QTest::newRow("beyond 32 bits") << 5.0e9 << 2147483647;
}

void tst_RowWrappers::integerSettersStoreUnchanged()
{
    QFETCH(double, value);
    QFETCH(int, reads);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City c = GlobalConstant::getCity("CN1");
    const ArmyGroup g = GlobalConstant::getArmyGroup("AG1");
    const Army a = GlobalConstant::getArmy("A1");
    c.setPositionX(value);
    c.setAttackRange(value);
    g.setLevel(value);
    a.setMoveAction(value);
    // The raw row is compared as well as the getter, since the getter alone would hide a fraction
    // lost on writing. For 812.7 the row must still hold 812.7 while PositionX() returns 812.
    QCOMPARE(c.row()->number("PositionX"), value);
    QCOMPARE(c.row()->number("AttackRange"), value);
    QCOMPARE(g.row()->number("Level"), value);
    QCOMPARE(a.row()->number("MoveAction"), value);
    QCOMPARE(c.PositionX(), reads);
    QCOMPARE(c.AttackRange(), reads);
    QCOMPARE(g.Level(), reads);
    QCOMPARE(a.MoveAction(), reads);
    QVERIFY(f.saveAndReload());
    // The wrappers are looked up again so that the values come from the reloaded game and not from
    // the rows written above.
    const City c2 = GlobalConstant::getCity("CN1");
    QCOMPARE(c2.row()->number("PositionX"), value);
    QCOMPARE(c2.row()->number("AttackRange"), value);
    QCOMPARE(GlobalConstant::getArmyGroup("AG1").row()->number("Level"), value);
    QCOMPARE(GlobalConstant::getArmy("A1").row()->number("MoveAction"), value);
    QCOMPARE(c2.PositionX(), reads);
    QCOMPARE(GlobalConstant::getArmy("A1").MoveAction(), reads);
    // A whole number stays an integer in the row.
    c2.setAttackRange(7);
    // The stored type matters here, not just the value: 7 must sit in the row as a LongLong and
    // not as a Double. The cast to int gives QCOMPARE the same type on both sides.
    QCOMPARE(c2.row()->value("AttackRange").typeId(), int(QMetaType::LongLong));
}

// Two lookups of one id give separate wrapper objects over the same row. Neither may keep a copy
// of its own, so a write through one shows at once through the other, for plain columns and for
// extra content alike.
void tst_RowWrappers::viewsOfOneRowAgree()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City a = GlobalConstant::getCity("CN1");
    const City b = GlobalConstant::getCity("CN1");
    QVERIFY(&a != &b);
    QCOMPARE(a.CityID(), b.CityID());
    a.setPeople(4321);
    QCOMPARE(b.People(), 4321.0);
    b.addExtraContent(2, 1);
    QCOMPARE(a.getExtraContent(2).toDouble(), 1.0);
}

// Setters do two things: they store the value in the row and mark the row as changed. The test
// writes through several kinds of wrapper, alters one detached copy, then reloads to see that the
// former were kept and the latter was not.
void tst_RowWrappers::onlyMarkingWritesReachTheSave()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City c = GlobalConstant::getCity("CN1");
    // A freshly loaded row starts unmarked, so the mark seen two lines below can only come from
    // setCityMoney.
    QVERIFY(!c.row()->isMarked());
    c.setCityMoney(250);
    QVERIFY(c.row()->isMarked());
    c.addExtraContent(2, 1);
    // The value is a nested map, which must come back from the save as a map whose step is still
    // 2, not as plain text.
    GlobalConstant::getCity("CN4").addExtraContent(1, QVariantMap{{"step", 2}});
    GlobalConstant::getInfluence("C1").setManagementValue("tech_lv", 4);
    GlobalConstant::getInfluence("C2").addExtraContent(5, 7);
    GlobalConstant::getArmy("A1").addArmyMedal("M1");
    GlobalConstant::getHero("N1").addHeroSkill("K1");
    // A copy changed without the setter does not reach the row.
    QVariantMap copy = GlobalConstant::getCity("CN3").ExtraContent();
    copy.insert("money", 999);
    QCOMPARE(GlobalConstant::getCity("CN3").getCityMoney(), 0.0);

    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN1").getCityMoney(), 250.0);
    QCOMPARE(GlobalConstant::getCity("CN1").getExtraContent(2).toDouble(), 1.0);
    QCOMPARE(GlobalConstant::getCity("CN4").getExtraContent(1).toMap().value("step").toInt(), 2);
    QCOMPARE(GlobalConstant::getInfluence("C1").getManagementValue("tech_lv"), 4.0);
    QCOMPARE(GlobalConstant::getInfluence("C2").getExtraContent(5).toDouble(), 7.0);
    QCOMPARE(GlobalConstant::getArmy("A1").getArmyMedal(), QStringList{"M1"});
    QCOMPARE(GlobalConstant::getHero("N1").getHeroSkill(), QStringList{"K1"});
    QCOMPARE(GlobalConstant::getCity("CN3").getCityMoney(), 0.0);
    // The mark belongs to the row in memory and is not carried over by the save: after a reload
    // the row counts as unchanged again.
    QVERIFY(!GlobalConstant::getCity("CN1").row()->isMarked());
}

// New rows start without a usable id. The fields are filled first, then the add call puts the row
// into the game and writes a generated id into that same row, which is why the wrapper can report
// it straight afterwards.
void tst_RowWrappers::createdRowsGetHashedIds()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    // Each id is a kind prefix followed by 40 lowercase hex digits. G is not a hex digit, so the
    // army pattern cannot accept an army group's id by mistake.
    const QRegularExpression army("^A[0-9a-f]{40}$"), group("^AG[0-9a-f]{40}$"), order("^R[0-9a-f]{40}$");
    QStringList ids;
    for (int i = 0; i < 2; ++i) { // equal fields at the same millisecond
        Army a(RowRecord::create());
        a.setName("第9步兵师");
        a.setGroupID("AG1");
        a.setArmyType("T3");
        a.setArmyCount(100);
        QVERIFY(a.addArmy());
        QVERIFY(army.match(a.ArmyID()).hasMatch());
        ids.append(a.ArmyID());
    }
    // Both armies have the same four fields and may be added at the same moment, so an id made
    // from fields and time alone would collide and the second army could not be told from the
    // first.
    QVERIFY(ids.at(0) != ids.at(1));
    QCOMPARE(GlobalConstant::getArmy(ids.at(1)).ArmyCount(), 100.0);
    ArmyGroup g(RowRecord::create());
    g.setInfluenceID("C1");
    g.setLeaderID("N1");
    g.setLevel(1);
    QVERIFY(g.addArmyGroup());
    QVERIFY(group.match(g.GroupID()).hasMatch());
    // The arguments are the style, the number of days and the order's content; the 2 is read back
    // as Days() after the reload.
    Action o = Action::create("R1", 2, {{"path", QVariantList{}}});
    QVERIFY(o.addAction());
    QVERIFY(order.match(o.ActionID()).hasMatch());
    QVERIFY(GlobalConstant::getAction(o.ActionID()));
    Action composed = Action::fromRecord(
        {{"Style", "R1"}, {"Days", 3}, {"Content", "{}"}, {"ExtraContent", QVariantMap{{"from_city", "CN1"}}}});
    // fromRecord assigns no id. It is addAction that fills it in, after which getAction can find
    // the row.
    QCOMPARE(composed.ActionID(), QString(""));
    QVERIFY(composed.addAction());
    QCOMPARE(GlobalConstant::getAction(composed.ActionID()).ExtraContent().value("from_city").toString(), QString("CN1"));
    QCOMPARE(GlobalConstant::getAction(composed.ActionID()).Days(), 3);
    QVERIFY(f.saveAndReload());
    // The ids were saved with the rows, so references held as text still find their army, group or
    // order in the reloaded game.
    QVERIFY(GlobalConstant::getArmy(ids.at(0)));
    QCOMPARE(GlobalConstant::getArmyGroup(g.GroupID()).LeaderID(), QString("N1"));
    QCOMPARE(GlobalConstant::getAction(o.ActionID()).Days(), 2);

    // With no game there is nowhere to put the row, so addArmy must report false and leave the
    // caller to deal with it.
    GlobalConstant::dataStoryInfo = nullptr;
    Army lost(RowRecord::create());
    QVERIFY(!lost.addArmy());
}

// For an influence, addExtraContent at index 5 keeps the larger of the old and new numbers and
// does not add them up. Starting at 0, writing 3 gives 3, writing 1 leaves 3 and writing 4 gives
// 4, so a number once used for a name is not handed out again.
void tst_RowWrappers::namingCountersNeverGoDown()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Influence i = GlobalConstant::getInfluence("C1");
    QCOMPARE(i.getExtraContent(5).toDouble(), 0.0);
    // A negative value at an index with no larger number yet reads back as 0.
    i.addExtraContent(2, -5);
    QCOMPARE(i.getExtraContent(2).toDouble(), 0.0);
    i.addExtraContent(5, 3);
    i.addExtraContent(5, 1);
    QCOMPARE(i.getExtraContent(5).toDouble(), 3.0);
    i.addExtraContent(5, 4);
    QCOMPARE(i.getExtraContent(5).toDouble(), 4.0);
    // Not every index holds a number: index 1 is the text of a city id, and index 8 has no value
    // and reads as null.
    QCOMPARE(i.getExtraContent(1).toString(), QString("CN1"));
    QVERIFY(i.getExtraContent(8).isNull());
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

void tst_RowWrappers::speakerOfMessages()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    ModelRegistration::install();
    // The pair is the speaker's picture path followed by the name to show.
    QCOMPARE(GlobalConstant::getSpeaker("N2"), qMakePair(QString("images/hero/n2.png"), QString("李娜")));
    // With no id given, the player's side speaks: the name is that of C1's leader. Once the
    // player's influence is C9, the same call falls back to the default manager name.
    QCOMPARE(GlobalConstant::getSpeaker("").second, QString("岳澜"));
    GlobalConstant::InfluenceID = "C9";
    QCOMPARE(GlobalConstant::getSpeaker("").second, GlobalConstant::DEFAULT_MANAGER_NAME);
}

void tst_RowWrappers::noPlayerMeansNobodyIsThePlayer()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    // A city whose owner field is empty is nobody's, also when no player influence is set.
    const City c = GlobalConstant::getCity("CN1");
    c.setInfluenceID(QString());
    // Owner and player are now both empty, and a bare comparison of the two strings would call
    // them equal and make the city the player's. Both checks must treat an empty player id as no
    // match.
    GlobalConstant::InfluenceID.clear();
    QVERIFY(!c.isCity2Player());
    QVERIFY(!GlobalConstant::getInfluence("C1").isInfluence2Player());
    GlobalConstant::InfluenceID = "C1";
    QVERIFY(GlobalConstant::getInfluence("C1").isInfluence2Player());
    // Naming a player again does not give them the ownerless city.
    QVERIFY(!c.isCity2Player());
}

// The tests need no window system, so this main creates only a core application.
QTEST_GUILESS_MAIN(tst_RowWrappers)
#include "tst_RowWrappers.moc"
