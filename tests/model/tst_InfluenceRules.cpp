/*
 * Tests the monthly and one-off rules of an influence: its treasury, army styles, technologies and
 * their scores, army pay and surrender. The tests change the story table before load() or the
 * loaded rows after it, call one rule and read the effect back through freshly fetched handles. A
 * RecordingMainGame stands in for the map and notes the calls that the rules make to it. Several
 * rules treat the player's influence, named by GlobalConstant::InfluenceID, differently from the
 * others, so some tests switch that id. Values that must last are checked again after a save and
 * reload.
 */
#include "Army.h"
#include "City.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "ModelFixture.h"
#include "ModelRegistration.h"
#include "RecordingMainGame.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

// Slots ending in _data supply the rows for the test of the same name. Unless a test changes it,
// C1 is the player's influence and C2 a computer's.
class tst_InfluenceRules : public QObject
{
    Q_OBJECT
private slots:
    void treasury_data();
    void treasury();
    void treasuryRefreshesTheDateBarOfThePlayer();
    void armyStyles();
    void technologyLists();
    void technologyScores();
    void technologyRise();
    void technologyRiseUsesWholeHundredths_data();
    void technologyRiseUsesWholeHundredths();
    void armyPay();
    void armyPayRoundsUp_data();
    void armyPayRoundsUp();
    void armyPayShortOfMoney();
    void armyPayFromTheCities_data();
    void armyPayFromTheCities();
    void payShrinkExample();
    void armyPayOnlyForThePlayer();
    void surrender();
    void playerSurrenderLeavesTheGameRunning();
    void memberLists();
};

// setMoney takes a change, not a new balance. The sum is kept between 0 and 99999999999 and
// rounded up, so a payment of 0.5 from 10 gives 9.5 and leaves 10. The last row passes 2^31, which
// a 32-bit int could not hold.
void tst_InfluenceRules::treasury_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("expected");
    QTest::newRow("below 0 leaves 0") << 100.0 << -500.0 << 0.0;
    QTest::newRow("above the bound") << 99999999000.0 << 5000.0 << 99999999999.0;
    QTest::newRow("0 rounds a fraction up") << 10.2 << 0.0 << 11.0;
    QTest::newRow("a fractional payment") << 10.0 << -0.5 << 10.0;
    QTest::newRow("past 2^31") << 2147483647.0 << 10.0 << 2147483657.0;
}

void tst_InfluenceRules::treasury()
{
    QFETCH(double, start);
    QFETCH(double, delta);
    QFETCH(double, expected);
    TestEnvironment env;
    ModelFixture f(env);
    // Row 1 is C2 and column 3 its money. The story table has to be changed before load(), which
    // builds the model from it.
    f.storyTable("influence").rows[1][3] = start;
    QVERIFY(f.load());
    const Influence i = GlobalConstant::getInfluence("C2");
    i.setMoney(delta);
    QCOMPARE(i.Money(), expected);
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), expected);
}

void tst_InfluenceRules::treasuryRefreshesTheDateBarOfThePlayer()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    GlobalConstant::getInfluence("C1").setMoney(5); // no map: nothing to refresh
    // The map is not handed to the rules; creating it is enough for them to find it, so the calls
    // before this line ran without one.
    RecordingMainGame map;
    GlobalConstant::getInfluence("C2").setMoney(5);
    QVERIFY(map.calls.isEmpty());
    GlobalConstant::getInfluence("C1").setMoney(5);
    QCOMPARE(map.calls, QStringList{"refreshInfluenceMoney"});
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

// Keeps the order of the rows, so the comparisons below check order as well as content.
static QStringList ids(const QList<RowRecordPtr> &rows)
{
    QStringList out;
    for (const RowRecordPtr &r : rows)
        out.append(r->text("ID"));
    return out;
}

