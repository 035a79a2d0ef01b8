#include "Action.h"
#include "City.h"
#include "Clock.h"
#include "DayLoop.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Member.h"
#include "ModelFixture.h"
#include "RecordingMainGame.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QtTest>

// The day loop as a state machine over a small running game, with the clock time given to
// each tick: which branch a tick takes, how many orders it runs, when the calendar may move
// and how its position survives a save.
class tst_DayLoop : public QObject
{
    Q_OBJECT
private slots:
    void ordersRunInBatchesOfAHundred();
    void dayOrdersAsTheDayBegan();
    void cityStageOverTicksEqualsOneGo_data();
    void cityStageOverTicksEqualsOneGo();
    void dayWaitsTwoSecondsOfClock();
    void monthEndWaitsForTheRefresh();
    void refreshStagesTakeTheirBatches();
    void arrivalWithLastOrderResolvedBeforeNextDay();
    void positionSurvivesSaveMidCityStage();
    void finishedRefreshNotRunAgainAfterLoad();
    void mistypedStoredStateStartsFresh_data();
    void mistypedStoredStateStartsFresh();
    void payOverTicksEqualsPayInOneGo_data();
    void payOverTicksEqualsPayInOneGo();
    void paySavedMidwayFinishesOnce_data();
    void paySavedMidwayFinishesOnce();
};

namespace {
// A move order of the player's with a long way ahead (it does not arrive within the test).
QString addMarch(int points = 30)
{
    QVariantList path;
    for (int i = 0; i < points; ++i)
        path.append(QVariantMap{{"position", 1}, {"number", 1}, {"type", 0}, {"x", 10 * i}, {"y", 5}});
    Action a = Action::create("R1", points - 1,
                              {{"influence", "C1"}, {"from_city", "CN1"}, {"target_city", "CN4"}, {"army", QVariantList{}},
                               {"mode", 0}, {"path", path}});
    a.addAction();
    return a.ActionID();
}

// The refresh made finished, so only the daily branches are at work.
void finishRefresh(DayLoop &loop)
{
    loop.nActionStep = DayLoop::STEP_DONE;
    loop.arrActionID.clear();
    loop.isActionComplete = true;
}

void setDate(StoryInfo *s, int y, int m, int d)
{
    s->nGameYear = y;
    s->nGameMonth = m;
    s->nGameDay = d;
}

// The player's C1 with 30 armies more of four styles (one without a price, one of another
// type code) in its two groups, and a treasury that runs out on the way: the pay pays some
// armies, shrinks others with a draw each, and pays cheaper ones later from what is left. The
// armies' experience lifts the technology level before the pay.
constexpr quint64 PAY_SEED = 11;
constexpr int PAYROLL = 32; // A1, A3 and the 30 added

void addPayroll(ModelFixture &fx)
{
    fx.storyTable("influence").rows[0][3] = 9000;
    static const char *const styles[] = {"AS1", "AS2", "AS3", "AS4"};
    for (int i = 0; i < 30; ++i)
        fx.storyTable("army").rows.append({QString("P%1").arg(i), "兵", styles[i % 4], "T3", 100 + 37 * i, "CN1", 0,
                                           2000, 70, i % 3 ? "AG1" : "AG3", ""});
}

// What the month's influence refresh changes: the player's technology level and treasury,
// every army's men, and the messages.
QStringList payState()
{
    const Influence c1 = GlobalConstant::getInfluence("C1");
    QStringList out{QString("money %1").arg(c1.Money(), 0, 'f', 2), QString("level %1").arg(c1.getTechnologyLevel()),
                    QString("messages %1").arg(GlobalConstant::arrInformationWin.size())};
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllArmy())
        out.append(QString("%1 %2").arg(r->text("ID")).arg(r->number("ArmyCount"), 0, 'f', 2));
    return out;
}

struct PayOutcome
{
    QStringList state;
    QList<QVariantMap> reports;
};

