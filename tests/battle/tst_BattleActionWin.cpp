/*
 * Plays battles in the battle window through simulated taps and checks the outcome both in the
 * window's parts and in the BattleModel behind it. A test edits its data through BattleFixture,
 * calls load(), and then opens the window on a BattleStage. From there it steps the Clock by hand:
 * banner, trap choice if there is one, deployment, then the turns. The order matters, because a
 * banner takes the field's taps and the turns come after the deployment. Frame rate, application
 * directory and city ownership live outside the window, so several tests check or restore them at
 * the end.
 */
#include "PlayerPace.h"
#include "BattleActionWin.h"
#include "BattleFixture.h"
#include "BattleModel.h"
#include "BattleRegistration.h"
#include "BattleStage.h"
#include "City.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "FramePump.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "BattleRules.h"
#include "GreenNumber.h"
#include "RedNumber.h"
#include "TestEnvironment.h"
#include "util/NumberText.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"
#include "SelectArmy2BattleWin.h"
#include "ShowBattleActionWin.h"
#include "ShowMedal2BattleWin.h"
#include "util/RowList.h"
#include "AppPaths.h"

#include <QtTest>

// The battle window on a stage: the shipped skins with every part, a whole battle played
// by real taps on its buttons with screenshots, and the window's own rules (back key,
// backdrop, speed button, a missing skin).
class tst_BattleActionWin : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test, while init() below runs again before each test
    // function and each of its data rows.
    void initTestCase() { DisplayTypes::registerTypes(); }
    void init() { BattleRegistration::install(); }
    // QtTest calls a slot ending in _data first to fill a table, then runs the slot of the same
    // name once per row; QFETCH reads the columns by name, so both sides must agree on name and
    // type.
    void skinParts_data();
    void skinParts();
    void wholeBattleByTaps_data();
    void wholeBattleByTaps();
    void controls();
    void missingSkinEndsWithNoChange();
    void missingUnitMoviesNeverHang();
    void informationPanels();
    void quickBattleOnStage();
    void skillsAndWithdrawalByTaps_data();
    void skillsAndWithdrawalByTaps();
    void turnEndTappedDuringTheAttack_data();
    void turnEndTappedDuringTheAttack();
    void backKeyWithdraws_data();
    void backKeyWithdraws();
    void autoBattleBringsReservesByTaps_data();
    void autoBattleBringsReservesByTaps();

private:
    // With attacks true the player marches from CN1 on CN3; with false the player defends, and a
    // loss hands CN1 to C2, as backKeyWithdraws() checks.
    static BattleActionWin *open(bool attacks = true);
    template<class W> static W *shown() { return BattleStage::shown<W>(); }
    static bool waitBanner() { return BattleStage::waitBanner(); }
    static bool answer(BattleStage &stage) { return stage.answer(); }
    static bool pickFirst(BattleStage &stage) { return stage.pickFirst(); }
    static bool deployByTaps(BattleStage &stage, BattleActionWin *win, const char *layout = "attack_range")
    {
        return stage.deployByTaps(win, layout);
    }
};

BattleActionWin *tst_BattleActionWin::open(bool attacks)
{
    QQuickItem *w = WindowRegistry::open("BattleActionWin", {"N1", "N2", 0, "CN1", "CN3", attacks});
    // The cast gives null if the registry returned nothing or another type of window. Callers keep
    // the result in a QPointer, which turns null once the window is deleted, so "!win" later
    // proves that it is gone.
    return qobject_cast<BattleActionWin *>(w);
}

void tst_BattleActionWin::skinParts_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("skin");
    QTest::newRow("landscape") << 1680 << 1050 << "swfs/win/battlelandA";
    QTest::newRow("portrait") << 800 << 1280 << "swfs/win/battlelandB";
    // Width equal to height is the boundary of the choice: 1000 by 1000 must still pick the A
    // skin, so only a stage taller than wide gets B.
    QTest::newRow("square counts as landscape") << 1000 << 1000 << "swfs/win/battlelandA";
}

