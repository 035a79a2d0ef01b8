/*
 * These tests play the player's side of a battle by calling the model's tap and placement methods
 * directly, with a headless view in place of a stage. A test that needs a battle changes the
 * fixture's tables, loads them, and then builds the model from them, so a table edit has to come
 * before load(). The model's calls may leave work pending in the view; view.run() lets it finish,
 * and checks placed before that call look at the state in mid-action. Results are read from the
 * slot arrays, markers, messages and the view's counters. The pattern, angle and picker checks use
 * plain values and need no running battle.
 */
#include "ArmyPickerOrder.h"
#include "BattleFixture.h"
#include "BattleModel.h"
#include "BattleRules.h"
#include "Clock.h"
#include "GlobalConstant.h"
#include "HeadlessBattleView.h"
#include "Influence.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

// The player's hand on the field, without a stage: the hit patterns and the attack angle,
// the picker's orders, what a free slot offers, buying and selling fortifications, the
// automatic layout, choosing an attacker and its reach, ordering an attack and aiming a plane,
// the battle handed over in the deployment (自动, 速战) with nobody placed.
class tst_BattleHand : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name and runs a test once for every row its _data partner adds,
    // so the two names must stay in step.
    void hitPatterns_data();
    void hitPatterns();
    void attackAngle_data();
    void attackAngle();
    void pickerOrder();
    void pickerBloodFigure_data();
    void pickerBloodFigure();
    void placementOffers();
    void fortificationBoughtAndSoldBack();
    void automaticLayout();
    void attackerReach_data();
    void attackerReach();
    void orderedAttackOnce();
    void aimedStrikeLeavingWithHitsPending();
    void strikeAimedAnewInFlight();
    void handedOverInTheDeployment_data();
    void handedOverInTheDeployment();

private:
    // The model is given the address of view, so a Battle has to stay where it is once open() has
    // run. The tests keep it as a local and pass it by reference.
    struct Battle
    {
        std::unique_ptr<BattleModel> b;
        HeadlessBattleView view;
    };
    // A battle at its deployment (no trap choice); with deploy, the grid filled and the
    // player's first turn reached.
    static void open(BattleFixture &f, Battle &t, bool attacks = true, bool toTurn = false, int mode = 0);
};

// Without toTurn the battle is left in the deployment, where nSceneMode is 0. With it, an
// attacking player ends up in a turn of their own with nSceneMode 2, which attackerReach() checks
// before it taps.
void tst_BattleHand::open(BattleFixture &f, Battle &t, bool attacks, bool toTurn, int mode)
{
    t.b = f.battle(attacks, mode);
    // The view is attached before start(), so whatever start() asks of the view already has a
    // receiver. The run() after it finishes that work before a test touches the model.
    t.b->setView(&t.view);
    t.b->start();
    t.view.run();
    if (!toTurn)
        return;
    // The grid must be filled first, because onGameAction() ends the deployment.
    BattleFixture::deploy(*t.b);
    t.b->onGameAction();
    t.view.run();
    if (!attacks) { // the computer's turn first
        t.b->onAutoBattle();
        t.view.run();
        t.b->onAutoBattle();
        t.view.run();
    }
}

namespace {
// Turns slots into short names by cutting the side prefix up to the first underscore, so
// player_headquarters becomes headquarters. The order of the list is kept, which means a
// comparison also checks the order of the hits.
QString names(const QList<int> &list, bool player = false)
{
    QStringList out;
    for (int k : list)
        out << BattleSlots::name(player, k).section('_', 1);
    return out.join(' ');
}
} // namespace