// The month's technology check and pay in one go, as the rules give them.
PayOutcome payInOneGo()
{
    TestEnvironment env;
    ModelFixture fx(env);
    addPayroll(fx);
    if (!fx.load())
        return {};
    RecordingMainGame map;
    GlobalConstant::myMainGame = &map;
    GlobalConstant::arrInformationWin.clear();
    GameRandom::seed(PAY_SEED);
    GlobalConstant::getInfluence("C1").refreshInfluenceTechnology();
    GlobalConstant::getInfluence("C1").refreshMoney2Army();
    GlobalConstant::myMainGame = nullptr;
    const PayOutcome out{payState(), map.reports};
    GlobalConstant::arrInformationWin.clear();
    return out;
}

// The refresh at the start of its influences' stage.
void startInfluences(DayLoop &loop)
{
    loop.nActionStep = DayLoop::STEP_INFLUENCES;
    loop.arrActionID.clear();
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllInfluence2Show())
        loop.arrActionID.append(r->text("ID"));
}

// Ticks (with no day to advance) until the influences' stage is over; the ticks that paid.
int runInfluences(DayLoop &loop)
{
    int paying = 0;
    for (int guard = 0; loop.nActionStep == DayLoop::STEP_INFLUENCES && guard < 1000; ++guard) {
        paying += loop.armyPay.isActive() ? 1 : 0;
        loop.tick(100);
    }
    return paying;
}
} // namespace

void tst_DayLoop::ordersRunInBatchesOfAHundred()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    Member member;
    GlobalConstant::myMember = &member;
    for (int i = 0; i < 250; ++i)
        addMarch();
    QList<QVariantMap> queue;
    DayLoop loop(queue);
    finishRefresh(loop);
    setDate(fx.info(), 1936, 1, 10);
    QCOMPARE(loop.tick(2001), DayLoop::Branch::NewDay);
    QCOMPARE(fx.info()->nGameDay, 11);
    QCOMPARE(loop.dayOrders().size(), 250);
    QList<int> batches;
    while (loop.hasDayOrders()) {
        const int before = int(loop.dayOrders().size());
        QCOMPARE(loop.tick(2002), DayLoop::Branch::Orders);
        batches.append(before - int(loop.dayOrders().size()));
    }
    QCOMPARE(batches, (QList<int>{100, 100, 50}));
    // Each order ran once: one day off and one point of its way.
    for (const RowRecordPtr &r : fx.info()->getActionList())
        QCOMPARE(Action(r).Days(), 28);
    // The next day comes 2000 ms after this one began, not after its last batch.
    QCOMPARE(loop.tick(4001), DayLoop::Branch::Idle);
    QCOMPARE(loop.tick(4002), DayLoop::Branch::NewDay);
    GlobalConstant::myMember = nullptr;
}

// The day's list is the orders that stood when the day began: one added during the day waits
// for the next day, one removed is not run, and a save in the middle of the day holds those
// still to run, which a loaded game runs before its next day.
void tst_DayLoop::dayOrdersAsTheDayBegan()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    Member member;
    GlobalConstant::myMember = &member;
    QStringList ids;
    for (int i = 0; i < 250; ++i)
        ids.append(addMarch());
    QString late;
    {
        QList<QVariantMap> queue;
        DayLoop loop(queue);
        finishRefresh(loop);
        setDate(fx.info(), 1936, 1, 10);
        QCOMPARE(loop.tick(2001), DayLoop::Branch::NewDay);
        QCOMPARE(loop.tick(2002), DayLoop::Branch::Orders);
        late = addMarch();
        QVERIFY(GlobalConstant::getAction(ids.at(180)).deleteAction());
        QStringList left = ids.mid(100);
        left.removeAt(80);
        QCOMPARE(loop.dayOrders(), left);
        QCOMPARE(loop.nextDayOrders(3), left.mid(0, 3));
        loop.writeState(fx.info()->objExtraContent);
    }
    QVERIFY(fx.saveAndReload());
    QList<QVariantMap> queue;
    DayLoop loop(queue);
    loop.readState(fx.info()->objExtraContent);
    finishRefresh(loop);
    QCOMPARE(loop.dayOrders().size(), 149);
    QCOMPARE(loop.tick(2003), DayLoop::Branch::Orders);
    QCOMPARE(loop.tick(2004), DayLoop::Branch::Orders);
    QVERIFY(!loop.hasDayOrders());
    for (const QString &id : ids) {
        if (const Action o = GlobalConstant::getAction(id))
            QCOMPARE(o.Days(), 28);
    }
    QCOMPARE(GlobalConstant::getAction(late).Days(), 29);
    QVERIFY(!GlobalConstant::getAction(ids.at(180)));
    GlobalConstant::myMember = nullptr;
}