void tst_BattleActionWin::skinParts()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QString, skin);
    TestEnvironment env;
    BattleFixture f(env);
    f.setSkills("N2", {"K4", "K5"}); // the computer's leader brings two skills of five places
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), w, h);
    QPointer<BattleActionWin> win = open();
    QVERIFY(win);
    // A little clock time has to pass before the skin and its parts are examined.
    Clock::instance().advance(10);
    QCOMPARE(win->skinPath(), skin);
    QVERIFY(win->skin());
    // These names must match the skin letter for letter, "enermy" included. A dot steps into a
    // nested part: "player_info.attack" is the part "attack" inside "player_info".
    QStringList parts{"battle_land", "player_headquarters", "enermy_headquarters", "player_leader_icon", "enermy_leader_icon",
                      "player_leader_name", "enermy_leader_name", "player_info", "enermy_info", "player_armycount",
                      "enermy_armycount", "player_reserve", "enermy_reserve", "player_stratagem", "game_speed",
                      "battle_target", "game_action", "auto_battle", "call_air", "quick_game", "turn_tips",
                      "player_info.attack", "player_info.kill", "player_info.strength", "enermy_info.attack_range"};
    // Six rows of five give 30 grid slots a side, named from item11 to item65, row digit first.
    // The "_add" markers are asked for on the player's side alone, since they are what the player
    // taps to place a unit.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 5; ++c)
            parts << QString("player_item%1%2").arg(r).arg(c) << QString("enermy_item%1%2").arg(r).arg(c)
                  << QString("player_item%1%2_add").arg(r).arg(c);
    for (int n = 1; n <= 12; ++n)
        parts << QString("player_trap%1").arg(n) << QString("enermy_trap%1").arg(n) << QString("player_trap%1_add").arg(n);
    for (int n = 1; n <= 5; ++n)
        parts << QString("player_skill%1").arg(n) << QString("enermy_skill%1").arg(n);
    // The part's name is passed as the failure message, so a broken skin reports which part it
    // lacks.
    for (const QString &p : parts)
        QVERIFY2(DisplayTree::find(win->skin(), p), qPrintable(p));
    // a skill tag of the computer's leader shows only where a skill is named
    int named = 0;
    for (int n = 1; n <= 5; ++n) {
        const QString name = DisplayTree::find(win->skin(), QString("enermy_skill%1").arg(n))->property("text").toString();
        QQuickItem *tag = DisplayTree::find(win->skin(), QString("enermy_skill%1_tag").arg(n));
        QVERIFY(tag);
        // Compared both ways: a named skill must show its tag, and an empty place must hide it.
        // With two skills set, two tags show and three stay hidden.
        QCOMPARE(tag->isVisible(), !name.isEmpty());
        named += name.isEmpty() ? 0 : 1;
    }
    QCOMPARE(named, 2);
    // The cast result is used without a null check, so this helper may only be given parts that
    // are Movie objects.
    auto frames = [&](const QString &p) { return qobject_cast<Movie *>(DisplayTree::find(win->skin(), p))->totalFrames(); };
    QCOMPARE(frames("player_stratagem"), 100);
    // One frame per speed: the third speed shows frame 3, as controls() checks. In the same way
    // auto_battle shows frame 1 when off and frame 2 when on.
    QCOMPARE(frames("game_speed"), 3);
    QCOMPARE(frames("battle_target"), 5);
    QCOMPARE(frames("game_action"), 2);
    QCOMPARE(frames("auto_battle"), 2);
    // every slot lies inside the skin and no two slots of the field overlap
    QList<QRectF> rects;
    // The list of rectangles is shared by both sides, so a player's slot is also tested against
    // the enemy's. Comparing with the earlier ones is enough because overlap is symmetric, and
    // slots that merely touch at an edge do not count as overlapping.
    for (bool p : {true, false})
        for (int k = 0; k < BattleSlots::COUNT; ++k) {
            QQuickItem *s = win->slotItem(p, k);
            // Position and size are taken unmapped, which holds as long as the slots are laid out
            // in the skin's own coordinates.
            const QRectF r(s->x(), s->y(), s->width(), s->height());
            QVERIFY(QRectF(0, 0, win->skin()->width(), win->skin()->height()).contains(r));
            for (const QRectF &o : rects)
                QVERIFY2(!o.intersects(r), qPrintable(BattleSlots::name(p, k)));
            rects << r;
        }
    // the skin fits the stage
    const QRectF onStage = win->holder()->mapRectToScene(QRectF(0, 0, win->skin()->width(), win->skin()->height()));
    // The rectangle was mapped through the holder, so its scale and offset are included: the skin
    // as drawn must fit in w by h, not its natural size.
    QVERIFY(QRectF(0, 0, w, h).contains(onStage));
}

void tst_BattleActionWin::wholeBattleByTaps_data()
{
    TestEnvironment::addOrientations();
}

