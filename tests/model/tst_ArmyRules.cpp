/*
 * Checks an army's combat values, refill costs, medals, stationing and copying against figures
 * worked out by hand. The tests that need the model build a TestEnvironment and a ModelFixture,
 * load the fixture's rows, fetch handles by id through GlobalConstant, change them and compare
 * what the getters return. Handles write through to shared records, so a change to a hero, group
 * or influence shows in the army's next result. Table cells are edited before load(), and handles
 * are fetched after it. Several tests also save and reload, to show that the written values
 * persist.
 */
#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "ModelFixture.h"
#include "RecordingMainGame.h"
#include "TestEnvironment.h"

#include <QtTest>

// Columns of the fixture's army_style rows.
enum { S_ATTACK = 3, S_DEFENSE, S_BLOOD, S_SPEED, S_ATTACKSPEED, S_RANGE, S_HURT, S_PRICE };

// Qt Test runs the private slots in declared order; a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row, so the two names have to change together.
class tst_ArmyRules : public QObject
{
    Q_OBJECT
private slots:
    void attackPerHead();
    void attackSpeed_data();
    void attackSpeed();
    void medalsCountOnlyPartlyForComputerArmies();
    void otherValues();
    void armyWithoutGroupOrMen();
    void reinforcementNotListed_data();
    void reinforcementNotListed();
    void supply_data();
    void supply();
    void supplyThatChangesNothing();
    void medalsStationingDismissal();
    void medalStars_data();
    void medalStars();
    void cloneAndAdd();
};

void tst_ArmyRules::attackPerHead()
{
    // env comes first because f is constructed from it; locals are destroyed in reverse order, so
    // the fixture goes before the environment it was given.
    TestEnvironment env;
    ModelFixture f(env);
    // QVERIFY and QCOMPARE return from the function on failure, so nothing below runs on a model
    // that did not load.
    QVERIFY(f.load());
    const Army a = GlobalConstant::getArmy("A1");
    GlobalConstant::getHero("N1").setCredit(10);
    a.addExtraContent(11, 1);
    QCOMPARE(a.getArmyAttack2(), 41.0); // ceil(20 x (1 + 0 + 1 + 0.01))
    a.setArmyCount(100);
    // The total uses the per-head attack already rounded up: 41 x 19000 = 779000, where the
    // unrounded 40.2 would give 763800.
    QCOMPARE(a.getArmyAttack(), std::ceil(41.0 * (18000 + 100 * 10)));
    a.addExtraContent(11, 2); // reinforcement 2: attack x 1.25
    // 20 x 2.01 x 1.25 = 50.25 gives 51. Applying 1.25 to the rounded 41 would give 51.25 and so
    // 52, which makes the rounding the last step.
    QCOMPARE(a.getArmyAttack2(), std::ceil(20 * 2.01 * 1.25));
    // the commander's troop-kind level: soldier level 3 gives 1.5
    GlobalConstant::getHero("N1").addExtraContent(2, 3);
    // Reinforcement is cleared so that only the soldier level moves the result: 20 x 2.51 = 50.2,
    // rounded up to 51.
    a.addExtraContent(11, 0);
    QCOMPARE(a.getArmyAttack2(), std::ceil(20 * (1 + 1.5 + 0.01)));
    // a land army of style type S16 gets level factor 0
    a.setArmyStyle("AS3");
    QCOMPARE(a.getArmyAttack2(), std::ceil(20 * (1 + 0.01)));
    // a group without leader: the influence's leader commands
    const Army b = GlobalConstant::getArmy("A3");
    QCOMPARE(b.getCommandHero().HeroID(), QString("N1"));
    QVERIFY(!b.Leader());
}

