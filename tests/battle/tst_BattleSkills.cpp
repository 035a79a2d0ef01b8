#include "BattleFixture.h"
#include "BattleModel.h"
#include "GlobalConstant.h"
#include "HeadlessBattleView.h"
#include "Influence.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

// Battle skills of both sides and air strikes: selection and its messages, every skill
// family's effect, points, and one strike a round whose hit is dealt exactly once.
class tst_BattleSkills : public QObject
{
    Q_OBJECT
private slots:
    void selectionMessages();
    void healRallyAndActAgain();
    void strikeDemoraliseWithdraw();
    void fortifyWithoutStyleStillSpends();
    void computerSkillDecidesTheBattle();
    void strikeOncePerRound();
    void pendingHitDealtOnceWhenThePlaneLeaves();
    void turnEndWaitsForThePlaneInTheAir();
    void strikeWithoutTarget();

private:
    // The points a shipped skill costs.
    static int cost(const char *skill)
    {
        return int(GlobalConstant::dataStoryInfo->getHeroSkill(QString::fromLatin1(skill))->number("Cost"));
    }
    // A battle in the player's own turn (phase 2, by hand), the computer's force in place.
    struct InTurn
    {
        std::unique_ptr<BattleModel> battle;
        HeadlessBattleView view;
    };
    static void toPlayerTurn(InTurn &t, bool attacks = true);
    static BattleUnitPtr firstOf(const BattleModel &b, bool player);
};

void tst_BattleSkills::toPlayerTurn(InTurn &t, bool attacks)
{
    t.battle = std::make_unique<BattleModel>("N1", "N2", 0, "CN1", "CN3", attacks);
    t.battle->setView(&t.view);
    t.battle->start();
    t.view.run();
    BattleFixture::deploy(*t.battle);
    t.view.run();
    t.battle->onGameAction();
    t.view.run();
}

BattleUnitPtr tst_BattleSkills::firstOf(const BattleModel &b, bool player)
{
    for (const BattleUnitPtr &u : b.side(player).field)
        if (!u->headquarters && u->blood > 0)
            return u;
    return {};
}

void tst_BattleSkills::selectionMessages()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.setSkills("N1", {"K4", "K9", "K15"});
    f.set("hero", "N1", "Intelligence", 199); // enough points for any skill
    f.set("army", "A4", "Position", ""); // no air strike in this turn
    QVERIFY(f.load());
    InTurn t;
    toPlayerTurn(t);
    BattleModel &b = *t.battle;
    QCOMPARE(b.nSceneMode, 2);
    QVERIFY(b.isPlayerTurn && !b.isGameAction);
    b.onPlayerSkill(1);
    QVERIFY(b.isSelectedSkill2Player);
    const int own = b.slotOf(true, "A1");
    QCOMPARE(b.player.marker[own], 3);
    QCOMPARE(b.player.marker[BattleSlots::HEADQUARTERS], 1); // never marked
    b.onPlayerSkill(1);
    QVERIFY(!b.isSelectedSkill2Player);
    QCOMPARE(t.view.alerts.last(), QString("已取消使用技能"));
    const int points = b.player.stratagem;
    b.player.stratagem = 10;
    b.onPlayerSkill(3);
    QCOMPARE(t.view.alerts.last(), QString("主帅的策略值不足。"));
    QVERIFY(!b.isSelectedSkill2Player);
    b.player.stratagem = points;
    // K9 on a unit that has not acted
    b.onPlayerSkill(2);
    b.applyPlayerSkill(true, own);
    QCOMPARE(t.view.alerts.last(), QString("请选择已行动的部队。"));
    QCOMPARE(b.player.stratagem, points);
    // the own headquarters: no effect, nothing spent
    b.onPlayerSkill(1);
    b.applyPlayerSkill(true, BattleSlots::HEADQUARTERS);
    QCOMPARE(b.player.stratagem, points);
    QVERIFY(!b.player.skillDone);
    // used once, then refused for the round
    b.onPlayerSkill(1);
    b.applyPlayerSkill(true, own);
    QCOMPARE(b.player.stratagem, points - cost("K4"));
    b.onPlayerSkill(1);
    QCOMPARE(t.view.alerts.last(), QString("本回合已使用技能。"));
    // auto battle turns skills off: the buttons do nothing
    b.player.skillDone = false;
    b.onAutoBattle();
    const int alerts = int(t.view.alerts.size());
    b.onPlayerSkill(1);
    QCOMPARE(int(t.view.alerts.size()), alerts);
}

