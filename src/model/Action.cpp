/*
 * Takes a timed order through its life: it is built over a fresh record, added to round_action,
 * counted down by doAction and deleted once carried out. An Action only points at its row, so
 * const methods change the order too. ExtraContent is the working data; Content is a text derived
 * from it, dropped when the path is shortened and made again on demand.
 */
#include "Action.h"

#include "Army.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "JsonText.h"
#include "MainGameBase.h"
#include "StoryInfo.h"

#include <algorithm>

// Days below 0 become 0, and such an order is carried out by its first doAction. The ID stays
// empty so that addAction makes one.
Action Action::create(const QString &style, int days, const QVariantMap &content)
{
    RowRecordPtr r = RowRecord::create();
    r->insert(QStringLiteral("ID"), QString(QLatin1String("")));
    r->insert(QStringLiteral("Style"), style);
    r->insert(QStringLiteral("Days"), qlonglong(std::max(0, days)));
    QVariantMap whole;
    whole.insert(QStringLiteral("Style"), style);
    whole.insert(QStringLiteral("Days"), std::max(0, days));
    whole.insert(QStringLiteral("ExtraContent"), content);
    r->insert(QStringLiteral("Content"), JsonText::encode(whole));
    r->insert(QStringLiteral("ExtraContent"), content);
    r->setMarked(true);
    return Action(r);
}

Action Action::fromRecord(const QVariantMap &record)
{
    RowRecordPtr r = RowRecord::create();
    r->insert(QStringLiteral("ID"), record.value(QStringLiteral("ID")).toString());
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        // The ID was already written as text above; copying it here would put the raw value back.
        if (it.key() != QLatin1String("ID"))
            r->insert(it.key(), it.value());
    }
    r->setMarked(true);
    return Action(r);
}

bool Action::addAction()
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!m_row || !story || !story->table(QStringLiteral("round_action")))
        return false;
    // The new ID is built from style, days and content, so these have to be set before the order
    // is added. An order that already has an ID keeps it.
    if (ActionID().isEmpty())
        setActionID(story->makeRowID(QStringLiteral("R"), Style() + QString::number(Days()) + Content(),
                                     QStringLiteral("round_action")));
    return story->addAction(m_row);
}

bool Action::deleteAction() const
{
    return m_row && GlobalConstant::dataStoryInfo && GlobalConstant::dataStoryInfo->deleteAction(ActionID());
}

// A path [p1, p2] returns p1 and leaves [p2]. The map read here is a copy, so the shortened path
// must be written back. Without a path list, or with an empty one, the row is left untouched.
QVariantMap Action::takePathPoint() const
{
    QVariantMap content = ExtraContent();
    const QVariant pv = content.value(QStringLiteral("path"));
    if (pv.typeId() != QMetaType::QVariantList)
        return {};
    QVariantList path = pv.toList();
    if (path.isEmpty())
        return {};
    const QVariantMap point = path.takeFirst().toMap();
    content.insert(QStringLiteral("path"), path);
    setExtraContent(content);
    // The text is made when somebody reads it, not at every step of every order.
    setValue(QStringLiteral("Content"), QVariant());
    return point;
}

// A Content that is present but invalid is the mark takePathPoint leaves for an outdated text. It
// is then encoded from ExtraContent and kept, so later calls read it from the row.
QString Action::Content() const
{
    if (!m_row)
        return QString();
    const QVariant *v = m_row->find(QStringLiteral("Content"));
    if (v && !v->isValid()) {
        const QString made = JsonText::encode(ExtraContent());
        m_row->insert(QStringLiteral("Content"), made);
        return made;
    }
    return text(QStringLiteral("Content"));
}

// One call is one day. Without a main game, an order with Days 5 and two path points goes to 4 and
// one point, then to 3 and none; the empty path sets Days to 0 and the order is carried out in
// that same call. Styles other than R1 and R2 are left alone.
void Action::doAction() const
{
    if (!m_row)
        return;
    const QString style = Style();
    const bool move = style == QLatin1String("R1");
    if (!move && style != QLatin1String("R2"))
        return;
    if (Days() > 0) {
        setDays(Days() - 1);
        if (GlobalConstant::myMainGame)
            GlobalConstant::myMainGame->refreshMapModel(*this);
        else
            takePathPoint();
        // A path that has run out means arrival, whatever days remain. An order without a path
        // list runs on Days alone.
        const QVariant path = ExtraContent().value(QStringLiteral("path"));
        if (path.typeId() == QMetaType::QVariantList && path.toList().isEmpty())
            setDays(0);
    }
    if (Days() > 0)
        return;
    const QVariantMap content = ExtraContent();
    if (move) {
        const Influence owner = GlobalConstant::getInfluence(content.value(QStringLiteral("influence")).toString());
        const City target = GlobalConstant::getCity(content.value(QStringLiteral("target_city")).toString());
        const City origin = GlobalConstant::getCity(content.value(QStringLiteral("from_city")).toString());
        const QVariant armyList = content.value(QStringLiteral("army"));
        QList<Army> armies;
        if (armyList.typeId() == QMetaType::QVariantList) {
            for (const QVariant &v : armyList.toList()) {
                if (const Army a = GlobalConstant::getArmy(v.toString()))
                    armies.append(a);
            }
        }
        // Ownership is judged on arrival, not when the order was given: the armies enter the
        // target if their influence holds it now, else return to the origin if that is still
        // theirs, else are dismissed.
        if (owner && target && target.InfluenceID() == owner.InfluenceID()) {
            for (const Army &a : armies)
                a.setArmyInside(target.CityID());
        } else if (owner && origin && origin.InfluenceID() == owner.InfluenceID()) {
            for (const Army &a : armies)
                a.setArmyInside(origin.CityID());
        } else {
            for (const Army &a : armies)
                a.setArmyDismiss();
        }
    } else if (GlobalConstant::myMainGame) {
        GlobalConstant::myMainGame->arrBattle.append(content);
    }
    // Without this the order would stay at Days 0 and be carried out again by the next call.
    deleteAction();
}