void tst_InfluenceRules::armyStyles()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Influence player = GlobalConstant::getInfluence("C1");
    QCOMPARE(ids(player.getInfluenceArmyStyle()), QStringList{"AS1"}); // ArmyStyle, not ArmyStyleAI
    player.addTechnology("T1"); // grants AS2, AS1 (seen) and AS9 (no row)
    // The influence's own styles come first, then those its technologies grant; a style seen
    // before is not repeated and one without a row is dropped.
    QCOMPARE(ids(player.getInfluenceArmyStyle()), (QStringList{"AS1", "AS2"}));
    const Influence computer = GlobalConstant::getInfluence("C2");
    QCOMPARE(ids(computer.getInfluenceArmyStyle()), (QStringList{"AS2", "AS3", "AS1"}));

    const Influence empty = GlobalConstant::getInfluence("C3");
    // Makes C3 the player's influence, so that its list is read from ArmyStyle, the field that
    // addArmyStyle fills.
    GlobalConstant::InfluenceID = "C3";
    QVERIFY(empty.addArmyStyle("AS4"));
    QCOMPARE(empty.ArmyStyle(), QString("AS4"));
    // A style already held and an empty id are refused with false, and the stored text stays as it
    // was.
    QVERIFY(!empty.addArmyStyle("AS4"));
    QVERIFY(!empty.addArmyStyle(""));
    QCOMPARE(empty.ArmyStyle(), QString("AS4"));
    QCOMPARE(ids(empty.getInfluenceArmyStyle()), QStringList{"AS4"});
    // Gives the player's role back to C1 before the story is saved.
    GlobalConstant::InfluenceID = "C1";
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getInfluence("C3").ArmyStyle(), QString("AS4"));
}

void tst_InfluenceRules::technologyLists()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Influence i = GlobalConstant::getInfluence("C1");
    QVERIFY(i.getInfluenceTechnology().isEmpty());
    i.addTechnology("T2");
    // The second T2 and the empty id change nothing, so the stored text holds T2 once.
    i.addTechnology("T2");
    i.addTechnology("");
    i.addTechnology("T9"); // no row: counted as researched, grants nothing
    QCOMPARE(i.Technology(), QString("T2,T9"));
    QCOMPARE(i.getInfluenceTechnology(), (QStringList{"T2", "T9"}));
    // Stray commas in stored text are allowed for: empty pieces are skipped on reading, so two
    // technologies come out.
    i.setTechnology(",T1,,T3");
    QCOMPARE(i.getInfluenceTechnology(), (QStringList{"T1", "T3"}));
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

// The kinds are 1 research, 2 wealth, 3 city values and 4 army experience; another kind scores 0.
// A score is cut to whole hundredths, so 1 / 3 counts as 33.
void tst_InfluenceRules::technologyScores()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Influence c4 = GlobalConstant::getInfluence("C4"); // no cities, armies or technologies
    // With no people, armies or technologies the divisors would be 0; the scores must come out as
    // 0 and not as NaN or infinity.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(c4.getTechnologyValue(k), 0.0);
    // As a computer influence C4 would not rise in any case, so it becomes the player's to show
    // that a sum of 0 is what keeps its level.
    GlobalConstant::InfluenceID = "C4";
    c4.refreshInfluenceTechnology();
    QCOMPARE(c4.getManagementValue("tech_lv"), 0.0);
    GlobalConstant::InfluenceID = "C1";

    const Influence i = GlobalConstant::getInfluence("C1"); // level 1
    QCOMPARE(i.getTechnologyValue(1), 0.0); // T1, T2 and T4 available, nothing researched
    i.addTechnology("T1");
    QCOMPARE(i.getTechnologyHundredths(1), qint64(33)); // 1 / 3
    // The level acts twice: it opens T3, making 4 technologies available, and it divides the
    // share, so 1 / 12 = 0.083 counts as 8 hundredths.
    i.setManagementValue("tech_lv", 3); // T3 becomes available, the divisor is 3
    QCOMPARE(i.getTechnologyHundredths(1), qint64(8)); // 1 / (4 x 3)
    // Back to level 1, since the sum checked below counts on the research score of 0.33.
    i.setManagementValue("tech_lv", 1);

    // The wealth score is money x 0.01 per person: 1500000 x 0.01 / 15000 = 1.
    GlobalConstant::getCity("CN1").setCityMoney(1500000); // 15000 x 100 people
    QCOMPARE(i.getTechnologyValue(2), 1.0);
    // (550 + 40) x 0.05 / sqrt(15000)
    QCOMPARE(i.getTechnologyHundredths(3), qint64(24));
    QCOMPARE(i.getTechnologyValue(4), 0.0);
    // Experience had been giving 0; now sqrt(400) = 20, shared by the two armies of C1, gives 10.
    GlobalConstant::getArmy("A1").setExperience(400); // sqrt(400) / 2 armies
    QCOMPARE(i.getTechnologyValue(4), 10.0);
    QCOMPARE(i.getTechnologyValue(5), 0.0);
    // 0.33 + 1 + 0.24 + 10 = 11.57.
    QCOMPARE(i.getTechnologySum(), 11.57);
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