// The figures follow 600 / (interval x factors), raised to the next hundredth and held between 1
// and 5. Special 1 leaves the interval alone, while special 0 multiplies it by 0.8: 600 / (200 x
// 0.8) = 3.75. Reinforcement 1 multiplies it by 0.95, so 600 / 190 = 3.158 becomes 3.16;
// reinforcement 3 multiplies it by 0.85.
void tst_ArmyRules::attackSpeed_data()
{
    // A QVariant, so that a row can leave the style's cell invalid and reach the default interval.
    QTest::addColumn<QVariant>("styleSpeed");
    QTest::addColumn<int>("special");
    QTest::addColumn<double>("strength");
    QTest::addColumn<double>("experience");
    QTest::addColumn<double>("expected");
    QTest::newRow("200, special 1, strength 2") << QVariant(200) << 1 << 2.0 << 0.0 << 3.0;
    QTest::newRow("200, special 1, strength 1") << QVariant(200) << 1 << 1.0 << 0.0 << 3.16;
    QTest::newRow("200, special 0, strength 0") << QVariant(200) << 0 << 0.0 << 0.0 << 3.75;
    QTest::newRow("120, special 1, strength 3: cap") << QVariant(120) << 1 << 3.0 << 0.0 << 5.0;
    QTest::newRow("no column: interval 1000") << QVariant() << 0 << 0.0 << 0.0 << 1.0;
    // 1024 points bring the interval from 200 to about 192: 600 / 192 = 3.125, raised to 3.13.
    QTest::newRow("experience shortens the interval") << QVariant(200) << 1 << 0.0 << 1024.0 << 3.13;
    // Here the interval is used up, where a bare division would give infinity or a negative speed;
    // this row and the next have to end at the cap instead.
    QTest::newRow("interval worn to nothing: cap") << QVariant(200) << 1 << 0.0 << 1.0e8 << 5.0;
    QTest::newRow("interval exactly 0: cap") << QVariant(1) << 1 << 0.0 << 1.0 << 5.0;
    // Hundredths rounded up where rounding to the nearest would go down.
    QTest::newRow("2.1428: up to 2.15") << QVariant(280) << 1 << 0.0 << 0.0 << 2.15;
    QTest::newRow("2.2222: up to 2.23") << QVariant(270) << 1 << 0.0 << 0.0 << 2.23;
    QTest::newRow("strength 3: 2.3529 up to 2.36") << QVariant(300) << 1 << 3.0 << 0.0 << 2.36;
    // A reinforcement that is not one of the listed values has factor 1 (1.5 is not 1).
    QTest::newRow("strength 1.5 counts as none") << QVariant(200) << 1 << 1.5 << 0.0 << 3.0;
    // 0.95 is the factor that belongs to reinforcement 1, but as a reinforcement value it is not
    // listed. Using it as a factor or rounding it to 1 would both give 3.16.
    QTest::newRow("strength 0.95 counts as none") << QVariant(200) << 1 << 0.95 << 0.0 << 3.0;
}

void tst_ArmyRules::attackSpeed()
{
    QFETCH(QVariant, styleSpeed);
    QFETCH(int, special);
    QFETCH(double, strength);
    QFETCH(double, experience);
    QFETCH(double, expected);
    TestEnvironment env;
    ModelFixture f(env);
    // Row 0 is the style that A1 uses.
    f.baseTable("army_style").rows[0][S_ATTACKSPEED] = styleSpeed;
    QVERIFY(f.load());
    const Army a = GlobalConstant::getArmy("A1");
    a.addExtraContent(10, special);
    a.addExtraContent(11, strength);
    a.setExperience(experience);
    QCOMPARE(a.getArmyAttackSpeed(), expected);
    a.setArmyCount(0); // the head count does not enter
    QCOMPARE(a.getArmyAttackSpeed(), expected);
}