void tst_BattleSkills::healRallyAndActAgain()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.setSkills("N1", {"K4", "K7", "K9"});
    f.set("hero", "N1", "Intelligence", 199);
    f.set("hero", "N1", "Credit", 2000); // points for four skills
    f.set("army", "A4", "Position", "");
    QVERIFY(f.load());
    InTurn t;
    toPlayerTurn(t);
    BattleModel &b = *t.battle;
    const BattleUnitPtr a1 = b.getOne("A1", true);
    const int k = b.slotOf(true, "A1");
    // heal at full HP: HP stays at full and the number shows the 0 soldiers it gave back;
    // down to a fifth, half its HP comes back: the soldiers it gave back
    b.onPlayerSkill(1);
    b.applyPlayerSkill(true, k);
    QCOMPARE(a1->blood, a1->original_blood);
    QCOMPARE(t.view.numbers.last(), 0.0);
    b.player.skillDone = false;
    a1->blood = 0.2 * a1->original_blood;
    const double standing = a1->heads();
    b.onPlayerSkill(1);
    b.applyPlayerSkill(true, k);
    QCOMPARE(a1->blood, 0.2 * a1->original_blood + std::ceil(0.5 * a1->original_blood));
    QCOMPARE(t.view.numbers.last(), a1->heads() - standing);
    QVERIFY(t.view.numbers.last() > 0);
    // rally at 90: 100, the number shows 30
    b.player.skillDone = false;
    a1->morale = 90;
    b.onPlayerSkill(2);
    b.applyPlayerSkill(true, k);
    QCOMPARE(a1->morale, 100.0);
    QCOMPARE(t.view.numbers.last(), 30.0);
    // act again: an acted unit and a ready one in the pattern are both ready afterwards
    b.player.skillDone = false;
    a1->action = 2;
    const int before = b.player.stratagem;
    b.onPlayerSkill(3);
    b.applyPlayerSkill(true, k);
    QCOMPARE(a1->action, 1);
    QCOMPARE(b.player.stratagem, before - cost("K9"));
    QVERIFY(t.view.skills.contains("K9"));
}

void tst_BattleSkills::strikeDemoraliseWithdraw()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.setSkills("N1", {"K13", "K16", "K18"});
    f.set("hero", "N1", "Control", 60);
    f.set("hero", "N1", "Credit", 40);
    f.set("hero", "N1", "Intelligence", 199);
    f.set("army", "A4", "Position", "");
    QVERIFY(f.load());
    InTurn t;
    toPlayerTurn(t);
    BattleModel &b = *t.battle;
    const BattleUnitPtr e = firstOf(b, false);
    const int k = b.slotOf(false, e->id);
    e->defense = 250;
    const double hp = e->blood;
    b.onPlayerSkill(1);
    b.applyPlayerSkill(false, k);
    QCOMPARE(e->blood, hp - 4000); // ceil(1 000 000 / 250)
    QCOMPARE(e->attack_damage, 0.0);
    // demoralise
    b.player.skillDone = false;
    e->morale = 15;
    b.onPlayerSkill(2);
    b.applyPlayerSkill(false, k);
    QCOMPARE(e->morale, 0.0);
    // withdraw a fortification at half HP: its price, halved, goes back to its owner
    b.player.skillDone = false;
    b.player.stratagem = 999; // points for a third skill
    auto fort = std::make_shared<BattleUnit>();
    fort->id = "defense_t";
    fort->style_id = "G1";
    fort->army_style_type = "S16";
    fort->is_defense = true;
    fort->original_blood = 600;
    fort->blood = 300;
    fort->money = 1000;
    fort->action = 1;
    b.enemy.field.append(fort);
    const int fk = BattleSlots::item(6, 5);
    b.clearSlot(false, fk);
    b.placeUnit(false, fk, fort);
    const double money = GlobalConstant::getInfluence("C2").Money();
    b.onPlayerSkill(3);
    b.applyPlayerSkill(false, fk);
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), money + 500);
    QVERIFY(!b.enemy.occupied[fk]);
    QVERIFY(!b.getOne("defense_t", false));
    // an ordinary unit goes back to the reserves for 1 to 5 rounds
    b.player.skillDone = false;
    b.player.stratagem = 199;
    b.onPlayerSkill(3);
    b.applyPlayerSkill(false, k);
    QVERIFY(!b.getOne(e->id, false));
    QCOMPARE(b.enemy.reserve.last(), e);
    QVERIFY(e->days >= 1 && e->days <= 5);
}