// What the month's city rules leave behind: every city's values and treasury, every
// influence's treasury, the orders' contents and what the map was asked to show.
QStringList cityStageState(const RecordingMainGame &map)
{
    const StoryInfo *s = GlobalConstant::dataStoryInfo;
    QStringList out;
    for (const RowRecordPtr &r : s->getAllCity()) {
        const City c(r);
        out.append(QString("%1 %2 %3 %4 %5 %6").arg(c.CityID(), c.LevelID()).arg(c.People()).arg(c.DealValue())
                       .arg(c.getCityMoney(), 0, 'f', 2).arg(c.InfluenceID()));
    }
    for (const RowRecordPtr &r : s->getAllInfluence2Show())
        out.append(QString("%1 %2").arg(r->text("ID")).arg(Influence(r).Money(), 0, 'f', 2));
    QStringList orders;
    for (const RowRecordPtr &r : s->getActionList())
        orders.append(GlobalConstant::encodeJSON(r->value("ExtraContent")));
    out += orders;
    for (const QString &call : map.calls)
        out.append(call.startsWith("addMapModel") ? QString("addMapModel") : call); // the IDs carry the clock
    return out;
}

void tst_DayLoop::cityStageOverTicksEqualsOneGo_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("small story") << QString() << quint64(3);
    QTest::newRow("large scenario") << "game/s2.sqlite" << quint64(5);
    QTest::newRow("large scenario, other draws") << "game/s2.sqlite" << quint64(8);
}

// The city stage over the loop's ticks, a batch ending after each attack order, gives what
// running every city's rules in one go gives, with the same draws; no tick makes two orders.
void tst_DayLoop::cityStageOverTicksEqualsOneGo()
{
    QFETCH(QString, scenario);
    QFETCH(quint64, seed);
    if (!scenario.isEmpty() && !QFile::exists(TestEnvironment::appDir() + "/asset/" + scenario))
        QSKIP("the scenario is not built");
    QStringList results[2];
    int orders = 0;
    for (int overTicks = 0; overTicks < 2; ++overTicks) {
        TestEnvironment env;
        ModelFixture fx(env);
        Member member;
        GlobalConstant::myMember = &member;
        std::unique_ptr<StoryInfo> shipped;
        if (scenario.isEmpty()) {
            QVERIFY(fx.load());
        } else {
            shipped = std::make_unique<StoryInfo>(scenario);
            QVERIFY(shipped->isLoaded);
            GlobalConstant::dataStoryInfo = shipped.get();
            GlobalConstant::InfluenceID = shipped->nInfluenceID;
        }
        RecordingMainGame map;
        GlobalConstant::myMainGame = &map;
        Clock::instance().useManualTime(0);
        GameRandom::seed(seed);
        if (overTicks) {
            QList<QVariantMap> queue;
            DayLoop loop(queue);
            loop.nActionStep = DayLoop::STEP_INFLUENCES; // its list empty: the next tick starts the cities
            loop.tick(100);
            QCOMPARE(loop.nActionStep, DayLoop::STEP_CITIES);
            for (int guard = 0; loop.nActionStep == DayLoop::STEP_CITIES && guard < 10000; ++guard) {
                const qsizetype before = GlobalConstant::dataStoryInfo->getActionList().size();
                loop.tick(100);
                QVERIFY(GlobalConstant::dataStoryInfo->getActionList().size() - before <= 1);
            }
            QCOMPARE(loop.nActionStep, DayLoop::STEP_ARMIES);
        } else {
            const qsizetype before = GlobalConstant::dataStoryInfo->getActionList().size();
            for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllCity()) {
                const City c(r);
                c.refreshCityPeople();
                c.refreshCityTax();
                c.refreshCityProperty();
                c.refreshCityLevel();
                c.refreshAttackAction();
            }
            orders = int(GlobalConstant::dataStoryInfo->getActionList().size() - before);
        }
        results[overTicks] = cityStageState(map);
        GlobalConstant::myMainGame = nullptr;
        GlobalConstant::arrInformationWin.clear();
        GlobalConstant::dataStoryInfo = nullptr;
        GlobalConstant::myMember = nullptr;
    }
    if (!scenario.isEmpty())
        QVERIFY2(orders >= 2, qPrintable(QString::number(orders))); // batches were split
    QCOMPARE(results[1].size(), results[0].size());
    for (int i = 0; i < results[0].size(); ++i)
        QCOMPARE(results[1].at(i), results[0].at(i));
}

