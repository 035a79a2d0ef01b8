#include "BattleFixture.h"
#include "BattleModel.h"
#include "GlobalConstant.h"
#include "HeadlessBattleView.h"
#include "Influence.h"
#include "TestEnvironment.h"

#include <QtTest>

// Whole battles run headless with fixed seeds, and the phase machine's parts: deployment
// and traps, the move, the round end, the game action button and the automatic choice.
class tst_BattleRounds : public QObject
{
    Q_OBJECT
private slots:
    void wholeBattles_data();
    void wholeBattles();
    void deploymentAtSea();
    void frontFortificationsAndTraps_data();
    void frontFortificationsAndTraps();
    void moveToTheFront();
    void roundEndUpkeep();
    void deploymentWithNobody();
    void automaticChoice();
    void completionsOfAGoneBattleDoNothing();
    void nobodyCanAttackStillEnds();
    void numbersShownAreTheStrengthLost();
    void bannerTakesTapsOneAttackAtATime();
    void trapChoice_data();
    void trapChoice();
    void phaseEndWaitsForTheAttack_data();
    void phaseEndWaitsForTheAttack();
    void oddForcesEnd_data();
    void oddForcesEnd();
    void withdrawnLastUnitWithReservesFightsOn();
    void autoBattleBringsReservesBack_data();
    void autoBattleBringsReservesBack();

private:
    static void placeAt(BattleModel &b, bool player, int slot, const QString &id, double range, double blood,
                        const QString &type = "S1", double attack = 10);
    static BattleUnitPtr inReserve(const BattleModel &b, const QString &id);
};

// The player's reserve unit with this id, none when it is not waiting.
BattleUnitPtr tst_BattleRounds::inReserve(const BattleModel &b, const QString &id)
{
    for (const BattleUnitPtr &u : b.player.reserve)
        if (u->id == id)
            return u;
    return {};
}

void tst_BattleRounds::placeAt(BattleModel &b, bool player, int slot, const QString &id, double range, double blood,
                               const QString &type, double attack)
{
    auto u = std::make_shared<BattleUnit>();
    u->id = id;
    u->style_id = type == "S16" ? "G1" : "LA1";
    u->army_style_type = type;
    u->attack_range = range;
    u->original_blood = u->blood = blood;
    u->single_blood = 50;
    u->attack = attack;
    u->defense = 10;
    u->action = 1;
    b.side(player).field.append(u);
    b.placeUnit(player, slot, u);
}

void tst_BattleRounds::wholeBattles_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("attacks");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expected");
    for (quint64 seed : {1u, 2u, 3u}) {
        const QByteArray s = QByteArray::number(seed);
        QTest::newRow("attacker wins " + s) << seed << "strong" << true << 0 << 1;
        QTest::newRow("defender holds " + s) << seed << "weak" << true << 0 << -1;
        QTest::newRow("defence holds " + s) << seed << "strong" << false << 0 << 1;
        QTest::newRow("fortified traps and air on both sides hold " + s) << seed << "traps" << true << 0 << -1;
        QTest::newRow("sea battle " + s) << seed << "sea" << true << 1 << 1;
    }
}

