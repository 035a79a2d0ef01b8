#pragma once

#include "ArmyPay.h"
#include "RowRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The clock of the running game without a screen: what one tick of the day clock does. Each
// tick either advances the calendar (when the day's orders and the battle queue are done and
// more than dayWait ms, 2000 at the normal speed, passed since the last advance), resolves the oldest arrived attack, or
// runs up to 100 of the day's orders; then it runs one batch of the monthly refresh
// (2 influences, 40 cities, 50 armies, 50 heroes, 40 landmarks a tick; a city batch ends early
// after the city that made an attack order, so a tick makes one at most). The player's
// influence runs over the ticks after it was taken: its armies are listed from the army table
// (payPerTick, 750, rows a tick), one tick checks its technology with the military score of
// those armies, then payPerTick armies are paid a tick; the influences' stage ends only once
// the pay has finished, and the pay notice opens once, at its end. The army and hero stages list their IDs
// 2500 a tick, from the rows as they stood when the stage began. The month's last day is left
// only once the refresh has finished. Its position, the pay's included, travels in
// config.Content.
class DayLoop
{
public:
    static constexpr int ACTION_TIMER = 2000;
    // The calendar's wait a day at the player's speed: fast, normal (ACTION_TIMER), slow.
    static constexpr int DAY_WAIT_FAST = 1000, DAY_WAIT_SLOW = 3000;
    static constexpr int ORDERS_PER_TICK = 100;
    // About 1.4 us an army (the pay reads its style and group, may take from the city
    // treasuries, may shrink it): 750 keep a paying tick under 1.5 ms.
    static constexpr int PAY_PER_TICK = 750;
    // IDs listed a tick when the army and hero stages make their lists.
    static constexpr int FILL_PER_TICK = 2500;
    static constexpr int STEP_INFLUENCES = 1, STEP_CITIES = 2, STEP_ARMIES = 3, STEP_HEROES = 4,
                         STEP_LANDMARKS = 5, STEP_DONE = 6;
    // Key of the battle queue in config.Content: an attack that arrived but was not yet
    // resolved survives a save.
    static const QString KEY_BATTLE;
    // Keys of the army pay's position and of the player's technology check still to come
    // (absent keys: no pay under way).
    static const QString KEY_PAY, KEY_TECHNOLOGY;

    // What happened in one tick, for tests and benchmarks.
    enum class Branch { Idle, NewDay, Battle, Orders };

    explicit DayLoop(QList<QVariantMap> &battleQueue);

    // Reads the position from a config.Content record (absent or mistyped keys: a new game).
    void readState(const QVariantMap &content);
    // Writes it into the record (the lists, the step and the battle queue).
    void writeState(QVariantMap &content) const;

    // One tick at the clock time now (the caller has checked that no window is open).
    Branch tick(qint64 now);
    // The clock (re)started: the next day waits ACTION_TIMER from now.
    void restartWait(qint64 now) { nActionTimer = now; }

    // Hooks: the new day was entered (date bar), an arrived attack is to be resolved, the
    // landmark stage wants the visibility pass for the IDs it takes, the IDs of the
    // landmarks made at this map load.
    std::function<void()> onNewDay;
    std::function<void(const QVariantMap &entry)> onResolve;
    std::function<void(const QStringList &ids)> onLandmarks;
    std::function<QStringList()> landmarkIds;

    // The day's orders still to run: the IDs listed here (a loaded game's), then the orders of
    // the day's walk over the order table (the orders that stood when the day began, in table
    // order; those gone since are not met).
    QStringList arrActionID2;
    QStringList dayOrders() const;
    bool hasDayOrders() const;
    // The IDs of the next n of them, without taking them.
    QStringList nextDayOrders(int n) const;
    QStringList arrActionID;  // the IDs still to handle in the refresh's stage
    int nActionStep = 0;
    bool isActionComplete = false;
    qint64 nActionTimer = 0;
    int dayWait = ACTION_TIMER; // ms between two days (the speed setting)
    Branch lastBranch = Branch::Idle;
    ArmyPay armyPay; // the player's army pay under way in the influences' stage
    int payPerTick = PAY_PER_TICK;
    bool technologyDue = false; // the player's technology check waits for the pay's listing

private:
    void monthlyBatch();
    // Takes the IDs of the next n of the day's orders off the list.
    QStringList takeDayOrders(int n);
    void fillStage();
    void continueFill();
    // The stage list with the IDs still to be listed behind it.
    QStringList stageList() const;
    QList<QVariantMap> &arrBattle;
    qint64 m_dayAt = 0, m_dayEnd = 0; // the day's walk over the order table
    // The walk over the table whose IDs the stage list is being made of ("" when none).
    QString m_fillTable;
    qint64 m_fillAt = 0, m_fillEnd = 0;
};