// The grid has 6 rows and 5 columns, and item(row, column) counts from 1. Expected hits start with
// the centre and go on by row and column; offsets that leave the grid are dropped. The small
// diamond on item11 loses its upper and left neighbours and keeps item12 and item21.
void tst_BattleHand::hitPatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("centre");
    QTest::addColumn<QString>("hits");
    using S = BattleSlots;
    QTest::newRow("single") << "R1" << S::item(3, 3) << "item33";
    QTest::newRow("small diamond at the corner") << "R2" << S::item(1, 1) << "item11 item12 item21";
    QTest::newRow("small diamond inside") << "R2" << S::item(3, 3) << "item33 item23 item32 item34 item43";
    QTest::newRow("big diamond at the corner") << "R3" << S::item(1, 1) << "item11 item12 item13 item21 item22 item31";
    // Of the 13 offsets of the big diamond 6 remain here: rows 7 and 8 and columns 6 and 7 do not
    // exist.
    QTest::newRow("big diamond at the far edge")
        << "R3" << S::item(6, 5) << "item65 item45 item54 item55 item63 item64";
    QTest::newRow("line of three at column 4") << "R5" << S::item(2, 4) << "item24 item25";
    QTest::newRow("line of four from the front") << "R6" << S::item(5, 1) << "item51 item52 item53 item54";
    // On trap slots a diamond spreads along the numbers but stays within its group of three. Trap
    // 4 therefore reaches 5 and not 3, and the big diamond on trap 2 takes 1 and 3 but not 4.
    QTest::newRow("diamond on trap 4 stays in 4-6") << "R2" << S::trap(4) << "trap4 trap5";
    QTest::newRow("diamond on trap 7") << "R2" << S::trap(7) << "trap7 trap8";
    QTest::newRow("diamond on trap 12") << "R2" << S::trap(12) << "trap12 trap11";
    QTest::newRow("big diamond on trap 2") << "R3" << S::trap(2) << "trap2 trap1 trap3";
    // A line pattern does not spread over trap slots: trap 9 is in the same group and is still
    // left out.
    QTest::newRow("line on a trap slot") << "R5" << S::trap(8) << "trap8";
    QTest::newRow("headquarters alone") << "R3" << S::HEADQUARTERS << "headquarters";
    // A pattern the rules do not know falls back to the centre, so the aimed slot is still hit.
    QTest::newRow("unknown pattern") << "R99" << S::item(2, 2) << "item22";
}

void tst_BattleHand::hitPatterns()
{
    QFETCH(QString, pattern);
    QFETCH(int, centre);
    QFETCH(QString, hits);
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    auto b = f.battle();
    // The false selects the computer's side of the field. hitArea() takes the pattern's ID,
    // whereas patternOffsets() below takes a size and a shape.
    QCOMPARE(names(b->hitArea(pattern, false, centre)), hits);
    // the offsets themselves, in their order
    QCOMPARE(BattleRules::patternOffsets("3", "S1").size(), 13);
    // Offsets are (row, column) pairs in row order, with the centre in the middle of the list;
    // hitArea() is the one that moves the centre to the front. The 13 offsets of size 3 are rows
    // of 1, 3, 5, 3 and 1.
    QCOMPARE(BattleRules::patternOffsets("2", "S1"),
             (QList<QPair<int, int>>{{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}));
    QCOMPARE(BattleRules::patternOffsets("3", "S2"), (QList<QPair<int, int>>{{0, 0}, {0, 1}, {0, 2}}));
    // A size that is no number gives the centre alone, while an unknown shape gives no offset at
    // all. Callers must be ready for the empty list.
    QCOMPARE(BattleRules::patternOffsets("x", "S1"), (QList<QPair<int, int>>{{0, 0}}));
    QVERIFY(BattleRules::patternOffsets("3", "S3").isEmpty());
}

// With y pointing down, the rows follow the target's direction plus 90 minus the body rotation in
// landscape, and plus 180 minus the body rotation in portrait, brought back into -180 to 180. For
// landscape -90 and a target up-left: -135 + 90 + 90 = 45. For portrait 90 and a target on the
// left: 180 + 180 - 90 = 270, which wraps to -90.
void tst_BattleHand::attackAngle_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("body");
    QTest::addColumn<QPointF>("target"); // from an attacker at (0, 0)
    QTest::addColumn<double>("angle");
    QTest::newRow("landscape 90, right") << true << 90.0 << QPointF(100, 0) << 0.0;
    QTest::newRow("landscape 90, below") << true << 90.0 << QPointF(0, 100) << 90.0;
    QTest::newRow("landscape -90, left") << true << -90.0 << QPointF(-100, 0) << 0.0;
    QTest::newRow("landscape -90, up-left") << true << -90.0 << QPointF(-100, -100) << 45.0;
    QTest::newRow("landscape 0, right") << true << 0.0 << QPointF(100, 0) << 90.0;
    QTest::newRow("landscape 180, right") << true << 180.0 << QPointF(100, 0) << -90.0;
    QTest::newRow("landscape -180, left") << true << -180.0 << QPointF(-100, 0) << 90.0;
    QTest::newRow("portrait 90, above") << false << 90.0 << QPointF(0, -100) << 0.0;
    QTest::newRow("portrait 90, left wraps") << false << 90.0 << QPointF(-100, 0) << -90.0;
    QTest::newRow("portrait 0, right") << false << 0.0 << QPointF(100, 0) << 180.0;
    QTest::newRow("portrait -90, left") << false << -90.0 << QPointF(-100, 0) << 90.0;
    QTest::newRow("portrait 180, below") << false << 180.0 << QPointF(0, 100) << 90.0;
    // The sum would give 45 here, but a body rotation that is not a multiple of 90 gets no turn at
    // all.
    QTest::newRow("other body rotation") << true << 45.0 << QPointF(100, 0) << 0.0;
}