// A score sum of 1 or more raises the player's influence by one level per call, with one message
// each time, up to level 5.
void tst_InfluenceRules::technologyRise()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Influence i = GlobalConstant::getInfluence("C1");
    GlobalConstant::getArmy("A1").setExperience(400);
    // The army score alone is 10, yet the level goes from 1 to 2 and no further: a surplus does
    // not buy a second step.
    i.refreshInfluenceTechnology();
    QCOMPARE(i.getTechnologyLevel(), 2);
    QCOMPARE(GlobalConstant::arrInformationWin.size(), 1);
    QCOMPARE(GlobalConstant::arrInformationWin.at(0).content,
             QString(" 经过全国科研人员、教育人员和产业工人的努力，【北方联盟】的科技等级上升一级为【2】级，进入蒸汽机时代！"));
    QVERIFY(f.saveAndReload());
    const Influence again = GlobalConstant::getInfluence("C1");
    QCOMPARE(again.getManagementValue("tech_lv"), 2.0);
    // sqrt(1000000) / 2 = 500, so the score is no limit for the three calls that follow and they
    // lead from 2 to 5, one step each.
    GlobalConstant::getArmy("A1").setExperience(1.0e6);
    again.refreshInfluenceTechnology();
    again.refreshInfluenceTechnology();
    again.refreshInfluenceTechnology();
    QCOMPARE(again.getTechnologyLevel(), 5);
    QCOMPARE(GlobalConstant::arrInformationWin.last().content,
             QString("经过全国科研人员、教育人员和产业工人的努力，【北方联盟】的科技等级上升一级为【5】级，进入最高级的原子能时代！"));
    // Counted just before the extra call, because at the top level neither the level nor the list
    // of messages may change.
    const int messages = int(GlobalConstant::arrInformationWin.size());
    again.refreshInfluenceTechnology(); // the highest level
    QCOMPARE(again.getTechnologyLevel(), 5);
    QCOMPARE(int(GlobalConstant::arrInformationWin.size()), messages);
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getInfluence("C1").getManagementValue("tech_lv"), 5.0);

    // a computer influence never rises
    const Influence c2 = GlobalConstant::getInfluence("C2");
    // Gives C2 a score far above 1, so that its level staying at 3 is due to its not being the
    // player's.
    GlobalConstant::getArmy("A2").setExperience(1.0e6);
    c2.refreshInfluenceTechnology();
    QCOMPARE(c2.getManagementValue("tech_lv"), 3.0);
    // The list is static and outlives this test; emptied here, it hands no messages on.
    GlobalConstant::arrInformationWin.clear();
}

