#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>

struct BattleUnit;

// The battle's formulas, free of any display: damage, type factors, reach, morale, the
// computer's budget, headquarters styles and the figures of the outcome. Every division
// guards zero; no figure heals where it should hurt.
class BattleRules
{
public:
    BattleRules() = delete;

    // S16..S21 (fortifications) and S30 (headquarters): fixed pieces that never advance.
    static bool isMoveEnabled(const QString &type);
    // S16..S21 only.
    static bool isDefenseModel(const QString &type);

    // One hit: ceil(A x (18000 + 100 x sqrt(N)) x (0.3 + 0.007 m) x (1 + 0.3 r) / max(1, d) x F),
    // 0 when the attacker has no HP; never below 0 (a negative factor does not heal).
    static double attackDamage(const BattleUnit &attacker, const BattleUnit &target, double r, double factor);
    // The strength a change of HP took from (or gave to) a unit, as the battle shows it: for an
    // army the soldiers, ships or aircraft it has fewer (more), so the floating numbers of a
    // battle add up to the change of its 兵力; for a piece of one (a fortification, a
    // headquarters) its HP.
    static double shownChange(const BattleUnit &unit, double bloodBefore);
    // The attack text of the information panel: the damage before chance, defence and factor.
    static double attackPower(const BattleUnit &unit);
    // The factor of the attacker's type against the target's type (army_style_type.Effect);
    // 1 when anything is missing.
    static double typeFactor(const QString &attackerType, const QString &targetType);
    // Morale taken per hit: the attacker style's CityAttack (0 when missing).
    static double moraleHit(const QString &styleId);

    // Columns of the opposing grid an attacker reaches: item slot in column `column` with
    // the given range; trap slots, the headquarters (column 0 here) and sea battles reach 5.
    static int reach(bool sea, bool itemSlot, int column, double attackRange);

    // The morale a side loses at the round end: max(1, ceil(200 / Power)); a leader with
    // Power 0 or less loses everything (100); no leader loses nothing.
    static double moraleFall(bool hasLeader, double power);

    // The headquarters style by the level of the side's city.
    static QString headquartersStyle(const QString &levelId);
    // The computer's budget: min(M, ceil(0.2 M + M / max(1, C))).
    static double enemyBudget(double money, int cities);
    // Hits per attack of a computer unit: max(1, min(5, ceil(600 / max(120, speed - E^0.3)))).
    static int enemyAttackSpeed(double styleAttackSpeed, double experience);
    // Hits per attack of the player's headquarters and fortifications: ceil(600 / max(120, speed)).
    static int playerAttackSpeed(double styleAttackSpeed);

    // The outcome.
    static double losses(double originalBlood, double blood, double styleBlood, double hurt);
    static double experience(double kills, double beats, bool sea);
    static double medalScore(double kills, double count, double beats, int medals, bool sea);
    static int medalLevel(double score); // 1 (best) .. 5, 0 none

    // The slot offsets (rows, columns) of a hit pattern: r = max(0, Range - 1); "S1" a diamond
    // of radius r (x rising, then y rising, the centre included), "S2" the centre and the r
    // slots behind it in its row; any other style none. A Range that is no number is 1.
    static QList<QPair<int, int>> patternOffsets(const QString &range, const QString &style);
    // The turn of an attacker's upper body toward its target, in -180..180 (0 up the screen,
    // clockwise), from the two slot positions and the rotation of its lower body; 0 for a
    // body rotation other than 0, 90, -90, 180, -180.
    static double attackAngle(const QPointF &attacker, const QPointF &target, double bodyRotation, bool landscape);

    // Frames of the bars and gauges: max(1, min(100, round((1 - part / max(1, whole)) x 100))).
    static int gaugeFrame(double part, double whole);
};