void tst_BattleRounds::wholeBattles()
{
    QFETCH(quint64, seed);
    QFETCH(QString, setup);
    QFETCH(bool, attacks);
    QFETCH(int, mode);
    QFETCH(int, expected);
    TestEnvironment env(seed);
    BattleFixture f(env);
    f.set("influence", "C2", "Money", 1000);
    if (setup == "strong" || setup == "traps") {
        f.set("army", "A3", "Position", "CN1");
        f.addArmy({"A9", "第1坦克师", "LA6", "T3", 18000, "CN1", "AG1"});
        f.addArmy({"A10", "第2坦克师", "LA6", "T3", 18000, "CN1", "AG1"});
    }
    if (setup == "weak") {
        f.set("army", "A1", "ArmyCount", 10);
        f.set("army", "A4", "ArmyCount", 1);
        f.set("influence", "C2", "Money", 100000000);
    }
    if (setup == "traps") {
        f.setSkills("N1", {"K3", "K4"});
        f.setSkills("N2", {"K3", "K6", "K17"});
        f.set("influence", "C2", "Money", 100000000);
        f.set("influence", "C2", "ArmyStyleAI", "LA1,AR2");
    }
    if (setup == "sea") {
        f.story("army_group").rows.append({"AG4", "C1", "第一舰队", "N1", 1, 1});
        for (int i = 0; i < 4; ++i)
            f.addArmy({QString("F%1").arg(i), QString("第%1舰队").arg(i + 1), "NV4", "T7", 100, "CN1", "AG4"});
        f.set("influence", "C2", "ArmyStyleAI", "NV1");
    }
    QVERIFY(f.load());
    HeadlessBattleView view;
    view.pickIndex = -1; // the trap choice takes the last item but one: see below
    if (setup == "traps")
        view.pickIndex = 0; // K3: every trap slot
    auto b = std::make_unique<BattleModel>("N1", "N2", mode, "CN1", "CN3", attacks);
    const int r = BattleFixture::runAuto(*b, view);
    if (r != expected) {
        for (const BattleModel::Side *s : {&b->player, &b->enemy})
            for (const BattleUnitPtr &u : s->field)
                qDebug() << s->player << u->id << u->style_id << u->blood << u->original_blood << u->morale << u->attack_damage;
        qDebug() << "rounds" << b->nRound << view.alerts;
    }
    QCOMPARE(r, expected);
    QVERIFY(view.isFinished);
    QVERIFY(b->nRound >= 1);
    // one air strike a round for each side at most
    QVERIFY(view.planes <= 2 * b->nRound);
    if (!b->player.air.isEmpty())
        QVERIFY(view.planes >= 1);
    for (const BattleModel::Side *s : {&b->player, &b->enemy})
        for (const BattleUnitPtr &u : s->field) {
            QVERIFY(u->blood >= 0 && u->blood <= u->original_blood);
            QVERIFY(u->morale >= 0 && u->morale <= 100);
        }
    if (setup == "traps") {
        QCOMPARE(b->nTrapSkill2Player, QString("K3"));
        QCOMPARE(view.picks.first(), QString("选择策略"));
        QVERIFY(!view.skills.isEmpty() || b->enemy.stratagem < 15);
    }
    if (mode == 1)
        for (const BattleModel::Side *s : {&b->player, &b->enemy})
            for (const BattleUnitPtr &u : s->field)
                QVERIFY(!u->headquarters);
    // the outcome reached the game
    QVERIFY(!b->report.isEmpty());
    if (expected > 0 && attacks)
        QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString("C1"));
    else
        QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString("C2"));
}

void tst_BattleRounds::deploymentAtSea()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.story("army_group").rows.append({"AG4", "C1", "第一舰队", "N1", 1, 1});
    for (int i = 0; i < 8; ++i)
        f.addArmy({QString("F%1").arg(i), QString("第%1舰队").arg(i + 1), "NV1", "T7", 100, "CN1", "AG4"});
    f.set("influence", "C2", "ArmyStyleAI", "NV1");
    f.set("influence", "C2", "Money", 100000000);
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 1, "CN1", "CN3", true);
    b.setView(&view);
    b.start();
    view.run();
    BattleFixture::deploy(b);
    view.run();
    QVERIFY(view.picks.isEmpty()); // no trap choice at sea
    for (bool p : {true, false})
        for (int k = 0; k < BattleSlots::COUNT; ++k)
            QCOMPARE(b.side(p).occupied[k], BattleSlots::column(k) == 3);
    QCOMPARE(b.player.reserve.size(), 2); // 8 fleets, 6 places
}

void tst_BattleRounds::frontFortificationsAndTraps_data()
{
    QTest::addColumn<QStringList>("enemySkills");
    QTest::addColumn<bool>("attacks");
    QTest::addColumn<QString>("styles");
    QTest::addColumn<QList<int>>("openTraps");
    QTest::newRow("no reserves: fortifications along the front") << QStringList{} << true << "" << QList<int>{};
    QTest::newRow("K1 and K3 open every trap") << QStringList{"K1", "K3"} << true << "LA1" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("K1 and K2 open 1 to 6") << QStringList{"K1", "K2"} << true << "LA1" << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("defending: only soldiers in traps") << QStringList{"K2"} << false << "LA3" << QList<int>{};
}