// The rise counts whole hundredths: splits whose hundredths make exactly 100 raise the level
// and show the sum 1, also the one whose four scores added as doubles fall just below 1.
void tst_InfluenceRules::technologyRiseUsesWholeHundredths_data()
{
    // The research part is 33 in both rows. City values are nongYe plus seven fields at 1: 60 + 7
    // = 67 and 833 + 7 = 840. The experience of the first row is 0.31 squared, so its root gives
    // 31 hundredths.
    QTest::addColumn<int>("nongYe");
    QTest::addColumn<double>("treasury");
    QTest::addColumn<double>("experience");
    QTest::addColumn<QList<qint64>>("parts");
    QTest::addColumn<bool>("belowOneInDoubles");
    // deal value 67: 67 x 0.05 / 100 = 0.0335 -> 0.03; wealth 330000 x 0.01 / 10000 = 0.33
    QTest::newRow("33 + 33 + 3 + 31") << 60 << 330000.0 << 0.01 * 0.01 * 31 * 31 << QList<qint64>{33, 33, 3, 31}
                                      << false;
    // deal value 840: 0.42; wealth 0.15; sqrt(0.01) = 0.10
    QTest::newRow("33 + 15 + 42 + 10, below 1 as doubles") << 833 << 150000.0 << 0.01
                                                           << QList<qint64>{33, 15, 42, 10} << true;
}

// Reduces C1 to one city and one army with chosen values, so that each of the four scores can be
// set on its own, then checks the parts, their sum and the rise.
void tst_InfluenceRules::technologyRiseUsesWholeHundredths()
{
    QFETCH(int, nongYe);
    QFETCH(double, treasury);
    QFETCH(double, experience);
    QFETCH(QList<qint64>, parts);
    QFETCH(bool, belowOneInDoubles);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Influence i = GlobalConstant::getInfluence("C1");
    i.addTechnology("T1"); // research: 1 of 3 -> 0.33
    // Takes away the second city of C1, which leaves CN1 alone to decide the people, the wealth
    // and the city values.
    GlobalConstant::getCity("CN4").setInfluence("C2");
    const City c = GlobalConstant::getCity("CN1");
    // 10000 people make the divisor of the city score sqrt(10000) = 100, which keeps the numbers
    // round.
    c.setPeople(10000);
    // The eight setters share one signature, which lets the braced list deduce a single pointer
    // type. They set a value and do not add to it.
    for (auto set : {&City::setMinZhong, &City::setNongYe, &City::setShangYe, &City::setGongYe, &City::setChengFang,
                     &City::setZhiAn, &City::setMinSheng, &City::setShengYu})
        (c.*set)(1);
    // Has to follow the loop, which sets this field to 1 as well.
    c.setNongYe(nongYe);
    c.setCityMoney(treasury);
    GlobalConstant::getArmy("A3").setGroupID("AG2"); // one army left: sqrt(E) / 1
    GlobalConstant::getArmy("A1").setExperience(experience);
    const QList<qint64> got = {i.getTechnologyHundredths(1), i.getTechnologyHundredths(2),
                               i.getTechnologyHundredths(3), i.getTechnologyHundredths(4)};
    QCOMPARE(got, parts);
    const double inDoubles =
        i.getTechnologyValue(1) + i.getTechnologyValue(2) + i.getTechnologyValue(3) + i.getTechnologyValue(4);
    // Shows that the second row really is the hard case: its doubles add up to less than 1, so a
    // rise decided on them would not happen.
    QCOMPARE(inDoubles < 1.0, belowOneInDoubles);
    // Adding the hundredths as integers gives exactly 100, and 100 hundredths are 1.0 without an
    // error from the single parts.
    QCOMPARE(i.getTechnologySum(), 1.0);
    i.refreshInfluenceTechnology();
    QCOMPARE(i.getTechnologyLevel(), 2);
    GlobalConstant::arrInformationWin.clear();
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

// An army's pay is 5 % of price times men: 600 x 3 x 0.05 = 90 and 100 x 3 x 0.05 = 15. The report
// groups the armies by type and goes to the map as well as to the caller.
void tst_InfluenceRules::armyPay()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    const Influence i = GlobalConstant::getInfluence("C1");
    // A1: 600 men at price 3 costs 90; A3: 100 men costs 15
    const QVariantMap report = i.refreshMoney2Army();
    QCOMPARE(i.Money(), 10000.0 - 105);
    QCOMPARE(report.value("S1").toMap().value("count").toDouble(), 2.0);
    QCOMPARE(report.value("S1").toMap().value("money").toDouble(), 105.0);
    QCOMPARE(map.reports.size(), 1);
    QCOMPARE(map.reports.at(0), report);
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 600.0);

    // an empty army and an army without style row cost nothing
    GlobalConstant::getArmy("A1").setArmyCount(0);
    // Without a style row there is no type to file the army under, so it is counted under an empty
    // key and adds no cost.
    GlobalConstant::getArmy("A3").setArmyStyle("AS99");
    const QVariantMap free = i.refreshMoney2Army();
    QCOMPARE(free.value("S1").toMap().value("money").toDouble(), 0.0);
    QCOMPARE(free.value("").toMap().value("count").toDouble(), 1.0);
    QCOMPARE(i.Money(), 10000.0 - 105);

    // without armies the report still opens, empty
    GlobalConstant::getArmy("A1").setGroupID("");
    GlobalConstant::getArmy("A3").setGroupID("");
    QVERIFY(i.refreshMoney2Army().isEmpty());
    // One report for each of the three calls so far, the one without armies included.
    QCOMPARE(map.count("showMoney2ArmyWin"), 3);
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

