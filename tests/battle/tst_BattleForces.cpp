#include "BattleFixture.h"
#include "BattleModel.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "HeadlessBattleView.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

// Who fights: the player's reserves and air units, both skill bars, the computer's
// generated force and the headquarters.
class tst_BattleForces : public QObject
{
    Q_OBJECT
private slots:
    void playerForcesWhenAttacking();
    void playerForcesWhenDefending();
    void skillBars_data();
    void skillBars();
    void enemyForce_data();
    void enemyForce();
    void enemyLeaderValues();
    void enemyWithoutOwner();
    void headquarters();

private:
    static QStringList ids(const QList<BattleUnitPtr> &list);
};

QStringList tst_BattleForces::ids(const QList<BattleUnitPtr> &list)
{
    QStringList out;
    for (const BattleUnitPtr &u : list)
        out << u->id + QLatin1Char(':') + QString::number(u->days);
    return out;
}

void tst_BattleForces::playerForcesWhenAttacking()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    auto b = f.battle(true);
    // A1 in the attacking city is ready at once; A2 in CN2 (5 days to CN3) arrives after
    // 5 - 3 = 2 rounds; A3 in CN4 does not border CN3; A5 and A6 belong to the other
    // influence's group (A6 stands in the player's city); A7 is under way. The air army A4
    // joins wherever it is stationed.
    QCOMPARE(ids(b->player.reserve), QStringList({"A1:0", "A2:2"}));
    QCOMPARE(ids(b->player.air), QStringList({"A4:0"}));
    const BattleUnitPtr a1 = b->player.reserve.first();
    QCOMPARE(a1->single_blood, GlobalConstant::dataStoryInfo->getArmyStyle("LA1")->number("Blood"));
    QCOMPARE(a1->original_blood, a1->single_blood * 18000);
    QCOMPARE(a1->blood, a1->original_blood);
    QCOMPARE(a1->morale, 100.0);
    QCOMPARE(a1->army_style_type, QString("S1"));
    QCOMPARE(a1->action, 0);
}

void tst_BattleForces::playerForcesWhenDefending()
{
    TestEnvironment env;
    BattleFixture f(env);
    // A route over several lines: CN4 attacks CN3 without a line of its own.
    QVERIFY(f.load());
    {
        BattleModel b("N1", "N2", 0, "CN4", "CN3", true);
        // base days 0: A1 (CN1, 3 days) and A2 (CN2, 5 days) arrive after their full days,
        // A3 in CN4 is ready at once.
        QCOMPARE(ids(b.player.reserve), QStringList({"A1:3", "A2:5", "A3:0"}));
    }
    // Defending CN1: its own armies at once, neighbours of CN1 after their line days.
    BattleModel d("N1", "N2", 0, "CN1", "CN3", false);
    QCOMPARE(ids(d.player.reserve), QStringList({"A1:0", "A2:2", "A3:1"}));
    // A sea battle takes only navy groups: none here.
    BattleModel s("N1", "N2", 1, "CN1", "CN3", true);
    QVERIFY(s.player.reserve.isEmpty());
    QCOMPARE(ids(s.player.air), QStringList({"A4:0"}));
}

void tst_BattleForces::skillBars_data()
{
    QTest::addColumn<QStringList>("skills");
    QTest::addColumn<bool>("attacks");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("playerBar");
    QTest::addColumn<QStringList>("traps");
    QTest::addColumn<QStringList>("enemyBar");
    const QStringList seven{"K1", "K4", "K2", "K5", "K10", "K13", "K9", "K16", "K7", "K99"};
    QTest::newRow("attacking: no fortify, first five") << seven << true << 0 << QStringList{"K4", "K5", "K13", "K9", "K16"}
                                                     << QStringList{"K1", "K2", "取消"} << QStringList{"K4", "K5", "K10", "K13", "K16"};
    QTest::newRow("defending: fortify on the player's bar") << seven << false << 0
                                                          << QStringList{"K4", "K5", "K10", "K13", "K9"}
                                                          << QStringList{"K1", "K2", "取消"} << QStringList{"K4", "K5", "K13", "K16", "K7"};
    QTest::newRow("sea: navy rows, traps still listed") << seven << true << 1 << QStringList{"K4", "K5", "K13", "K9", "K16"}
                                                      << QStringList{"K1", "K2", "取消"} << QStringList{"K4", "K5", "K13", "K9", "K16"};
    QTest::newRow("no traps, no cancel") << QStringList{"K6"} << true << 0 << QStringList{"K6"} << QStringList{}
                                         << QStringList{"K6"};
}