void tst_BattleRounds::frontFortificationsAndTraps()
{
    QFETCH(QStringList, enemySkills);
    QFETCH(bool, attacks);
    QFETCH(QString, styles);
    QFETCH(QList<int>, openTraps);
    TestEnvironment env(5);
    BattleFixture f(env);
    f.setSkills("N2", enemySkills);
    f.set("influence", "C2", "ArmyStyleAI", styles);
    f.set("influence", "C2", "Money", 2000000);
    QVERIFY(f.load());
    const double money = GlobalConstant::getInfluence("C2").Money();
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", attacks);
    b.setView(&view);
    b.start();
    view.run();
    BattleFixture::deploy(b);
    view.run();
    if (styles.isEmpty()) {
        for (int r = 1; r <= 6; ++r) {
            const BattleUnitPtr u = b.getOne(b.enemy.index[BattleSlots::item(r, 1)], false);
            QVERIFY(u && u->is_defense);
        }
        QSet<QString> ids;
        for (const BattleUnitPtr &u : b.enemy.field)
            ids.insert(u->id);
        QCOMPARE(ids.size(), b.enemy.field.size()); // every fortification its own id
        QCOMPARE(GlobalConstant::getInfluence("C2").Money(), money); // nothing charged
        return;
    }
    for (int n = 1; n <= 12; ++n) {
        const bool filled = b.enemy.occupied[BattleSlots::trap(n)];
        QCOMPARE(filled, openTraps.contains(n));
        if (filled) {
            const BattleUnitPtr u = b.getOne(b.enemy.index[BattleSlots::trap(n)], false);
            QVERIFY(u->army_style_type == "S1" || u->is_defense);
        }
    }
}

void tst_BattleRounds::moveToTheFront()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("city", "CN3", "InfluenceID", "");
    f.set("army", "A1", "Position", "CN6");
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N404", "", 0, "CN1", "CN3", true);
    b.setView(&view);
    // row 1: empty 1 and 2, units in 3 and 4; row 2: fortification in 2, unit in 4
    placeAt(b, true, BattleSlots::item(1, 3), "u3", 1, 100);
    placeAt(b, true, BattleSlots::item(1, 4), "u4", 1, 100);
    placeAt(b, true, BattleSlots::item(2, 2), "fort", 1, 100, "S16");
    placeAt(b, true, BattleSlots::item(2, 4), "u24", 1, 100);
    // row 3: a dying unit in column 1 keeps its slot full
    placeAt(b, true, BattleSlots::item(3, 1), "dying", 1, 100);
    placeAt(b, true, BattleSlots::item(3, 2), "u32", 1, 100);
    b.player.index[BattleSlots::item(3, 1)].clear();
    b.getOne("dying", true)->action = 3;
    b.nSceneMode = BattleModel::Move;
    b.refreshArmyPosition();
    // row 2: the unit behind the fortification closes up to it, never past it
    QCOMPARE(view.moves, QStringList({"p:2>0/2", "p:3>1/2", "p:8>7/1"}));
    QCOMPARE(b.player.index[BattleSlots::item(1, 1)], QString("u3"));
    QCOMPARE(b.player.index[BattleSlots::item(1, 2)], QString("u4"));
    QVERIFY(!b.player.occupied[BattleSlots::item(1, 4)]);
    QCOMPARE(b.player.index[BattleSlots::item(2, 3)], QString("u24"));
    QVERIFY(!b.player.occupied[BattleSlots::item(2, 1)]);
    QCOMPARE(b.player.index[BattleSlots::item(3, 2)], QString("u32"));
}

void tst_BattleRounds::roundEndUpkeep()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("hero", "N2", "Power", 0); // a row without the value: the largest loss
    QVERIFY(f.load());
    HeadlessBattleView view;
    view.holdBannerFrame = 1;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
    b.setView(&view);
    b.start();
    view.run();
    BattleFixture::deploy(b);
    view.run();
    view.release();
    view.run();
    const BattleUnitPtr a2 = b.player.reserve.first(); // two rounds away
    QCOMPARE(a2->id, QString("A2"));
    a2->blood = 0;
    a2->morale = 50;
    BattleUnitPtr mine = b.getOne("A1", true), theirs;
    for (const BattleUnitPtr &u : b.enemy.field)
        if (!u->headquarters)
            theirs = u;
    QVERIFY(mine && theirs);
    b.nSceneMode = BattleModel::RoundEnd;
    b.refreshSceneMode();
    QCOMPARE(b.nRound, 2);
    QCOMPARE(a2->days, 1);
    QCOMPARE(a2->blood, std::floor(a2->original_blood * 0.01));
    QCOMPARE(a2->morale, 51.0);
    QCOMPARE(mine->morale, 96.0);  // Power 50: ceil(200 / 50) = 4
    QCOMPARE(theirs->morale, 0.0); // Power 0
    QCOMPARE(b.getOne("player_headquarters", true)->morale, 100.0);
    QCOMPARE(b.nSceneMode, 0); // deployment again without auto battle
}