void tst_BattleActionWin::wholeBattleByTaps()
{
    QFETCH(int, w);
    QFETCH(int, h);
    // The row's tag goes into the screenshot names, so the rows of the table do not overwrite each
    // other's pictures.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    TestEnvironment env(11);
    BattleFixture f(env);
    f.set("influence", "C2", "Money", 3000000);
    f.set("influence", "C2", "ArmyStyleAI", "LA1,LA3,LA5,AR2");
    // A3 and the three armies added below stand in CN1, the city the attack starts from. The test
    // needs enough units for a trap slot and the grid as well, beyond the headquarters.
    f.set("army", "A3", "Position", "CN1");
    f.addArmy({"A9", "第1坦克师", "LA6", "T3", 18000, "CN1", "AG1"});
    f.addArmy({"A10", "第2坦克师", "LA6", "T3", 18000, "CN1", "AG1"});
    f.addArmy({"A11", "第2炮兵师", "LA4", "T3", 18000, "CN1", "AG1"});
    // Table edits come before load(), and the window is opened after it.
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), w, h);
    QPointer<BattleActionWin> win = open();
    QVERIFY(win);
    // A plain pointer, unlike the guarded win, so it must not be used after the window has closed.
    // The checks after the result message go through the report and GlobalConstant instead.
    BattleModel *b = win->model();
    Clock::instance().advance(100);
    QVERIFY(shown<ShowBattleActionWin>()); // the deployment banner takes the field's taps
    // Looked at after 100 and again after 600 of clock time, so a banner that vanishes too early
    // fails here.
    Clock::instance().advance(500);
    QVERIFY(shown<ShowBattleActionWin>());
    QVERIFY(stage.shot("banner_" + tag));
    QVERIFY(waitBanner());
    Clock::instance().advance(50);
    QVERIFY(pickFirst(stage)); // the trap choice
    Clock::instance().advance(50);
    // Picking the first row must arrive in the model as K1, while the scene mode stays 0, which is
    // the deployment.
    QCOMPARE(b->nTrapSkill2Player, QString("K1"));
    QCOMPARE(b->nSceneMode, 0);
    QCOMPARE(b->player.field.size(), 1); // the headquarters alone: nothing is placed by itself
    // a trap slot opened by the stratagem: the picker offers the arrived infantry
    QQuickItem *trapAdd = win->part("player_trap7_add");
    QVERIFY(trapAdd->isVisible());
    stage.click(trapAdd);
    Clock::instance().advance(50);
    SelectArmy2BattleWin *picker = shown<SelectArmy2BattleWin>();
    QVERIFY(picker);
    QVERIFY(!picker->shown().isEmpty());
    Clock::instance().advance(50);
    QVERIFY(stage.shot("picker_" + tag));
    // Remembered before the tap, to check afterwards that this very unit landed in the slot. The
    // picker's shown() list and its rows run in the same order, so first() belongs to row 0.
    const BattleUnitPtr first = picker->shown().first();
    QVERIFY(picker->rows()->isFilled(0));
    stage.click(picker->rows()->row(0));
    Clock::instance().advance(50);
    // Placing a unit has to change three things together: the slot's index holds its id, the
    // slot's marker disappears, and the unit joins the field list.
    QCOMPARE(b->player.index[BattleSlots::trap(7)], first->id);
    QVERIFY(!trapAdd->isVisible());
    QVERIFY(b->player.field.contains(first));
    // the rest by the automatic layout, by attack
    QVERIFY(deployByTaps(stage, win, "attack"));
    QCOMPARE(b->player.index[BattleSlots::trap(7)], first->id); // trap units keep their place
    // More than two means at least one unit was placed by the layout, since the headquarters and
    // the trap unit already make two.
    QVERIFY(b->player.field.size() > 2);
    QVERIFY(win->unitMovie(true, BattleSlots::item(1, 1)));
    QVERIFY(!win->part("player_item11_add")->isVisible());
    Clock::instance().advance(100);
    QVERIFY(stage.shot("deployment_" + tag));
    // end the deployment; the move, then the player's turn after its banner
    stage.click(win->part("game_action"));
    QVERIFY(b->nSceneMode >= 1);
    // Mode 2 is the player's turn when the player attacks, and mode 3 the computer's. The banner
    // must be waited out afterwards, or the first taps on the field would be lost to it.
    Clock::instance().advanceUntil([&] { return b->nSceneMode == 2 && b->isPlayerTurn; }, 20000, 20);
    QVERIFY(waitBanner());
    // choose an attacker that reaches something, then tap a marked enemy
    int attacker = -1, target = -1;
    for (int k = 0; k < BattleSlots::COUNT && target < 0; ++k) {
        // A slot without a movie has nothing to tap, and the headquarters is not tried as an
        // attacker.
        if (!win->unitMovie(true, k) || k == BattleSlots::HEADQUARTERS)
            continue;
        stage.click(win->slotItem(true, k));
        Clock::instance().advance(20);
        // nAttackOne equals k only if the tap really chose this unit as the attacker; otherwise
        // the marks on the enemy side do not belong to it and the next slot is tried.
        if (b->nAttackOne != k)
            continue;
        // Marker 3 is an enemy that the chosen unit can hit. The range stops before HEADQUARTERS,
        // so the target is a unit on the field, and a found target also ends the outer loop.
        for (int e = 0; e < BattleSlots::HEADQUARTERS; ++e)
            if (b->enemy.marker[e] == 3 && win->unitMovie(false, e)) {
                attacker = k, target = e;
                break;
            }
    }
    QVERIFY(target >= 0);
    // Marker values on the attacker's slot follow its turn: 2 while it is chosen, 4 once its
    // attack is over, as checked further down.
    QCOMPARE(b->player.marker[attacker], 2);
    QVERIFY(win->part("player_info")->isVisible());
    const BattleUnitPtr hit = b->unitIn(false, target);
    const double before = hit->blood;
    stage.click(win->slotItem(false, target));
    // Read before the clock moves: the action must be set by the tap itself, not when the shots
    // land, otherwise the second tap below could order another attack.
    QCOMPARE(b->getOne(b->player.index[attacker], true)->action, 2); // acted at once: a second tap cannot order it
    stage.click(win->slotItem(false, target)); // ignored while the attack runs
    QVERIFY(Clock::instance().advanceUntil([&] { return hit->blood < before; }, 10000, 10));
    Clock::instance().advance(40);
    QQuickItem *numbers = DisplayTree::find(win->holder(), "nBloodContainer");
    QVERIFY(numbers && !numbers->childItems().isEmpty());
    // value(0) yields null on an empty list instead of failing, so a number without content ends
    // in a failed check and not a crash.
    QVERIFY(qobject_cast<RedNumber *>(numbers->childItems().first()->childItems().value(0)));
    // the hits of the attack on its target rise as one number, their sum, not a pile
    QQuickItem *targetSlot = win->slotItem(false, target);
    // A number belongs to the target if its centre is less than 2 from the slot's centre in x.
    // With a slot at 100 and 80 wide, the centre is 140: a number 30 wide at 125 counts, one at
    // 130 has its centre at 145 and does not. Height is ignored because the numbers rise.
    QList<QQuickItem *> onTarget;
    for (QQuickItem *n : numbers->childItems())
        if (std::fabs(n->x() + n->width() / 2 - (targetSlot->x() + targetSlot->width() / 2)) < 2)
            onTarget << n;
    QCOMPARE(onTarget.size(), 1);
    // Gives the check above its weight: this attacker has an attack_speed above 1, so a single
    // number shows that its hits were added up. The value itself is compared only if the target
    // survived.
    QVERIFY(b->getOne(b->player.index[attacker], true)->attack_speed > 1);
    // and that sum is the 兵力 the target lost
    if (hit->blood > 0)
        QCOMPARE(onTarget.first()->property("value").toDouble(), -BattleRules::shownChange(*hit, before));
    QVERIFY(stage.shot("attack_" + tag));
    Clock::instance().advance(1500);
    QCOMPARE(b->player.marker[attacker], 4);
    // the air strike: pick the plane, aim it at an enemy unit; it flies across
    stage.click(win->part("call_air"));
    Clock::instance().advance(50);
    QVERIFY(pickFirst(stage));
    // The strike takes two steps: picking the plane selects it, and it must not fly before an
    // enemy is tapped.
    QVERIFY(b->player.airSelected && !b->isStrikeFlying());
    // The first attack may have destroyed its target, so the aim is searched anew and needs both a
    // movie and blood above 0.
    int aim = -1;
    for (int e = 0; e < BattleSlots::HEADQUARTERS && aim < 0; ++e)
        if (win->unitMovie(false, e) && b->unitIn(false, e) && b->unitIn(false, e)->blood > 0)
            aim = e;
    QVERIFY(aim >= 0);
    QCOMPARE(b->enemy.marker[aim], 3);
    stage.click(win->slotItem(false, aim));
    QVERIFY(b->isStrikeFlying());
    Clock::instance().advance(1500);
    QVERIFY(DisplayTree::find(win->holder(), "air_player"));
    QVERIFY(stage.shot("strike_" + tag));
    // Waits for the flight to end before going on; airDone then records that the strike has been
    // used.
    QVERIFY(Clock::instance().advanceUntil([&] { return !b->isStrikeFlying(); }, 30000, 20));
    QVERIFY(b->player.airDone);
    // automatic battle plays the rest
    stage.click(win->part("auto_battle"));
    QVERIFY(b->isAutoBattle);
    // the battle plays itself to its end
    const bool decided = Clock::instance().advanceUntil([&] { return b->result != 0; }, 3600000, 20);
    QVERIFY(decided);
    Clock::instance().advance(100);
    QVERIFY(BattleStage::shownMessage());
    QVERIFY(answer(stage)); // the result
    Clock::instance().advance(100);
    // Objects released with deleteLater() are destroyed when their deferred-delete event is
    // delivered. Stepping the clock does not stand in for that, so the events are sent here before
    // the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!win);
    ShowMedal2BattleWin *report = shown<ShowMedal2BattleWin>();
    QVERIFY(report);
    QVERIFY(!report->rows().isEmpty());
    Clock::instance().advance(100);
    QVERIFY(report->rowList()->isFilled(0));
    QVERIFY(stage.shot("report_" + tag));
    stage.clickAt(QPointF(3, 3)); // its backdrop closes it
    Clock::instance().advance(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the report closes nothing may linger: the frame rate is back at 24, the window
    // container is empty, and CN3 has passed from C2 to the player's C1.
    QCOMPARE(FramePump::instance().frameRate(), 24);
    QCOMPARE(GlobalConstant::winContainer->childItems().size(), 0);
    QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString("C1"));
}

