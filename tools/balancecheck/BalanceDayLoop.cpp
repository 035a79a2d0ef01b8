/*
 * Each tick moves the shared clock and then does one kind of day work: a waiting attack first,
 * then queued orders, and a day advance only when neither is left. advanceDay takes a snapshot of
 * the order IDs, running the orders can put attacks into the map's queue, and resolveAttack
 * settles one of those a tick. The monthly refresh shares the same ticks and holds back the
 * month's last day until it is done. Story and map are held by reference and must outlive the
 * loop.
 */
#include "BalanceDayLoop.h"

#include "Action.h"
#include "BalanceMap.h"
#include "City.h"
#include "Clock.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "HurriedPlayer.h"
#include "Influence.h"
#include "StoryInfo.h"

namespace {
// IDs are kept rather than rows because the lists are worked off over several ticks; an ID is
// looked up again before it is acted on, and skipped if nothing is found.
QStringList idsOf(const QList<RowRecordPtr> &rows)
{
    QStringList out;
    out.reserve(rows.size());
    for (const RowRecordPtr &r : rows)
        out.append(r->text(QStringLiteral("ID")));
    return out;
}
} // namespace

BalanceDayLoop::BalanceDayLoop(StoryInfo &story, BalanceMap &map, HurriedPlayer *player)
    : m_story(story), m_map(map), m_player(player)
{
    // Attacks left in the queue from before would otherwise be resolved here and delay the first
    // day.
    m_map.arrBattle.clear();
    m_actionTimer = Clock::instance().now();
}

// Stops in the tick that makes the last advance, so that day's orders are still queued on return
// and run at the start of the next call.
void BalanceDayLoop::runDays(int days)
{
    const int until = m_daysAdvanced + days;
    while (m_daysAdvanced < until)
        tick();
}

void BalanceDayLoop::runMonth()
{
    const int until = m_monthsEntered + 1;
    while (m_monthsEntered < until)
        tick();
}

void BalanceDayLoop::tick()
{
    Clock::instance().advance(TICK_MS);
    ++m_ticks;
    const qint64 now = Clock::instance().now();
    if (m_actionId2.isEmpty() && m_map.arrBattle.isEmpty()) {
        // The comparison is strict: with 10 ms ticks, a quiet day ends on the 201st tick after the
        // last advance, at 2010 ms.
        if (now - m_actionTimer > ACTION_TIMER) {
            if (!m_story.isLastDay2Month()) {
                advanceDay();
            } else if (m_actionComplete) {
                // Back at stage 0 with an empty list, refreshBatch below opens stage 1 in this
                // same tick, after the day has advanced.
                m_actionComplete = false;
                m_actionStep = 0;
                advanceDay();
            }
        }
    } else if (!m_map.arrBattle.isEmpty()) {
        resolveAttack(m_map.arrBattle.takeFirst());
    } else {
        runOrders();
    }
    if (!m_actionComplete)
        refreshBatch();
    if (m_player)
        m_player->observe();
}

void BalanceDayLoop::advanceDay()
{
    // Must be read before updateRound, or the month change below could not be noticed.
    const int month = m_story.nGameMonth;
    m_story.updateRound(1);
    m_actionTimer = Clock::instance().now();
    m_actionId2 = idsOf(m_story.getActionList());
    ++m_daysAdvanced;
    if (m_player)
        m_player->countDay();
    if (m_story.nGameMonth != month) {
        ++m_monthsEntered;
        GlobalConstant::arrInformationWin.clear(); // nobody reads the notices here
    }
}

void BalanceDayLoop::runOrders()
{
    // IDs without an action count towards the 100 too. An attack queued here does not stop the
    // loop, but it is resolved before any orders left for later ticks.
    for (int n = 0; n < 100 && !m_actionId2.isEmpty(); ++n) {
        const QString id = m_actionId2.takeFirst();
        if (const Action order = GlobalConstant::getAction(id)) {
            const qsizetype queued = m_map.arrBattle.size();
            order.doAction();
            m_count.attacksArrived += int(m_map.arrBattle.size() - queued);
        }
    }
}

void BalanceDayLoop::fillStage()
{
    switch (m_actionStep) {
    case 1: m_actionId = idsOf(m_story.getAllInfluence2Show()); break;
    case 2: m_actionId = idsOf(m_story.getAllCity()); break;
    case 3: m_actionId = idsOf(m_story.getAllArmy()); break;
    case 4: m_actionId = idsOf(m_story.getAllHero()); break;
    default: m_actionId.clear(); break; // landmarks are made by the map; there is none here
    }
}

