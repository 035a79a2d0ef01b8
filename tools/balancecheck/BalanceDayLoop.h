#pragma once

#include <QStringList>
#include <QVariantMap>

class BalanceMap;
class HurriedPlayer;
class StoryInfo;

// The rules side of the map's day clock, with every influence played by the computer: 10 ms
// ticks of a manual clock, a day advance at most every 2000 ms once the day's orders and the
// battle queue are done, the monthly refresh in stages (2 influences, 40 cities, 50 armies,
// 50 heroes a tick) that must finish before the calendar may leave a month's last day, up to
// 100 orders a tick, and every arrived attack decided at once as between two computer
// influences. With a hurried player, the attacks on its cities are its to answer.
class BalanceDayLoop
{
public:
    struct Counters
    {
        int attacksArrived = 0;
        int attacksDropped = 0;  // no longer meaningful on arrival
        int battles = 0;         // decided between two influences
        int battlesWon = 0;
        int freeCitiesTaken = 0; // targets without an owner fall at once
        int citiesChanged = 0;   // owner changes of arrived attacks
        int surrenders = 0;
        int playerDefences = 0;  // attacks on the hurried player's cities
        int monthsRefreshed = 0;
    };

    BalanceDayLoop(StoryInfo &story, BalanceMap &map, HurriedPlayer *player = nullptr);

    // Runs ticks until the calendar has moved on by the given number of days.
    void runDays(int days);
    // Runs ticks until the calendar enters a new month.
    void runMonth();
    void tick();

    const Counters &counters() const { return m_count; }
    qint64 ticks() const { return m_ticks; }

    static constexpr int TICK_MS = 10;
    static constexpr int ACTION_TIMER = 2000;

private:
    void advanceDay();
    void runOrders();
    void refreshBatch();
    void fillStage();
    void resolveAttack(const QVariantMap &entry);
    void captureAtOnce(const QVariantMap &entry);

    StoryInfo &m_story;
    BalanceMap &m_map;
    HurriedPlayer *m_player = nullptr;
    Counters m_count;
    QStringList m_actionId2; // today's orders still to run
    QStringList m_actionId;  // IDs of the refresh stage still to handle
    int m_actionStep = 0;
    bool m_actionComplete = false;
    qint64 m_actionTimer = 0;
    qint64 m_ticks = 0;
    int m_daysAdvanced = 0;
    int m_monthsEntered = 0;
};
