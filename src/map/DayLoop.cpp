#include "DayLoop.h"

#include "Action.h"
#include "City.h"
#include "ColumnCursor.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "StoryInfo.h"
#include "StoryTable.h"

#include <algorithm>
#include <limits>

const QString DayLoop::KEY_BATTLE = QStringLiteral("battle_queue");
const QString DayLoop::KEY_PAY = QStringLiteral("army_pay");
const QString DayLoop::KEY_TECHNOLOGY = QStringLiteral("technology_due");

namespace {
QStringList stringList(const QVariant &v)
{
    QStringList out;
    if (v.typeId() != QMetaType::QVariantList && v.typeId() != QMetaType::QStringList)
        return out;
    for (const QVariant &e : v.toList()) {
        if (e.typeId() == QMetaType::QString)
            out.append(e.toString());
    }
    return out;
}

QStringList idsOf(const QList<RowRecordPtr> &rows)
{
    QStringList out;
    out.reserve(rows.size());
    for (const RowRecordPtr &r : rows)
        out.append(r->text(QStringLiteral("ID")));
    return out;
}

QString idOf(ColumnCursor &id, const RowRecord &row)
{
    const QVariant *v = id.find(row);
    return v && v->isValid() && !v->isNull() ? v->toString() : QString(QLatin1String(""));
}
} // namespace

DayLoop::DayLoop(QList<QVariantMap> &battleQueue) : arrBattle(battleQueue) {}

void DayLoop::readState(const QVariantMap &content)
{
    arrActionID2 = stringList(content.value(QStringLiteral("action_id2")));
    m_dayAt = m_dayEnd = 0;
    arrActionID = stringList(content.value(QStringLiteral("action_id")));
    const QVariant step = content.value(QStringLiteral("action_step"));
    bool ok = false;
    const double s = step.toDouble(&ok);
    nActionStep = ok ? int(s) : 0;
    isActionComplete = false;
    // The indexes of the armies and orders are made here, while the map loads, rather than by
    // the first query of a running tick (about 4 ms on 30 000 armies).
    if (const StoryInfo *story = GlobalConstant::dataStoryInfo)
        story->buildRowIndexes();
    m_fillTable.clear();
    m_fillAt = m_fillEnd = 0;
    armyPay.fromRecord(content.value(KEY_PAY));
    technologyDue = armyPay.isActive() && content.value(KEY_TECHNOLOGY).toBool();
    arrBattle.clear();
    const QVariant queue = content.value(KEY_BATTLE);
    if (queue.typeId() == QMetaType::QVariantList) {
        for (const QVariant &e : queue.toList()) {
            if (e.typeId() == QMetaType::QVariantMap)
                arrBattle.append(e.toMap());
        }
    }
}

void DayLoop::writeState(QVariantMap &content) const
{
    content.insert(QStringLiteral("action_id"), QVariant(stageList()));
    content.insert(QStringLiteral("action_id2"), QVariant(dayOrders()));
    content.insert(QStringLiteral("action_step"), nActionStep);
    QVariantList queue;
    for (const QVariantMap &e : arrBattle)
        queue.append(e);
    content.insert(KEY_BATTLE, queue);
    if (armyPay.isActive())
        content.insert(KEY_PAY, armyPay.toRecord());
    else
        content.remove(KEY_PAY);
    if (technologyDue && armyPay.isActive())
        content.insert(KEY_TECHNOLOGY, true);
    else
        content.remove(KEY_TECHNOLOGY);
}

DayLoop::Branch DayLoop::tick(qint64 now)
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    lastBranch = Branch::Idle;
    if (!story)
        return lastBranch;
    if (!hasDayOrders() && arrBattle.isEmpty()) {
        if (now - nActionTimer > dayWait) {
            bool advance = true;
            if (story->isLastDay2Month()) {
                advance = isActionComplete;
                if (advance) {
                    isActionComplete = false;
                    nActionStep = 0;
                    arrActionID.clear();
                }
            }
            if (advance) {
                story->updateRound(1);
                nActionTimer = now;
                if (onNewDay)
                    onNewDay();
                GlobalConstant::gc2();
                // Every order that stands now, walked through in the ticks to come.
                arrActionID2.clear();
                const StoryTable *orders = story->table(QStringLiteral("round_action"));
                m_dayAt = 0;
                m_dayEnd = orders ? orders->walkEnd() : 0;
                lastBranch = Branch::NewDay;
            }
        }
    } else if (!arrBattle.isEmpty()) {
        const QVariantMap entry = arrBattle.takeFirst();
        lastBranch = Branch::Battle;
        if (onResolve)
            onResolve(entry);
    } else {
        lastBranch = Branch::Orders;
        for (const QString &id : takeDayOrders(ORDERS_PER_TICK)) {
            if (const Action order = GlobalConstant::getAction(id))
                order.doAction();
        }
    }
    if (!isActionComplete)
        monthlyBatch();
    return lastBranch;
}

namespace {
const StoryTable *orderTable()
{
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    return story ? story->table(QStringLiteral("round_action")) : nullptr;
}
} // namespace

QStringList DayLoop::nextDayOrders(int n) const
{
    QStringList ids = arrActionID2.mid(0, n);
    if (const StoryTable *t = ids.size() < n && m_dayAt < m_dayEnd ? orderTable() : nullptr) {
        ColumnCursor id(QStringLiteral("ID"));
        t->walk(m_dayAt, m_dayEnd, n - ids.size(), [&](const RowRecordPtr &row) { ids.append(idOf(id, *row)); });
    }
    return ids;
}