// The pay of one army, 5 % of price times men, rounded up also where the nearest whole
// number lies below.
void tst_InfluenceRules::armyPayRoundsUp_data()
{
    // At price 3 the pay is 0.15 per man. The rows with 601 and 607 men tell rounding up from
    // rounding to nearest, which would give 90 and 91; the row with 600 shows that an exact amount
    // is not pushed up.
    QTest::addColumn<double>("men");
    QTest::addColumn<double>("pay");
    QTest::newRow("90.15: 91") << 601.0 << 91.0;
    QTest::newRow("91.05: 92") << 607.0 << 92.0;
    QTest::newRow("91.95: 92") << 613.0 << 92.0;
    QTest::newRow("90: 90") << 600.0 << 90.0;
    QTest::newRow("0.15: 1") << 1.0 << 1.0;
}

void tst_InfluenceRules::armyPayRoundsUp()
{
    QFETCH(double, men);
    QFETCH(double, pay);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    // Without A3 the money under S1 and the change of the treasury are the pay of A1 alone.
    GlobalConstant::getArmy("A3").setGroupID(""); // A1 alone: price 3
    GlobalConstant::getArmy("A1").setArmyCount(men);
    const Influence i = GlobalConstant::getInfluence("C1");
    const QVariantMap report = i.refreshMoney2Army();
    QCOMPARE(report.value("S1").toMap().value("money").toDouble(), pay);
    QCOMPARE(i.Money(), 10000.0 - pay);
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getInfluence("C1").Money(), 10000.0 - pay);
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), men);
}