void tst_BattleActionWin::controls()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    QPointer<BattleActionWin> win = open();
    QVERIFY(waitBanner());
    QVERIFY(pickFirst(stage));
    QVERIFY(deployByTaps(stage, win));
    // the back key asks whether to withdraw; "no" leaves the battle as it was
    QVERIFY(Game::backToTopmost());
    Clock::instance().advance(10);
    QQuickItem *question = BattleStage::shownMessage();
    QVERIFY(question);
    QCOMPARE(DisplayTree::find(question, "content")->property("text").toString(), QString("是否撤出战斗？撤退将视为本场战斗失利。"));
    stage.click(DisplayTree::find(question, "cancel"));
    Clock::instance().advance(10);
    QVERIFY(!BattleStage::shownMessage());
    QCOMPARE(win->model()->result, 0);
    // The report closes on this same tap, but the battle window must not.
    stage.clickAt(QPointF(3, 3)); // the backdrop, outside the skin
    Clock::instance().advance(10);
    // Without delivering the deferred deletes, a window that was already on its way out would
    // still look alive to the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(win);
    QVERIFY(win->parentItem());
    QQuickItem *speed = win->part("game_speed");
    stage.click(speed);
    // The button cycles through three rates: 24, 36, 48 and back to 24, which are speeds 1, 2 and
    // 3.
    QCOMPARE(FramePump::instance().frameRate(), 36);
    stage.click(speed);
    QCOMPARE(FramePump::instance().frameRate(), 48);
    QCOMPARE(qobject_cast<Movie *>(speed)->currentFrame(), 3);
    stage.click(speed);
    QCOMPARE(FramePump::instance().frameRate(), 24);
    // Two quick taps step twice: ×1 → ×3.
    const QPoint s = speed->mapToScene(QPointF(speed->width() / 2, speed->height() / 2)).toPoint();
    PlayerPace::beforePress(stage.window(), s);
    // Sent as raw mouse events 80 apart, close enough to be taken for a double click. Both must
    // count: 24 to 36 to 48. If the second were swallowed, the rate would stop at 36.
    QTest::mouseClick(stage.window(), Qt::LeftButton, {}, s);
    Clock::instance().advance(80);
    QTest::mouseClick(stage.window(), Qt::LeftButton, {}, s);
    QCOMPARE(FramePump::instance().frameRate(), 48);
    stage.click(speed);
    QCOMPARE(FramePump::instance().frameRate(), 24);
    // Leaves the window at 36, speed 2, on purpose: the end of this test relies on it to see the
    // rate fall back to 24.
    stage.click(speed);
    stage.click(win->part("battle_target"));
    // The target's number and the button's frame move together: one tap takes both to 2.
    QCOMPARE(win->model()->nBattleTarget, 2);
    QCOMPARE(qobject_cast<Movie *>(win->part("battle_target"))->currentFrame(), 2);
    // the quick battle asks first; "no" leaves the deployment as it was
    QVERIFY(win->part("quick_game")->isVisible());
    stage.click(win->part("quick_game"));
    QQuickItem *q = BattleStage::shownMessage();
    QVERIFY(q);
    stage.click(DisplayTree::find(q, "cancel"));
    Clock::instance().advance(10);
    QVERIFY(!win->model()->isQuickGame);
    // a resize keeps the units and the phase
    const int units = int(win->model()->player.field.size());
    // Sets the new stage size first, then has the open windows adapt to it; the deployment must
    // come through unchanged, with the same number of units and still in mode 0.
    GlobalConstant::applyStageSize(1280, 800);
    GlobalConstant::refreshWindowsSize();
    QCOMPARE(int(win->model()->player.field.size()), units);
    QCOMPARE(win->model()->nSceneMode, 0);
    // leaving at speed 2 sets 24 again
    QCOMPARE(FramePump::instance().frameRate(), 36);
    // The frame rate is shared by the whole program, so closing the window has to reset it, or
    // whatever runs next would inherit the faster pace.
    win->Dispose();
    Clock::instance().advance(10);
    QCOMPARE(FramePump::instance().frameRate(), 24);
}