void tst_BattleRounds::deploymentWithNobody()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("army", "A1", "Position", "CN6");
    QVERIFY(f.load());
    HeadlessBattleView view;
    view.answerYes = false;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
    b.setView(&view);
    b.start();
    view.run();
    b.onGameAction();
    view.run();
    QCOMPARE(view.questions.last(), QString("请安排我方军队上场。如我方军队数量为零，则会输了整场战斗。"));
    QCOMPARE(b.nSceneMode, 0);
    view.answerYes = true;
    b.onGameAction();
    view.run();
    QCOMPARE(b.result, -1);
    QCOMPARE(view.alerts.first(), QString("我军失利，占领【南港】失败。"));
}

void tst_BattleRounds::automaticChoice()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("city", "CN3", "InfluenceID", "");
    QVERIFY(f.load());
    BattleModel b("N404", "", 0, "CN1", "CN3", true);
    HeadlessBattleView view;
    b.setView(&view);
    placeAt(b, false, BattleSlots::item(1, 1), "e11", 1, 300);
    placeAt(b, false, BattleSlots::item(2, 3), "e23", 1, 200);
    placeAt(b, false, BattleSlots::trap(2), "trap", 1, 0); // a trap unit counts whatever its HP
    BattleUnit far;
    far.attack_range = 5;
    BattleUnit shortReach;
    shortReach.attack_range = 1;
    // reach 5 from column 1: both grid units and the trap unit, in collection order
    QCOMPARE(b.candidates(true, BattleSlots::item(1, 1), far),
             QList<int>({BattleSlots::item(1, 1), BattleSlots::item(2, 3), BattleSlots::trap(2)}));
    // range 1 in column 2 reaches nothing on the grid: only the trap unit
    QCOMPARE(b.candidates(true, BattleSlots::item(1, 2), shortReach), QList<int>({BattleSlots::trap(2)}));
    // the headquarters reaches every column
    QCOMPARE(b.candidates(true, BattleSlots::HEADQUARTERS, shortReach).size(), 3);
    // a hit pattern around a trap slot stays within the slot's group
    QCOMPARE(b.hitArea("R3", false, BattleSlots::trap(2)),
             QList<int>({BattleSlots::trap(2), BattleSlots::trap(1), BattleSlots::trap(3)}));
    QCOMPARE(b.hitArea("R4", false, BattleSlots::item(1, 4)), QList<int>({BattleSlots::item(1, 4), BattleSlots::item(1, 5)}));
    QCOMPARE(b.hitArea("", false, BattleSlots::item(1, 4)), QList<int>({BattleSlots::item(1, 4)}));
    QCOMPARE(b.hitArea("R2", false, BattleSlots::item(1, 1)).size(), 3);
    QCOMPARE(b.checkComplete(), -1); // nobody of the player's stands
}

void tst_BattleRounds::completionsOfAGoneBattleDoNothing()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    HeadlessBattleView view;
    {
        BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
        b.setView(&view);
        b.start();
    }
    // the banner's completion is queued; the battle is gone
    QVERIFY(view.run() > 0);
    QVERIFY(view.picks.isEmpty());
}

