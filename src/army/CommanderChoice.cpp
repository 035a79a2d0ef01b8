/*
 * Picks leaders for new army groups and founds the groups. candidates() offers the owner's free
 * heroes, groupName() works out the next name and number without storing anything, and found()
 * checks the choice again, stores the row and then advances the counter. Both the offer and the
 * final check use leadersOf(), so they agree on who is already taken.
 */
#include "CommanderChoice.h"

#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "StoryInfo.h"

#include <QSet>
#include <algorithm>

namespace {
// Collects leaders over the owner's groups of all modes, so a hero who leads a fleet cannot also
// found a land group.
QSet<QString> leadersOf(const Influence &owner)
{
    QSet<QString> leaders;
    for (const ArmyGroup &g : owner.getInfluenceArmyGroup())
        leaders.insert(g.LeaderID());
    return leaders;
}
} // namespace

QStringList CommanderChoice::candidates(const QString &cityId)
{
    const City city = GlobalConstant::getCity(cityId);
    const Influence owner = city ? city.nInfluence() : Influence();
    if (!owner)
        return {};
    const QSet<QString> leaders = leadersOf(owner);
    QList<Hero> heroes;
    for (const Hero &h : owner.getInfluenceHero())
        if (!leaders.contains(h.HeroID()))
            heroes.append(h);
    // The sort is stable, so heroes with equal Control keep the order in which the owner lists
    // them.
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const Hero &a, const Hero &b) { return a.Control() > b.Control(); });
    QStringList out;
    for (const Hero &h : heroes)
        out.append(h.HeroID());
    return out;
}

QString CommanderChoice::modeKey(int mode)
{
    return mode == 1 ? QStringLiteral("navy") : mode == 2 ? QStringLiteral("air") : QStringLiteral("land");
}

CommanderChoice::GroupName CommanderChoice::groupName(const Influence &owner, int mode)
{
    // This default is answered unchanged when owner, story, culture or decoded templates are
    // lacking.
    GroupName out{QStringLiteral("第1集团军"), 1};
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!owner || !story)
        return out;
    const RowRecordPtr culture = story->getCulture(owner.CultureID());
    if (!culture)
        return out;
    const QVariant templates = culture->value(QStringLiteral("ExtraGroupName"));
    if (templates.typeId() != QMetaType::QVariantMap)
        return out;
    // With 2 stored for the mode the number is 3, and a template "第xxx军" gives "第3军". A map
    // without the mode's key keeps the default name but still answers the counted number.
    out.number = int(owner.getExtraContent(counterIndex(mode)).toDouble()) + 1;
    const QVariantMap map = templates.toMap();
    const QString key = modeKey(mode);
    if (map.contains(key)) {
        QString name = map.value(key).toString();
        const qsizetype at = name.indexOf(QStringLiteral("xxx"));
        if (at >= 0)
            name.replace(at, 3, QString::number(out.number));
        out.name = name;
    }
    return out;
}

QString CommanderChoice::found(const QString &cityId, int mode, const QString &heroId)
{
    const City city = GlobalConstant::getCity(cityId);
    const Influence owner = city ? city.nInfluence() : Influence();
    const Hero hero = GlobalConstant::getHero(heroId);
    // The hero may have changed sides or been given a group since the list was drawn, so both are
    // tested again before anything is written.
    if (!owner || !hero || hero.InfluenceID() != owner.InfluenceID() || leadersOf(owner).contains(heroId))
        return QString();
    // Name and number are taken together before the store, so the counter written afterwards
    // matches the name in the row.
    const GroupName name = groupName(owner, mode);
    RowRecordPtr row = RowRecord::create();
    row->insert(QStringLiteral("ID"), QString(QLatin1String("")));
    row->insert(QStringLiteral("Name"), name.name);
    row->insert(QStringLiteral("LeaderID"), heroId);
    row->insert(QStringLiteral("ArmyMode"), qBound(0, mode, 2));
    row->insert(QStringLiteral("InfluenceID"), owner.InfluenceID());
    row->insert(QStringLiteral("Level"), 1);
    ArmyGroup group(row);
    if (!group.addArmyGroup())
        return QString();
    // The naming counters use indexes 2 to 4 of the owner's extra content, next to the 5 to 7 that
    // ArmyRaising uses for armies.
    owner.addExtraContent(counterIndex(mode), name.number);
    return group.GroupID();
}