void tst_BattleHand::attackAngle()
{
    QFETCH(bool, landscape);
    QFETCH(double, body);
    QFETCH(QPointF, target);
    QFETCH(double, angle);
    // QCOMPARE's tolerance for doubles is relative, so the rows that expect 0 need an exact zero
    // and not a small rounding remainder.
    QCOMPARE(BattleRules::attackAngle(QPointF(0, 0), target, body, landscape), angle);
}

void tst_BattleHand::pickerOrder()
{
    // The values are days, blood, attack and defense; fields not set here keep their defaults.
    auto unit = [](const char *id, int days, double blood, double attack, double defense = 0) {
        auto u = std::make_shared<BattleUnit>();
        u->id = QString::fromLatin1(id);
        u->days = days;
        u->blood = blood;
        u->attack = attack;
        u->defense = defense;
        return u;
    };
    auto ids = [](const QList<BattleUnitPtr> &l) {
        QStringList out;
        for (const BattleUnitPtr &u : l)
            out << u->id;
        return out.join(' ');
    };
    // what can be placed now first, strongest first, then the soonest
    const QList<BattleUnitPtr> given{unit("a", 0, 500, 1), unit("b", 1, 900, 1), unit("c", 0, 800, 1)};
    // b has the most blood but is a round away, so it comes after both units that can be placed
    // now; c goes before a with 800 against 500.
    const QList<BattleUnitPtr> open = ArmyPickerOrder::opening(given);
    QCOMPARE(ids(open), QString("c a b"));
    QVERIFY(open.first() == given.at(2)); // the caller's own records
    // equal keys by id ignoring case, in both directions
    QList<BattleUnitPtr> l{unit("b", 0, 1, 5, 1), unit("A", 0, 1, 5, 2), unit("c", 0, 1, 9, 3)};
    // sortBy() works in place, so each call starts from the order the last one left. A and b tie
    // at attack 5 and stay in id order in both directions: the direction turns the key around, not
    // the tie rule.
    ArmyPickerOrder::sortBy(l, "attack", false);
    QCOMPARE(ids(l), QString("c A b"));
    ArmyPickerOrder::sortBy(l, "attack", true);
    QCOMPARE(ids(l), QString("A b c"));
    ArmyPickerOrder::sortBy(l, "defense", false);
    QCOMPARE(ids(l), QString("c A b"));
    // ties of the opening sort keep the attack order
    const QList<BattleUnitPtr> ties{unit("x", 0, 100, 9), unit("Y", 0, 100, 2), unit("z", 0, 100, 2)};
    // Days and blood are equal, so the attack order decides, and it is ascending: Y and z with 2
    // come before x with 9, and between those two the id counts without regard to case.
    QCOMPARE(ids(ArmyPickerOrder::opening(ties)), QString("Y z x"));
}

// The figure is blood as a percentage of the original blood, as a whole number: 1 of 8 is 12.5 and
// shows 13. With an original of 0 there is no division by it; the blood is multiplied by 100, so 5
// shows 500.
void tst_BattleHand::pickerBloodFigure_data()
{
    QTest::addColumn<double>("blood");
    QTest::addColumn<double>("original");
    QTest::addColumn<qint64>("shown");
    QTest::newRow("no start figure") << 5.0 << 0.0 << qint64(500);
    QTest::newRow("2 of 8") << 2.0 << 8.0 << qint64(25);
    QTest::newRow("1 of 8 rounds up") << 1.0 << 8.0 << qint64(13);
    QTest::newRow("full") << 8.0 << 8.0 << qint64(100);
}

void tst_BattleHand::pickerBloodFigure()
{
    QFETCH(double, blood);
    QFETCH(double, original);
    QFETCH(qint64, shown);
    BattleUnit u;
    u.blood = blood;
    u.original_blood = original;
    QCOMPARE(ArmyPickerOrder::bloodPercent(u), shown);
}