// Every floating number of a battle is what its unit's 兵力 changed by: the numbers shown on a
// side add up to the soldiers, ships and aircraft that side lost.
void tst_BattleRounds::numbersShownAreTheStrengthLost()
{
    for (int mode : {0, 1}) {
        TestEnvironment env(11);
        BattleFixture f(env);
        f.set("hero", "N1", "Content", ""); // no skills: no morale figures among the numbers
        f.set("hero", "N2", "Content", "");
        f.set("influence", "C2", "Money", 20000000);
        if (mode == 1) {
            f.story("army_group").rows.append({"AG4", "C1", "第一舰队", "N1", 1, 1});
            f.addArmy({"F1", "第1舰队", "NV4", "T7", 100, "CN1", "AG4"});
            f.addArmy({"F2", "第2舰队", "NV2", "T7", 100, "CN1", "AG4"});
            f.set("influence", "C2", "ArmyStyleAI", "NV1,NV2");
        }
        QVERIFY(f.load());
        HeadlessBattleView view;
        BattleModel b("N1", "N2", mode, "CN1", "CN3", true);
        auto armies = [&b](bool player) {
            QList<BattleUnitPtr> out;
            const BattleModel::Side &s = b.side(player);
            for (const QList<BattleUnitPtr> *l : {&s.reserve, &s.field, &s.air})
                for (const BattleUnitPtr &u : *l)
                    if (!u->isFixed() && !u->is_defense)
                        out.append(u);
            return out;
        };
        double before[2] = {0, 0};
        for (bool p : {true, false})
            for (const BattleUnitPtr &u : armies(p))
                before[p] += u->heads();
        QVERIFY(BattleFixture::runAuto(b, view) != 0);
        for (bool p : {true, false}) {
            double now = 0, shown = 0;
            for (const BattleUnitPtr &u : armies(p))
                now += u->heads();
            for (double v : p ? view.playerNumbers : view.enemyNumbers)
                shown += v;
            if (mode == 1) // at sea no piece of one stands on the field: every number is an army's
                QCOMPARE(shown, now - before[p]);
            else
                QVERIFY(shown <= now - before[p]); // on land a fortification's or headquarters' HP adds to it
        }
        QVERIFY(!view.enemyNumbers.isEmpty());
    }
}

void tst_BattleRounds::nobodyCanAttackStillEnds()
{
    // A sea battle has no headquarters; an owner without money raises no force: no attack
    // is ever made, and the battle is decided when the first turn begins.
    TestEnvironment env;
    BattleFixture f(env);
    f.story("army_group").rows.append({"AG4", "C1", "第一舰队", "N1", 1, 1});
    f.addArmy({"F1", "第1舰队", "NV1", "T7", 100, "CN1", "AG4"});
    f.set("influence", "C2", "Money", 0);
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 1, "CN1", "CN3", true);
    QCOMPARE(BattleFixture::runAuto(b, view), 1);
    QCOMPARE(b.nRound, 1);
    QCOMPARE(view.attacks, 0);
}

void tst_BattleRounds::bannerTakesTapsOneAttackAtATime()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.plainFront();
    QVERIFY(f.load());
    HeadlessBattleView view;
    view.holdBannerFrame = 2;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
    b.setView(&view);
    b.start();
    view.run();
    BattleFixture::deploy(b);
    view.run();
    b.onGameAction();
    view.run();
    QCOMPARE(b.nSceneMode, 2);
    // under the banner of the player's turn nothing answers
    b.onAutoBattle();
    b.onGameAction();
    QVERIFY(!b.isAutoBattle);
    QCOMPARE(b.nSceneMode, 2);
    view.holdBannerFrame = 0;
    view.release();
    view.run();
    // auto battle on, off and on again while the first attack is under way: still one attack
    b.onAutoBattle();
    QCOMPARE(view.attacks, 1);
    b.onAutoBattle();
    b.onAutoBattle();
    QCOMPARE(view.attacks, 1);
    view.run(1); // the first attack resolves and the next one starts
    QCOMPARE(view.attacks, 2);
}

void tst_BattleRounds::trapChoice_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("trap");
    QTest::newRow("K1 opens 7 to 12") << 0 << "K1" << 7;
    QTest::newRow("K2 opens 1 to 6") << 1 << "K2" << 1;
    QTest::newRow("cancel keeps them closed") << -1 << "" << 0;
}

void tst_BattleRounds::trapChoice()
{
    QFETCH(int, pick);
    QFETCH(QString, chosen);
    QFETCH(int, trap);
    TestEnvironment env;
    BattleFixture f(env);
    f.setSkills("N1", {"K1", "K4", "K2"});
    QVERIFY(f.load());
    HeadlessBattleView view;
    view.pickIndex = pick;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
    b.setView(&view);
    b.start();
    view.run();
    BattleFixture::deploy(b);
    view.run();
    QCOMPARE(view.picks, QStringList{"选择策略"});
    QCOMPARE(b.nTrapSkill2Player, chosen);
    // the soldiers of A1 take the first opened trap slot; nothing else does
    for (int n = 1; n <= 12; ++n)
        QCOMPARE(b.player.index[BattleSlots::trap(n)], n == trap ? QString("A1") : QString());
    // the choice comes once a battle
    b.nSceneMode = BattleModel::RoundEnd;
    b.refreshSceneMode();
    view.run();
    QCOMPARE(view.picks.size(), 1);
}

