#include "BattleActionWin.h"
#include "BattleFixture.h"
#include "BattleModel.h"
#include "BattleRegistration.h"
#include "BattleStage.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "LayoutCheck.h"
#include "Movie.h"
#include "SelectArmy2BattleWin.h"
#include "ShowMedal2BattleWin.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"

#include <QtTest>

// The battle's display with the longest names of the shipped scenarios, in landscape and
// portrait, through the states a battle passes: the trap choice, the deployment with its
// markers and tip, the picker, the player's turn with both information panels, an air strike,
// the computer's turn and the report. In each, no slot that can be tapped lies under another
// part, every text shows whole and uncovered and the window stands on the stage; the planes, effects and
// numbers pass under the HUD. With KELVANOR_SHOT_DIR set every state is kept as a picture.
class tst_BattleHud : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }
    void init() { BattleRegistration::install(); }
    void statesWithTheLongestNames_data() { TestEnvironment::addOrientations(); }
    void statesWithTheLongestNames();

private:
    // The layout check of the battle window: every slot of both sides and every shown marker
    // counts as tappable through the field's pad.
    static QString check(BattleActionWin *win, const QString &state);
};

QString tst_BattleHud::check(BattleActionWin *win, const QString &state)
{
    LayoutCheck c(win, state);
    c.setPanel(win->skin());
    QQuickItem *pad = DisplayTree::find(win->skin(), "fieldPad");
    c.skip(pad);
    // the effects, numbers and planes play over the field for a moment, by design
    for (const char *layer : {"nSkillContainer", "nBloodContainer", "air_player", "air_enermy"})
        c.skip(DisplayTree::find(win->skin(), layer));
    for (bool player : {true, false})
        for (int k = 0; k < BattleSlots::COUNT; ++k) {
            // a free slot's marker is its tappable part when it shows; the slot itself otherwise
            QQuickItem *add = player && k < BattleSlots::HEADQUARTERS
                                  ? DisplayTree::find(win->skin(), BattleSlots::name(true, k) + "_add") : nullptr;
            if (add && add->isVisible())
                c.addTappable(add, pad);
            else
                c.addTappable(win->slotItem(player, k), win->model()->side(player).occupied[k] ? pad : nullptr);
        }
    return c.report();
}

