/*
 * Computes the hero card's order, steps, gauge frames and slot contents as static functions
 * without stored state; only ordered() reads live hero records.
 */
#include "HeroCard.h"

#include "GlobalConstant.h"
#include "Hero.h"

#include <algorithm>
#include <cmath>

QStringList HeroCard::ordered(const QStringList &heroIds)
{
    QList<QPair<int, QString>> keyed;
    for (const QString &id : heroIds) {
        const Hero h = GlobalConstant::getHero(id);
        // A hero that is not found counts as Control 0 and stays in the list. Controls 80, 95, 80
        // for a, b, c give b, a, c.
        keyed.append({h ? h.Control() : 0, id});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList out;
    for (const auto &k : keyed)
        out.append(k.second);
    return out;
}

int HeroCard::step(int index, int delta, int count)
{
    if (count <= 0)
        return 0;
    // The remainder of a negative number is negative in C++, hence the added count: from 0 back in
    // 3 gives -1, then 2.
    return ((index + delta) % count + count) % count;
}

int HeroCard::gaugeFrame(int index, double level)
{
    // NaN would pass through clamp and cannot be converted to int. Level 2 gives frame 3 at index
    // 3 but frame 2 at index 6; level 7 gives 5.
    if (!std::isfinite(level))
        level = 1;
    const double frame = index >= 6 ? level : level + 1;
    return int(std::clamp(std::trunc(frame), 1.0, 5.0));
}

QList<HeroCard::Slot> HeroCard::skillSlots(const QStringList &skills, bool playerCard)
{
    QList<Slot> out;
    for (int k = 0; k < 5; ++k) {
        Slot s;
        if (k < skills.size() && !skills.at(k).isEmpty()) {
            s.skill = skills.at(k);
            s.carried = s.skill;
        } else if (playerCard) {
            s.carried = QString(QLatin1String(""));
        }
        out.append(s);
    }
    return out;
}