// The worked example through the rule: 600 men at price 3 cost 90; unpaid, with a draw of
// about a half, the army loses 39 men.
void tst_InfluenceRules::payShrinkExample()
{
    TestEnvironment env;
    ModelFixture f(env);
    // Row 0 is C1 and column 3 its money. With 50 it cannot pay the 90 for A1, and its cities do
    // not cover the missing 40 either.
    f.storyTable("influence").rows[0][3] = 50;
    QVERIFY(f.load());
    RecordingMainGame map;
    // A seed whose first draw lies where 600 x (0.05 + u x 0.03) rounds to 39.
    quint64 seed = 1;
    // Tries seeds until the first draw falls into the band. At its ends the loss is 600 x 0.0644 =
    // 38.64 and 600 x 0.0656 = 39.36, which both round to 39.
    for (;; ++seed) {
        GameRandom::seed(seed);
        const double u = GameRandom::next();
        if (u > 0.48 && u < 0.52)
            break;
    }
    // The search used up the first draw; seeding again makes the rule get that same draw.
    GameRandom::seed(seed);
    const QVariantMap report = GlobalConstant::getInfluence("C1").refreshMoney2Army();
    // 600 - 39 = 561.
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 561.0);
    QCOMPARE(GlobalConstant::getArmy("A3").ArmyCount(), 100.0); // 15, paid from what is left
    // The report's money is the pay given less the pay left unpaid, so it can be negative.
    QCOMPARE(report.value("S1").toMap().value("money").toDouble(), -90.0 + 15.0);
    QCOMPARE(report.value("S1").toMap().value("count").toDouble(), 2.0);
    // The unpaid 90 did not touch the treasury: 50 - 15 = 35.
    QCOMPARE(GlobalConstant::getInfluence("C1").Money(), 35.0);
    QCOMPARE(map.reports.size(), 1);
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 561.0);
    QCOMPARE(GlobalConstant::getInfluence("C1").Money(), 35.0);
}

void tst_InfluenceRules::armyPayShortOfMoney()
{
    TestEnvironment env;
    ModelFixture f(env);
    f.storyTable("influence").rows[0][3] = 50;
    QVERIFY(f.load());
    const Influence i = GlobalConstant::getInfluence("C1");
    // Reads the draw in advance and seeds again with the same number, so the expected loss below
    // uses the u that the rule draws. This holds as long as the loss of A1 takes the first draw.
    GameRandom::seed(7);
    const double u = GameRandom::next();
    GameRandom::seed(7);
    const QVariantMap report = i.refreshMoney2Army();
    // A1 (90) is not paid and shrinks; A3 (15) after it is paid from what is left
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 600 - GlobalConstant::round(600 * (0.05 + u * 0.03)));
    QCOMPARE(GlobalConstant::getArmy("A3").ArmyCount(), 100.0);
    // A failed payment does not end the round: A3 comes after A1 and still gets its 15 out of the
    // 50.
    QCOMPARE(i.Money(), 35.0);
    QCOMPARE(report.value("S1").toMap().value("money").toDouble(), -75.0);
    QCOMPARE(GlobalConstant::round(600 * (0.05 + 0.5 * 0.03)), 39.0); // the worked example
    const double left = GlobalConstant::getArmy("A1").ArmyCount();
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), left);
    QCOMPARE(GlobalConstant::getInfluence("C1").Money(), 35.0);
}

// What the treasury lacks the city treasuries give, the richest first; an army that they all
// together cannot pay goes unpaid and nothing is taken for it. The report keeps the pay given,
// the pay left unpaid and the part the cities gave apart.
void tst_InfluenceRules::armyPayFromTheCities_data()
{
    QTest::addColumn<double>("treasury");
    QTest::addColumn<double>("cn1"); // the two cities of C1
    QTest::addColumn<double>("cn2");
    QTest::addColumn<double>("treasuryAfter");
    QTest::addColumn<double>("cn1After");
    QTest::addColumn<double>("cn2After");
    QTest::addColumn<double>("paid");
    QTest::addColumn<double>("unpaid");
    QTest::addColumn<double>("fromCities");
    // A1 costs 90, A3 15, in that order.
    QTest::newRow("the treasury pays all") << 200.0 << 30.0 << 100.0 << 95.0 << 30.0 << 100.0 << 105.0 << 0.0 << 0.0;
    // A1 takes the 50 of the treasury and 40 from CN2, which leaves 60 there. CN2 is still the
    // richest, so it gives the 15 for A3 too and ends at 45.
    QTest::newRow("the richest city first") << 50.0 << 30.0 << 100.0 << 0.0 << 30.0 << 45.0 << 105.0 << 0.0 << 55.0;
    // A1 lacks 40: CN2 gives its 35 and CN1 the other 5, leaving 25. The 15 for A3 then come from
    // CN1, which ends at 10.
    QTest::newRow("then the next") << 50.0 << 30.0 << 35.0 << 0.0 << 10.0 << 0.0 << 105.0 << 0.0 << 55.0;
    // 50 + 10 + 20 = 80 is less than 90, so A1 gets nothing and the three amounts stay whole; the
    // treasury then pays the 15 for A3 by itself.
    QTest::newRow("all together too little: unpaid, nothing taken")
        << 50.0 << 10.0 << 20.0 << 35.0 << 10.0 << 20.0 << 15.0 << 90.0 << 0.0;
}