void tst_ArmyRules::medalsCountOnlyPartlyForComputerArmies()
{
    TestEnvironment env;
    ModelFixture f(env);
    f.baseTable("medal").rows.append({"M0", "零", 1, 1, 1, 1, 0, 1});
    QVERIFY(f.load());
    const Army player = GlobalConstant::getArmy("A1"); // AS1: speed 3.5, range 1, attack speed 200
    player.addExtraContent(10, 1);
    const double speed = player.getArmySpeed();
    const double blood = player.getArmyBlood2();
    player.addArmyMedal("M1");
    // The medal doubles the speed before the rounding: 3.5 x 2 = 7. Rounding first would give 4 x
    // 2 = 8.
    QCOMPARE(player.getArmySpeed(), 7.0);
    QCOMPARE(player.getArmyAttackRange(), 2.0);
    QCOMPARE(player.getArmyAttackSpeed(), 5.0); // 600 / (200 x 0.5) = 6, capped
    QCOMPARE(player.getArmyBlood2(), blood * 2);
    QCOMPARE(speed, 4.0); // 3.5 rounds half up
    // a medal factor of 0 counts as 1
    const Army other = GlobalConstant::getArmy("A3");
    other.addExtraContent(10, 1);
    other.addArmyMedal("M0");
    // 3.0 is 600 / 200 without any medal effect; a 0 taken literally would wear the interval to
    // nothing and give the cap of 5.
    QCOMPARE(other.getArmyAttackSpeed(), 3.0);

    const Army computer = GlobalConstant::getArmy("A2"); // AS2: speed 5, range 2, attack speed 120
    const double attack = computer.getArmyAttack2();
    const double defense = computer.getArmyDefense();
    computer.addExtraContent(10, 1);
    const double attackSpeed = computer.getArmyAttackSpeed();
    // For an army that is not the player's, the medal raises attack and defence but leaves speed,
    // range and attack speed as they were.
    computer.addArmyMedal("M1");
    computer.addArmyMedal("M9"); // no row: no effect
    QCOMPARE(computer.getArmySpeed(), 5.0);
    QCOMPARE(computer.getArmyAttackRange(), 2.0);
    QCOMPARE(computer.getArmyAttackSpeed(), attackSpeed);
    QVERIFY(computer.getArmyAttack2() > attack);
    QVERIFY(computer.getArmyDefense() > defense);
    QCOMPARE(computer.getArmyBlood2(), 2000.0);
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

void tst_ArmyRules::otherValues()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Army a2 = GlobalConstant::getArmy("A2"); // AS2 Defense 40; N2 Control 60, Power 50
    // 40 x (0.18 + 0.5) = 27.2, rounded up to 28. Experience joins the sum, not the product: 100
    // points add 1, and 40 x 1.68 = 67.2 gives 68.
    QCOMPARE(a2.getArmyDefense(), 28.0);
    a2.setExperience(100); // + sqrt(100) x 0.1
    QCOMPARE(a2.getArmyDefense(), 68.0);
    a2.addExtraContent(11, 4);
    // Reinforcement 4 lowers the defence: 67.2 x 0.67 = 45.02, rounded up to 46.
    QCOMPARE(a2.getArmyDefense(), std::ceil(40 * (0.18 + 0.5 + 1) * 0.67));
    // 0.9 x 0.8 is not exact in binary; QCOMPARE allows doubles a tiny relative difference.
    QCOMPARE(a2.getArmyHurt(), 0.72); // 0.9 x 0.8
    QCOMPARE(a2.getMaxArmyCount(), 100.0);
    QCOMPARE(a2.getArmyStyleName(), QString("战舰"));
    QCOMPARE(a2.getArmyType(), QString("舰队"));
    QCOMPARE(a2.getArmyTypeID2Style(), QString("S5"));
    QCOMPARE(a2.FullName(), QString("南方舰队第1舰队"));
    QCOMPARE(a2.ArmyMode(), 1);
    QCOMPARE(a2.City2Position().CityID(), QString("CN3"));

    const Army a1 = GlobalConstant::getArmy("A1");
    QCOMPARE(a1.getArmyBlood2(), 100.0); // Blood "100" read as its leading integer
    // The per-head value times A1's 600 men. The 1800 money below is reached the same way, at 3 a
    // head.
    QCOMPARE(a1.getArmyBlood(), 60000.0);
    QCOMPARE(a1.getArmyHurt(), 0.5);
    a1.addExtraContent(10, 3);
    a1.addExtraContent(11, 3);
    // Special 3 and reinforcement 3 each multiply by 1.2: 0.5 x 1.2 x 1.2 = 0.72. The next case
    // shows that the product is held to 1.
    QCOMPARE(a1.getArmyHurt(), 0.72);
    a1.setArmyStyle("AS3"); // Hurt 1 x 1.2 x 1.2 stays 1
    QCOMPARE(a1.getArmyHurt(), 1.0);
    a1.setArmyStyle("AS1");
    QCOMPARE(a1.getArmyMoney(), 1800.0);
    a1.addExtraContent(10, 4);
    // Special 4 takes a tenth off: 1800 x 0.9 = 1620.
    QCOMPARE(a1.getArmyMoney(), 1620.0);
    a1.addExtraContent(10, 2);
    QCOMPARE(a1.getArmyAttackRange(), 2.0); // ceil(1 x 1.2)
    QCOMPARE(a1.getMaxArmyCount(), 18000.0);
    a1.setArmyType("T6"); // no Price: by mode
    QCOMPARE(a1.getMaxArmyCount(), 18000.0);
    a2.setArmyType("T6");
    QCOMPARE(a2.getMaxArmyCount(), 100.0);
    // The mode belongs to the group, so changing AG2 changes the full strength a2 reports: 100 for
    // mode 1, 500 for mode 2 and 0 for an unlisted mode such as 7.
    GlobalConstant::getArmyGroup("AG2").setArmyMode(2);
    QCOMPARE(a2.getMaxArmyCount(), 500.0);
    GlobalConstant::getArmyGroup("AG2").setArmyMode(7);
    QCOMPARE(a2.getMaxArmyCount(), 0.0);

    // The same record as a1 under another handle, so it keeps what was set above. Special goes
    // back to 1 below, because the 1.2 of special 2 would otherwise still act on the range.
    const Army blank = GlobalConstant::getArmy("A1");
    blank.setArmyStyle("AS4"); // a style row without values
    blank.addExtraContent(10, 1);
    QCOMPARE(blank.getArmyAttack2(), 0.0);
    QCOMPARE(blank.getArmyPrice(), 0.0);
    QCOMPARE(blank.getArmyAttackRange(), 1.0);
    QCOMPARE(blank.getArmyAttackSpeed(), 1.0); // 600 / (1000 x 1): at least 1
}

