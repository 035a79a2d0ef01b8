/*
 * Checks how a city's tax, population, development, level and owner change, and which armies and
 * neighbours it reports. The refresh methods work from the city's current record and its owner's,
 * and write the result back to one of them, so the order of calls matters: people first changes
 * the tax that follows. Data rows pin the formulas and their rounding, while the later tests play
 * through cases for player, computer and ownerless cities. Where the map has to be told of a
 * change, a RecordingMainGame notes the calls.
 */
#include "Army.h"
#include "City.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "ModelFixture.h"
#include "RecordingMainGame.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

#include <cmath>

// The fixture's owners decide most cases: CN1 and CN4 belong to the player's influence C1, CN3 and
// CN5 to C2, CN6 to C3, and CN2 to nobody.
class tst_CityRules : public QObject
{
    Q_OBJECT
private slots:
    void tax_data();
    void tax();
    void growth_data();
    void growth();
    void taxRoundsUp_data();
    void taxRoundsUp();
    void growthRoundsToNearest_data();
    void growthRoundsToNearest();
    void ownerWithoutTechnology_data();
    void ownerWithoutTechnology();
    void collection();
    void playerDevelopmentFollowsTreasury();
    void otherDevelopmentDriftsByDraw();
    void computerUpgrade();
    void levelSteps();
    void changeOfOwner();
    void frontLine();
    void cityArmies();
};

// Sets the figures that tax and growth are built from. The const handle can still write, because
// the setters change the record behind it. Level, treasury and technology are left to the caller.
static void setProduction(const City &c, double people, int n, int g, int s)
{
    c.setPeople(people);
    c.setNongYe(n);
    c.setGongYe(g);
    c.setShangYe(s);
}

// Each figure is people / 100 + sqrt(people) x 350 x (level factor + technology factor) + 0.15 %
// of the treasury, rounded up. The 350 comes from the three production values of 100. First row:
// 100 + 100 x 350 x (1 + 1) = 70100.
void tst_CityRules::tax_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("level");
    QTest::addColumn<double>("tech");
    QTest::addColumn<double>("people");
    QTest::addColumn<double>("treasury");
    QTest::addColumn<double>("expected");
    QTest::newRow("L3, technology 1") << "CN1" << "L3" << 1.0 << 10000.0 << 0.0 << 70100.0;
    // Technology 3 has the factor 1.6: 100 + 35000 x (1 + 1.6) = 91100.
    QTest::newRow("L3, technology 3") << "CN1" << "L3" << 3.0 << 10000.0 << 0.0 << 91100.0;
    QTest::newRow("L9, technology 5") << "CN1" << "L9" << 5.0 << 10000.0 << 0.0 << 336100.0;
    QTest::newRow("L1 has level factor 0") << "CN1" << "L1" << 1.0 << 10000.0 << 0.0 << 35100.0;
    QTest::newRow("L2 has level factor 0") << "CN1" << "L2" << 2.0 << 10000.0 << 0.0 << 42100.0;
    // L4 has the level factor 1.2: 100 + 35000 x (1.2 + 1) = 77100. With a technology factor of 0
    // the tax would be only 42100.
    QTest::newRow("technology 0 counts as factor 1") << "CN1" << "L4" << 0.0 << 10000.0 << 0.0 << 77100.0;
    QTest::newRow("treasury adds 0.15 %") << "CN1" << "L3" << 1.0 << 10000.0 << 10000.0 << 70115.0;
    // 1000 x 0.0015 = 1.5, rounded up to 2.
    QTest::newRow("no people pays on the treasury") << "CN1" << "L3" << 1.0 << 0.0 << 1000.0 << 2.0;
    // The test sets C1's technology to 4 in this row, which must not reach a city that C1 does not
    // own.
    QTest::newRow("ownerless city, factor 1") << "CN2" << "L3" << 4.0 << 10000.0 << 0.0 << 70100.0;
}

