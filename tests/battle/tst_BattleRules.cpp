/*
 * Checks the battle formulas against figures worked out by hand, so a change to a constant, a
 * rounding step or a limit shows up as a wrong number. Damage, reach and morale loss are table
 * driven: Qt Test runs the slot with the _data suffix first, then calls its partner once per row.
 * The type factor test loads game data before it asks for a result, while the remaining formulas
 * are called directly with literal arguments.
 */
#include "BattleFixture.h"
#include "BattleRules.h"
#include "BattleUnit.h"
#include "GlobalConstant.h"
#include "TestEnvironment.h"

#include <QtTest>

// The battle's formulas as tables of worked examples.
class tst_BattleRules : public QObject
{
    Q_OBJECT
private slots:
    void damage_data();
    void damage();
    void typeFactor();
    void reach_data();
    void reach();
    void moraleFall_data();
    void moraleFall();
    void figures();
};

void tst_BattleRules::damage_data()
{
    // Values are streamed into each row in this column order and must have exactly the declared
    // type, which is why whole numbers are written as 120.0.
    QTest::addColumn<double>("attack");
    QTest::addColumn<double>("blood");
    QTest::addColumn<double>("single");
    QTest::addColumn<double>("morale");
    QTest::addColumn<double>("defense");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("expected");
    // A 120, H 900 000, S 50 (N 18 000), m 80, d 300, F 1.2
    QTest::newRow("worked example") << 120.0 << 900000.0 << 50.0 << 80.0 << 300.0 << 0.5 << 1.2 << 14914.0;
    QTest::newRow("no chance") << 120.0 << 900000.0 << 50.0 << 80.0 << 300.0 << 0.0 << 1.2 << 12969.0;
    // The chance term tops out near 1.3: 12968.69 * 1.3 is 16859.3, rounded up to 16860.
    QTest::newRow("chance near 1") << 120.0 << 900000.0 << 50.0 << 80.0 << 300.0 << 0.9999999 << 1.2 << 16860.0;
    // morale 0 gives 0.3 of the morale-100 figure
    QTest::newRow("morale 0") << 10.0 << 100.0 << 1.0 << 0.0 << 1.0 << 0.0 << 1.0 << std::ceil(10 * 19000 * 0.3);
    QTest::newRow("morale 100") << 10.0 << 100.0 << 1.0 << 100.0 << 1.0 << 0.0 << 1.0 << std::ceil(10 * 19000 * 1.0);
    // defence 0 divides by 1; a destroyed attacker deals nothing; a negative factor never heals
    QTest::newRow("defence 0") << 1.0 << 1.0 << 1.0 << 100.0 << 0.0 << 0.0 << 1.0 << 18100.0;
    QTest::newRow("attacker at 0 HP") << 120.0 << 0.0 << 50.0 << 80.0 << 300.0 << 0.5 << 1.2 << 0.0;
    QTest::newRow("negative factor") << 120.0 << 900000.0 << 50.0 << 80.0 << 300.0 << 0.5 << -1.0 << 0.0;
    // With 0 HP per soldier the divisor becomes 1, so N is 4 and the result 18000 + 100 * 2.
    QTest::newRow("no HP per soldier") << 1.0 << 4.0 << 0.0 << 100.0 << 1.0 << 0.0 << 1.0 << 18200.0;
}

void tst_BattleRules::damage()
{
    QFETCH(double, attack);
    QFETCH(double, blood);
    QFETCH(double, single);
    QFETCH(double, morale);
    QFETCH(double, defense);
    QFETCH(double, r);
    QFETCH(double, factor);
    QFETCH(double, expected);
    BattleUnit a, t;
    a.attack = attack;
    a.blood = blood;
    a.single_blood = single;
    a.morale = morale;
    t.defense = defense;
    const double d = BattleRules::attackDamage(a, t, r, factor);
    // QCOMPARE allows a tiny relative error on doubles, but none when the expected value is 0.0,
    // so the zero rows demand an exact zero.
    QCOMPARE(d, expected);
    // the kill count of the worked example against 40 HP per soldier
    if (QByteArray(QTest::currentDataTag()) == "worked example")
        QCOMPARE(std::floor(d / 40), 372.0);
}