void tst_ArmyRules::armyWithoutGroupOrMen()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Army a = GlobalConstant::getArmy("A4");
    QCOMPARE(a.InfluenceID(), QString(""));
    QCOMPARE(a.ArmyMode(), 0);
    QCOMPARE(a.FullName(), QString("散兵"));
    QVERIFY(!a.getCommandHero());
    QVERIFY(!a.isArmy2Player());
    // A4 still has men at this point, so the 0 does not come from an empty head count.
    QCOMPARE(a.getArmyAttack2(), 0.0);
    a.setArmyType("T6");
    QCOMPARE(a.getMaxArmyCount(), 18000.0);
    // Without men, speed, money and blood fall to 0, but the range keeps its minimum of 1.
    a.setArmyCount(0);
    QCOMPARE(a.getArmySpeed(), 0.0);
    QCOMPARE(a.getArmyAttackRange(), 1.0);
    QCOMPARE(a.getArmyMoney(), 0.0);
    QCOMPARE(a.getArmyBlood(), 0.0);
}

// A reinforcement value outside 0 to 4, or a fraction, changes no value of the army: it
// reads exactly like no reinforcement.
void tst_ArmyRules::reinforcementNotListed_data()
{
    QTest::addColumn<double>("strength");
    QTest::newRow("1.5") << 1.5;
    // Truncating would turn this into 2 and rounding into 3, both listed values with factors of
    // their own.
    QTest::newRow("2.9999") << 2.9999;
    QTest::newRow("5") << 5.0;
    QTest::newRow("-1") << -1.0;
    // Far beyond int, where converting a double is undefined behaviour in C++; it has to be
    // recognised as unlisted while still a double.
    QTest::newRow("1e300") << 1.0e300;
}