void tst_CityRules::tax()
{
    QFETCH(QString, city);
    QFETCH(QString, level);
    QFETCH(double, tech);
    QFETCH(double, people);
    QFETCH(double, treasury);
    QFETCH(double, expected);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City c = GlobalConstant::getCity(city);
    setProduction(c, people, 100, 100, 100);
    c.setLevelID(level);
    c.setCityMoney(treasury);
    GlobalConstant::getInfluence("C1").setManagementValue("tech_lv", tech);
    QCOMPARE(c.getCityTax(), expected);
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

// The figures fit a change of (sum of the production values) x (1 + 0.1 x level value + 0.01 x
// technology) - sqrt(people). At L3, with level value 1 and technology 1, this is 300 x 1.11 - 100
// = 233.
void tst_CityRules::growth_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<double>("people");
    QTest::addColumn<double>("expected");
    QTest::newRow("example: +233") << "CN1" << 10000.0 << 10233.0;
    QTest::newRow("empty city grows by production") << "CN1" << 0.0 << 333.0;
    // sqrt(1000000) = 1000 outweighs the 333 from production, so the city loses 667.
    QTest::newRow("large city shrinks") << "CN1" << 1000000.0 << 999333.0;
    QTest::newRow("ownerless city does not grow") << "CN2" << 10000.0 << 10000.0;
}

void tst_CityRules::growth()
{
    QFETCH(QString, city);
    QFETCH(double, people);
    QFETCH(double, expected);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City c = GlobalConstant::getCity(city);
    setProduction(c, people, 100, 100, 100);
    c.setLevelID("L3");
    c.refreshCityPeople();
    QCOMPARE(c.People(), expected);
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getCity(city).People(), expected);
}

// Rows whose tax falls between whole numbers, some below the half, some above it: only
// rounding up gives every expected figure. Every level and technology factor has its row.
void tst_CityRules::taxRoundsUp_data()
{
    QTest::addColumn<double>("people");
    QTest::addColumn<int>("nong");
    QTest::addColumn<int>("gong");
    QTest::addColumn<int>("shang");
    QTest::addColumn<QString>("level");
    QTest::addColumn<double>("tech");
    QTest::addColumn<double>("treasury");
    QTest::addColumn<double>("expected");
    // A NongYe of 101 instead of 100 lifts the 350 to 350.5: 100.01 + 100.005 x 350.5 x 2 =
    // 70203.51.
    QTest::newRow("70203.51: up, as round") << 10001.0 << 101 << 100 << 100 << "L3" << 1.0 << 0.0 << 70204.0;
    QTest::newRow("84104.21: up, not round") << 10001.0 << 100 << 100 << 100 << "L4" << 2.0 << 0.0 << 84105.0;
    QTest::newRow("40835.29 with treasury") << 12345.0 << 77 << 33 << 10 << "L5" << 3.0 << 1234.0 << 40836.0;
    QTest::newRow("10741.45 at technology 4") << 5000.0 << 9 << 9 << 9 << "L6" << 4.0 << 0.0 << 10742.0;
    // L2 has the level factor 0, so technology 5 gives the whole 3.6: 0.02 + 1.4142 x 3.5 x 3.6 +
    // 333 x 0.0015 = 18.34.
    QTest::newRow("18.34 at L2, technology 5") << 2.0 << 1 << 1 << 1 << "L2" << 5.0 << 333.0 << 19.0;
}

void tst_CityRules::taxRoundsUp()
{
    QFETCH(double, people);
    QFETCH(int, nong);
    QFETCH(int, gong);
    QFETCH(int, shang);
    QFETCH(QString, level);
    QFETCH(double, tech);
    QFETCH(double, treasury);
    QFETCH(double, expected);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City c = GlobalConstant::getCity("CN1");
    setProduction(c, people, nong, gong, shang);
    c.setLevelID(level);
    c.setCityMoney(treasury);
    GlobalConstant::getInfluence("C1").setManagementValue("tech_lv", tech);
    QCOMPARE(c.getCityTax(), expected);
    // Collected into the player city's treasury, and saved so.
    c.refreshCityTax();
    QCOMPARE(c.getCityMoney(), treasury + expected);
    // Read after the collection, because the fuller treasury raises the next tax; the reloaded
    // city has to arrive at the same figure.
    const double next = c.getCityTax();
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN1").getCityMoney(), treasury + expected);
    QCOMPARE(GlobalConstant::getCity("CN1").getCityTax(), next);
}

