/*
 * Checks what a finished battle changes in the game: soldiers, experience, medals, credit, money,
 * city owners and army positions. Most tests fill a BattleOutcome::Input by hand, pass it to
 * apply() with 1 for a victory or -1 for a defeat, and read the result back through
 * GlobalConstant. Where a defence is lost, retreat() comes before apply(), so the armies have left
 * before the city changes owner. The game data is global, so each test creates its own environment
 * and fixture, and changes made with set() must precede load().
 */
#include "Army.h"
#include "BattleFixture.h"
#include "BattleModel.h"
#include "BattleOutcome.h"
#include "City.h"
#include "GlobalConstant.h"
#include "HeadlessBattleView.h"
#include "Hero.h"
#include "Influence.h"
#include "RecordingMainGame.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

// What a decided battle writes into the game, followed by a save and a reload.
class tst_BattleOutcome : public QObject
{
    Q_OBJECT
private slots:
    void wonAttack();
    void lostAttackAndCountFloor();
    void lostDefenceRetreats();
    void lostDefenceOfTheLastCity();
    void resultTexts();
    void withdrawnUnitsCount();

private:
    static BattleUnitPtr record(const QString &armyId, double original, double blood, double kills, int beats);
    // A column of the shipped army style row.
    static double styleValue(const QString &styleId, const char *column);
};

// Returns 0 when the style has no row. Expectations that divide by the result therefore need a
// style that exists in the shipped data.
double tst_BattleOutcome::styleValue(const QString &styleId, const char *column)
{
    const RowRecordPtr st = GlobalConstant::dataStoryInfo->getArmyStyle(styleId);
    return st ? st->number(QString::fromLatin1(column)) : 0.0;
}

// Takes style, type and blood per soldier from the loaded army, so load() must have run. The blood
// values are totals for the unit: soldiers times the blood of one soldier.
BattleUnitPtr tst_BattleOutcome::record(const QString &armyId, double original, double blood, double kills, int beats)
{
    const Army a = GlobalConstant::getArmy(armyId);
    auto u = std::make_shared<BattleUnit>();
    u->id = armyId;
    u->style_id = a.ArmyStyle();
    u->army_style_type = a.getArmyTypeID2Style();
    u->original_blood = original;
    u->blood = blood;
    u->attack_damage = kills;
    u->beat_count = beats;
    u->single_blood = a.getArmyBlood2();
    return u;
}

