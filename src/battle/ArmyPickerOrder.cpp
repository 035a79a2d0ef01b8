/*
 * Sorts unit records by a named figure and computes the hit-point percentage of a row.
 */
#include "ArmyPickerOrder.h"

#include "GlobalConstant.h"

#include <algorithm>

namespace {
bool idBefore(const BattleUnitPtr &a, const BattleUnitPtr &b)
{
    return a->id.compare(b->id, Qt::CaseInsensitive) < 0;
}
} // namespace

double ArmyPickerOrder::value(const BattleUnit &u, const QString &key)
{
    if (key == QLatin1String("attack_range"))
        return u.attack_range;
    if (key == QLatin1String("attack"))
        return u.attack;
    if (key == QLatin1String("defense"))
        return u.defense;
    if (key == QLatin1String("blood"))
        return u.blood;
    // An unknown key makes all units equal, which leaves the order to the ids.
    return 0;
}

QList<BattleUnitPtr> ArmyPickerOrder::opening(const QList<BattleUnitPtr> &list)
{
    QList<BattleUnitPtr> out;
    // Null records are left out here because the comparisons dereference both sides.
    for (const BattleUnitPtr &u : list)
        if (u)
            out.append(u);
    sortBy(out, QStringLiteral("attack"), true);
    // Stability keeps the attack order for full ties. Units with (days, blood) of (0, 500), (2,
    // 999) and (0, 900) come out as 900, 500, 999.
    std::stable_sort(out.begin(), out.end(), [](const BattleUnitPtr &a, const BattleUnitPtr &b) {
        if (a->days != b->days)
            return a->days < b->days;
        return a->blood > b->blood;
    });
    return out;
}

void ArmyPickerOrder::sortBy(QList<BattleUnitPtr> &list, const QString &key, bool ascending)
{
    std::stable_sort(list.begin(), list.end(), [&](const BattleUnitPtr &a, const BattleUnitPtr &b) {
        const double va = value(*a, key), vb = value(*b, key);
        if (va != vb)
            return ascending ? va < vb : va > vb;
        return idBefore(a, b);
    });
}

qint64 ArmyPickerOrder::bloodPercent(const BattleUnit &u)
{
    // 45 of 60 gives 75; the divisor never falls below 1, so an original of 0 cannot divide by
    // zero.
    return qint64(GlobalConstant::round(u.blood / std::max(1.0, u.original_blood) * 100));
}