// Growth at every technology level and several city levels, with fractions on both sides of
// the half and a shrinking city: only rounding to the nearest (halves up) gives every row.
void tst_CityRules::growthRoundsToNearest_data()
{
    QTest::addColumn<double>("people");
    QTest::addColumn<int>("nong");
    QTest::addColumn<int>("gong");
    QTest::addColumn<int>("shang");
    QTest::addColumn<QString>("level");
    QTest::addColumn<double>("tech");
    QTest::addColumn<double>("expected");
    // 300 x 1.12 - sqrt(10001) = 235.995, so 236 people are added.
    QTest::newRow("+235.995 at technology 2") << 10001.0 << 100 << 100 << 100 << "L3" << 2.0 << 10237.0;
    QTest::newRow("+169.76 at technology 3") << 12000.0 << 50 << 70 << 90 << "L5" << 3.0 << 12170.0;
    // L1 has the level value -1 and so lowers the growth: 60 x (1 - 0.1 + 0.04) - 5.48 = 50.92.
    QTest::newRow("+50.92 at L1, technology 4") << 30.0 << 10 << 20 << 30 << "L1" << 4.0 << 81.0;
    QTest::newRow("+145.77 at L9, technology 5") << 100000.0 << 77 << 88 << 99 << "L9" << 5.0 << 100146.0;
    QTest::newRow("+8.15 without technology") << 7.0 << 3 << 3 << 3 << "L4" << 0.0 << 15.0;
    // 300 x 1.33 - 999.70 = -600.70 goes to -601, while the -600.40 of the next row goes to -600.
    // Cutting off the fraction would give 600 both times, rounding down 601 both times.
    QTest::newRow("-600.70: shrinks by 601") << 999400.0 << 100 << 100 << 100 << "L5" << 3.0 << 998799.0;
    QTest::newRow("-600.40: shrinks by 600") << 998800.0 << 100 << 100 << 100 << "L5" << 3.0 << 998200.0;
}

void tst_CityRules::growthRoundsToNearest()
{
    QFETCH(double, people);
    QFETCH(int, nong);
    QFETCH(int, gong);
    QFETCH(int, shang);
    QFETCH(QString, level);
    QFETCH(double, tech);
    QFETCH(double, expected);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City c = GlobalConstant::getCity("CN1");
    setProduction(c, people, nong, gong, shang);
    c.setLevelID(level);
    GlobalConstant::getInfluence("C1").setManagementValue("tech_lv", tech);
    c.refreshCityPeople();
    QCOMPARE(c.People(), expected);
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN1").People(), expected);
    QCOMPARE(GlobalConstant::getInfluence("C1").getManagementValue("tech_lv"), tech);
}

// An owner whose technology level is missing, 0 or not a number counts as level 0 in the
// growth and with the factor 1 in the tax, for the player's city and a computer city alike.
void tst_CityRules::ownerWithoutTechnology_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QVariant>("management"); // the owner's decoded management record, invalid: none
    QTest::newRow("player, no management record") << "CN1" << "C1" << QVariant();
    QTest::newRow("player, no tech_lv") << "CN1" << "C1" << QVariant(QVariantMap{{"other", 3}});
    QTest::newRow("player, tech_lv 0") << "CN1" << "C1" << QVariant(QVariantMap{{"tech_lv", 0}});
    QTest::newRow("player, tech_lv a text") << "CN1" << "C1" << QVariant(QVariantMap{{"tech_lv", "high"}});
    QTest::newRow("computer, no tech_lv") << "CN5" << "C2" << QVariant(QVariantMap{});
    QTest::newRow("computer, tech_lv 0") << "CN5" << "C2" << QVariant(QVariantMap{{"tech_lv", 0.0}});
}