void tst_ArmyRules::reinforcementNotListed()
{
    QFETCH(double, strength);
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Army a = GlobalConstant::getArmy("A1");
    GlobalConstant::getHero("N1").setCredit(10);
    a.setExperience(50);
    a.addExtraContent(11, 0);
    const QList<double> none = {a.getArmyAttack2(), a.getArmyDefense(), a.getArmyAttackSpeed(), a.getArmyHurt()};
    a.addExtraContent(11, 1);
    const QList<double> one = {a.getArmyAttack2(), a.getArmyDefense(), a.getArmyAttackSpeed(), a.getArmyHurt()};
    // Guards the comparison below: if reinforcement had no effect at all, odd would equal none and
    // prove nothing.
    QVERIFY(one != none); // strength 1 does change the interval
    a.addExtraContent(11, strength);
    const QList<double> odd = {a.getArmyAttack2(), a.getArmyDefense(), a.getArmyAttackSpeed(), a.getArmyHurt()};
    QCOMPARE(odd, none);
    QVERIFY(f.saveAndReload());
    const Army back = GlobalConstant::getArmy("A1");
    // A negative value is read back as 0, the others unchanged.
    QCOMPARE(back.getExtraContent(11).toDouble(), std::max(0.0, strength));
    // The parentheses around the braces are needed, since the preprocessor would otherwise split
    // the macro's arguments at the commas.
    QCOMPARE(QList<double>({back.getArmyAttack2(), back.getArmyDefense(), back.getArmyAttackSpeed(), back.getArmyHurt()}),
             none);
}

// The army lacks 10 of its 100 heads in each row. If the treasury covers them all, their price is
// charged; otherwise it buys the whole heads it can pay for, as in 1000 / 300 = 3.33, so 3 heads
// for 900.
void tst_ArmyRules::supply_data()
{
    QTest::addColumn<double>("treasury");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("special");
    QTest::addColumn<double>("money");
    QTest::addColumn<double>("count");
    QTest::addColumn<double>("left");
    // Short of money: the heads the treasury pays for, at their price; the rest stays.
    QTest::newRow("short: 3 heads for 900") << 1000.0 << 300.0 << 1 << 900.0 << 3.0 << 100.0;
    QTest::newRow("not one head") << 200.0 << 300.0 << 1 << 0.0 << 0.0 << 200.0;
    QTest::newRow("special 4 pays 90 %") << 1000000.0 << 300.0 << 4 << 2700.0 << 10.0 << 997300.0;
    // Free heads fill the army even from an empty treasury; the price must not be used as a
    // divisor here.
    QTest::newRow("price 0") << 0.0 << 0.0 << 1 << 0.0 << 10.0 << 0.0;
    QTest::newRow("enough money") << 5000.0 << 300.0 << 0 << 3000.0 << 10.0 << 2000.0;
    // The price of the heads rounded up, the heads bought rounded down.
    QTest::newRow("300.3: pays 301") << 1000000.0 << 30.03 << 1 << 301.0 << 10.0 << 999699.0;
    // The sum is rounded, not the single price: 10 x 33.37 x 0.9 = 300.33 is charged as 301, while
    // rounding 30.033 up for each head would give 310.
    QTest::newRow("special 4, 300.33: pays 301") << 1000000.0 << 33.37 << 4 << 301.0 << 10.0 << 999699.0;
    QTest::newRow("short: 3.57 heads buy 3") << 1000.0 << 280.0 << 1 << 840.0 << 3.0 << 160.0;
    // A head costs 310 x 0.9 = 279, so 1000 / 279 = 3.58 buys 3 for 837 and leaves 163.
    QTest::newRow("short, special 4: 3.58 heads buy 3") << 1000.0 << 310.0 << 4 << 837.0 << 3.0 << 163.0;
}