void tst_InfluenceRules::armyPayFromTheCities()
{
    QFETCH(double, treasury);
    QFETCH(double, cn1);
    QFETCH(double, cn2);
    TestEnvironment env;
    ModelFixture f(env);
    f.storyTable("influence").rows[0][3] = treasury;
    f.storyTable("city").rows[1][2] = "C1"; // CN2 joins C1
    QVERIFY(f.load());
    RecordingMainGame map;
    // setCityMoney sets the balance, unlike setMoney of an influence, which adds to it.
    GlobalConstant::getCity("CN1").setCityMoney(cn1);
    GlobalConstant::getCity("CN2").setCityMoney(cn2);
    const QVariantMap s1 = GlobalConstant::getInfluence("C1").refreshMoney2Army().value("S1").toMap();
    // QTEST compares with the column of that name in the current row, so these columns need no
    // QFETCH.
    QTEST(GlobalConstant::getInfluence("C1").Money(), "treasuryAfter");
    QTEST(GlobalConstant::getCity("CN1").getCityMoney(), "cn1After");
    QTEST(GlobalConstant::getCity("CN2").getCityMoney(), "cn2After");
    QTEST(s1.value("paid").toDouble(), "paid");
    QTEST(s1.value("unpaid").toDouble(), "unpaid");
    QTEST(s1.value("cities").toDouble(), "fromCities");
    QFETCH(double, paid);
    QFETCH(double, unpaid);
    QCOMPARE(s1.value("money").toDouble(), paid - unpaid);
    QCOMPARE(s1.value("unpaid_count").toDouble(), unpaid > 0 ? 1.0 : 0.0);
    // The random draw is not seeded here, so the test asks whether A1 shrank and not by how much;
    // even the smallest loss, 600 x 0.05 = 30 men, would show.
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount() < 600, unpaid > 0);
    QVERIFY(f.saveAndReload());
    QTEST(GlobalConstant::getCity("CN2").getCityMoney(), "cn2After");
}

void tst_InfluenceRules::armyPayOnlyForThePlayer()
{
    TestEnvironment env;
    ModelFixture f(env);
    // An empty treasury would leave the army unpaid if the rule applied to C2; A2 keeping its 50
    // men shows that it does not.
    f.storyTable("influence").rows[1][3] = 0;
    QVERIFY(f.load());
    RecordingMainGame map;
    const Influence c2 = GlobalConstant::getInfluence("C2");
    QVERIFY(c2.refreshMoney2Army().isEmpty());
    QCOMPARE(GlobalConstant::getArmy("A2").ArmyCount(), 50.0);
    QVERIFY(map.calls.isEmpty());
}