void tst_BattleHand::placementOffers()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.setSkills("N1", {"K3"}); // every trap slot opens
    f.set("army", "A3", "Position", "CN1");
    QVERIFY(f.load());
    // Both sides are opened from the same loaded tables. Fortifications are offered to the
    // defender alone, although arrDefense holds its six entries in either case.
    for (bool attacks : {false, true}) {
        Battle t;
        open(f, t, attacks);
        BattleModel &b = *t.b;
        QCOMPARE(b.nSceneMode, 0);
        const int forts = attacks ? 0 : int(b.arrDefense.size());
        QCOMPARE(b.arrDefense.size(), 6);
        auto count = [](const QList<BattleUnitPtr> &l, bool fort) {
            return int(std::count_if(l.begin(), l.end(), [fort](const BattleUnitPtr &u) { return u->is_defense == fort; }));
        };
        // Column 1 is the front and takes fortifications as well as units. Units still on their
        // way are offered too, which is why the count must equal the whole reserve.
        const QList<BattleUnitPtr> front = b.placementList(BattleSlots::item(2, 1));
        QCOMPARE(count(front, true), forts);
        QCOMPARE(count(front, false), int(b.player.reserve.size()));
        // Fortifications are listed ahead of the reserves, so the last entry is the last reserve
        // unit. Comparing the pointers shows that placing it acts on the model's own record.
        QVERIFY(front.last() == b.player.reserve.last()); // the records themselves
        const QList<BattleUnitPtr> second = b.placementList(BattleSlots::item(2, 2));
        QCOMPARE(count(second, true), 0);
        QCOMPARE(second.size(), b.player.reserve.size());
        // a trap slot: fortifications, and only the arrived infantry and ships
        int fit = 0;
        for (const BattleUnitPtr &u : b.player.reserve)
            fit += u->days == 0 && (u->army_style_type == "S1" || u->army_style_type == "S5");
        // At least one unit must fit and at least one must not, otherwise the count for the trap
        // slot would pass without testing the filter.
        QVERIFY(fit > 0 && fit < b.player.reserve.size());
        const QList<BattleUnitPtr> trap = b.placementList(BattleSlots::trap(5));
        QCOMPARE(count(trap, true), forts);
        QCOMPARE(count(trap, false), fit);
        // the markers: every free grid slot, and the opened trap slots in round 1
        const QList<int> markers = b.markerSlots();
        QVERIFY(markers.contains(BattleSlots::item(1, 1)) && markers.contains(BattleSlots::trap(12)));
        QVERIFY(!markers.contains(BattleSlots::HEADQUARTERS));
    }
}