// Opening a stage takes a tick of its own, in which nothing is refreshed. With 95 cities, stage 2
// opens in one tick, then handles 40, 40 and 15, and the tick after that opens stage 3. Stage 5 is
// always empty, so the next tick reaches 6 and completes the month.
void BalanceDayLoop::refreshBatch()
{
    if (m_actionId.isEmpty()) {
        ++m_actionStep;
        if (m_actionStep >= 6) {
            m_actionComplete = true;
            ++m_count.monthsRefreshed;
        } else {
            fillStage();
        }
        return;
    }
    static constexpr int batch[] = {0, 2, 40, 50, 50, 40};
    const int size = m_actionStep >= 1 && m_actionStep <= 5 ? batch[m_actionStep] : 40;
    for (int n = 0; n < size && !m_actionId.isEmpty(); ++n) {
        const QString id = m_actionId.takeFirst();
        if (m_actionStep == 1) {
            if (const Influence i = GlobalConstant::getInfluence(id)) {
                i.refreshInfluenceTechnology();
                i.refreshMoney2Army();
            }
        } else if (m_actionStep == 2) {
            if (const City c = GlobalConstant::getCity(id)) {
                c.refreshCityPeople();
                c.refreshCityTax();
                c.refreshCityProperty();
                c.refreshCityLevel();
                c.refreshAttackAction();
            }
        }
        // armies and heroes: the IDs are only taken off the list
    }
}

void BalanceDayLoop::resolveAttack(const QVariantMap &entry)
{
    const Influence attacker = GlobalConstant::getInfluence(entry.value(QStringLiteral("influence")).toString());
    const City from = GlobalConstant::getCity(entry.value(QStringLiteral("from_city")).toString());
    const City target = GlobalConstant::getCity(entry.value(QStringLiteral("target_city")).toString());
    // An earlier attack may have changed either city's owner since this one was queued. Each entry
    // ends in exactly one of attacksDropped, freeCitiesTaken, playerDefences or battles.
    if (!attacker || !from || !target || from.InfluenceID() != attacker.InfluenceID()
        || target.InfluenceID() == from.InfluenceID()) {
        ++m_count.attacksDropped;
        return;
    }
    const Influence defender = target.nInfluence();
    if (!defender) {
        ++m_count.freeCitiesTaken;
        captureAtOnce(entry);
        return;
    }
    if (m_player && defender.InfluenceID() == m_player->influenceId()) {
        ++m_count.playerDefences;
        // Kept from before the defence, because the owner is read again afterwards to see whether
        // the city fell.
        const QString owner = target.InfluenceID();
        m_player->defend(entry);
        if (target.InfluenceID() != owner)
            ++m_count.citiesChanged;
        return;
    }
    // Two computer influences: chance, and a little weight for the larger court.
    const double a = GameRandom::next() + 0.1 * GlobalConstant::getMathSQRT(double(attacker.getInfluenceHero().size()));
    // With 25 heroes against 9 the bonuses are 0.5 and 0.3, so the attacker loses only if its draw
    // is at least 0.2 below the defender's. A tie goes to the defender, and a lost attack changes
    // nothing here.
    const double d = GameRandom::next() + 0.1 * GlobalConstant::getMathSQRT(double(defender.getInfluenceHero().size()));
    ++m_count.battles;
    if (a > d) {
        ++m_count.battlesWon;
        captureAtOnce(entry);
    }
}

void BalanceDayLoop::captureAtOnce(const QVariantMap &entry)
{
    if (const Hero hero = GlobalConstant::getHero(entry.value(QStringLiteral("hero")).toString()))
        hero.setCredit(hero.Credit() + GlobalConstant::round(GameRandom::next() * 2 + 1));
    const City from = GlobalConstant::getCity(entry.value(QStringLiteral("from_city")).toString());
    const City target = GlobalConstant::getCity(entry.value(QStringLiteral("target_city")).toString());
    // Fetched before the transfer, since afterwards the target would name the new owner. It is
    // null for a free city, which then skips the surrender check.
    const Influence former = target.nInfluence();
    target.setInfluence(from.InfluenceID());
    ++m_count.citiesChanged;
    if (former && former.isTerminal()) {
        former.setInfluenceTerminal();
        ++m_count.surrenders;
    }
}