QStringList DayLoop::takeDayOrders(int n)
{
    QStringList ids = arrActionID2.mid(0, n);
    arrActionID2.remove(0, ids.size());
    if (const StoryTable *t = ids.size() < n && m_dayAt < m_dayEnd ? orderTable() : nullptr) {
        ColumnCursor id(QStringLiteral("ID"));
        m_dayAt = t->walk(m_dayAt, m_dayEnd, n - ids.size(), [&](const RowRecordPtr &row) { ids.append(idOf(id, *row)); });
    } else if (ids.size() < n) {
        m_dayAt = m_dayEnd = 0;
    }
    return ids;
}

QStringList DayLoop::dayOrders() const
{
    return nextDayOrders(std::numeric_limits<int>::max());
}

bool DayLoop::hasDayOrders() const
{
    if (!arrActionID2.isEmpty())
        return true;
    const StoryTable *t = m_dayAt < m_dayEnd ? orderTable() : nullptr;
    // The mark of the next order that still stands, the end when none is left.
    return t && t->walk(m_dayAt, m_dayEnd, 0, [](const RowRecordPtr &) {}) < m_dayEnd;
}

void DayLoop::monthlyBatch()
{
    if (!m_fillTable.isEmpty()) {
        continueFill(); // nothing else is handled while the stage list is made
        return;
    }
    if (armyPay.isActive()) {
        if (technologyDue && armyPay.isListed()) {
            // The player's technology check, in the tick between the listing and the pay, with
            // the military score of the armies just listed.
            technologyDue = false;
            if (const Influence inf = GlobalConstant::getInfluence(armyPay.influenceId()))
                inf.refreshInfluenceTechnology(Influence::militaryHundredths(
                    armyPay.listedExperience(), armyPay.listedCount(), inf.getTechnologyLevel()));
        } else {
            armyPay.step(payPerTick);
        }
        if (arrActionID.isEmpty())
            return; // the influences' stage ends once the pay has finished
    }
    if (arrActionID.isEmpty()) {
        ++nActionStep;
        if (nActionStep >= STEP_DONE)
            isActionComplete = true;
        else
            fillStage();
        return;
    }
    const int batch = nActionStep == STEP_INFLUENCES ? 2
                      : nActionStep == STEP_CITIES   ? 40
                      : nActionStep == STEP_LANDMARKS ? 40
                                                      : 50;
    if (nActionStep == STEP_LANDMARKS) {
        const QStringList ids = arrActionID.mid(0, batch);
        arrActionID.remove(0, ids.size());
        if (onLandmarks)
            onLandmarks(ids);
        return;
    }
    for (int i = 0; i < batch && !arrActionID.isEmpty(); ++i) {
        if (nActionStep == STEP_INFLUENCES && armyPay.isActive()
            && RowWrapper::isPlayerInfluence(arrActionID.first()))
            break; // one pay at a time
        const QString id = arrActionID.takeFirst();
        if (nActionStep == STEP_INFLUENCES) {
            if (const Influence inf = GlobalConstant::getInfluence(id)) {
                // The player's influence: its armies are listed from the next tick on, then its
                // technology is checked, then its armies are paid, payPerTick a tick.
                if (armyPay.start(inf))
                    technologyDue = true;
                else
                    inf.refreshInfluenceTechnology();
            }
        } else if (nActionStep == STEP_CITIES) {
            if (const City c = GlobalConstant::getCity(id)) {
                c.refreshCityPeople();
                c.refreshCityTax();
                c.refreshCityProperty();
                c.refreshCityLevel();
                // A new attack order (its route, its model on the map, a banner) ends the
                // tick's batch: the next city comes in the next tick, in the same order, so
                // the month's rules give what they give in one go.
                if (c.refreshAttackAction())
                    break;
            }
        }
        // Armies and heroes: the IDs are only taken off the list.
    }
}

void DayLoop::fillStage()
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    arrActionID.clear();
    if (!story)
        return;
    switch (nActionStep) {
    case STEP_INFLUENCES: arrActionID = idsOf(story->getAllInfluence2Show()); break;
    case STEP_CITIES: arrActionID = idsOf(story->getAllCity()); break;
    case STEP_ARMIES:
    case STEP_HEROES:
        // The rows as they stand now; their IDs are listed FILL_PER_TICK a tick from the next
        // tick on (30 000 armies: 12 ticks), by a walk over the table.
        m_fillTable = nActionStep == STEP_ARMIES ? QStringLiteral("army") : QStringLiteral("hero");
        if (const StoryTable *t = story->table(m_fillTable)) {
            m_fillAt = 0;
            m_fillEnd = t->walkEnd();
            arrActionID.reserve(t->size());
        } else {
            m_fillTable.clear();
        }
        break;
    case STEP_LANDMARKS:
        if (landmarkIds)
            arrActionID = landmarkIds();
        break;
    default: break;
    }
}

void DayLoop::continueFill()
{
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    const StoryTable *t = story ? story->table(m_fillTable) : nullptr;
    ColumnCursor id(QStringLiteral("ID"));
    if (t)
        m_fillAt = t->walk(m_fillAt, m_fillEnd, FILL_PER_TICK, [&](const RowRecordPtr &row) { arrActionID.append(idOf(id, *row)); });
    if (!t || m_fillAt >= m_fillEnd) {
        m_fillTable.clear();
        m_fillAt = m_fillEnd = 0;
    }
}

QStringList DayLoop::stageList() const
{
    QStringList ids = arrActionID;
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (const StoryTable *t = story && !m_fillTable.isEmpty() ? story->table(m_fillTable) : nullptr) {
        ColumnCursor id(QStringLiteral("ID"));
        t->walk(m_fillAt, m_fillEnd, std::numeric_limits<qint64>::max(),
                [&](const RowRecordPtr &row) { ids.append(idOf(id, *row)); });
    }
    return ids;
}