void tst_CityRules::ownerWithoutTechnology()
{
    QFETCH(QString, city);
    QFETCH(QString, owner);
    QFETCH(QVariant, management);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    // The record is edited directly so that the key can be missing altogether; the city's methods
    // read the owner's technology from this same record.
    const RowRecordPtr row = f.info()->getInfluence(owner);
    QVERIFY(row);
    // An invalid QVariant removes the whole entry, which is a different case from a map without
    // tech_lv.
    if (management.isValid())
        row->insert("ExtraManagement", management);
    else
        row->remove("ExtraManagement");
    const City c = GlobalConstant::getCity(city);
    setProduction(c, 10000, 100, 100, 100);
    c.setLevelID("L3");
    // Tax: ceil(100 + 100 x 350 x (1 + 1)); growth: round(300 x 1.1 - 100).
    QCOMPARE(c.getCityTax(), 70100.0);
    c.refreshCityPeople();
    // Technology 1 would give 10233, so this tells level 0 from level 1; the tax above cannot,
    // since both have the factor 1 there.
    QCOMPARE(c.People(), 10230.0);
    // Collected at the new size: ceil(102.3 + 101.1435 x 350 x 2) = 70903, into the player
    // city's treasury or the computer's.
    const double money = GlobalConstant::getInfluence(owner).Money();
    // Has to follow refreshCityPeople(): the tax is worked out from the current population, and
    // collecting first would bring in 70100.
    c.refreshCityTax();
    if (c.isCity2Player())
        QCOMPARE(c.getCityMoney(), 70903.0);
    else
        QCOMPARE(GlobalConstant::getInfluence(owner).Money(), money + 70903.0);
}

void tst_CityRules::collection()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    const City player = GlobalConstant::getCity("CN1");
    const Influence c1 = GlobalConstant::getInfluence("C1");
    const double tax = player.getCityTax();
    QCOMPARE(tax, 70100.0);
    // Unless told otherwise, a player's city keeps its tax in its own treasury, so the influence's
    // money and the date bar stay as they were.
    player.refreshCityTax();
    QCOMPARE(player.getCityMoney(), 70100.0);
    QCOMPARE(c1.Money(), 10000.0);
    QCOMPARE(map.count("refreshInfluenceMoney"), 0);

    player.addExtraContent(2, 1); // hand-over on
    // Read again because the 70100 now in the city's treasury add 0.15 %, about 105, to the tax.
    // With hand-over on, the new tax goes to C1, while the money collected earlier stays in the
    // city.
    const double tax2 = player.getCityTax();
    player.refreshCityTax();
    QCOMPARE(c1.Money(), 10000.0 + tax2);
    QCOMPARE(player.getCityMoney(), 70100.0);
    QCOMPARE(map.count("refreshInfluenceMoney"), 1);

    const City computer = GlobalConstant::getCity("CN3");
    const double t3 = computer.getCityTax();
    computer.refreshCityTax();
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), 100000.0 + t3);
    QCOMPARE(computer.getCityMoney(), 0.0);
    QCOMPARE(map.count("refreshInfluenceMoney"), 1); // not for a computer influence

    const City nobody = GlobalConstant::getCity("CN2");
    // getCityTax() gives an ownerless city a figure, as the tax rows show, but refreshCityTax()
    // books it nowhere.
    nobody.refreshCityTax();
    QCOMPARE(nobody.getCityMoney(), 0.0);

    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN1").getCityMoney(), 70100.0);
    QCOMPARE(GlobalConstant::getInfluence("C1").Money(), 10000.0 + tax2);
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), 100000.0 + t3);
}

void tst_CityRules::playerDevelopmentFollowsTreasury()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City c = GlobalConstant::getCity("CN1");
    c.setMinZhong(5);
    c.setNongYe(20);
    c.setShangYe(25);
    c.setGongYe(999);
    c.setChengFang(1);
    c.refreshCityProperty(); // empty treasury: no change
    QCOMPARE(c.MinZhong(), 5);
    c.setCityMoney(10000);
    // At this treasury the gains match 10 / value, rounded to the nearest with halves up: 5 gains
    // 2, 20 gains 0.5 and so 1, 25 gains 0.4 and so 0, and 1 gains 10. The higher a value already
    // is, the less it gains.
    c.refreshCityProperty();
    QCOMPARE(c.MinZhong(), 7);
    QCOMPARE(c.NongYe(), 21);
    QCOMPARE(c.ShangYe(), 25);
    QCOMPARE(c.GongYe(), 999);
    QCOMPARE(c.ChengFang(), 11);
    QCOMPARE(c.getCityMoney(), 10000.0); // not spent
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN1").MinZhong(), 7);
}