void tst_BattleHud::statesWithTheLongestNames()
{
    QFETCH(int, w);
    QFETCH(int, h);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    TestEnvironment env(21);
    BattleStage stage(env.dataRoot(), w, h);
    const BattleFixture::ShippedNames names = BattleFixture::longestShippedNames();
    QVERIFY(!names.landArmy.isEmpty() && !names.airArmy.isEmpty() && !names.givenName.isEmpty());
    BattleFixture f(env);
    f.useNames(names);
    // the largest figures a panel shows: a strong, decorated unit with many kills to come
    f.set("army", "A1", "Content", "{\"army_strength\":4}");
    f.set("army", "A3", "Position", "CN1");
    f.set("army", "A3", "Content", "{\"army_strength\":5}");
    f.setSkills("N1", {"K1", "K4", "K13", "K7", "K16", "K14"});
    f.setSkills("N2", {"K4", "K5", "K6", "K7", "K8", "K13"});
    QVERIFY(f.load());
    QPointer<BattleActionWin> win = qobject_cast<BattleActionWin *>(
        WindowRegistry::open("BattleActionWin", {"N1", "N2", 0, "CN1", "CN3", true}));
    QVERIFY(win);
    BattleModel *b = win->model();
    QVERIFY(BattleStage::waitBanner());
    Clock::instance().advance(50);

    // the trap choice: the turn tip waits for it instead of fading under it
    SelectItem2MapWin *traps = BattleStage::shown<SelectItem2MapWin>();
    QVERIFY(traps);
    LayoutCheck trapCheck(traps, "trap choice " + tag);
    trapCheck.setPanel(traps->skin());
    QVERIFY2(trapCheck.passes(), qPrintable(trapCheck.report()));
    QQuickItem *tip = win->part("turn_tips");
    Clock::instance().advance(600);
    QCOMPARE(tip->opacity(), 0.0);
    QVERIFY(stage.pickFirst());
    Clock::instance().advance(600);
    QCOMPARE(tip->opacity(), 1.0);
    QVERIFY(!win->part("call_air")->isVisible());
    QString report = check(win, "deployment " + tag);
    QVERIFY2(report.isEmpty(), qPrintable(report));
    QVERIFY(stage.shot("hud_deployment_" + tag));

    // the picker lists the reinforcement still on its way, its long name with "·" and its rounds
    stage.click(win->part("player_item11_add"));
    Clock::instance().advance(50);
    SelectArmy2BattleWin *picker = BattleStage::shown<SelectArmy2BattleWin>();
    QVERIFY(picker);
    bool dimmed = false;
    for (const BattleUnitPtr &u : picker->shown())
        dimmed = dimmed || u->days > 0;
    QVERIFY(dimmed);
    LayoutCheck pickerCheck(picker, "picker " + tag);
    pickerCheck.setPanel(picker->skin());
    QVERIFY2(pickerCheck.passes(), qPrintable(pickerCheck.report()));
    QVERIFY(stage.shot("hud_picker_" + tag));
    stage.click(picker->part("attack_range"));
    Clock::instance().advance(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // the player's turn by hand: 空袭 shows once the banner has gone
    stage.click(win->part("game_action"));
    QVERIFY(Clock::instance().advanceUntil([&] { return b->nSceneMode == 2 && b->isBannerUp(); }, 20000, 10));
    QVERIFY(!win->part("call_air")->isVisible());
    QVERIFY(BattleStage::waitBanner());
    QVERIFY(win->part("call_air")->isVisible());
    // both panels: the strongest own unit and an enemy unit, with big figures
    const int a3 = b->slotOf(true, "A3");
    QVERIFY(a3 >= 0);
    b->getOne("A3", true)->attack_damage = 98765432;
    b->getOne("A3", true)->beat_count = 12;
    stage.click(win->slotItem(true, a3));
    QVERIFY(win->part("player_info")->isVisible());
    QVERIFY(win->part("player_info.strength")->isVisible());
    int enemy = -1;
    for (int k = 0; k < BattleSlots::HEADQUARTERS && enemy < 0; ++k)
        if (b->enemy.occupied[k] && b->enemy.marker[k] != 3)
            enemy = k;
    if (enemy >= 0)
        stage.click(win->slotItem(false, enemy));
    else
        win->showBattleInfo(false, b->slotOf(false, b->enemy.field.last()->id));
    QVERIFY(win->part("enermy_info")->isVisible());
    report = check(win, "player's turn " + tag);
    QVERIFY2(report.isEmpty(), qPrintable(report));
    QVERIFY(stage.shot("hud_panels_" + tag));

    // an air strike: the plane flies under the HUD, and with it the numbers and effects
    stage.click(win->part("call_air"));
    Clock::instance().advance(50);
    QVERIFY(stage.pickFirst());
    int aim = -1;
    for (int k = 0; k < BattleSlots::HEADQUARTERS && aim < 0; ++k)
        if (b->enemy.occupied[k] && b->unitIn(false, k) && b->unitIn(false, k)->blood > 0)
            aim = k;
    QVERIFY(aim >= 0);
    stage.click(win->slotItem(false, aim));
    QVERIFY(b->isStrikeFlying());
    Clock::instance().advance(800);
    QQuickItem *plane = DisplayTree::find(win->skin(), "air_player");
    QVERIFY(plane);
    QQuickItem *hud = win->part("hud");
    QVERIFY(hud);
    for (const char *layer : {"nAirContainer", "nBloodContainer", "nSkillContainer"}) {
        QQuickItem *l = DisplayTree::find(win->skin(), layer);
        QVERIFY2(l && l->parentItem() == hud->parentItem() && l->z() < hud->z(), layer);
    }
    // the plane flies in the field's sky: clipped to the field, never over the window's frame
    QQuickItem *sky = DisplayTree::find(win->skin(), "nAirContainer");
    QQuickItem *land = win->part("battle_land");
    QVERIFY(land);
    QCOMPARE(plane->parentItem(), sky);
    QVERIFY(sky->clip());
    QCOMPARE(sky->mapRectToScene(QRectF(0, 0, sky->width(), sky->height())),
             land->mapRectToScene(QRectF(0, 0, land->width(), land->height())));
    report = check(win, "air strike " + tag);
    QVERIFY2(report.isEmpty(), qPrintable(report));
    QVERIFY(stage.shot("hud_strike_" + tag));
    QVERIFY(Clock::instance().advanceUntil([&] { return !b->isStrikeFlying(); }, 30000, 20));

    // the computer's turn
    stage.click(win->part("game_action"));
    Clock::instance().advance(20);
    if (BattleStage::shownMessage())
        QVERIFY(stage.answer());
    QVERIFY(Clock::instance().advanceUntil([&] { return b->result != 0 || (b->nSceneMode == 3 && b->isAnimating()); }, 30000, 10));
    report = check(win, "computer's turn " + tag);
    QVERIFY2(report.isEmpty(), qPrintable(report));
    QVERIFY(stage.shot("hud_computer_" + tag));

    // the next deployment handed over by 自动, then the report after automatic play
    if (b->result == 0) {
        QVERIFY(Clock::instance().advanceUntil([&] { return b->result != 0 || (b->nSceneMode == 0 && !b->isBannerUp()); }, 60000, 20));
        if (b->result == 0) {
            stage.click(win->part("auto_battle"));
            QVERIFY(b->isAutoBattle);
            QCOMPARE(qobject_cast<Movie *>(win->part("auto_battle"))->currentFrame(), 2);
            stage.click(win->part("game_action"));
        }
    }
    QVERIFY(Clock::instance().advanceUntil([&] { return b->result != 0; }, 3600000, 20));
    Clock::instance().advance(100);
    QVERIFY(stage.answer());
    Clock::instance().advance(100);
    ShowMedal2BattleWin *after = BattleStage::shown<ShowMedal2BattleWin>();
    QVERIFY(after);
    QVERIFY(!after->rows().isEmpty());
    LayoutCheck reportCheck(after, "report " + tag);
    reportCheck.setPanel(after->skin());
    QVERIFY2(reportCheck.passes(), qPrintable(reportCheck.report()));
    QVERIFY(stage.shot("hud_report_" + tag));
}

QTEST_MAIN(tst_BattleHud)
#include "tst_BattleHud.moc"
