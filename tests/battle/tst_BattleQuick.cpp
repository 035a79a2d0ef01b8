#include "BattleFixture.h"
#include "BattleModel.h"
#include "Clock.h"
#include "GlobalConstant.h"
#include "HeadlessBattleView.h"
#include "TestEnvironment.h"

#include <QtTest>

// The quick battle: the units on the field exchange blows on a 2 ms timer until one side
// has none left; an exchange in which nobody can hurt anybody, or the last exchange there
// may be, lets the defender hold.
class tst_BattleQuick : public QObject
{
    Q_OBJECT
private slots:
    void wholeQuickBattle_data();
    void wholeQuickBattle();
    void extraHitsStillCount();
    void cancelledQuestionChangesNothing();

private:
    static BattleUnitPtr unit(const QString &id, double attack, double blood, int speed, const QString &type = "S1");
};

BattleUnitPtr tst_BattleQuick::unit(const QString &id, double attack, double blood, int speed, const QString &type)
{
    auto u = std::make_shared<BattleUnit>();
    u->id = id;
    u->style_id = type == "S16" ? "G1" : "LA1";
    u->army_style_type = type;
    u->attack = attack;
    u->defense = 100;
    u->single_blood = 50;
    u->original_blood = u->blood = blood;
    u->attack_speed = speed;
    u->action = 1;
    return u;
}

void tst_BattleQuick::wholeQuickBattle_data()
{
    QTest::addColumn<bool>("attacks");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("expected");
    QTest::newRow("no own unit on the field loses") << true << "empty" << -1;
    QTest::newRow("a strong attacker wins") << true << "strong" << 1;
    QTest::newRow("a weak attacker loses") << true << "weak" << -1;
    QTest::newRow("nobody hurts anybody: attacking loses") << true << "harmless" << -1;
    QTest::newRow("nobody hurts anybody: defending holds") << false << "harmless" << 1;
    QTest::newRow("scratches for ever: the defender holds at the last exchange") << true << "endless" << -1;
}

void tst_BattleQuick::wholeQuickBattle()
{
    QFETCH(bool, attacks);
    QFETCH(QString, setup);
    QFETCH(int, expected);
    TestEnvironment env(7);
    BattleFixture f(env);
    if (setup == "empty")
        f.set("army", "A1", "Position", "CN6"); // A2 is still 2 rounds away
    if (setup == "strong") {
        f.set("influence", "C2", "Money", 1000); // one computer unit against three
        f.set("army", "A3", "Position", "CN1");
        f.addArmy({"A9", "第1坦克师", "LA6", "T3", 18000, "CN1", "AG1"});
    }
    if (setup == "weak") {
        f.set("army", "A1", "ArmyCount", 10);
        f.set("influence", "C2", "Money", 100000000);
    }
    QVERIFY(f.load());
    HeadlessBattleView view;
    auto b = f.battle(attacks);
    b->setView(&view);
    b->start();
    view.run();
    BattleFixture::deploy(*b);
    QCOMPARE(b->nSceneMode, 0);
    for (BattleModel::Side *s : {&b->player, &b->enemy})
        for (const BattleUnitPtr &u : s->field) {
            if (setup == "harmless")
                u->attack = 0;
            if (setup == "endless") { // one hit point a hit against hundreds of thousands
                u->attack = 1;
                u->defense = 1e12;
            }
        }
    b->onQuickGame();
    view.run();
    QCOMPARE(view.questions.last(), QString("是否执行快速战斗？本场战斗直接忽略预备队，如有需要，请尽量派遣部队上场。"));
    QVERIFY(view.loading);
    QVERIFY(b->isAutoBattle && b->isGameAction);
    Clock::instance().advanceUntil([&] { return b->result != 0; }, 600000, 2);
    QCOMPARE(b->result, expected);
    QVERIFY(!view.loading);
    QCOMPARE(b->nSceneMode, 0); // no round passed
    QCOMPARE(b->nRound, 1);
    if (setup == "endless")
        for (const BattleModel::Side *s : {&b->player, &b->enemy})
            for (const BattleUnitPtr &u : s->field)
                if (!u->headquarters) {
                    QVERIFY(u->blood > 0);
                    QVERIFY(u->blood >= u->original_blood - BattleModel::MAX_QUICK_EXCHANGES * 5 * 5);
                }
    view.run();
    QVERIFY(view.isFinished);
    for (const BattleModel::Side *s : {&b->player, &b->enemy})
        for (const BattleUnitPtr &u : s->field) {
            QVERIFY(u->blood >= 0);
            QVERIFY(u->morale >= 0 && u->morale <= 100);
        }
    // reserves never entered
    QCOMPARE(b->player.reserve.size() + b->player.field.size() > 0, true);
    for (const BattleUnitPtr &u : b->player.reserve)
        QCOMPARE(u->action, 0);
}

void tst_BattleQuick::extraHitsStillCount()
{
    TestEnvironment env(3);
    BattleFixture f(env);
    QVERIFY(f.load());
    BattleModel b("N1", "N404", 0, "CN1", "CN6", true); // no computer force: CN6's owner has no money
    HeadlessBattleView view;
    b.setView(&view);
    const BattleUnitPtr a = unit("a", 1000, 900000, 3);
    const BattleUnitPtr small = unit("small", 0, 100, 1);
    const BattleUnitPtr fort = unit("fort", 0, 1e12, 1, "S16");
    b.player.field = {a};
    b.enemy.field = {small, fort};
    b.placeUnit(true, BattleSlots::item(1, 1), a);
    b.placeUnit(false, BattleSlots::item(1, 1), small);
    b.placeUnit(false, BattleSlots::item(2, 1), fort);
    QVERIFY(b.quickExchange());
    // the fortification has the most HP: it is the target; its losses give no kills
    QCOMPARE(a->attack_damage, 0.0);
    QVERIFY(fort->blood < 1e12);
    fort->blood = 1; // now the small one has the most
    QVERIFY(b.quickExchange());
    // three hits on 100 HP: each counts its kills although the first already destroyed it
    QCOMPARE(small->blood, 0.0);
    QCOMPARE(small->action, 3);
    QCOMPARE(a->beat_count, 1);
    QVERIFY(a->attack_damage > 3 * 100 / 50);
    QCOMPARE(b.checkComplete(), 0); // the fortification stands
}

void tst_BattleQuick::cancelledQuestionChangesNothing()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    HeadlessBattleView view;
    view.answerYes = false;
    auto b = f.battle(true);
    b->setView(&view);
    b->start();
    view.run();
    b->onQuickGame();
    view.run();
    QVERIFY(!b->isQuickGame);
    QVERIFY(!view.loading);
    Clock::instance().advance(100);
    QCOMPARE(b->result, 0);
    // outside deployment the button asks nothing
    BattleFixture::deploy(*b);
    b->onGameAction();
    view.run();
    const int asked = int(view.questions.size());
    b->onQuickGame();
    QCOMPARE(int(view.questions.size()), asked);
}

QTEST_GUILESS_MAIN(tst_BattleQuick)
#include "tst_BattleQuick.moc"