// The factors come from loaded tables, so the fixture must load before the first lookup. The
// environment is declared first because the fixture is built on it and has to be destroyed before
// it.
void tst_BattleRules::typeFactor()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    QCOMPARE(BattleRules::typeFactor("S2", "S1"), 1.3);  // from the shipped Effect column
    QCOMPARE(BattleRules::typeFactor("S1", "S30"), 1.0); // no entry
    QCOMPARE(BattleRules::typeFactor("S99", "S1"), 1.0); // no row
    QCOMPARE(BattleRules::typeFactor("", "S1"), 1.0);
    QCOMPARE(BattleRules::moraleHit("LA3"), 6.0);
    QCOMPARE(BattleRules::moraleHit("nothing"), 0.0);
}

// For an item slot the result is the whole part of range, less column - 1, held between 0 and 5:
// range 3 in column 2 gives 2, and range 9 in column 1 stops at 5.
void tst_BattleRules::reach_data()
{
    QTest::addColumn<bool>("sea");
    QTest::addColumn<bool>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("expected");
    QTest::newRow("range 1 in column 1") << false << true << 1 << 1.0 << 1;
    QTest::newRow("range 3 in column 2") << false << true << 2 << 3.0 << 2;
    QTest::newRow("range 2 in column 3") << false << true << 3 << 2.0 << 0;
    QTest::newRow("range 9 in column 1") << false << true << 1 << 9.0 << 5;
    QTest::newRow("fraction is cut") << false << true << 1 << 2.9 << 2;
    QTest::newRow("trap slot") << false << false << 0 << 1.0 << 5;
    // At sea neither column nor range counts: the item rule would give 0 here.
    QTest::newRow("sea") << true << true << 3 << 1.0 << 5;
}

void tst_BattleRules::reach()
{
    QFETCH(bool, sea);
    QFETCH(bool, item);
    QFETCH(int, column);
    QFETCH(double, range);
    QFETCH(int, expected);
    QCOMPARE(BattleRules::reach(sea, item, column, range), expected);
}

// With a leader the loss is 200 / power rounded up: 200 / 28 is 7.14, giving 8, and 200 / 199
// still gives 2. Power 0 cannot be divided by and has its own result, 100.
void tst_BattleRules::moraleFall_data()
{
    QTest::addColumn<bool>("leader");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("loss");
    QTest::newRow("power 1") << true << 1.0 << 200.0;
    QTest::newRow("power 3") << true << 3.0 << 67.0;
    QTest::newRow("power 25") << true << 25.0 << 8.0;
    QTest::newRow("power 28") << true << 28.0 << 8.0;
    QTest::newRow("power 100") << true << 100.0 << 2.0;
    QTest::newRow("power 199") << true << 199.0 << 2.0;
    QTest::newRow("power 200") << true << 200.0 << 1.0;
    QTest::newRow("power 0 takes everything") << true << 0.0 << 100.0;
    QTest::newRow("no leader") << false << 50.0 << 0.0;
}

void tst_BattleRules::moraleFall()
{
    QFETCH(bool, leader);
    QFETCH(double, power);
    QFETCH(double, loss);
    QCOMPARE(BattleRules::moraleFall(leader, power), loss);
}

