#pragma once

#include <QString>

#include <memory>

// One unit of a battle: an army of the player, a generated unit of the computer, a
// headquarters or a fortification. Moved between a side's lists and changed in place by
// every battle rule. Keys a kind of unit does not set keep their defaults (hits per attack
// 1, counters 0).
struct BattleUnit
{
    enum Action { Reserve = 0, Ready = 1, Acted = 2, Destroyed = 3 };

    QString id;
    QString name;
    QString full_name;
    QString style_id;
    QString army_style_type;
    int army_mode = 0;
    double attack = 0;
    double defense = 0;
    double single_blood = 0;
    double original_blood = 0;
    double blood = 0;
    double morale = 100;
    double attack_range = 0;
    int attack_speed = 1;
    double speed = 0;
    int days = 0;
    int action = Reserve;
    double attack_damage = 0;
    int beat_count = 0;
    int strength = 0;
    bool headquarters = false;
    bool is_defense = false;
    double money = 0;
    bool fielded = false; // stood on the field in this battle (also when back in the reserve now)

    bool isAlive() const { return blood > 0 && action != Destroyed; }
    // Fortifications (S16..S21) and the headquarters type (S30) never advance.
    bool isFixed() const;
    // ceil(HP / max(1, HP per soldier)): the soldiers still standing.
    double heads() const;
};

using BattleUnitPtr = std::shared_ptr<BattleUnit>;