void tst_BattleOutcome::wonAttack()
{
    TestEnvironment env;
    BattleFixture f(env);
    // With automatic supply off, A1's losses stay visible in ArmyCount and no refill is taken from
    // the player's money.
    f.set("army", "A1", "Content", "{\"auto_supply\":0}");
    f.set("city", "CN5", "InfluenceID", "C3"); // CN3 is C2's last city
    QVERIFY(f.load());
    RecordingMainGame map;
    // The recorder is a local and the pointer is global, so the pointer is cleared again before
    // the data is reloaded.
    GlobalConstant::myMainGame = &map;
    // Money and credit are noted before apply(), because the checks below are about differences.
    const double playerMoney = GlobalConstant::getInfluence("C1").Money();
    const double credit = GlobalConstant::getHero("N2").Credit();
    const double leaderCredit = GlobalConstant::getHero("N1").Credit();

    // A1: 18 000 soldiers, ends at half its HP with 90 000 kills: score > 5, level 1
    const double hp = styleValue("LA1", "Blood");
    BattleUnitPtr a1 = record("A1", 18000 * hp, 9000 * hp, 90000, 0);
    BattleUnitPtr a4 = record("A4", 800000, 800000, 5000, 3); // air: no HP lost
    auto fort = std::make_shared<BattleUnit>();
    fort->id = "defense1";
    fort->style_id = "G5";
    fort->army_style_type = "S20";
    fort->is_defense = true;
    fort->original_blood = styleValue("G5", "Blood");
    fort->blood = 0.4 * fort->original_blood; // 40 %: pays back floor(0.4 x price)
    const double fortPays = std::floor(0.4 * styleValue("G5", "Price"));
    auto enemyUnit = std::make_shared<BattleUnit>();
    enemyUnit->id = "enermy_0";
    enemyUnit->style_id = "LA3";
    enemyUnit->army_style_type = "S2";
    enemyUnit->original_blood = 100;
    enemyUnit->blood = 50; // pays floor(0.5 x price) to C2 (which then surrenders)
    // The headquarters and the fort stand in the field list next to A1 but get no row in the
    // report, which is why two rows, A1 and A4, are expected.
    auto hq = std::make_shared<BattleUnit>();
    hq->id = "player_headquarters";
    hq->headquarters = true;
    hq->style_id = "Z1";
    hq->army_style_type = "S30";
    // The order of the values matters: own city, other city, enemy hero, whether the player
    // attacks, a further flag, then the player's field, the air units and the enemy's field.
    // withdrawnUnitsCount() adds a ninth value, the units taken back.
    BattleOutcome::Input in{"CN1", "CN3", "N2", true, false, {hq, a1, fort}, {a4}, {enemyUnit}};
    const BattleOutcome::Report rep = BattleOutcome::apply(in, 1);

    QCOMPARE(rep.rows.size(), 2);
    const QVariantMap best = rep.rows.first().toMap();
    QCOMPARE(best.value("id").toString(), QString("A1"));
    const double hurt = GlobalConstant::getArmy("A1").getArmyHurt();
    // Half of 18000 soldiers are down, and the army's hurt value spares a share of them; the rest
    // is rounded up. With a hurt of 0.1, for instance, 8100 would be lost and 9900 remain.
    const double lost = std::ceil(9000 * hp / hp * (1 - hurt));
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 18000 - lost);
    QCOMPARE(best.value("exp").toDouble(), 50.0); // capped
    QCOMPARE(rep.medalArmy, QString("A1"));
    QCOMPARE(rep.medal, QString("MA1"));
    QCOMPARE(GlobalConstant::getArmy("A1").getArmyMedal(), QStringList{"MA1"});
    QCOMPARE(GlobalConstant::getHero("N1").Credit(), leaderCredit + 5);
    const double c = GlobalConstant::getHero("N2").Credit() - credit;
    // The enemy hero's gain is checked as a range from 1 to 3, while the player's leader gains
    // exactly 5.
    QVERIFY(c >= 1 && c <= 3);
    QCOMPARE(GlobalConstant::getArmy("A4").ArmyCount(), 500.0); // air units lose nobody
    // The fort's refund is the only change in the player's money. It is floored, as in fortPays.
    QCOMPARE(GlobalConstant::getInfluence("C1").Money(), playerMoney + fortPays);
    // the city changes hands, the armies on the field move in, the air army stays
    QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString("C1"));
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN3"));
    QCOMPARE(GlobalConstant::getArmy("A4").Position(), QString("CN4"));
    // C2 has no city left: it surrenders
    QVERIFY(!GlobalConstant::getInfluence("C2"));
    QCOMPARE(map.calls.filter("showSurrenderWin").size(), 1);

    GlobalConstant::myMainGame = nullptr;
    // The same values are checked again after a reload, so a change that reached memory but not
    // the save would fail here.
    QVERIFY(f.model.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString("C1"));
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 18000 - lost);
    QCOMPARE(GlobalConstant::getArmy("A1").Experience(), 50.0);
    QCOMPARE(GlobalConstant::getArmy("A1").getArmyMedal(), QStringList{"MA1"});
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN3"));
    QCOMPARE(GlobalConstant::getHero("N1").Credit(), leaderCredit + 5);
    QCOMPARE(GlobalConstant::getInfluence("C1").Money(), playerMoney + fortPays);
}