void tst_BattleActionWin::missingSkinEndsWithNoChange()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    const QString app = env.root() + "/emptyapp";
    QDir().mkpath(app + "/asset");
    // Switched after the stage is built and before the window opens, so it is the window that
    // finds an asset folder without skins.
    AppPaths::setAppDir(app);
    QPointer<BattleActionWin> win = open();
    Clock::instance().advance(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window closes itself and leaves a message, and CN3 still belongs to C2: a battle that
    // could not be shown counts neither as won nor as lost.
    QVERIFY(!win);
    QQuickItem *m = BattleStage::shownMessage();
    QVERIFY(m);
    QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString("C2"));
    AppPaths::setAppDir(TestEnvironment::appDir());
}

void tst_BattleActionWin::missingUnitMoviesNeverHang()
{
    TestEnvironment env(4);
    BattleFixture f(env);
    f.set("hero", "N1", "Content", ""); // no trap choice
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    // the skins are there, the unit movies are not
    const QString app = env.root() + "/app";
    QDir(TestEnvironment::appDir() + "/asset/swfs/win").entryList(QDir::Files);
    QDir().mkpath(app + "/asset/swfs/win");
    // Copies the files directly in swfs/win and nothing else, so the windows find their skins
    // while a unit's movie cannot be found.
    for (const QString &name : QDir(TestEnvironment::appDir() + "/asset/swfs/win").entryList(QDir::Files))
        QFile::copy(TestEnvironment::appDir() + "/asset/swfs/win/" + name, app + "/asset/swfs/win/" + name);
    AppPaths::setAppDir(app);
    QPointer<BattleActionWin> win = open();
    QVERIFY(waitBanner());
    QVERIFY(deployByTaps(stage, win));
    BattleModel *b = win->model();
    QVERIFY(b->player.field.size() > 1);
    // A1 is in a slot and takes part in the battle although there is no picture for it.
    QVERIFY(!win->unitMovie(true, b->slotOf(true, "A1")));
    stage.click(win->part("game_action"));
    // The condition also acts: it is evaluated at each step and taps the automatic battle once the
    // player's turn comes. Testing isAutoBattle first matters because the button is a switch, and
    // a second tap would turn it off again.
    const bool decided = Clock::instance().advanceUntil([&] {
        if (b->isPlayerTurn && !b->isAutoBattle && b->nSceneMode >= 2)
            stage.click(win->part("auto_battle"));
        return b->result != 0;
    }, 600000, 50);
    // Restored before the check, since a failing QVERIFY leaves the function at once and later
    // tests would keep the reduced folder.
    AppPaths::setAppDir(TestEnvironment::appDir());
    QVERIFY(decided);
}

void tst_BattleActionWin::informationPanels()
{
    TestEnvironment env;
    BattleFixture f(env);
    f.plainFront(false);
    f.set("army", "A1", "Content", "{\"army_strength\":2}");
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    QPointer<BattleActionWin> win = open();
    QVERIFY(waitBanner());
    QVERIFY(deployByTaps(stage, win));
    BattleModel *b = win->model();
    stage.click(win->part("game_action"));
    Clock::instance().advanceUntil([&] { return b->nSceneMode == 2 && !b->isGameAction; }, 20000, 20);
    QVERIFY(waitBanner()); // the banner of the player's turn
    const BattleUnitPtr a1 = b->getOne("A1", true);
    // Values chosen to show the format: 万 is ten thousand, so 1234567 becomes 123.4567, rounded to
    // 123.5万, and beat_count follows after the dot as 3.
    a1->attack_damage = 1234567;
    a1->beat_count = 3;
    // Called directly rather than by a tap, so that the panel is filled from the values just set.
    win->showBattleInfo(true, b->slotOf(true, "A1"));
    QQuickItem *panel = win->part("player_info");
    QVERIFY(panel->isVisible());
    auto text = [](QQuickItem *p, const char *k) { return DisplayTree::find(p, k)->property("text").toString(); };
    QCOMPARE(text(panel, "kill"), QString("123.5万·3"));
    // 兵力: the soldiers standing, as on the army screens
    QCOMPARE(text(panel, "blood"), NumberText::amount(GlobalConstant::getArmy("A1").ArmyCount()));
    QCOMPARE(text(panel, "attack"), GlobalConstant::doNumber(BattleRules::attackPower(*a1), 2));
    QCOMPARE(DisplayTree::find(panel, "strength")->isVisible(), a1->strength > 0);
    const BattleUnitPtr e = b->enemy.field.last();
    win->showBattleInfo(false, b->slotOf(false, e->id));
    QCOMPARE(text(win->part("enermy_info"), "attack_range"), QString::number(e->attack_range));
    // the next phase hides both and empties them
    stage.click(win->part("game_action"));
    Clock::instance().advance(50);
    QVERIFY(answer(stage)); // units have not attacked: the question
    Clock::instance().advance(100);
    QCOMPARE(b->nSceneMode, 3);
    QVERIFY(!panel->isVisible());
    // Hiding is not enough, the text must be emptied too. A null QString compares equal to an
    // empty one, so either state of the field passes.
    QCOMPARE(text(panel, "kill"), QString());
}