void tst_ArmyRules::supply()
{
    QFETCH(double, treasury);
    QFETCH(double, price);
    QFETCH(int, special);
    QFETCH(double, money);
    QFETCH(double, count);
    QFETCH(double, left);
    TestEnvironment env;
    ModelFixture f(env);
    // Row 1 holds A2's style here and its influence C2 in the next table.
    f.baseTable("army_style").rows[1][S_PRICE] = price;
    f.storyTable("influence").rows[1][3] = treasury;
    QVERIFY(f.load());
    const Army a = GlobalConstant::getArmy("A2"); // full strength 100, 50 men
    a.setArmyCount(90);
    a.addExtraContent(10, special);
    QVERIFY(a.isNeedSupply());
    // One call both pays and adds the heads; the returned map has to agree with the head count and
    // the treasury checked after it.
    const QVariantMap r = a.setSupply();
    QCOMPARE(r.value("money").toDouble(), money);
    QCOMPARE(r.value("count").toDouble(), count);
    QCOMPARE(a.ArmyCount(), 90 + count);
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), left);
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getArmy("A2").ArmyCount(), 90 + count);
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), left);
}

void tst_ArmyRules::supplyThatChangesNothing()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    RecordingMainGame map;
    const QVariantMap none{{"money", 0.0}, {"count", 0.0}};
    const Army loose = GlobalConstant::getArmy("A4");
    // A4 has no influence to pay for it, so nothing is bought; the map still carries both keys,
    // with 0.
    QCOMPARE(loose.setSupply(), none);
    QCOMPARE(loose.ArmyCount(), 10.0);
    const Army full = GlobalConstant::getArmy("A2");
    full.setArmyCount(100);
    QVERIFY(!full.isNeedSupply());
    QCOMPARE(full.setSupply(), none);
    // An army above its full strength is not cut back.
    full.setArmyCount(150);
    QCOMPARE(full.setSupply(), none);
    QCOMPARE(full.ArmyCount(), 150.0);
    full.setArmyCount(99);
    // One head is missing, but automatic refill works only once extra value 2 is set; until then
    // no value is returned and nothing is bought.
    QVERIFY(!full.setAutoSupply().has_value());
    QCOMPARE(full.ArmyCount(), 99.0);
    full.addExtraContent(2, 1);
    const auto r = full.setAutoSupply();
    QVERIFY(r.has_value());
    QCOMPARE(r->value("count").toDouble(), 1.0);
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), 100000.0 - 300);
    // the player's refill refreshes the date bar
    const Army mine = GlobalConstant::getArmy("A1");
    mine.setArmyCount(17990);
    QCOMPARE(mine.setSupply().value("money").toDouble(), 30.0);
    // One call in total: the refill of A2 above, paid by the computer influence C2, did not
    // refresh the bar.
    QCOMPARE(map.count("refreshInfluenceMoney"), 1);
    // What the rule wrote survives a save and reload unchanged.
    const QStringList before = f.state();
    QVERIFY(f.saveAndReload());
    QCOMPARE(f.state(), before);
}