void tst_BattleOutcome::lostAttackAndCountFloor()
{
    TestEnvironment env;
    BattleFixture f(env);
    // The army has 10 soldiers while its record below reports the blood of 18000 as lost, which
    // forces the count against its lower limit.
    f.set("army", "A1", "ArmyCount", 10);
    f.set("army", "A2", "Content", "{\"auto_supply\":1}");
    f.set("influence", "C1", "Money", 100000000); // pays every refill
    QVERIFY(f.load());
    const double money = GlobalConstant::getInfluence("C2").Money();
    // more HP lost than the army has soldiers: the count stops at 0
    const double hp = styleValue("LA3", "Blood");
    BattleUnitPtr a1 = record("A1", 18000 * styleValue("LA1", "Blood"), 0, 0, 0);
    BattleUnitPtr a2 = record("A2", 9000 * hp, 4500 * hp, 1000, 1); // loses half its HP
    // Worked out before apply(), while A2 is still as it was: 4500 soldiers down, less the spared
    // share, rounded up.
    const double lost = std::ceil(4500 * hp / hp * (1 - GlobalConstant::getArmy("A2").getArmyHurt()));
    auto enemyUnit = std::make_shared<BattleUnit>();
    enemyUnit->id = "enermy_0";
    enemyUnit->style_id = "LA3";
    enemyUnit->army_style_type = "S2";
    enemyUnit->original_blood = 100;
    enemyUnit->blood = 100;
    BattleOutcome::Input in{"CN1", "CN3", "N2", true, false, {a1, a2}, {}, {enemyUnit}};
    const BattleOutcome::Report rep = BattleOutcome::apply(in, -1);
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 0.0);
    QVERIFY(GlobalConstant::getArmy("A1")); // not dismissed
    QCOMPARE(rep.rows.size(), 2);
    // A1 comes first although A2 has the kills: the rows are not ranked by merit after a defeat,
    // and no medal is given.
    QCOMPARE(rep.rows.at(0).toMap().value("id").toString(), QString("A1")); // field order after a loss
    QVERIFY(rep.medal.isEmpty());
    // A2 was resupplied automatically: what the battle cost it, not the 9000 it lacked before
    const QVariantMap r2 = rep.rows.at(1).toMap();
    QCOMPARE(r2.value("supply_count").toDouble(), lost);
    QCOMPARE(r2.value("supply_money").toDouble(), std::ceil(lost * styleValue("LA3", "Price")));
    QVERIFY(r2.value("supply_money").toDouble() > 0);
    // The refill covers only the battle's losses, so an army that was below its maximum before
    // stays below it. The expected flag is therefore derived from the two counts.
    QCOMPARE(r2.value("full").toInt(), GlobalConstant::getArmy("A2").ArmyCount() >= GlobalConstant::getArmy("A2").getMaxArmyCount() ? 1 : 0);
    // The enemy unit is unhurt, 100 of 100, so its whole price goes back to C2.
    QCOMPARE(GlobalConstant::getInfluence("C2").Money(), money + std::floor(styleValue("LA3", "Price")));
    QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString("C2"));
    QVERIFY(f.model.saveAndReload());
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 0.0);
    // The loss and the refill cancel out: A2 ends with the 9000 it brought into the battle.
    QCOMPARE(GlobalConstant::getArmy("A2").ArmyCount(), 9000.0);
}

void tst_BattleOutcome::lostDefenceRetreats()
{
    TestEnvironment env;
    BattleFixture f(env);
    // The fleet belongs to group AG4, so that group needs a row as well; its name is what the
    // dismissal text begins with.
    f.addArmy({"A8", "第1舰队", "NV1", "T7", 100, "CN1", "AG4"});
    f.story("army_group").rows.append({"AG4", "C1", "第一舰队", "N1", 1, 1});
    QVERIFY(f.load());
    // Moves or dismisses the armies in the city and returns the sentence about those dismissed,
    // which resultText() then appends to its own.
    QString dismissed = BattleOutcome::retreat("CN1");
    // land armies go to the nearest neighbour by days (CN4, 1 day); no port: the fleet is dismissed
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN4"));
    QVERIFY(!GlobalConstant::getArmy("A8"));
    QVERIFY(dismissed.endsWith("因无处可逃，被逼解散。"));
    QVERIFY(dismissed.startsWith("第一舰队"));
    BattleOutcome::Input in{"CN1", "CN3", "N2", false, false, {}, {}, {}};
    // The text is asked for before apply(), while CN1 still belongs to the player.
    QCOMPARE(BattleOutcome::resultText(in, -1, dismissed),
             QString("我军失利，【北城】已被【南方王国】占领。") + dismissed);
    BattleOutcome::apply(in, -1);
    QCOMPARE(GlobalConstant::getCity("CN1").InfluenceID(), QString("C2"));
    QVERIFY(GlobalConstant::getInfluence("C1")); // still holds CN2 and CN4
    QVERIFY(f.model.saveAndReload());
    QCOMPARE(GlobalConstant::getCity("CN1").InfluenceID(), QString("C2"));
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN4"));
    QVERIFY(!GlobalConstant::getArmy("A8"));
}

void tst_BattleOutcome::lostDefenceOfTheLastCity()
{
    TestEnvironment env;
    BattleFixture f(env);
    // With CN2 and CN4 given to C3, the player holds CN1 alone. No city is left to flee to, so
    // even a land army is dismissed, and losing CN1 ends the influence.
    f.set("city", "CN2", "InfluenceID", "C3");
    f.set("city", "CN4", "InfluenceID", "C3");
    QVERIFY(f.load());
    const QString dismissed = BattleOutcome::retreat("CN1");
    QVERIFY(!GlobalConstant::getArmy("A1"));
    QVERIFY(dismissed.contains(QString("第一军团")));
    BattleOutcome::apply({"CN1", "CN3", "N2", false, false, {}, {}, {}}, -1);
    QCOMPARE(GlobalConstant::getCity("CN1").InfluenceID(), QString("C2"));
    QVERIFY(!GlobalConstant::getInfluence("C1")); // surrendered
}