void tst_BattleActionWin::quickBattleOnStage()
{
    TestEnvironment env(8);
    BattleFixture f(env);
    f.set("hero", "N1", "Content", "");
    f.set("influence", "C2", "Money", 1000);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    QPointer<BattleActionWin> win = open();
    QVERIFY(waitBanner());
    QVERIFY(deployByTaps(stage, win));
    stage.click(win->part("quick_game"));
    Clock::instance().advance(20);
    QQuickItem *q = BattleStage::shownMessage();
    QVERIFY(q);
    QCOMPARE(DisplayTree::find(q, "content")->property("text").toString(),
             QString("是否执行快速战斗？本场战斗直接忽略预备队，如有需要，请尽量派遣部队上场。"));
    QVERIFY(answer(stage));
    BattleModel *b = win->model();
    QVERIFY(b->isQuickGame);
    // The quick battle gets no further taps: once confirmed, it must reach a result by itself
    // within the limit.
    QVERIFY(Clock::instance().advanceUntil([&] { return b->result != 0; }, 600000, 2));
    QVERIFY(!GlobalConstant::myLoadingMC); // the overlay is gone
    QVERIFY(answer(stage));
    Clock::instance().advance(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Answering the result closes the window here too, and the medal report follows as after a
    // battle played in full.
    QVERIFY(!win);
    QVERIFY(shown<ShowMedal2BattleWin>());
}

void tst_BattleActionWin::skillsAndWithdrawalByTaps_data()
{
    QTest::addColumn<bool>("attacks");
    QTest::addColumn<QString>("skill");
    // The two rows cover both kinds of target, a unit already standing and an empty slot, and at
    // the same time both sides of a battle, attacking and defending.
    QTest::newRow("a heal on an own unit") << true << "K4";
    QTest::newRow("a fortification on a free slot") << false << "K12";
}

void tst_BattleActionWin::skillsAndWithdrawalByTaps()
{
    QFETCH(bool, attacks);
    QFETCH(QString, skill);
    TestEnvironment env(5);
    BattleFixture f(env);
    f.setSkills("N1", {skill});
    f.set("hero", "N1", "Intelligence", 199); // enough points for any skill
    f.set("army", "A4", "Position", "");
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    QPointer<BattleActionWin> win = open(attacks);
    QVERIFY(waitBanner());
    BattleModel *b = win->model();
    QVERIFY(deployByTaps(stage, win));
    // a tap on an own unit in the deployment takes it back to the reserves
    const int front = BattleSlots::item(1, 1);
    // Kept to prove that the same unit, not merely one like it, goes to the reserves and comes
    // back to this slot.
    const BattleUnitPtr first = b->unitIn(true, front);
    QVERIFY(first);
    const int reserves = int(b->player.reserve.size());
    stage.click(win->slotItem(true, front));
    QCOMPARE(int(b->player.reserve.size()), reserves + 1);
    // A unit taken back is appended, so it is the last of the reserves.
    QVERIFY(b->player.reserve.last() == first);
    QVERIFY(win->part("player_item11_add")->isVisible());
    // and the marker puts it back
    stage.click(win->part("player_item11_add"));
    Clock::instance().advance(50);
    SelectArmy2BattleWin *picker = shown<SelectArmy2BattleWin>();
    QVERIFY(picker);
    // The position in shown() is also the row number; -1 means that the picker does not offer the
    // unit, and the check below stops there.
    const int row = int(picker->shown().indexOf(first));
    QVERIFY(row >= 0 && picker->rows()->isFilled(row));
    stage.click(picker->rows()->row(row));
    Clock::instance().advance(50);
    QCOMPARE(b->player.index[front], first->id);
    // to the player's turn
    stage.click(win->part("game_action"));
    // Either mode may be the player's, depending on who attacks, so isPlayerTurn decides.
    QVERIFY(Clock::instance().advanceUntil([&] { return (b->nSceneMode == 2 || b->nSceneMode == 3) && b->isPlayerTurn; },
                                           60000, 20));
    QVERIFY(waitBanner());
    QVERIFY(!b->tapsBlocked());
    const int points = b->player.stratagem;
    stage.click(win->part("player_skill1"));
    // Tapping a skill only arms it. The points are spent and the flag is cleared when a target is
    // tapped, as the checks at the end show.
    QVERIFY(b->isSelectedSkill2Player);
    QQuickItem *numbers = DisplayTree::find(win->holder(), "nBloodContainer");
    if (skill == "K4") {
        // The unit must be hurt for the heal to show: with 1000 originally it drops to 800, and
        // the skill has to bring it back to 1000.
        first->blood = first->original_blood * 0.8;
        const int before = int(numbers->childItems().size());
        // a long press still heals
        const QPoint p = win->slotItem(true, front)->mapToScene(QPointF(50, 50)).toPoint();
        // Press and release are sent separately with 1000 of clock time between them, because a
        // plain click would not test a long hold.
        PlayerPace::beforePress(stage.window(), p);
        QTest::mousePress(stage.window(), Qt::LeftButton, {}, p);
        Clock::instance().advance(1000);
        QTest::mouseRelease(stage.window(), Qt::LeftButton, {}, p);
        QCOMPARE(first->blood, first->original_blood);
        QVERIFY(int(numbers->childItems().size()) > before);
        QVERIFY(qobject_cast<GreenNumber *>(numbers->childItems().last()->childItems().value(0)));
    } else {
        // the markers of the free grid slots show; a tap builds there
        int slot = -1;
        // Slots below FIRST_TRAP are the grid; trap slots are left out of the search. If the grid
        // were full, slot would stay -1, so this relies on the layout leaving one free.
        for (int k = 0; k < BattleSlots::FIRST_TRAP && slot < 0; ++k)
            if (!b->player.occupied[k])
                slot = k;
        QQuickItem *add = win->part(BattleSlots::name(true, slot) + "_add");
        QVERIFY(add->isVisible());
        stage.click(add);
        const BattleUnitPtr built = b->unitIn(true, slot);
        QVERIFY(built && built->is_defense);
        QCOMPARE(built->style_id, QString("G1"));
        QVERIFY(!add->isVisible());
    }
    // Holds for both rows: the skill is marked as used, its cost has been taken from the points,
    // and it is no longer armed.
    QVERIFY(b->player.skillDone);
    QVERIFY(b->player.stratagem < points);
    QVERIFY(!b->isSelectedSkill2Player);
    Clock::instance().advance(200);
    QVERIFY(stage.shot("skill_" + skill));
    win->Dispose();
}

void tst_BattleActionWin::turnEndTappedDuringTheAttack_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("speed x1") << 1;
    QTest::newRow("speed x3") << 3;
}