void tst_BattleRules::figures()
{
    // budget
    QCOMPARE(BattleRules::enemyBudget(1000, 4), 450.0);
    // A second argument of 1 or 0 leaves the budget whole, so 0 never reaches a division.
    QCOMPARE(BattleRules::enemyBudget(1000, 1), 1000.0);
    QCOMPARE(BattleRules::enemyBudget(1000, 0), 1000.0);
    QCOMPARE(BattleRules::enemyBudget(-5, 2), -5.0);
    // headquarters by level
    QCOMPARE(BattleRules::headquartersStyle("L6"), QString("Z3"));
    QCOMPARE(BattleRules::headquartersStyle("L3"), QString("Z1"));
    QCOMPARE(BattleRules::headquartersStyle("L9"), QString("Z4"));
    QCOMPARE(BattleRules::headquartersStyle(""), QString("Z0"));
    QCOMPARE(BattleRules::headquartersStyle("L12"), QString("Z0"));
    // hits per attack
    QCOMPARE(BattleRules::enemyAttackSpeed(220, 0), 3);
    QCOMPARE(BattleRules::enemyAttackSpeed(50, 0), 5);
    QCOMPARE(BattleRules::enemyAttackSpeed(2000, 0), 1);
    QCOMPARE(BattleRules::playerAttackSpeed(50), 5);
    // losses: 18 000 soldiers of Blood 100 with hurt 0.25 at half HP; a destroyed one with 0.4
    QCOMPARE(BattleRules::losses(1800000, 900000, 100, 0.25), 6750.0);
    // HP lost / HP per soldier * (1 - hurt): 1800000 / 100 is 18000, times 0.6 is 10800.
    QCOMPARE(BattleRules::losses(1800000, 0, 100, 0.4), 10800.0);
    QCOMPARE(BattleRules::losses(100, 100, 0, 0.5), 0.0);
    // experience
    QCOMPARE(BattleRules::experience(10000, 2, false), 5.0);
    QCOMPARE(BattleRules::experience(100, 1, true), 5.0);
    QCOMPARE(BattleRules::experience(35000, 0, false), 49.0);
    QCOMPARE(BattleRules::experience(36000, 0, false), 50.0);
    QCOMPARE(BattleRules::experience(0, 5, false), 0.0);
    // medal score and level
    QCOMPARE(BattleRules::medalScore(90000, 18000, 0, 0, false), 6.0);
    // Level numbers run against the score: 6.0 earns 1, 5.0 earns 2 and about 2.32 earns 4, while
    // 0 is what a score as low as 1.0 gets.
    QCOMPARE(BattleRules::medalLevel(6.0), 1);
    QCOMPARE(BattleRules::medalLevel(5.0), 2);
    QCOMPARE(BattleRules::medalLevel(1.0), 0);
    const double s = BattleRules::medalScore(60000, 18000, 3, 4, false);
    QVERIFY(qAbs(s - (78000.0 / 18000 + 0.3) / 2) < 1e-9);
    QCOMPARE(BattleRules::medalLevel(s), 4);
    // gauges
    QCOMPARE(BattleRules::gaugeFrame(40, 50), 20);
    QCOMPARE(BattleRules::gaugeFrame(0, 50), 100);
    // The frame is the missing share in percent, (1 - 40 / 50) * 100 = 20, but not below 1, so a
    // full gauge shows frame 1, as does one whose maximum is 0.
    QCOMPARE(BattleRules::gaugeFrame(50, 50), 1);
    QCOMPARE(BattleRules::gaugeFrame(5, 0), 1);
    // the information panel's attack: 9 000 soldiers of 100 HP, attack 50, morale 100
    BattleUnit u;
    // Same soldier term as in damage, without defence: 50 * (18000 + 100 * sqrt(9000)) is about
    // 1374341.6, rounded up.
    u.attack = 50;
    u.blood = 900000;
    u.single_blood = 100;
    u.morale = 100;
    QCOMPARE(BattleRules::attackPower(u), 1374342.0);
    QCOMPARE(GlobalConstant::doNumber(BattleRules::attackPower(u)), QString("137.4万"));
}

QTEST_GUILESS_MAIN(tst_BattleRules)
#include "tst_BattleRules.moc"