void tst_CityRules::otherDevelopmentDriftsByDraw()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const City c = GlobalConstant::getCity("CN3");
    c.setNongYe(999);
    c.setShangYe(1);
    for (int round = 0; round < 40; ++round) {
        // The same seed is set twice in a round: first the test works out the expected values from
        // the draws, then refreshCityProperty() has to use up the same draws.
        GameRandom::seed(100 + round);
        // The order of this list matters. refreshCityProperty() takes one draw for each property
        // in this order; an added or moved draw there would shift the later ones and fail the
        // comparison.
        QList<int> before = {c.MinZhong(), c.NongYe(), c.ShangYe(), c.GongYe(),
                             c.ChengFang(), c.ZhiAn(), c.MinSheng(), c.ShengYu()};
        QList<int> expected;
        // A draw d moves its value by round(5 x d - 2): 0.2 gives -1 and 0.95 gives 3. The result
        // is held to 1 to 999, limits at which ShangYe and NongYe start.
        for (int v : before)
            expected.append(int(std::clamp(v + GlobalConstant::round(GameRandom::next() * 5 - 2), 1.0, 999.0)));
        GameRandom::seed(100 + round);
        c.refreshCityProperty();
        const QList<int> after = {c.MinZhong(), c.NongYe(), c.ShangYe(), c.GongYe(),
                                  c.ChengFang(), c.ZhiAn(), c.MinSheng(), c.ShengYu()};
        QCOMPARE(after, expected);
        for (int i = 0; i < 8; ++i)
            QVERIFY(after.at(i) - before.at(i) >= -2 && after.at(i) - before.at(i) <= 3);
    }
    // the ownerless city drifts too
    const City nobody = GlobalConstant::getCity("CN2");
    // A draw can leave a value unchanged, so a single round would prove nothing; one change in ten
    // rounds is enough. The draws go on from the last seed set above.
    int changed = 0;
    for (int i = 0; i < 10; ++i) {
        const int before = nobody.DealValue();
        nobody.refreshCityProperty();
        changed += nobody.DealValue() != before;
    }
    QVERIFY(changed > 0);
    QVERIFY(f.saveAndReload());
}

void tst_CityRules::computerUpgrade()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    const City c = GlobalConstant::getCity("CN5"); // C2, L4, 5000 people; L4 needs 5 a head, 1000 people
    QCOMPARE(c.getMoney2UpgradeLevel(), 25000.0);
    QCOMPARE(c.getPeople2UpgradeLevel(), 1000.0);
    // The owner pays people x price per head, 5000 x 5 = 25000, and the level rises by one step in
    // a call.
    c.refreshCityLevel();
    QCOMPARE(c.LevelID(), QString("L5"));
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), 75000.0);
    QCOMPARE(map.calls, QStringList{"refreshCityLevel CN5"});
    c.refreshCityLevel(); // L5 needs 40000 people
    QCOMPARE(c.LevelID(), QString("L5"));

    const City poor = GlobalConstant::getCity("CN6"); // C3 has 50, L1 costs 200
    // Too little money leaves both the level and the influence's 50 untouched; there is no part
    // payment.
    poor.refreshCityLevel();
    QCOMPARE(poor.LevelID(), QString("L1"));
    QCOMPARE(GlobalConstant::getInfluence("C3").Money(), 50.0);

    const City player = GlobalConstant::getCity("CN4");
    // Money is plentiful here, so what keeps the level at L1 is that refreshCityLevel() does not
    // upgrade a city of the player.
    GlobalConstant::getInfluence("C1").setMoney(1.0e9);
    player.refreshCityLevel();
    QCOMPARE(player.LevelID(), QString("L1"));

    const City top = GlobalConstant::getCity("CN3");
    top.setLevelID("L9");
    top.refreshCityLevel();
    QCOMPARE(top.LevelID(), QString("L9"));
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN5").LevelID(), QString("L5"));
    // The 75000 also shows that the refused step from L5 and the call on CN3, which C2 owns too,
    // cost nothing.
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), 75000.0);
}