void tst_BattleActionWin::turnEndTappedDuringTheAttack()
{
    // The last attack is ordered and 结束阶段 tapped at once, its question answered at once:
    // the computer still gets its whole turn, and the next deployment is the player's.
    QFETCH(int, speed);
    TestEnvironment env(7);
    BattleFixture f(env);
    f.plainFront();
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    QPointer<BattleActionWin> win = open();
    QVERIFY(waitBanner());
    QVERIFY(deployByTaps(stage, win));
    BattleModel *b = win->model();
    QList<QPair<bool, QString>> fired;
    // Notes who fired and when, as round and mode: "1.2" is round 1, mode 2. Connected before the
    // first attack so that none is missed.
    connect(b, &BattleModel::attackStarted, this, [&](bool player, bool) {
        fired.append({player, QStringLiteral("%1.%2").arg(b->nRound).arg(b->nSceneMode)});
    });
    // The window opens at speed 1, so speed 3 takes two taps and speed 1 none.
    for (int i = 1; i < speed; ++i)
        stage.click(win->part("game_speed"));
    QCOMPARE(b->nGameSpeed, speed);
    stage.click(win->part("game_action"));
    QVERIFY(Clock::instance().advanceUntil([&] { return b->nSceneMode == 2 && !shown<ShowBattleActionWin>(); }, 20000, 10));
    int target = -1;
    for (int k = 0; k < BattleSlots::HEADQUARTERS && target < 0; ++k) {
        if (!win->unitMovie(true, k))
            continue;
        stage.click(win->slotItem(true, k));
        // Goes through the enemy only while unit k is the chosen attacker; the tap takes effect at
        // once, so the clock need not be advanced in between.
        for (int e = 0; e < BattleSlots::HEADQUARTERS && b->nAttackOne == k; ++e)
            if (b->enemy.marker[e] == 3 && win->unitMovie(false, e)) {
                target = e;
                break;
            }
    }
    QVERIFY(target >= 0);
    stage.click(win->slotItem(false, target));
    // The attack must still be running when the turn is ended below, otherwise the overlap this
    // test is about would not occur.
    QVERIFY(b->isAnimating());
    stage.click(win->part("game_action"));
    Clock::instance().advance(10);
    QVERIFY(BattleStage::shownMessage());
    QVERIFY(answer(stage)); // "尚有可攻击的军队，是否忽略？" confirmed at once
    QVERIFY(b->isAnimating());
    QCOMPARE(b->nSceneMode, 2); // the turn waits for its attack
    QCOMPARE(qobject_cast<Movie *>(win->part("game_action"))->currentFrame(), 2);
    // Stops at the deployment of round 2, or earlier if the battle is decided, so the log holds
    // the attacks of round 1.
    QVERIFY(Clock::instance().advanceUntil([&] { return b->result != 0 || (b->nRound == 2 && b->nSceneMode == 0); }, 120000, 10));
    QVERIFY(b->result != 0 || !b->isGameAction);
    bool computer = false;
    for (const auto &[player, when] : fired) {
        // Each player's attack must fall in mode 2 and each of the computer's in mode 3. An attack
        // that spilled over into the other side's turn would carry the wrong label.
        QCOMPARE(when, player ? QString("1.2") : QString("1.3"));
        computer = computer || !player;
    }
    // The loop above would also pass on a log without the computer, so its attack is demanded
    // separately.
    QVERIFY(computer);
    win->Dispose();
}

void tst_BattleActionWin::backKeyWithdraws_data()
{
    QTest::addColumn<bool>("attacks");
    QTest::newRow("attacking, in the player's turn") << true;
    QTest::newRow("defending, while the computer fires") << false;
}