void tst_BattleHand::fortificationBoughtAndSoldBack()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("hero", "N1", "Content", "");
    f.set("influence", "C1", "Money", 20); // exactly the price of the sandbags
    QVERIFY(f.load());
    Battle t;
    // The player defends, because an attacker is offered no fortification to buy.
    open(f, t, false);
    BattleModel &b = *t.b;
    // own is a handle on the stored influence and not a snapshot: Money() shows the model's
    // purchases and sales as they happen, and setMoney() works although the object is const.
    const Influence own = GlobalConstant::getInfluence("C1");
    const int slot = BattleSlots::item(1, 1);
    // Looks the sandbags up anew for each purchase, since the bought record moves to the field. It
    // returns null if the slot offers none.
    auto sandbags = [&] {
        for (const BattleUnitPtr &u : b.placementList(slot))
            if (u->style_id == "G1")
                return u;
        return BattleUnitPtr();
    };
    BattleUnitPtr g = sandbags();
    QVERIFY(g);
    QCOMPARE(g->money, 20.0);
    // The second argument picks the action: 0 places the given unit, while the values 2 and 4 in
    // automaticLayout() ask for a layout and come with an empty unit.
    b.placePicked(slot, 0, g);
    QCOMPARE(own.Money(), 0.0);
    QCOMPARE(b.player.index[slot], g->id);
    // the next one is not covered
    const BattleUnitPtr g2 = sandbags();
    b.placePicked(BattleSlots::item(2, 1), 0, g2);
    QCOMPARE(b.messages.last(), QString("金钱不足。建造【沙袋工事】需金钱20"));
    QVERIFY(!b.player.occupied[BattleSlots::item(2, 1)]);
    // one without a price cannot be bought (every shipped fortification has a price)
    g2->money = 0;
    // Five would cover a price of 0, so the refusal that follows comes from the missing price and
    // not from the balance.
    own.setMoney(5);
    b.placePicked(BattleSlots::item(2, 1), 0, g2);
    QCOMPARE(b.messages.last(), QString("金钱不足。建造【沙袋工事】需金钱0"));
    QVERIFY(!b.player.occupied[BattleSlots::item(2, 1)]);
    QCOMPARE(own.Money(), 5.0);
    // setMoney() adds its argument to the balance. The 5 from above plus -5 gives 0 again, so the
    // sale further down ends at exactly 20.
    own.setMoney(-5);
    // Columns are looked up by their header, so the check does not depend on their order in the
    // table. A fortification priced 0 would be offered but refused, as shown above.
    QStringList columns;
    for (const QVariantList &row : BattleFixture::rulesTable("army_style", &columns))
        if (BattleRules::isDefenseModel(row.value(int(columns.indexOf("Type"))).toString()))
            QVERIFY2(row.value(int(columns.indexOf("Price"))).toDouble() > 0, qPrintable(row.value(0).toString()));
    // a tap in the same deployment sells it back for its full price
    b.tapOwnUnit(slot);
    QCOMPARE(own.Money(), 20.0);
    QVERIFY(!b.player.field.contains(g));
    QVERIFY(!b.player.occupied[slot]);
    // one that stood on the field when the deployment began stays
    b.placePicked(slot, 0, sandbags());
    // Ready marks the unit as one that was already standing. That mark alone turns the sale into a
    // refusal; the slot and the kind of unit are the same as before.
    b.player.unit[slot]->action = BattleUnit::Ready;
    b.tapOwnUnit(slot);
    QCOMPARE(b.messages.last(), QString("军队已行动，不能撤退。"));
    QVERIFY(b.player.occupied[slot]);
    // a unit goes back to the end of the reserves, as it is
    const BattleUnitPtr a1 = b.getOne("A1", true) ? b.getOne("A1", true) : b.player.reserve.first();
    // A1 may be on the field or in the reserves at this point, so it is placed only if needed and
    // its slot is looked up by id afterwards.
    if (!b.player.field.contains(a1))
        b.placePicked(BattleSlots::item(3, 1), 0, a1);
    a1->blood -= 10;
    b.tapOwnUnit(b.slotOf(true, a1->id));
    QVERIFY(b.player.reserve.last() == a1);
    // the headquarters never leaves; a long press withdraws nothing
    const int n = int(b.player.field.size());
    b.tapOwnUnit(BattleSlots::HEADQUARTERS);
    b.placePicked(BattleSlots::item(3, 1), 0, a1);
    b.tapOwnUnit(BattleSlots::item(3, 1), 600);
    QCOMPARE(int(b.player.field.size()), n + 1);
}

void tst_BattleHand::automaticLayout()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("hero", "N1", "Content", "");
    f.story("army_group").rows.append({"AG4", "C1", "第一舰队", "N1", 1, 1});
    // The fleets grow stronger with i. F7 would be the strongest, but it is moved away below,
    // which leaves seven arrived fleets for the six rows of one column.
    for (int i = 0; i < 8; ++i)
        f.addArmy({QString("F%1").arg(i), QString("第%1舰队").arg(i + 1), "NV4", "T7", 10 + i, "CN1", "AG4"});
    f.set("army", "F7", "Position", "CN2"); // on its way
    QVERIFY(f.load());
    Battle t;
    open(f, t, true, false, 1);
    BattleModel &b = *t.b;
    QVERIFY(b.isSea());
    b.placePicked(BattleSlots::item(1, 3), 4, {}); // the layout by hit points, from the picker
    int placed = 0;
    // Grid slots are numbered below FIRST_TRAP, so this loop leaves out the trap slots and the
    // headquarters.
    for (int k = 0; k < BattleSlots::FIRST_TRAP; ++k)
        if (b.player.occupied[k]) {
            QCOMPARE(BattleSlots::column(k), 3);
            ++placed;
        }
    QCOMPARE(placed, 6);
    // the strongest six, front row first; the surplus behind those still on their way
    QCOMPARE(b.unitIn(true, BattleSlots::item(1, 3))->id, QString("F6"));
    QCOMPARE(b.player.reserve.first()->id, QString("F7"));
    QCOMPARE(b.player.reserve.last()->days, 0);
    // again, by attack range: the movable units are taken off and placed again
    b.autoLayout(1);
    // Six again means that no fleet was lost or placed twice when the first layout was taken off.
    QCOMPARE(int(std::count(b.player.occupied.begin(), b.player.occupied.begin() + BattleSlots::FIRST_TRAP, true)), 6);
    // only in the first round
    b.nRound = 2;
    // A copy of the list, so the comparison at the end shows that the refused layout neither
    // removed nor reordered a unit.
    const QList<BattleUnitPtr> field = b.player.field;
    b.placePicked(BattleSlots::item(1, 3), 2, {});
    QCOMPARE(b.messages.last(), QString("只能在首回合使用自动布局。"));
    QCOMPARE(b.player.field, field);
}