void tst_DayLoop::dayWaitsTwoSecondsOfClock()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    QList<QVariantMap> queue;
    DayLoop loop(queue);
    finishRefresh(loop);
    setDate(fx.info(), 1936, 1, 1);
    int days = 0;
    loop.onNewDay = [&] { ++days; };
    for (qint64 t = 0; t <= 10000; t += 50)
        loop.tick(t);
    // Strictly more than 2000 ms: at 2050, 4100, 6150, 8200 (ticks of 50 ms).
    QCOMPARE(days, 4);
    QCOMPARE(fx.info()->nGameDay, 5);
    // A resume restarts the wait.
    loop.restartWait(20000);
    QCOMPARE(loop.tick(21000), DayLoop::Branch::Idle);
    QCOMPARE(loop.tick(22000), DayLoop::Branch::Idle);
    QCOMPARE(loop.tick(22001), DayLoop::Branch::NewDay);
}

void tst_DayLoop::monthEndWaitsForTheRefresh()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    Member member;
    GlobalConstant::myMember = &member;
    QList<QVariantMap> queue;
    DayLoop loop(queue);
    setDate(fx.info(), 1936, 1, 31);
    // The refresh is at its city stage with cities left.
    loop.nActionStep = DayLoop::STEP_CITIES;
    loop.arrActionID = QStringList{"CN1", "CN2", "CN3", "CN4", "CN5", "CN6"};
    qint64 t = 5000;
    QCOMPARE(loop.tick(t), DayLoop::Branch::Idle); // the cities run, the date stays
    QCOMPARE(fx.info()->nGameDay, 31);
    QVERIFY(loop.arrActionID.isEmpty());
    int ticks = 0;
    while (!loop.isActionComplete && ticks < 100) {
        QCOMPARE(fx.info()->nGameDay, 31);
        loop.tick(t += 50);
        ++ticks;
    }
    QVERIFY(loop.isActionComplete);
    QCOMPARE(fx.info()->nGameDay, 31);
    // The next tick leaves the month and starts the refresh again in that same tick.
    QCOMPARE(loop.tick(t += 50), DayLoop::Branch::NewDay);
    QCOMPARE(fx.info()->nGameMonth, 2);
    QCOMPARE(fx.info()->nGameDay, 1);
    QVERIFY(!loop.isActionComplete);
    QCOMPARE(loop.nActionStep, DayLoop::STEP_INFLUENCES);
    QCOMPARE(loop.arrActionID.size(), fx.info()->getAllInfluence2Show().size());
    GlobalConstant::myMember = nullptr;
}