void tst_BattleSkills::fortifyWithoutStyleStillSpends()
{
    // A fortification skill whose style is missing builds nothing and is still spent, by the
    // player (on a free slot) and by the computer.
    TestEnvironment env;
    BattleFixture f(env);
    f.setSkills("N1", {"K10", "K12"});
    f.setSkills("N2", {"K10"});
    f.set("hero", "N1", "Intelligence", 199); // points for the fortifications
    f.set("hero", "N2", "Intelligence", 199);
    f.set("army", "A4", "Position", "");
    auto &styles = f.base("army_style").rows;
    styles.erase(std::remove_if(styles.begin(), styles.end(), [](const QVariantList &r) { return r.value(0) == "G5"; }), styles.end());
    QVERIFY(f.load());
    {
        // the computer defends: K10 stands on its bar; drawn, it spends what it costs of its points
        InTurn t;
        toPlayerTurn(t);
        BattleModel &b = *t.battle;
        const int fieldBefore = int(b.enemy.field.size());
        const int points = b.enemy.stratagem;
        t.view.holdBannerFrame = 2; // stop at the player's next turn
        b.onAutoBattle();
        t.view.run();
        QCOMPARE(b.nRound, 2);
        QVERIFY(t.view.skills.isEmpty() || !t.view.skills.contains("K10"));
        QCOMPARE(b.enemy.stratagem, points - cost("K10"));
        QCOMPARE(int(b.enemy.field.size()), fieldBefore);
    }
    InTurn t;
    toPlayerTurn(t, false); // fortify skills stand on the bar of a defending player
    BattleModel &b = *t.battle;
    // the computer attacks in phase 2: end its turn, then the player's
    t.view.run();
    QCOMPARE(b.nSceneMode, 3);
    QVERIFY(b.isPlayerTurn);
    const int fieldBefore = int(b.player.field.size());
    const int points = b.player.stratagem;
    int freeSlot = -1;
    for (int c = 5; c >= 1 && freeSlot < 0; --c)
        if (!b.player.occupied[BattleSlots::item(6, c)])
            freeSlot = BattleSlots::item(6, c);
    QVERIFY(freeSlot >= 0);
    b.onPlayerSkill(1);
    b.applyPlayerSkill(true, freeSlot, true);
    // nothing built, the points and the round's skill spent
    QCOMPARE(int(b.player.field.size()), fieldBefore);
    QCOMPARE(b.player.stratagem, points - cost("K10"));
    QVERIFY(b.player.skillDone);
    QVERIFY(!b.player.occupied[freeSlot]);
    b.onPlayerSkill(2);
    QCOMPARE(t.view.alerts.last(), QString("本回合已使用技能。"));
    // with its style the other one builds, for no money (as in the next round)
    b.player.skillDone = false;
    const double money = GlobalConstant::getInfluence("C1").Money();
    b.onPlayerSkill(2);
    b.applyPlayerSkill(true, freeSlot, true);
    QVERIFY(b.player.occupied[freeSlot]);
    const BattleUnitPtr built = b.getOne(b.player.index[freeSlot], true);
    QVERIFY(built && built->is_defense);
    QCOMPARE(built->name, QString("沙袋工事"));
    QCOMPARE(built->action, 0);
    QCOMPARE(b.player.stratagem, points - cost("K10") - cost("K12"));
    QCOMPARE(GlobalConstant::getInfluence("C1").Money(), money);
}

void tst_BattleSkills::computerSkillDecidesTheBattle()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.setSkills("N2", {"K15"});
    f.set("hero", "N2", "Control", 199);
    f.set("hero", "N2", "Credit", 1000);
    f.set("hero", "N2", "Intelligence", 199);
    f.set("army", "A4", "Position", "");
    f.set("army", "A1", "ArmyCount", 1);
    QVERIFY(f.load());
    InTurn t;
    toPlayerTurn(t, false); // the computer attacks first
    BattleModel &b = *t.battle;
    t.view.run();
    QCOMPARE(b.result, -1);
    QVERIFY(t.view.skills.contains("K15"));
    QCOMPARE(t.view.attacks, 0); // no unit acted after the decisive skill
}