void tst_InfluenceRules::surrender()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    // Calling this on an influence that is not terminal changes nothing and opens no window, so a
    // caller need not test first.
    GlobalConstant::getInfluence("C1").setInfluenceTerminal(); // still owns cities
    QVERIFY(GlobalConstant::getInfluence("C1"));
    QVERIFY(map.calls.isEmpty());

    const Influence c4 = GlobalConstant::getInfluence("C4");
    QVERIFY(c4.isTerminal());
    c4.setInfluenceTerminal();
    // The window gets the name and the flag of the influence, although its row is gone once the
    // call returns.
    QCOMPARE(map.calls, QStringList{"showSurrenderWin 流亡政府 images/flag/c4.png"});
    QVERIFY(!GlobalConstant::getInfluence("C4"));
    const Hero h = GlobalConstant::getHero("N5");
    // The removal reaches the heroes: N5 is left without influence and post, and the post's bonus
    // is subtracted as in an ordinary dismissal.
    QCOMPARE(h.InfluenceID(), QString(""));
    QCOMPARE(h.OfficalID(), QString(""));
    QCOMPARE(h.Control(), 185); // the post's bonus of 10 taken back
    QVERIFY(f.saveAndReload());
    QVERIFY(!GlobalConstant::getInfluence("C4"));
    QCOMPARE(GlobalConstant::getHero("N5").InfluenceID(), QString(""));
}

void tst_InfluenceRules::playerSurrenderLeavesTheGameRunning()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    ModelRegistration::install();
    // C1 owns CN1 and CN4; with both handed over it has no city left and becomes terminal.
    GlobalConstant::getCity("CN1").setInfluence("C2");
    GlobalConstant::getCity("CN4").setInfluence("C2");
    GlobalConstant::getInfluence("C2").setInfluenceTerminal(); // not terminal
    GlobalConstant::getInfluence("C1").setInfluenceTerminal();
    QVERIFY(!GlobalConstant::getInfluence(GlobalConstant::InfluenceID));
    // With no influence left to supply a speaker, the default manager's name is used.
    QCOMPARE(GlobalConstant::getSpeaker("").second, GlobalConstant::DEFAULT_MANAGER_NAME);
    // a whole month runs on without the player's influence
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllInfluence2Show()) {
        // The results are not compared: the point is that the monthly rules get through influences
        // and cities while the player's id leads to no row.
        Influence(r).refreshInfluenceTechnology();
        Influence(r).refreshMoney2Army();
    }
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllCity()) {
        const City c(r);
        c.refreshCityPeople();
        c.refreshCityTax();
        c.refreshCityProperty();
        c.refreshCityLevel();
        c.refreshAttackAction();
    }
    QVERIFY(!GlobalConstant::getArmy("A1").isArmy2Player());
    // The army's group still carries the id of the removed influence, so a non-empty InfluenceID
    // does not prove that the influence exists. nInfluence() has to be tested before use.
    QCOMPARE(GlobalConstant::getArmy("A1").InfluenceID(), QString("C1"));
    QVERIFY(!GlobalConstant::getArmy("A1").nInfluence());
    QVERIFY(f.saveAndReload());
    QVERIFY(!GlobalConstant::getInfluence("C1"));
}

void tst_InfluenceRules::memberLists()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Influence i = GlobalConstant::getInfluence("C1");
    QCOMPARE(i.getInfluenceCity().size(), 2);
    // The people of the two cities together, the 15000 that the technology scores divide by.
    QCOMPARE(i.getPeopleCount(), 15000.0);
    QCOMPARE(i.getInfluenceHero().size(), 1);
    QCOMPARE(i.getInfluenceArmyGroup().size(), 2);
    QCOMPARE(i.getInfluenceArmy().size(), 2); // A1 and A3; A4 has no group
    // Ids in an office's list are compared exactly: the trailing space in "C1 " keeps O4 from C1.
    QCOMPARE(ids(i.getInfluenceOffical()), (QStringList{"O1", "O2"})); // O3 is of type 2, O4 lists "C1 "
    QCOMPARE(ids(GlobalConstant::getInfluence("C2").getInfluenceOffical()), (QStringList{"O1", "O4"}));
}

// Needs no display, since the rules run without a GUI application; the moc output for the class
// above follows.
QTEST_GUILESS_MAIN(tst_InfluenceRules)
#include "tst_InfluenceRules.moc"