// Reach is the number of enemy columns, counted from the front, that the attacker can hit: range +
// 1 - column, kept within 0 and 5. Column 2 with range 4 gives 3, column 3 with range 2 gives 0,
// and range 9 is cut to 5. The headquarters reaches all 5 whatever its range.
void tst_BattleHand::attackerReach_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("reach");
    QTest::newRow("column 1, range 1") << BattleSlots::item(2, 1) << 1.0 << 1;
    QTest::newRow("column 3, range 2") << BattleSlots::item(2, 3) << 2.0 << 0;
    QTest::newRow("column 2, range 4") << BattleSlots::item(2, 2) << 4.0 << 3;
    QTest::newRow("column 1, range 9") << BattleSlots::item(2, 1) << 9.0 << 5;
    QTest::newRow("headquarters") << int(BattleSlots::HEADQUARTERS) << 1.0 << 5;
}

void tst_BattleHand::attackerReach()
{
    QFETCH(int, slot);
    QFETCH(double, range);
    QFETCH(int, reach);
    TestEnvironment env;
    BattleFixture f(env);
    f.plainFront(false);
    f.set("influence", "C2", "Money", 100000000); // a full enemy field
    QVERIFY(f.load());
    Battle t;
    open(f, t, true, true);
    BattleModel &b = *t.b;
    QCOMPARE(b.nSceneMode, 2);
    QVERIFY(b.isPlayerTurn && !b.tapsBlocked());
    BattleUnitPtr u = b.unitIn(true, slot);
    // The deployment may have left the wanted slot empty. The unit from the first slot is then
    // moved there, and its old slot is cleared first so that it does not stand in two places.
    if (!u) {
        u = b.unitIn(true, BattleSlots::item(1, 1));
        const int from = b.slotOf(true, u->id);
        b.clearSlot(true, from);
        b.placeUnit(true, slot, u);
    }
    // The range has to be set before the tap, because the tap works out the marks from it.
    u->attack_range = range;
    b.tapOwnUnit(slot);
    QCOMPARE(b.nAttackOne, slot);
    QCOMPARE(b.player.marker[slot], 2);
    QCOMPARE(t.view.infoPlayer, slot);
    QCOMPARE(t.view.infoEnemy, -1);
    int marked = 0, occupied = 0;
    for (int k = 0; k < BattleSlots::FIRST_TRAP; ++k) {
        if (!b.enemy.occupied[k])
            continue;
        ++occupied;
        // Checked in both directions: a unit within reach must carry marker 3 and one beyond it
        // must not.
        QCOMPARE(b.enemy.marker[k] == 3, BattleSlots::column(k) <= reach);
        marked += b.enemy.marker[k] == 3;
    }
    // More than six units cannot fit into one column, so the reach is tested against at least two.
    QVERIFY(occupied > 6);
    // Enemies in trap slots can be attacked from anywhere, even with a reach of 0. The
    // headquarters keeps marker 1, so it is no target while other units stand.
    for (int n = 1; n <= 12; ++n)
        if (b.enemy.occupied[BattleSlots::trap(n)])
            QCOMPARE(b.enemy.marker[BattleSlots::trap(n)], 3);
    QCOMPARE(b.enemy.marker[BattleSlots::HEADQUARTERS], 1);
    // a tap on an unmarked enemy shows its figures and orders nothing
    if (marked < occupied) {
        for (int k = 0; k < BattleSlots::FIRST_TRAP; ++k)
            if (b.enemy.occupied[k] && b.enemy.marker[k] != 3) {
                b.tapEnemyUnit(k);
                QCOMPARE(t.view.infoEnemy, k);
                break;
            }
        QCOMPARE(t.view.attacks, 0);
    }
}

