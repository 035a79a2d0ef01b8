#include "DayLoop.h"

#include "Action.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "StoryInfo.h"

const QString DayLoop::KEY_BATTLE = QStringLiteral("battle_queue");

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
} // namespace

DayLoop::DayLoop(QList<QVariantMap> &battleQueue) : arrBattle(battleQueue) {}

void DayLoop::readState(const QVariantMap &content)
{
    arrActionID2 = stringList(content.value(QStringLiteral("action_id2")));
    arrActionID = stringList(content.value(QStringLiteral("action_id")));
    const QVariant step = content.value(QStringLiteral("action_step"));
    bool ok = false;
    const double s = step.toDouble(&ok);
    nActionStep = ok ? int(s) : 0;
    isActionComplete = false;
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
    content.insert(QStringLiteral("action_id"), QVariant(arrActionID));
    content.insert(QStringLiteral("action_id2"), QVariant(arrActionID2));
    content.insert(QStringLiteral("action_step"), nActionStep);
    QVariantList queue;
    for (const QVariantMap &e : arrBattle)
        queue.append(e);
    content.insert(KEY_BATTLE, queue);
}

DayLoop::Branch DayLoop::tick(qint64 now)
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    lastBranch = Branch::Idle;
    if (!story)
        return lastBranch;
    if (arrActionID2.isEmpty() && arrBattle.isEmpty()) {
        if (now - nActionTimer > ACTION_TIMER) {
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
                arrActionID2 = idsOf(story->getActionList());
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
        for (int i = 0; i < ORDERS_PER_TICK && !arrActionID2.isEmpty(); ++i) {
            const QString id = arrActionID2.takeFirst();
            if (const Action order = GlobalConstant::getAction(id))
                order.doAction();
        }
    }
    if (!isActionComplete)
        monthlyBatch();
    return lastBranch;
}

void DayLoop::monthlyBatch()
{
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
        const QString id = arrActionID.takeFirst();
        if (nActionStep == STEP_INFLUENCES) {
            if (const Influence inf = GlobalConstant::getInfluence(id)) {
                inf.refreshInfluenceTechnology();
                inf.refreshMoney2Army();
            }
        } else if (nActionStep == STEP_CITIES) {
            if (const City c = GlobalConstant::getCity(id)) {
                c.refreshCityPeople();
                c.refreshCityTax();
                c.refreshCityProperty();
                c.refreshCityLevel();
                c.refreshAttackAction();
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
    case STEP_ARMIES: arrActionID = idsOf(story->getAllArmy()); break;
    case STEP_HEROES: arrActionID = idsOf(story->getAllHero()); break;
    case STEP_LANDMARKS:
        if (landmarkIds)
            arrActionID = landmarkIds();
        break;
    default: break;
    }
}