void tst_BattleRounds::phaseEndWaitsForTheAttack_data()
{
    QTest::addColumn<bool>("attacks");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("attacking: the computer's turn follows") << true << false;
    QTest::newRow("defending: the round ends") << false << false;
    QTest::newRow("auto battle switched on under the attack") << true << true;
}

void tst_BattleRounds::phaseEndWaitsForTheAttack()
{
    // The player orders an attack and ends the turn before it has ended: the turn's end
    // waits for the attack, and every attack belongs to the turn that started it.
    QFETCH(bool, attacks);
    QFETCH(bool, automatic);
    TestEnvironment env;
    BattleFixture f(env);
    f.plainFront();
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", attacks);
    QList<QPair<bool, QString>> fired; // side, "round.phase"
    QObject::connect(&b, &BattleModel::attackStarted, [&](bool player, bool) {
        fired.append({player, QStringLiteral("%1.%2").arg(b.nRound).arg(b.nSceneMode)});
    });
    b.setView(&view);
    b.start();
    view.run();
    BattleFixture::deploy(b);
    b.onGameAction();
    view.run(); // to the player's turn by hand (after the computer's when defending)
    const int mine = attacks ? 2 : 3;
    QCOMPARE(b.nSceneMode, mine);
    QVERIFY(b.isPlayerTurn && !b.isGameAction);
    int target = -1;
    for (int k = 0; k < BattleSlots::HEADQUARTERS && target < 0; ++k) {
        if (!b.player.occupied[k])
            continue;
        b.tapOwnUnit(k);
        for (int e = 0; e < BattleSlots::HEADQUARTERS && b.nAttackOne == k; ++e)
            if (b.enemy.marker[e] == 3 && b.unitIn(false, e) && b.unitIn(false, e)->blood > 0) {
                target = e;
                break;
            }
    }
    QVERIFY(target >= 0);
    view.holdFires = true;
    view.holdBannerFrame = 3; // the next turn's banner stays up until the attack has ended
    b.tapEnemyUnit(target);
    QVERIFY(b.isAnimating());
    if (automatic) {
        b.onAutoBattle(); // the automatic turn starts once the attack has ended
        QCOMPARE(view.attacks, int(fired.size()));
    } else {
        b.onGameAction();
        view.run(); // "尚有可攻击的军队，是否忽略？" answered at once
        QVERIFY(view.questions.contains("尚有可攻击的军队，是否忽略？"));
        QVERIFY(b.isStepWaiting());
    }
    QCOMPARE(b.nSceneMode, mine); // the turn holds while its attack runs
    view.holdFires = false;
    view.releaseFires();
    view.run();
    view.holdBannerFrame = 0;
    view.release();
    view.run();
    QVERIFY(b.result != 0 || b.nRound >= 2);
    // nobody fires in a deployment; the computer fires only in its own turn, the player in his
    const QString computersTurn = attacks ? "1.3" : "1.2";
    bool computerInRound1 = false;
    for (const auto &[player, when] : fired) {
        QVERIFY2(!when.endsWith(".0") && !when.endsWith(".1"), qPrintable(when));
        if (when.startsWith("1.")) {
            QCOMPARE(when, player ? QString("1.%1").arg(mine) : computersTurn);
            computerInRound1 = computerInRound1 || !player;
        }
    }
    QVERIFY(computerInRound1);
    if (b.result == 0 && !automatic) {
        QCOMPARE(b.nSceneMode, 0); // the next deployment is the player's
        QVERIFY(!b.isGameAction);
    }
}

void tst_BattleRounds::oddForcesEnd_data()
{
    QTest::addColumn<QString>("forces");
    QTest::addColumn<bool>("attacks");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("why"); // the start of the result message
    for (bool attacks : {true, false}) {
        const QByteArray role = attacks ? " (attacking)" : " (defending)";
        const int holds = attacks ? -1 : 1;
        QTest::newRow("nobody can hurt" + role) << "harmless" << attacks << holds << "双方均已无法对敌造成伤害";
        QTest::newRow("only withdrawal" + role) << "harmless withdrawal" << attacks << holds << "双方均已无法对敌造成伤害";
        QTest::newRow("nobody can reach: the last round" + role) << "unreachable" << attacks << holds << "鏖战200回合未分胜负";
        QTest::newRow("zero soldiers" + role) << "zero" << attacks << -1 << "我军失利";
        QTest::newRow("both empty" + role) << "empty" << attacks << 1 << "我军胜利";
    }
}