void tst_BattleHand::orderedAttackOnce()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.plainFront(false);
    QVERIFY(f.load());
    Battle t;
    open(f, t, true, true);
    BattleModel &b = *t.b;
    const int me = BattleSlots::item(1, 1);
    b.tapOwnUnit(me);
    int target = -1;
    // Takes the first marked slot, grid or trap; the headquarters has the number at which the loop
    // ends.
    for (int k = 0; k < BattleSlots::HEADQUARTERS && target < 0; ++k)
        if (b.enemy.marker[k] == 3)
            target = k;
    QVERIFY(target >= 0);
    const int attacks = t.view.attacks;
    b.tapEnemyUnit(target);
    QVERIFY(b.tapsBlocked()); // the attack runs
    // Both taps fall into the running attack and must be dropped. If either were queued or obeyed,
    // the attack count or the unit's final state below would differ.
    b.tapEnemyUnit(target);
    b.tapOwnUnit(me);
    t.view.run();
    QCOMPARE(t.view.attacks, attacks + 1);
    QCOMPARE(b.unitIn(true, me)->action, 2);
    QCOMPARE(b.player.marker[me], 4);
    // an acted unit cannot be chosen again
    b.tapOwnUnit(me);
    QCOMPARE(b.nAttackOne, -1);
}

void tst_BattleHand::aimedStrikeLeavingWithHitsPending()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("hero", "N1", "Content", "");
    f.set("influence", "C2", "Money", 100000000);
    QVERIFY(f.load());
    Battle t;
    // The view's switch is set before the battle opens. The hits are then still outstanding when
    // the plane goes, and the model has to deal them at that point.
    t.view.planeFires = false; // the plane leaves before its firing has ended
    open(f, t, true, true);
    BattleModel &b = *t.b;
    QVERIFY(!b.player.air.isEmpty());
    b.onCallAir();
    t.view.run();
    QVERIFY(b.player.airSelected && b.nAirReady);
    // Calling the air force only selects it; a plane starts with the tap on a target.
    QCOMPARE(t.view.planes, 0);
    // a tap on an own unit gives the choice up; the strike stays to be made
    b.tapOwnUnit(BattleSlots::item(1, 1));
    QVERIFY(!b.player.airSelected && !b.player.airDone);
    b.onCallAir();
    t.view.run();
    const int aim = BattleSlots::item(2, 1);
    QVERIFY(b.enemy.occupied[aim]);
    QCOMPARE(b.enemy.marker[aim], 3);
    b.tapEnemyUnit(BattleSlots::HEADQUARTERS); // the headquarters is no target
    QCOMPARE(t.view.planes, 0);
    // The view collects damage numbers over the whole battle, so the strike is measured as the
    // difference from here.
    const int numbers = int(t.view.numbers.size());
    b.tapEnemyUnit(aim);
    QCOMPARE(t.view.planes, 1);
    QVERIFY(b.tapsBlocked());
    t.view.run();
    const BattleUnitPtr plane = b.player.air.first();
    const RowRecordPtr st = GlobalConstant::dataStoryInfo->getArmyStyle(plane->style_id);
    // The slots are counted after the strike, when a destroyed unit may have left its slot partly
    // cleared, so any one of the three signs is enough. The count is therefore an upper bound.
    int hitSlots = 0;
    for (int k : b.hitArea(st->text("HitRange"), false, aim))
        hitSlots += bool(b.enemy.unit[k]) || !b.enemy.index[k].isEmpty() || b.enemy.occupied[k];
    const int dealt = int(t.view.numbers.size()) - numbers;
    QVERIFY(dealt > 0);
    // Each slot hit shows attack_speed numbers. With a speed of 3 and two slots that is 6; dealing
    // the hits a second time would give 12 and break the bound on the next line.
    QCOMPARE(dealt % plane->attack_speed, 0);
    QVERIFY(dealt <= hitSlots * plane->attack_speed); // each slot once
    QVERIFY(b.player.airDone && !b.player.airSelected);
    QVERIFY(!b.tapsBlocked());
    for (int k = 0; k < BattleSlots::COUNT; ++k)
        if (b.enemy.occupied[k])
            QVERIFY(b.enemy.marker[k] != 3);
}