void tst_BattleForces::skillBars()
{
    QFETCH(QStringList, skills);
    QFETCH(bool, attacks);
    QFETCH(int, mode);
    TestEnvironment env;
    BattleFixture f(env);
    f.setSkills("N1", skills);
    f.setSkills("N2", skills);
    QVERIFY(f.load());
    BattleModel b("N1", "N2", mode, "CN1", "CN3", attacks);
    QStringList bar, traps, enemyBar;
    for (const RowRecordPtr &r : b.player.skills)
        bar << r->text("ID");
    for (const QVariant &v : b.arrTrap2Player)
        traps << v.toMap().value("name").toString().replace("侧翼雷区", "K1").replace("前沿雷区", "K2");
    for (const RowRecordPtr &r : b.enemy.skills)
        enemyBar << r->text("ID");
    QTEST(bar, "playerBar");
    QTEST(traps, "traps");
    QTEST(enemyBar, "enemyBar");
    QCOMPARE(b.player.stratagem, 70); // ceil(60 + 20 x 0.5)
}

void tst_BattleForces::enemyForce_data()
{
    QTest::addColumn<double>("money");
    QTest::addColumn<QString>("styles");
    QTest::addColumn<bool>("attacks");
    QTest::addColumn<QStringList>("ground");
    QTest::addColumn<QStringList>("air");
    // G (LA1 priced 10: 180 000 a unit) and H (AR1 priced 20: 10 000 a unit), B = 500 000
    QTest::newRow("3 of G and 2 of H") << 500000.0 << "LA1,AR1" << true << QStringList{"LA1", "LA1", "LA1"}
                                       << QStringList{"AR1", "AR1"};
    // B = 100 and a dearer first style: exactly one unit
    QTest::newRow("one dear unit") << 100.0 << "LA1" << true << QStringList{"LA1"} << QStringList{};
    QTest::newRow("only air styles") << 100000000.0 << "AR1,AR2" << true << QStringList{} << QStringList{"AR1", "AR2"};
    QTest::newRow("empty treasury") << 0.0 << "LA1" << true << QStringList{} << QStringList{};
    // sorted by Defense when the computer defends (LA3 120 before LA4 110), by Attack when
    // it attacks (LA4 46 before LA3 34): the budget buys the first one only
    QTest::newRow("defence first") << 1000000.0 << "LA4,LA3" << true << QStringList{"LA3"} << QStringList{};
    QTest::newRow("attack first") << 1000000.0 << "LA3,LA4" << false << QStringList{"LA4"} << QStringList{};
    // passes add LA1, LA3, LA1, LA3; the reserve is then ordered by reach (1 before 4)
    QTest::newRow("by reach") << 3000000.0 << "LA3,LA1" << true << QStringList{"LA1", "LA1", "LA3", "LA3"} << QStringList{};
    // fortification and headquarters styles never join; styles without a model are skipped
    QTest::newRow("fixed types dropped") << 200000.0 << "G1,Z0,LA1" << true << QStringList{"LA1", "LA1"} << QStringList{};
}