void tst_DayLoop::refreshStagesTakeTheirBatches()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    Member member;
    GlobalConstant::myMember = &member;
    QList<QVariantMap> queue;
    DayLoop loop(queue);
    QStringList landmarkCalls;
    loop.landmarkIds = [] {
        QStringList ids;
        for (int i = 0; i < 90; ++i)
            ids.append(QString("V%1").arg(i));
        return ids;
    };
    loop.onLandmarks = [&](const QStringList &ids) { landmarkCalls.append(QString::number(ids.size())); };
    // A new game: the first tick starts the influences' stage.
    QVERIFY(!loop.isActionComplete);
    loop.tick(0);
    QCOMPARE(loop.nActionStep, DayLoop::STEP_INFLUENCES);
    QStringList trace;
    for (qint64 t = 50; !loop.isActionComplete && t < 100000; t += 50) {
        const int step = loop.nActionStep;
        const int before = int(loop.arrActionID.size());
        loop.tick(t);
        if (loop.nActionStep == step && before > 0)
            trace.append(QString("%1:%2").arg(step).arg(before - loop.arrActionID.size()));
    }
    QVERIFY(loop.isActionComplete);
    // 4 influences shown: 2 a tick; 6 cities in one tick; 4 armies, the heroes; 90 landmarks 40 a tick.
    QVERIFY2(trace.mid(0, 3) == (QStringList{"1:2", "1:2", "2:6"}), qPrintable(trace.join(" ")));
    QCOMPARE(landmarkCalls, (QStringList{"40", "40", "10"}));
    QVERIFY(trace.contains("3:4"));
    GlobalConstant::myMember = nullptr;
}

void tst_DayLoop::arrivalWithLastOrderResolvedBeforeNextDay()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    RecordingMainGame map;
    GlobalConstant::myMainGame = &map;
    // An attack one day from its target, the only order of the day.
    Action attack = Action::create("R2", 1,
                                   {{"influence", "C2"}, {"from_city", "CN3"}, {"target_city", "CN4"}, {"hero", "N2"},
                                    {"mode", 0},
                                    {"path", QVariantList{QVariantMap{{"position", 0}, {"city", "CN4"}, {"type", -1}}}}});
    QVERIFY(attack.addAction());
    DayLoop loop(map.arrBattle);
    finishRefresh(loop);
    QList<QVariantMap> resolved;
    loop.onResolve = [&](const QVariantMap &e) { resolved.append(e); };
    QCOMPARE(loop.tick(2001), DayLoop::Branch::NewDay);
    const int day = fx.info()->nGameDay;
    QCOMPARE(loop.tick(2050), DayLoop::Branch::Orders);
    QCOMPARE(map.arrBattle.size(), 1);
    QVERIFY(!GlobalConstant::getAction(attack.ActionID())); // the order is done
    // Long after the day's wait: the battle comes first, the day after it.
    QCOMPARE(loop.tick(9000), DayLoop::Branch::Battle);
    QCOMPARE(fx.info()->nGameDay, day);
    QCOMPARE(resolved.size(), 1);
    QCOMPARE(resolved.first().value("target_city").toString(), QString("CN4"));
    QCOMPARE(loop.tick(9050), DayLoop::Branch::NewDay);
    GlobalConstant::myMainGame = nullptr;
}

void tst_DayLoop::positionSurvivesSaveMidCityStage()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    QList<QVariantMap> queue;
    {
        DayLoop loop(queue);
        loop.nActionStep = DayLoop::STEP_CITIES;
        QStringList left;
        for (int i = 0; i < 75; ++i)
            left.append(QString("CX%1").arg(i));
        loop.arrActionID = left;
        loop.arrActionID2 = QStringList{"R1x", "R2y"};
        // An attack that arrived but was not resolved yet goes with the save.
        queue.append(QVariantMap{{"influence", "C2"}, {"target_city", "CN4"}, {"mode", 1}});
        loop.writeState(fx.info()->objExtraContent);
    }
    QVERIFY(fx.saveAndReload());
    QList<QVariantMap> queue2;
    DayLoop loop(queue2);
    loop.readState(fx.info()->objExtraContent);
    QCOMPARE(loop.nActionStep, DayLoop::STEP_CITIES);
    QCOMPARE(loop.arrActionID.size(), 75);
    QCOMPARE(loop.arrActionID.first(), QString("CX0"));
    QCOMPARE(loop.arrActionID2, (QStringList{"R1x", "R2y"}));
    QCOMPARE(queue2.size(), 1);
    QCOMPARE(queue2.first().value("target_city").toString(), QString("CN4"));
    QCOMPARE(queue2.first().value("mode").toInt(), 1);
    // The other map keys of the content stay as they were.
    QVERIFY(fx.info()->objExtraContent.contains("action_step"));
}