void tst_BattleOutcome::resultTexts()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("city", "CN6", "InfluenceID", "");
    QVERIFY(f.load());
    BattleOutcome::Input attack{"CN1", "CN3", "N2", true, false, {}, {}, {}};
    BattleOutcome::Input defence{"CN1", "CN3", "N2", false, false, {}, {}, {}};
    BattleOutcome::Input noOwner{"CN1", "CN6", "", false, false, {}, {}, {}};
    // The fourth value of the input selects the wording for attack or defence, and 1 or -1 selects
    // victory or defeat. No apply() is needed, so one fixture serves all four texts.
    QCOMPARE(BattleOutcome::resultText(attack, 1, {}), QString("我军胜利，已占领【南港】。"));
    QCOMPARE(BattleOutcome::resultText(attack, -1, {}), QString("我军失利，占领【南港】失败。"));
    QCOMPARE(BattleOutcome::resultText(defence, 1, {}), QString("我军胜利，已击退【南方王国】的入侵。"));
    // Without an owner to name, the text says 荒岛 where the defence against C2 names the kingdom.
    QCOMPARE(BattleOutcome::resultText(noOwner, 1, {}), QString("我军胜利，已击退【荒岛】的入侵。"));
}

void tst_BattleOutcome::withdrawnUnitsCount()
{
    // A unit hurt on the field and taken back into the reserve (by the player or a skill) has
    // lost its soldiers and earned its experience all the same.
    TestEnvironment env;
    BattleFixture f(env);
    f.plainFront(false);
    f.set("army", "A1", "Content", "{\"auto_supply\":0}");
    QVERIFY(f.load());
    const double hp = styleValue("LA1", "Blood");
    {
        // The view is declared before the battle, so it is destroyed after it and the battle never
        // holds a pointer to a dead view.
        HeadlessBattleView view;
        std::unique_ptr<BattleModel> b = f.battle(true);
        b->setView(&view);
        b->start();
        view.run();
        BattleUnitPtr a1;
        for (const BattleUnitPtr &u : b->player.reserve)
            if (u->id == "A1")
                a1 = u;
        QVERIFY(a1);
        const int slot = BattleSlots::item(1, 1);
        // The 0 is the kind the picker answers for a chosen unit. The slot is then expected to
        // carry A1's id.
        b->placePicked(slot, 0, a1);
        QCOMPARE(b->player.index[slot], QString("A1"));
        // The damage is written straight into the shared record in place of a fight, so the
        // reserve later holds the same hurt object.
        a1->blood = a1->original_blood - 3000 * hp; // 3000 soldiers lost on the field
        a1->attack_damage = 20000;
        b->tapOwnUnit(slot); // back into the reserve
        QVERIFY(b->player.reserve.contains(a1));
        QVERIFY(!b->player.field.contains(a1));
        // Giving up ends the battle with A1 in the reserve. Its one report row shows that the
        // reserve was counted too.
        b->onRetreat();
        view.run();
        QVERIFY(b->isGameOver);
        QCOMPARE(b->report.size(), 1);
        const QVariantMap row = b->report.first().toMap();
        QCOMPARE(row.value("id").toString(), QString("A1"));
        QCOMPARE(row.value("kill").toDouble(), 20000.0);
        QVERIFY(row.value("exp").toDouble() > 0);
    }
    // The same formula as in wonAttack(), with 3000 soldiers down. Automatic supply is off, so
    // nothing is refilled.
    const double lost = std::ceil(3000 * (1 - GlobalConstant::getArmy("A1").getArmyHurt()));
    QCOMPARE(GlobalConstant::getArmy("A1").ArmyCount(), 18000 - lost);
    QVERIFY(GlobalConstant::getArmy("A1").Experience() > 0);
    // a won attack moves the field into the city taken; a withdrawn unit stays at home
    BattleUnitPtr back = record("A1", 18000 * hp, 18000 * hp, 0, 0);
    // Both records are unhurt; this part is about where the armies stand afterwards. A2 is listed
    // in the field and A1 as the ninth value, among those taken back.
    BattleUnitPtr field = record("A2", 100, 100, 0, 0);
    BattleOutcome::Input in{"CN1", "CN3", "N2", true, false, {field}, {}, {}, {back}};
    const BattleOutcome::Report rep = BattleOutcome::apply(in, 1);
    // The withdrawn unit still gets its row, though only A2 moves to CN3.
    QCOMPARE(rep.rows.size(), 2);
    QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString("C1"));
    QCOMPARE(GlobalConstant::getArmy("A2").Position(), QString("CN3"));
    QCOMPARE(GlobalConstant::getArmy("A1").Position(), QString("CN1"));
}

QTEST_GUILESS_MAIN(tst_BattleOutcome)
#include "tst_BattleOutcome.moc"