void tst_BattleForces::enemyForce()
{
    QFETCH(double, money);
    QFETCH(QString, styles);
    QFETCH(bool, attacks);
    TestEnvironment env;
    BattleFixture f(env);
    f.set("influence", "C2", "Money", money);
    f.set("influence", "C2", "ArmyStyleAI", styles);
    f.set("city", "CN5", "InfluenceID", "C3"); // C2 holds one city: the budget is its money
    for (QVariantList &row : f.base("army_style").rows) {
        if (row.value(0) == "LA1")
            row[11] = 10;
        if (row.value(0) == "AR1")
            row[11] = 20;
        if (row.value(0) == "LA3")
            row[11] = 144; // 2 592 000 a unit
        if (row.value(0) == "LA4")
            row[11] = 216;
    }
    QVERIFY(f.load());
    BattleModel b("N1", "N2", 0, "CN1", "CN3", attacks);
    QStringList ground, air;
    for (const BattleUnitPtr &u : b.enemy.reserve)
        ground << u->style_id;
    for (const BattleUnitPtr &u : b.enemy.air)
        air << u->style_id;
    QTEST(ground, "ground");
    QTEST(air, "air");
    for (const BattleUnitPtr &u : b.enemy.reserve)
        QCOMPARE(u->original_blood, u->single_blood * 18000);
    for (const BattleUnitPtr &u : b.enemy.air)
        QCOMPARE(u->original_blood, u->single_blood * 500);
    // the budget is a figure of the battle only
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), money);
    if (!b.enemy.reserve.isEmpty())
        QCOMPARE(b.enemy.reserve.first()->id, QString("enermy_0"));
}

void tst_BattleForces::enemyLeaderValues()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("influence", "C2", "ArmyStyleAI", "LA1");
    QVERIFY(f.load());
    for (int i = 0; i < 20; ++i) {
        BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
        // Credit 10: experience 30..50
        QVERIFY(b.nExperience2Enermy >= 30 && b.nExperience2Enermy <= 50);
        const BattleUnitPtr u = b.enemy.reserve.first();
        const double e = b.nExperience2Enermy;
        QCOMPARE(u->attack, std::ceil(22 * (60 * 0.01 + std::sqrt(e) * 0.1 + 1)));
        QCOMPARE(u->defense, std::ceil(180 * (60 * 0.003 + 40 * 0.01 + std::sqrt(e) * 0.1)));
        QCOMPARE(u->attack_speed, std::max(1, std::min(5, int(std::ceil(600 / std::max(120.0, 220 - std::pow(e, 0.3)))))));
    }
    // without a leader: raw style values
    BattleModel raw("N1", "N404", 0, "CN1", "CN3", true);
    QCOMPARE(raw.nExperience2Enermy, 0.0);
    QCOMPARE(raw.enemy.reserve.first()->attack, 22.0);
    QCOMPARE(raw.enemy.reserve.first()->attack_speed, 3);
    QCOMPARE(raw.enemy.stratagem, 0);
}

void tst_BattleForces::enemyWithoutOwner()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("city", "CN3", "InfluenceID", "");
    QVERIFY(f.load());
    BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
    QVERIFY(b.enemy.reserve.isEmpty());
    QVERIFY(b.enemy.leaderId.isEmpty());
    QVERIFY(b.enemy.skills.isEmpty());
}

void tst_BattleForces::headquarters()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
    b.setView(&view);
    b.start();
    const BattleUnitPtr mine = b.getOne("player_headquarters", true);
    const BattleUnitPtr theirs = b.getOne("enermy_headquarters", false);
    QVERIFY(mine && theirs);
    QCOMPARE(mine->style_id, QString("Z1"));   // CN1 is L3
    QCOMPARE(theirs->style_id, QString("Z3")); // CN3 is L6
    QCOMPARE(mine->attack, std::ceil(24 * 80 * 0.01));
    QCOMPARE(mine->defense, std::ceil(260 * (80 * 0.003 + 50 * 0.01)));
    QCOMPARE(mine->blood, GlobalConstant::dataStoryInfo->getArmyStyle("Z1")->number("Blood"));
    QCOMPARE(b.player.index[BattleSlots::HEADQUARTERS], QString("player_headquarters"));
    QCOMPARE(b.getActionArmyStatus("player_headquarters"), 1);
    QCOMPARE(b.getActionArmyStatus("A1"), 0); // only in the reserves
    // a sea battle has none
    HeadlessBattleView view2;
    BattleModel s("N1", "N2", 1, "CN1", "CN3", true);
    s.setView(&view2);
    s.start();
    QVERIFY(!s.getOne("player_headquarters", true));
}

QTEST_GUILESS_MAIN(tst_BattleForces)
#include "tst_BattleForces.moc"