void tst_BattleRounds::oddForcesEnd()
{
    // Forces that can never decide the battle by destruction still end it, with the right
    // owner of the contested city.
    QFETCH(QString, forces);
    QFETCH(bool, attacks);
    QFETCH(int, expected);
    QFETCH(QString, why);
    TestEnvironment env;
    BattleFixture f(env);
    f.set("army", "A4", "Position", ""); // no air
    f.set("hero", "N1", "Content", "");
    f.set("hero", "N2", "Content", forces.contains("withdrawal") ? "{\"skill\":[\"K18\"]}" : "");
    f.set("influence", "C2", "ArmyStyleAI", "LA1,LA3");
    if (forces.startsWith("harmless") || forces == "unreachable") {
        // Leaders without a Control value (a stored 0 is brought up to the least at load):
        // the headquarters have no attack.
        for (const char *leader : {"N1", "N2"})
            f.set("hero", leader, "Control", QVariant());
        f.set("hero", "N2", "Credit", 0);        // nor the computer's fortifications
        for (const char *style : {"LA1", "LA3", "G3", "G5", "G6"})
            f.setBase("army_style", style, forces == "unreachable" ? "MaxAttackRange" : "Attack", 0);
    }
    if (forces == "zero")
        for (const char *army : {"A1", "A2", "A3"})
            f.set("army", army, "ArmyCount", 0);
    if (forces == "empty") {
        for (const char *army : {"A1", "A2", "A3"})
            f.set("army", army, "Position", "CN6");
        f.set("influence", "C2", "Money", 0);
    }
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", attacks);
    QCOMPARE(BattleFixture::runAuto(b, view), expected);
    QVERIFY(view.isFinished);
    const QString message = b.messages.value(b.messages.indexOf(QRegularExpression("^(双方|鏖战|我军).*")));
    QVERIFY2(message.startsWith(why), qPrintable(message));
    if (forces == "unreachable")
        QCOMPARE(b.nRound, BattleModel::MAX_ROUNDS + 1);
    else if (forces.startsWith("harmless"))
        QCOMPARE(b.nRound, 1);
    QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString(attacks && expected > 0 ? "C1" : "C2"));
    QCOMPARE(GlobalConstant::getCity("CN1").InfluenceID(), QString(!attacks && expected < 0 ? "C2" : "C1"));
}

void tst_BattleRounds::withdrawnLastUnitWithReservesFightsOn()
{
    // The computer's withdrawal takes the player's only unit on the field while a ready
    // reserve waits: the defence goes on, and the next deployment offers both.
    TestEnvironment env;
    BattleFixture f(env);
    f.set("army", "A4", "Position", "");
    f.set("army", "A3", "Position", "CN1");
    f.set("hero", "N1", "Content", "");
    f.set("hero", "N2", "Content", "{\"skill\":[\"K18\"]}");
    f.set("hero", "N2", "Intelligence", 199); // points for the withdrawal
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", false);
    b.setView(&view);
    b.start();
    view.run();
    const BattleUnitPtr a1 = b.getOne("A1", true) ? nullptr : inReserve(b, "A1");
    QVERIFY(a1);
    b.placePicked(BattleSlots::item(1, 1), 0, a1);
    b.onGameAction();
    view.run(); // the computer's turn: A1 is withdrawn, nothing else of the player's stands
    QVERIFY(view.skills.contains("K18"));
    QVERIFY(b.player.reserve.contains(a1));
    QCOMPARE(b.result, 0);
    QCOMPARE(b.nSceneMode, 3);
    QVERIFY(b.isPlayerTurn);
    b.onGameAction(); // the headquarters has not fired: the question, then the round ends
    view.run();
    QCOMPARE(b.result, 0);
    QCOMPARE(b.nRound, 2);
    QCOMPARE(b.nSceneMode, 0);
    QStringList offered;
    for (const BattleUnitPtr &u : b.placementList(BattleSlots::item(1, 1)))
        offered << u->id;
    QVERIFY(offered.contains("A1") && offered.contains("A3"));
}

