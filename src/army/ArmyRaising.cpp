/*
 * Prepares an army in memory and stores it only on demand. The constructor builds an unsaved
 * candidate row and collects the owner's styles that fit the mode; the setters then change that
 * candidate, and check() names the first thing that still blocks it. raise() does not call check()
 * itself, so the caller must ask first. City, owner and group are looked up afresh in each method
 * that needs them, because they can change while the candidate is being edited; the style list is
 * read once and kept.
 */
#include "ArmyRaising.h"

#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "StoryInfo.h"

// The mode is clamped before anything reads it, so a 7 becomes 2 and the later branches see only 0
// (land), 1 (navy) or 2 (air).
ArmyRaising::ArmyRaising(const QString &cityId, int mode) : m_cityId(cityId), m_mode(qBound(0, mode, 2))
{
    RowRecordPtr row = RowRecord::create();
    row->insert(QStringLiteral("ID"), QString(QLatin1String("")));
    m_candidate = Army(row);
    m_candidate.setArmyType(armyTypeOf(m_mode));
    m_candidate.addExtraContent(2, 1);
    // Ships start without a value at index 10; the other modes start with 2, which setSpecial()
    // can replace.
    if (m_mode != 1)
        m_candidate.addExtraContent(10, 2);
    m_candidate.addExtraContent(11, 1);
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (story)
        m_candidate.addExtraContent(12, Army::getMonths2(story->nGameYear, story->nGameMonth));
    const City city = GlobalConstant::getCity(cityId);
    const Influence owner = city ? city.nInfluence() : Influence();
    // Without an owner the candidate still exists but the style list stays empty, so styleItems()
    // has nothing to offer.
    if (!owner)
        return;
    const QStringList codes = codesOf(m_mode);
    for (const RowRecordPtr &r : owner.getInfluenceArmyStyle()) {
        const QString type = r->text(QStringLiteral("Type"));
        // The codes are compared as whole strings, so S1 in the land list does not let in S10.
        if (!type.isEmpty() && codes.contains(type))
            m_styles.append(r);
    }
}