void tst_DayLoop::finishedRefreshNotRunAgainAfterLoad()
{
    TestEnvironment env;
    ModelFixture fx(env);
    QVERIFY(fx.load());
    QList<QVariantMap> queue;
    DayLoop loop(queue);
    loop.readState(QVariantMap{{"action_step", 6}, {"action_id", QVariantList{}}, {"action_id2", QVariantList{}}});
    const double money = fx.info()->getCity("CN1")->value("People").toDouble();
    loop.tick(100);
    QVERIFY(loop.isActionComplete);
    QCOMPARE(loop.nActionStep, 7);
    QCOMPARE(fx.info()->getCity("CN1")->value("People").toDouble(), money);
}

void tst_DayLoop::mistypedStoredStateStartsFresh_data()
{
    QTest::addColumn<QVariantMap>("content");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("battles");
    QTest::newRow("absent") << QVariantMap{} << 0 << 0 << 0;
    QTest::newRow("text lists") << QVariantMap{{"action_id", "CN1"}, {"action_id2", 5}, {"action_step", "x"}} << 0 << 0 << 0;
    QTest::newRow("mixed entries") << QVariantMap{{"action_id2", QVariantList{"R1", 3, QVariantMap{}, "R2"}},
                                                  {"action_step", 2.7},
                                                  {"battle_queue", QVariantList{"bad", QVariantMap{{"mode", 0}}}}}
                                   << 2 << 2 << 1;
    QTest::newRow("queue not a list") << QVariantMap{{"battle_queue", QVariantMap{{"mode", 0}}}} << 0 << 0 << 0;
    QTest::newRow("pay not a record") << QVariantMap{{"army_pay", "C1"}} << 0 << 0 << 0;
    QTest::newRow("pay armies not a list")
        << QVariantMap{{"army_pay", QVariantMap{{"influence", "C1"}, {"armies", 5}}}} << 0 << 0 << 0;
    QTest::newRow("pay sums of other lengths")
        << QVariantMap{{"army_pay", QVariantMap{{"influence", "C1"}, {"armies", QVariantList{"A1"}},
                                                {"codes", QVariantList{"S1"}}, {"count", QVariantList{}},
                                                {"money", QVariantList{}}}}}
        << 0 << 0 << 0;
}

void tst_DayLoop::mistypedStoredStateStartsFresh()
{
    QFETCH(QVariantMap, content);
    QFETCH(int, step);
    QFETCH(int, orders);
    QFETCH(int, battles);
    QList<QVariantMap> queue{QVariantMap{{"stale", 1}}};
    DayLoop loop(queue);
    loop.readState(content);
    QCOMPARE(loop.nActionStep, step);
    QCOMPARE(loop.arrActionID2.size(), orders);
    QCOMPARE(queue.size(), battles);
    QVERIFY(!loop.isActionComplete);
    QVERIFY(!loop.armyPay.isActive()); // an older save, or a broken pay record: no pay under way
}

void tst_DayLoop::payOverTicksEqualsPayInOneGo_data()
{
    QTest::addColumn<int>("perTick");
    QTest::newRow("one army a tick") << 1;
    QTest::newRow("7 a tick") << 7;
    QTest::newRow("all in one tick") << DayLoop::PAY_PER_TICK;
}