void tst_ArmyRules::medalsStationingDismissal()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Army a = GlobalConstant::getArmy("A1");
    QVERIFY(a.getArmyMedal().isEmpty());
    a.addArmyMedal("M2");
    a.addArmyMedal("M2");
    QCOMPARE(a.getArmyMedal(), (QStringList{"M2", "M2"}));
    // A medal held twice counts twice: 2 x 2 = 4 for defence. A value that M2 does not change
    // stays at 1.
    QCOMPARE(a.getMedalProduct("Defense"), 4.0);
    QCOMPARE(a.getMedalProduct("Attack"), 1.0);
    a.addExtraContent(1, 5); // not a list: stored as nothing
    QVERIFY(a.getArmyMedal().isEmpty());
    a.addArmyMedal("M1");
    // An empty city id leaves the army where it stands.
    a.setArmyInside("");
    QCOMPARE(a.Position(), QString("CN1"));
    a.setArmyOutside();
    QCOMPARE(a.Position(), QString(""));
    QCOMPARE(a.isOut(), 1);
    QVERIFY(GlobalConstant::getCity("CN1").getCityArmy().isEmpty());
    a.setArmyInside("CN4");
    QCOMPARE(a.isOut(), 0);
    // A3 is already stationed in CN4, hence 2.
    QCOMPARE(GlobalConstant::getCity("CN4").getCityArmy().size(), 2);
    QVERIFY(GlobalConstant::getArmy("A3").setArmyDismiss());
    QVERIFY(!GlobalConstant::getArmy("A3"));
    QVERIFY(!Army(RowRecord::create()).setArmyDismiss());
    QVERIFY(f.saveAndReload());
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN4"));
    QCOMPARE(GlobalConstant::getArmy("A1").getArmyMedal(), QStringList{"M1"});
    QVERIFY(!GlobalConstant::getArmy("A3"));
}

void tst_ArmyRules::medalStars_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stars");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << 10 << QString();
    QTest::newRow("two") << 2 << 10 << QString("★★");
    QTest::newRow("as many as fit") << 10 << 10 << QString("★★★★★★★★★★");
    // Once the count exceeds the width, one star and the number replace the row of stars; 10
    // medals in a width of 10 are still drawn singly.
    QTest::newRow("more as a count") << 23 << 10 << QString("★×23");
    QTest::newRow("a narrow row") << 3 << 2 << QString("★×3");
}

void tst_ArmyRules::medalStars()
{
    QFETCH(int, count);
    QFETCH(int, stars);
    QFETCH(QString, text);
    QCOMPARE(Army::medalStars(count, stars), text);
}

void tst_ArmyRules::cloneAndAdd()
{
    TestEnvironment env;
    ModelFixture f(env);
    QVERIFY(f.load());
    const Army source = GlobalConstant::getArmy("A1");
    source.addExtraContent(9, 1);
    // The clone has a record of its own and no id, so changing its count or extra values must
    // leave the source as it was.
    Army copy = source.getCloneArmy();
    QCOMPARE(copy.ArmyID(), QString(""));
    QCOMPARE(copy.Name(), source.Name());
    QCOMPARE(copy.ArmyCount(), 600.0);
    QCOMPARE(copy.getArmyMoney(), source.getArmyMoney());
    QCOMPARE(copy.getExtraContent(9).toDouble(), 1.0);
    QVERIFY(copy.row()->isMarked());
    copy.setArmyCount(5);
    QCOMPARE(source.ArmyCount(), 600.0);
    copy.setExtraContent({});
    copy.addExtraContent(2, 1);
    // Year and month are stored as one count of months: 24 x 12 + 2 = 290.
    copy.addExtraContent(12, Army::getMonths2(24, 2));
    copy.setName("第2步兵师");
    // addArmy() gives the copy its id and enters it into the model, where it can then be looked
    // up.
    QVERIFY(copy.addArmy());
    QVERIFY(copy.ArmyID().startsWith("A"));
    QCOMPARE(source.getExtraContent(2).toDouble(), 0.0);
    // A1, A3 and the added copy.
    QCOMPARE(GlobalConstant::getInfluence("C1").getInfluenceArmy().size(), 3);
    QVERIFY(f.saveAndReload());
    const Army added = GlobalConstant::getArmy(copy.ArmyID());
    QCOMPARE(added.ArmyCount(), 5.0);
    QCOMPARE(added.getExtraContent(12).toDouble(), 24.0 * 12 + 2);
    QCOMPARE(added.getExtraContent(2).toDouble(), 1.0);
}

// Runs the tests under QCoreApplication, without a GUI. The moc file is included after the class
// because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(tst_ArmyRules)
#include "tst_ArmyRules.moc"