void tst_BattleHand::strikeAimedAnewInFlight()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.set("hero", "N1", "Content", "");
    f.set("influence", "C2", "Money", 100000000);
    QVERIFY(f.load());
    Battle t;
    t.view.planeFires = false;
    t.view.planeLeaves = false; // in the air until released
    open(f, t, true, true);
    BattleModel &b = *t.b;
    b.onCallAir();
    t.view.run();
    // Rows 1 and 6 are five apart, more than any pattern in hitPatterns() spans from its centre,
    // so damage to one cannot come from a strike on the other.
    const int first = BattleSlots::item(1, 1), second = BattleSlots::item(6, 1);
    QVERIFY(b.enemy.occupied[first] && b.enemy.occupied[second]);
    b.tapEnemyUnit(first);
    t.view.run();
    QVERIFY(b.isStrikeFlying());
    // The units are held by pointer, since a destroyed one may be gone from its slot by the time
    // its blood is read.
    const BattleUnitPtr a = b.unitIn(false, first), c = b.unitIn(false, second);
    const double ha = a->blood, hc = c->blood;
    b.tapOwnUnit(BattleSlots::item(1, 1)); // the own side takes no tap in the flight
    QVERIFY(b.isStrikeFlying() && b.nAttackOne < 0);
    b.tapEnemyUnit(second); // aimed anew
    // Still one plane: the second tap redirects the strike in the air and does not start another.
    QCOMPARE(t.view.planes, 1);
    t.view.release();
    t.view.run();
    QVERIFY(!b.isStrikeFlying());
    // Only the last aim counts. The first target keeps its blood although the plane set out for
    // it.
    QCOMPARE(a->blood, ha);
    QVERIFY(c->blood < hc);
}

void tst_BattleHand::handedOverInTheDeployment_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("arrived"); // reserves ready to be placed
    QTest::newRow("自动 places the arrived reserves and plays on") << "auto" << true;
    QTest::newRow("速战 places them first") << "quick" << true;
    QTest::newRow("速战 with nothing to place fights with what stands") << "quick" << false;
}

void tst_BattleHand::handedOverInTheDeployment()
{
    QFETCH(QString, button);
    QFETCH(bool, arrived);
    TestEnvironment env;
    BattleFixture f(env);
    f.plainFront();
    // With these two moved away no unit is ready on the first day, so there is nothing the layout
    // could place.
    if (!arrived)
        for (const char *army : {"A1", "A3"})
            f.set("army", army, "Position", "CN2"); // five days away
    QVERIFY(f.load());
    Battle t;
    open(f, t);
    BattleModel &b = *t.b;
    QCOMPARE(b.nSceneMode, 0);
    QCOMPARE(int(b.player.field.size()), 1); // the headquarters alone
    if (button == "auto") {
        // The layout happens inside this call: the field is checked without running the view in
        // between.
        b.onAutoBattle();
        QVERIFY(b.isAutoBattle);
        QVERIFY(b.playerFieldStands());
        QCOMPARE(b.player.index[BattleSlots::item(1, 1)].isEmpty(), false);
        for (const BattleUnitPtr &u : b.player.reserve)
            QVERIFY(u->days > 0); // every arrived unit took a slot
        b.onGameAction(); // the deployment ends; everything after it runs by itself
        t.view.run();
        QVERIFY(b.result != 0);
        // The result must come from a battle that was played, so a further round or at least one
        // attack is required.
        QVERIFY(b.nRound > 1 || t.view.attacks > 0);
        return;
    }
    b.onQuickGame();
    t.view.run();
    // The question depends on the field at the moment of the press: with arrived reserves and
    // nobody placed it announces the layout, otherwise it asks for the quick battle alone.
    QCOMPARE(t.view.questions.last(), arrived ? QString("我方尚无军队上场，将先自动布局再执行快速战斗。本场战斗直接忽略预备队，是否继续？")
                                              : QString("是否执行快速战斗？本场战斗直接忽略预备队，如有需要，请尽量派遣部队上场。"));
    QVERIFY(b.isQuickGame);
    QCOMPARE(b.playerFieldStands(), arrived);
    // The clock is driven until a result is set, with a limit so that a battle without an end
    // fails the test and does not hang it.
    QVERIFY(Clock::instance().advanceUntil([&] { return b.result != 0; }, 60000, 2));
    // The headquarters alone is expected to end with -1. With units placed the outcome is left
    // open, and the test asks for damage dealt by A1.
    if (!arrived)
        QCOMPARE(b.result, -1);
    else
        QVERIFY(b.getOne("A1", true) && b.getOne("A1", true)->attack_damage > 0); // it fought
}

// This main creates an application object without a GUI, so the tests run without a display. The
// moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_BattleHand)
#include "tst_BattleHand.moc"