void tst_BattleRounds::autoBattleBringsReservesBack_data()
{
    QTest::addColumn<bool>("attacks");
    QTest::newRow("an army arriving two rounds late") << true;
    QTest::newRow("a unit the computer withdrew, one kept back") << false;
}

void tst_BattleRounds::autoBattleBringsReservesBack()
{
    // With auto battle on, the round end passes the deployment by and lays it out: what has
    // arrived takes the free slots and the battle goes on; switched off, the player deploys.
    QFETCH(bool, attacks);
    TestEnvironment env;
    BattleFixture f(env);
    f.plainFront();
    if (!attacks) {
        f.set("hero", "N2", "Content", "{\"skill\":[\"K18\"]}");
        f.set("hero", "N2", "Intelligence", 199); // points for the withdrawal
    }
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", attacks);
    b.setView(&view);
    b.start();
    view.run();
    auto reserve = [&b](const QString &id) { return inReserve(b, id); };
    QString waiting; // a unit that cannot be placed when auto battle is switched on
    if (attacks) {
        b.onAutoBattle(); // pressed in the deployment: the arrived take the slots
        QVERIFY(b.isAutoBattle && b.getOne("A1", true) && b.getOne("A3", true));
        QVERIFY(reserve("A2") && reserve("A2")->days == 2);
        waiting = "A2";
        view.holdBannerFrame = 2; // the player's turn, the first after the move
        b.onGameAction();
        view.run();
    } else {
        // A1 placed by hand, A3 kept back; the computer withdraws A1, and auto battle is
        // switched on in the player's turn that follows.
        b.placePicked(BattleSlots::item(1, 1), 0, reserve("A1"));
        QVERIFY(reserve("A3") && reserve("A3")->days == 0);
        b.onGameAction();
        view.run();
        QVERIFY(view.skills.contains("K18"));
        QVERIFY(reserve("A1") && reserve("A1")->days >= 1);
        QVERIFY(b.isPlayerTurn && !b.isGameAction);
        view.holdBannerFrame = 3; // the computer's turn, the first after the move
        b.onAutoBattle();
        QVERIFY(b.isAutoBattle);
        waiting = "A1";
        view.run();
    }
    // Round ends follow one another (the turns between them are left out) until the waiting
    // unit's days are over; after each, nothing that could be placed stays back.
    for (int ends = 0; b.result == 0 && reserve(waiting) && ends < 6; ++ends) {
        QVERIFY(view.heldBanner);
        b.nSceneMode = BattleModel::RoundEnd;
        b.refreshSceneMode();
        view.run();
        QCOMPARE(b.nSceneMode, int(BattleModel::AttackerTurn));
        for (const BattleUnitPtr &u : b.player.reserve)
            QVERIFY2(u->days > 0, qPrintable(u->id + " waits in reserve in round " + QString::number(b.nRound)));
    }
    QCOMPARE(b.result, 0);
    QVERIFY(b.nRound >= 2);
    QVERIFY(!reserve(waiting));
    QVERIFY(BattleSlots::isItem(b.slotOf(true, waiting)));
    if (!attacks)
        QVERIFY(BattleSlots::isItem(b.slotOf(true, "A3")));
    QCOMPARE(view.banners.count(1), 1); // no deployment after the first
    // Switched off while an attack is under way (the player's own when attacking, the
    // computer's when defending), the player ends the turn by hand and the next round begins
    // with a deployment by hand.
    view.holdBannerFrame = 0;
    view.holdFires = true;
    view.release();
    view.run();
    QVERIFY(!view.heldFires.empty());
    QCOMPARE(b.isPlayerTurn, attacks);
    b.onAutoBattle();
    QVERIFY(!b.isAutoBattle);
    view.holdFires = false;
    view.releaseFires();
    view.run();
    QCOMPARE(b.result, 0);
    QVERIFY(b.isPlayerTurn && !b.isGameAction);
    b.onGameAction();
    view.run();
    QCOMPARE(b.result, 0);
    QCOMPARE(b.nSceneMode, int(BattleModel::Deployment));
    QCOMPARE(view.banners.count(1), 2);
}

QTEST_GUILESS_MAIN(tst_BattleRounds)
#include "tst_BattleRounds.moc"
