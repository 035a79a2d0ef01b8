#pragma once

#include "BattleUnit.h"

#include <QList>
#include <QString>

// The orders of the army picker's list, over the caller's own records (never copies).
class ArmyPickerOrder
{
public:
    ArmyPickerOrder() = delete;

    // The opening order: by attack ascending (ties by id ignoring case), then stably by days
    // ascending and, for equal days, hit points descending: what can be placed now first,
    // strongest first, then what is still on its way, soonest first.
    static QList<BattleUnitPtr> opening(const QList<BattleUnitPtr> &list);
    // A toggle's order: by the key ("attack_range", "attack", "defense", "blood") ascending or
    // descending; equal keys by id ascending ignoring case in both directions.
    static void sortBy(QList<BattleUnitPtr> &list, const QString &key, bool ascending);
    static double value(const BattleUnit &u, const QString &key);
    // The row's hit-point figure: round(blood / max(1, original_blood) x 100).
    static qint64 bloodPercent(const BattleUnit &u);
};