void tst_CityRules::levelSteps()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    // CN2 has no influence that could pay: upgradeCityLevel() simply takes the step, while
    // conditions and payment are the business of refreshCityLevel().
    const City c = GlobalConstant::getCity("CN2");
    const QStringList ids = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"};
    for (int i = 0; i < ids.size(); ++i) {
        c.setLevelID(ids.at(i));
        // The level value runs from -1 for L1 over 0 for L2 to 7 for L9.
        QCOMPARE(c.getCityLevelValue(), i - 1);
        c.upgradeCityLevel();
        // L9 is the last level, so the index stops at 8 and the city stays there.
        QCOMPARE(c.LevelID(), ids.at(std::min(i + 1, 8)));
    }
    QCOMPARE(map.count("refreshCityLevel CN2"), 9); // also for L9
    // An id outside L1 to L9 reads as level value 0, the same as L2; it has no next level and no
    // cost, and the upgrade leaves it as it is.
    c.setLevelID("L10");
    QCOMPARE(c.getCityLevelValue(), 0);
    c.upgradeCityLevel();
    QCOMPARE(c.LevelID(), QString("L10"));
    QCOMPARE(c.getMoney2UpgradeLevel(), 0.0);
    c.setLevelID("L9"); // no Need
    QCOMPARE(c.getMoney2UpgradeLevel(), 0.0);
    QCOMPARE(c.getPeople2UpgradeLevel(), 0.0);
    c.setLevelID("L1");
    c.setPeople(1000.5);
    // L1 asks 2 a head: 1000.5 x 2 = 2001. Cutting the people to a whole number first would give
    // 2000.
    QCOMPARE(c.getMoney2UpgradeLevel(), 2001.0);
    c.upgradeCityLevel();
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN2").LevelID(), QString("L2"));
}

void tst_CityRules::changeOfOwner()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    const City c = GlobalConstant::getCity("CN4");
    // Setting the owner the city already has is no change, so the map hears nothing of it.
    c.setInfluence("C1");
    QVERIFY(map.calls.isEmpty());
    c.setInfluence("C2");
    // The calls are compared as a list, so their order counts too: first the flag, then the new
    // owner.
    QCOMPARE(map.calls, (QStringList{"refreshCityFlag CN4", "setCity2Influence CN4 C2"}));
    QCOMPARE(c.nInfluence().InfluenceID(), QString("C2"));
    c.setInfluence("");
    QVERIFY(!c.nInfluence());
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN4").InfluenceID(), QString(""));
}

void tst_CityRules::frontLine()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    QVERIFY(GlobalConstant::getCity("CN4").isBattleCity()); // CN5 belongs to C2
    QVERIFY(GlobalConstant::getCity("CN1").isBattleCity());
    // With CN3 and CN5 in C1's hands, neither CN4 nor CN1 has a neighbour of another influence
    // left, and both stop being battle cities.
    GlobalConstant::getCity("CN3").setInfluence("C1");
    GlobalConstant::getCity("CN5").setInfluence("C1");
    QVERIFY(!GlobalConstant::getCity("CN4").isBattleCity());
    QVERIFY(!GlobalConstant::getCity("CN1").isBattleCity()); // CN2 without owner does not count
    GlobalConstant::getCity("CN5").setInfluence("C9"); // an influence without row does not count
    QVERIFY(!GlobalConstant::getCity("CN4").isBattleCity());
    const QList<City::Neighbour> near = GlobalConstant::getCity("CN3").getTraffic2NearCity();
    QCOMPARE(near.size(), 4);
    // The neighbours are searched instead of read by position, so their order does not matter; the
    // sea link to CN6 has to match in city, mode and days at once.
    bool sea = false;
    for (const City::Neighbour &n : near)
        sea = sea || (n.city.CityID() == "CN6" && n.mode == 1 && n.days == 4);
    QVERIFY(sea);
}

void tst_CityRules::cityArmies()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    QList<Army> armies = GlobalConstant::getCity("CN1").getCityArmy();
    QCOMPARE(armies.size(), 1); // A4 has no group
    QCOMPARE(armies.at(0).ArmyID(), QString("A1"));
    // A2 now stands in CN1 but belongs to C2; the city lists only armies of its own influence, so
    // the size stays 1.
    GlobalConstant::getArmy("A2").setArmyInside("CN1"); // of another influence
    QCOMPARE(GlobalConstant::getCity("CN1").getCityArmy().size(), 1);
    QCOMPARE(GlobalConstant::getCity("CN4").getCityArmy().size(), 1); // A3: group without leader still counts
    QVERIFY(GlobalConstant::getCity("CN2").getCityArmy().isEmpty());
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

// Generates a main() with a QCoreApplication. The moc include below carries this file's name, so
// it has to be changed if the file is renamed.
QTEST_GUILESS_MAIN(tst_CityRules)
#include "tst_CityRules.moc"