QStringList ArmyRaising::codesOf(int mode)
{
    switch (mode) {
    case 0: return {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4")};
    case 1:
        return {QStringLiteral("S5"), QStringLiteral("S6"), QStringLiteral("S7"), QStringLiteral("S8"),
                QStringLiteral("S9"), QStringLiteral("S10"), QStringLiteral("S11")};
    default: return {QStringLiteral("S12"), QStringLiteral("S13"), QStringLiteral("S14")};
    }
}

QString ArmyRaising::armyTypeOf(int mode)
{
    return mode == 1 ? QStringLiteral("T7") : mode == 2 ? QStringLiteral("T6") : QStringLiteral("T3");
}

QString ArmyRaising::noGroupMessage() const
{
    return m_mode == 1 ? QStringLiteral("请先组建海军军团。")
           : m_mode == 2 ? QStringLiteral("请先组建空军军团。")
                         : QStringLiteral("请先组建陆军军团。");
}

namespace {
bool hasRoom(const ArmyGroup &g)
{
    // The comparison is strict: a group with a maximum of 3 and 2 armies has room, with 3 armies
    // it has none.
    return g.getMaxArmy() > g.getArmy2Group().size();
}
} // namespace

QVariantList ArmyRaising::groupItems() const
{
    QVariantList out;
    const City city = GlobalConstant::getCity(m_cityId);
    const Influence owner = city ? city.nInfluence() : Influence();
    if (!owner)
        return out;
    for (const ArmyGroup &g : owner.getInfluenceArmyGroup()) {
        if (g.ArmyMode() == m_mode && hasRoom(g))
            out.append(QVariantMap{{QStringLiteral("name"), g.Name()}, {QStringLiteral("id"), g.GroupID()}});
    }
    return out;
}

void ArmyRaising::setGroup(const QString &groupId)
{
    m_candidate.setGroupID(groupId);
    refreshCount();
}

void ArmyRaising::refreshCount()
{
    // The maximum is only asked for once the group can be found; until then the count stays as it
    // was.
    if (GlobalConstant::getArmyGroup(m_candidate.GroupID()))
        m_candidate.setArmyCount(m_candidate.getMaxArmyCount());
}

QVariantList ArmyRaising::styleItems(int arm) const
{
    QVariantList out;
    // An arm outside 1..4 leaves the code empty, which turns the filter off and lists every style
    // of the mode.
    const QString code = arm >= 1 && arm <= 4 ? QStringLiteral("S%1").arg(arm) : QString();
    for (const RowRecordPtr &r : m_styles) {
        if (!code.isEmpty() && r->text(QStringLiteral("Type")) != code)
            continue;
        out.append(QVariantMap{{QStringLiteral("id"), r->text(QStringLiteral("ID"))},
                               {QStringLiteral("name"), r->text(QStringLiteral("Style"))}});
    }
    return out;
}

bool ArmyRaising::hasArm(int arm) const
{
    return !styleItems(arm).isEmpty();
}

void ArmyRaising::setStyle(const QString &styleId, int arm)
{
    // Only land writes the arm mark at index 9, and check() later relies on it to see that an arm
    // was chosen.
    if (m_mode == 0 && arm >= 1 && arm <= 4)
        m_candidate.addExtraContent(9, arm);
    m_candidate.setArmyStyle(styleId);
}

bool ArmyRaising::setSpecial(int value)
{
    // An out of range value answers false just like an unchanged one, so false means that nothing
    // was written.
    if (value < 1 || value > 4 || int(m_candidate.getExtraContent(10).toDouble()) == value)
        return false;
    m_candidate.addExtraContent(10, value);
    return true;
}

bool ArmyRaising::setStrength(int value)
{
    if (value < 1 || value > 4 || int(m_candidate.getExtraContent(11).toDouble()) == value)
        return false;
    m_candidate.addExtraContent(11, value);
    return true;
}

void ArmyRaising::setName(const QString &name)
{
    m_candidate.setName(name);
}

QString ArmyRaising::check() const
{
    const City city = GlobalConstant::getCity(m_cityId);
    const Influence owner = city ? city.nInfluence() : Influence();
    const ArmyGroup group = GlobalConstant::getArmyGroup(m_candidate.GroupID());
    // The group may have been filled, lost or handed over since it was picked, so every condition
    // of groupItems() is tested again, plus the owner.
    if (!group || !owner || group.InfluenceID() != owner.InfluenceID() || group.ArmyMode() != m_mode || !hasRoom(group))
        return QStringLiteral("请选择所属军团。");
    // Land is judged by its arm mark, the other modes by their style. Ships also need a typed
    // name, since raise() names only land and air armies.
    if (m_mode == 0 && int(m_candidate.getExtraContent(9).toDouble()) == 0)
        return QStringLiteral("请选择兵种。");
    if (m_mode != 0 && m_candidate.ArmyStyle().isEmpty())
        return m_mode == 1 ? QStringLiteral("请选择战舰。") : QStringLiteral("请选择战机。");
    if (m_mode == 1 && m_candidate.Name().isEmpty())
        return QStringLiteral("请为军队命名。");
    if (owner.Money() < m_candidate.getArmyMoney())
        return QStringLiteral("建军预算不足。");
    return QString();
}

QString ArmyRaising::raise(bool *stored)
{
    if (stored)
        *stored = false;
    const City city = GlobalConstant::getCity(m_cityId);
    const Influence owner = city ? city.nInfluence() : Influence();
    if (m_done || !owner)
        return QString();
    // Each mode counts on its own index of the owner's extra content: 5 for land, 6 for navy, 7
    // for air. With 4 stored, n becomes 5 and a land or air name begins with "第5". Ships advance
    // their counter too, although their name does not use it.
    const int counter = 5 + m_mode;
    const int n = int(owner.getExtraContent(counter).toDouble()) + 1;
    if (m_mode != 1)
        m_candidate.setName(QStringLiteral("第") + QString::number(n) + m_candidate.getArmyStyleName() +
                            m_candidate.getArmyType());
    m_candidate.setPosition(city.CityID());
    const double price = m_candidate.getArmyMoney();
    if (!m_candidate.addArmy()) {
        // The ID is cleared after a refused store, and m_done is still false, so the same
        // candidate can be raised again.
        m_candidate.setArmyID(QString());
        return QStringLiteral("数据异常。");
    }
    m_done = true;
    if (stored)
        *stored = true;
    // Money and counter change only after the army was stored, so a refused raise costs nothing
    // and uses up no number. The price goes in as a negative amount.
    owner.setMoney(-price);
    owner.addExtraContent(counter, n);
    return m_candidate.FullName() + QStringLiteral("已经组建完成。");
}