void tst_DayLoop::payOverTicksEqualsPayInOneGo()
{
    QFETCH(int, perTick);
    const PayOutcome oneGo = payInOneGo();
    QCOMPARE(oneGo.reports.size(), 1);
    // The payroll both pays and shrinks: the draws are part of what is compared.
    QVERIFY(oneGo.reports.first().value("S5").toMap().value("money").toDouble() < 0);
    QCOMPARE(oneGo.reports.first().value("S1").toMap().value("count").toDouble(), 17.0);
    QCOMPARE(oneGo.state.mid(0, 3), (QStringList{"money 3485.00", "level 2", "messages 1"}));

    TestEnvironment env;
    ModelFixture fx(env);
    addPayroll(fx);
    QVERIFY(fx.load());
    RecordingMainGame map;
    GlobalConstant::myMainGame = &map;
    QList<QVariantMap> queue;
    DayLoop loop(queue);
    loop.payPerTick = perTick;
    startInfluences(loop);
    GlobalConstant::arrInformationWin.clear();
    GameRandom::seed(PAY_SEED);
    const int paying = runInfluences(loop);
    QCOMPARE(loop.nActionStep, DayLoop::STEP_CITIES);
    // One tick takes the army table, perTick of its rows are looked at a tick to list the
    // player's armies, one tick checks the technology, then perTick armies are paid a tick.
    const int rows = int(fx.info()->getAllArmy().size());
    QCOMPARE(paying, 1 + (rows + perTick - 1) / perTick + 1 + (PAYROLL + perTick - 1) / perTick);
    QCOMPARE(map.reports, oneGo.reports);
    QCOMPARE(map.count("showMoney2ArmyWin"), 1);
    QCOMPARE(payState(), oneGo.state);
    // The treasury reached the date bar once a paying tick, not once an army.
    QVERIFY(map.count("refreshInfluenceMoney") <= paying);
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myMainGame = nullptr;
}

void tst_DayLoop::paySavedMidwayFinishesOnce_data()
{
    // 5 a tick: one tick takes the table, 7 list its 34 armies, one checks the technology,
    // 7 pay the player's 32.
    QTest::addColumn<int>("ticksBeforeSave");
    QTest::addColumn<int>("left");
    QTest::newRow("just started") << 0 << 0;
    QTest::newRow("armies being listed") << 3 << 0;
    QTest::newRow("armies listed, technology to check") << 8 << PAYROLL;
    QTest::newRow("technology checked, none paid") << 9 << PAYROLL;
    QTest::newRow("half paid") << 12 << PAYROLL - 15;
}

void tst_DayLoop::paySavedMidwayFinishesOnce()
{
    QFETCH(int, ticksBeforeSave);
    QFETCH(int, left);
    const PayOutcome oneGo = payInOneGo();
    TestEnvironment env;
    ModelFixture fx(env);
    addPayroll(fx);
    QVERIFY(fx.load());
    RecordingMainGame map;
    GlobalConstant::myMainGame = &map;
    GlobalConstant::arrInformationWin.clear();
    GameRandom::seed(PAY_SEED);
    {
        QList<QVariantMap> queue;
        DayLoop loop(queue);
        loop.payPerTick = 5;
        startInfluences(loop);
        for (int guard = 0; !loop.armyPay.isActive() && guard < 10; ++guard)
            loop.tick(100); // the tick that takes the player's influence
        QVERIFY(loop.armyPay.isActive());
        for (int i = 0; i < ticksBeforeSave; ++i)
            loop.tick(100);
        QVERIFY(loop.armyPay.isActive());
        QCOMPARE(loop.armyPay.remaining(), left);
        loop.writeState(fx.info()->objExtraContent);
    }
    QVERIFY(fx.saveAndReload());
    QVERIFY(map.reports.isEmpty());
    QList<QVariantMap> queue;
    DayLoop loop(queue);
    loop.payPerTick = 5;
    loop.readState(fx.info()->objExtraContent);
    QVERIFY(loop.armyPay.isActive());
    QCOMPARE(loop.armyPay.remaining(), left);
    runInfluences(loop);
    QCOMPARE(loop.nActionStep, DayLoop::STEP_CITIES);
    // Everybody paid once, in the same order and with the same draws: one notice, the same sums.
    QCOMPARE(map.reports, oneGo.reports);
    QCOMPARE(payState(), oneGo.state);
    // The finished pay leaves nothing behind in the next save.
    loop.writeState(fx.info()->objExtraContent);
    QVERIFY(!fx.info()->objExtraContent.contains(DayLoop::KEY_PAY));
    QVERIFY(!fx.info()->objExtraContent.contains(DayLoop::KEY_TECHNOLOGY));
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myMainGame = nullptr;
}

QTEST_GUILESS_MAIN(tst_DayLoop)
#include "tst_DayLoop.moc"