void tst_BattleSkills::strikeOncePerRound()
{
    TestEnvironment env(9);
    BattleFixture f(env);
    f.set("influence", "C2", "ArmyStyleAI", "LA1,AR2");
    f.set("influence", "C2", "Money", 6000000); // buys LA1, AR2, LA1
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
    QCOMPARE(b.enemy.air.size(), 1);
    int rounds = 0, strikes = 0;
    connect(&b, &BattleModel::changed, this, [&] {
        if (b.nRound != rounds) {
            QVERIFY(view.planes - strikes <= 2);
            strikes = view.planes;
            rounds = b.nRound;
        }
    });
    BattleFixture::runAuto(b, view);
    QVERIFY(b.result != 0);
    QVERIFY(view.planes >= 2);
    QVERIFY(view.planes <= 2 * b.nRound);
    // the air unit's kills reach its record; it never loses HP
    const BattleUnitPtr plane = b.player.air.first();
    QCOMPARE(plane->blood, plane->original_blood);
    QCOMPARE(plane->action, 2);
}

void tst_BattleSkills::pendingHitDealtOnceWhenThePlaneLeaves()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    InTurn t;
    t.view.planeFires = false; // it never comes close
    toPlayerTurn(t);
    BattleModel &b = *t.battle;
    QCOMPARE(b.nSceneMode, 2);
    const int numbers = int(t.view.numbers.size());
    b.onAutoBattle();
    const BattleUnitPtr plane = b.player.air.first();
    QCOMPARE(t.view.planes, 1);
    QVERIFY(b.player.airDone); // counted from the launch
    t.view.run(1);             // the plane leaves: its hit is dealt now
    QVERIFY(int(t.view.numbers.size()) > numbers);
    const int hits = int(t.view.numbers.size()) - numbers;
    QCOMPARE(hits % plane->attack_speed, 0);
    QCOMPARE(plane->action, 2);
    t.view.run();
    QVERIFY(b.result != 0 || b.nRound > 1);
}

void tst_BattleSkills::turnEndWaitsForThePlaneInTheAir()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    InTurn t;
    t.view.planeFires = false;
    t.view.planeLeaves = false;
    toPlayerTurn(t);
    BattleModel &b = *t.battle;
    b.onCallAir();
    t.view.run();
    QCOMPARE(t.view.picks.last(), QString("选择空军"));
    QCOMPARE(t.view.planes, 0); // the plane waits for its target
    b.tapEnemyUnit(b.slotOf(false, firstOf(b, false)->id));
    QCOMPARE(t.view.planes, 1);
    QVERIFY(b.player.airSelected);
    const int numbers = int(t.view.numbers.size());
    const BattleUnitPtr plane = b.player.air.first();
    b.onGameAction(); // ends the turn once the plane has left the field
    t.view.run();     // the question's yes
    QCOMPARE(b.nSceneMode, 2);
    QVERIFY(b.isStepWaiting());
    QCOMPARE(t.view.planesRemoved, 0);
    QVERIFY(b.player.airSelected);
    t.view.release(); // the plane leaves: its hit is dealt, then the computer's turn
    t.view.run(1);
    QVERIFY(int(t.view.numbers.size()) > numbers);
    QCOMPARE(plane->action, 2);
    QVERIFY(!b.player.airSelected);
    QVERIFY(b.player.airDone);
    QCOMPARE(b.nSceneMode, 3);
    t.view.run(); // the computer's turn; the next round waits for the player
    QCOMPARE(t.view.planes, 1);
    QCOMPARE(b.nSceneMode, 0);
}

void tst_BattleSkills::strikeWithoutTarget()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("city", "CN3", "InfluenceID", ""); // no computer force
    QVERIFY(f.load());
    HeadlessBattleView view;
    BattleModel b("N1", "", 0, "CN1", "CN3", true);
    const int r = BattleFixture::runAuto(b, view);
    QCOMPARE(r, 1);
    QCOMPARE(view.planes, 0);
}

QTEST_GUILESS_MAIN(tst_BattleSkills)
#include "tst_BattleSkills.moc"