void tst_BattleActionWin::backKeyWithdraws()
{
    // The player always has a way out: the back key, confirmed, loses the battle.
    QFETCH(bool, attacks);
    TestEnvironment env(3);
    BattleFixture f(env);
    f.plainFront(false);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    QPointer<BattleActionWin> win = open(attacks);
    QVERIFY(waitBanner());
    QVERIFY(deployByTaps(stage, win));
    BattleModel *b = win->model();
    stage.click(win->part("game_action"));
    // When attacking, waits for the player's turn with its banner gone; when defending, for the
    // moment an attack is running, so the back key is pressed in the middle of an animation.
    QVERIFY(Clock::instance().advanceUntil([&] {
        return attacks ? b->nSceneMode == 2 && !shown<ShowBattleActionWin>() : b->isAnimating();
    }, 60000, 10));
    QVERIFY(Game::backToTopmost());
    Clock::instance().advance(10);
    QVERIFY(answer(stage)); // withdraw
    // The battle is lost as soon as the question is confirmed: -1 is a defeat, 0 would be
    // undecided.
    QCOMPARE(b->result, -1);
    Clock::instance().advance(100);
    QVERIFY(answer(stage)); // the result message
    Clock::instance().advance(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!win);
    QVERIFY(shown<ShowMedal2BattleWin>());
    QCOMPARE(GlobalConstant::getCity("CN3").InfluenceID(), QString("C2"));
    // The loser's stake differs: a failed attack leaves CN1 with C1, a failed defence gives it to
    // C2. CN3 stays with C2 in both cases.
    QCOMPARE(GlobalConstant::getCity("CN1").InfluenceID(), QString(attacks ? "C1" : "C2"));
}

void tst_BattleActionWin::autoBattleBringsReservesByTaps_data()
{
    TestEnvironment::addOrientations();
}

void tst_BattleActionWin::autoBattleBringsReservesByTaps()
{
    // 自动 tapped in the first turn: the army two rounds away (A2) joins the field by itself
    // when it arrives, with no deployment shown; tapped off, the next round is deployed by hand.
    QFETCH(int, w);
    QFETCH(int, h);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    TestEnvironment env(5);
    BattleStage stage(env.dataRoot(), w, h);
    // The battle is played under the longest shipped names, so the screenshots show whether they
    // fit. The check below makes sure that names were really found.
    const BattleFixture::ShippedNames names = BattleFixture::longestShippedNames();
    QVERIFY(!names.landArmy.isEmpty() && !names.givenName.isEmpty());
    BattleFixture f(env);
    f.plainFront();
    f.useNames(names);
    QVERIFY(f.load());
    QPointer<BattleActionWin> win = open();
    QVERIFY(win);
    BattleModel *b = win->model();
    QVERIFY(waitBanner());
    QVERIFY(deployByTaps(stage, win));
    // slotOf() is negative for a unit that is not on the field.
    QVERIFY(b->slotOf(true, "A2") < 0); // on its way
    stage.click(win->part("game_action"));
    QVERIFY(Clock::instance().advanceUntil([&] { return b->nSceneMode == 2 && b->isPlayerTurn; }, 20000, 20));
    QVERIFY(waitBanner());
    stage.click(win->part("auto_battle"));
    QVERIFY(b->isAutoBattle);
    QCOMPARE(qobject_cast<Movie *>(win->part("auto_battle"))->currentFrame(), 2);
    // Stays true once set, so a deployment that appears at one step and is gone at the next is
    // still noticed. The first round's deployment is already over here, so a mode 0 seen now would
    // belong to a later round.
    bool deployed = false;
    QVERIFY(Clock::instance().advanceUntil([&] {
        deployed = deployed || b->nSceneMode == 0;
        return b->result != 0 || (b->nRound >= 3 && b->nSceneMode == 2 && !shown<ShowBattleActionWin>());
    }, 600000, 20));
    // The battle must still be open, since the rest of the test needs another round.
    QCOMPARE(b->result, 0);
    QVERIFY(!deployed);
    const int a2 = b->slotOf(true, "A2");
    // A2 has to stand on the grid, and not in a trap slot.
    QVERIFY(BattleSlots::isItem(a2));
    QVERIFY(win->unitMovie(true, a2));
    QVERIFY(win->slotItem(true, a2)->isVisible());
    QVERIFY(stage.shot("auto_reserves_" + tag));
    // 自动 tapped off during a turn: the next round begins with the deployment by hand
    stage.click(win->part("auto_battle"));
    QVERIFY(!b->isAutoBattle);
    QCOMPARE(qobject_cast<Movie *>(win->part("auto_battle"))->currentFrame(), 1);
    // Compared at the end: the deployment must come in the very next round, not one later.
    const int round = b->nRound;
    // The condition plays the turn by hand. It ends the turn only when no banner or message is in
    // the way, answers the question about units that have not attacked, and stops at the next
    // deployment.
    QVERIFY(Clock::instance().advanceUntil([&] {
        if (b->isPlayerTurn && !b->isGameAction && !shown<ShowBattleActionWin>() && !BattleStage::shownMessage())
            stage.click(win->part("game_action")); // the turn ended by hand
        if (BattleStage::shownMessage())
            answer(stage); // "尚有可攻击的军队，是否忽略？"
        return b->result != 0 || b->nSceneMode == 0;
    }, 600000, 20));
    QCOMPARE(b->result, 0);
    QCOMPARE(b->nRound, round + 1);
    QVERIFY(waitBanner());
    Clock::instance().advance(100);
    // The slots the model offers for placing; the marker of the first must be visible in the
    // window and open the picker when tapped.
    const QList<int> free = b->markerSlots();
    QVERIFY(!free.isEmpty());
    QVERIFY(win->part(BattleSlots::name(true, free.first()) + "_add")->isVisible());
    QVERIFY(stage.shot("deployment_after_auto_" + tag));
    stage.click(win->part(BattleSlots::name(true, free.first()) + "_add"));
    Clock::instance().advance(50);
    QVERIFY(shown<SelectArmy2BattleWin>()); // the picker: the player places by hand
}

// Supplies main(), which runs the slots of the class. The .moc file has to be included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_BattleActionWin)
#include "tst_BattleActionWin.moc"
