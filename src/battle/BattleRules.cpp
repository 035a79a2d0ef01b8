/*
 * Works out the battle's figures from its arguments and keeps no state. Only typeFactor and
 * moraleHit look further, into the rows of GlobalConstant::dataStoryInfo, and they fall back to 1
 * and 0 when a row is missing. Soldiers are counted by rounding HP up, so a wounded one still
 * counts whole. Type codes pass through typeNumber, which also decides what BattleUnit::isFixed
 * tells shownChange.
 */
#include "BattleRules.h"

#include "BattleUnit.h"
#include "GlobalConstant.h"
#include "RowRecord.h"
#include "StoryInfo.h"

#include <QJsonDocument>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {
// "S16" gives 16; a code without the leading S or a whole number after it gives -1, which matches
// neither test below.
int typeNumber(const QString &type)
{
    if (type.size() < 2 || type.at(0) != QLatin1Char('S'))
        return -1;
    bool ok = false;
    const int n = type.mid(1).toInt(&ok);
    return ok ? n : -1;
}
} // namespace

bool BattleRules::isMoveEnabled(const QString &type)
{
    const int n = typeNumber(type);
    return (n >= 16 && n <= 21) || n == 30;
}

bool BattleRules::isDefenseModel(const QString &type)
{
    const int n = typeNumber(type);
    return n >= 16 && n <= 21;
}

double BattleRules::attackDamage(const BattleUnit &a, const BattleUnit &t, double r, double factor)
{
    if (a.blood <= 0)
        return 0;
    const double n = std::ceil(a.blood / std::max(1.0, a.single_blood));
    const double root = n > 0 ? std::sqrt(n) : 0.0;
    // Attack 10, 100 soldiers, morale 100, r 0, defense 100 and factor 1 give 10 x 19000 x 1 / 100
    // = 1900. Under the square root, four times the soldiers only double their term.
    const double d = std::ceil(a.attack * (18000 + 100 * root) * (0.3 + 0.007 * a.morale) * (1 + 0.3 * r)
                               / std::max(1.0, t.defense) * factor);
    return d > 0 ? d : 0.0;
}

double BattleRules::shownChange(const BattleUnit &u, double bloodBefore)
{
    // A unit whose single_blood covers its original_blood would count as one head until it dies,
    // so its HP is shown instead.
    if (u.isFixed() || u.single_blood >= u.original_blood)
        return std::fabs(bloodBefore - u.blood);
    const double per = std::max(1.0, u.single_blood);
    // Comparing head counts keeps several hits adding up: at 100 HP each, 950 to 910 shows 0 and
    // 910 to 720 shows 2, the same as in one step.
    return std::fabs(std::ceil(std::max(0.0, bloodBefore) / per) - std::ceil(std::max(0.0, u.blood) / per));
}

double BattleRules::attackPower(const BattleUnit &u)
{
    const double n = std::ceil(u.blood / std::max(1.0, u.single_blood));
    return std::ceil(u.attack * (18000 + 100 * GlobalConstant::getMathSQRT(n)) * (0.3 + 0.007 * u.morale));
}

double BattleRules::typeFactor(const QString &attackerType, const QString &targetType)
{
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story || attackerType.isEmpty())
        return 1;
    const RowRecordPtr row = story->getArmyStyleType(attackerType);
    if (!row)
        return 1;
    // A map that is already parsed is used directly; otherwise the Effect text is read as JSON,
    // and text that does not parse ends as factor 1.
    QVariant effect = row->value(QStringLiteral("ExtraEffect"));
    if (effect.typeId() != QMetaType::QVariantMap)
        effect = QJsonDocument::fromJson(row->text(QStringLiteral("Effect")).toUtf8()).toVariant();
    const QVariant entry = effect.toMap().value(targetType);
    if (entry.typeId() != QMetaType::QVariantMap)
        return 1;
    const QVariant v = entry.toMap().value(QStringLiteral("attack"));
    bool ok = false;
    const double f = v.toDouble(&ok);
    return ok && v.isValid() ? f : 1.0;
}

double BattleRules::moraleHit(const QString &styleId)
{
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story)
        return 0;
    const RowRecordPtr row = story->getArmyStyle(styleId);
    return row ? row->number(QStringLiteral("CityAttack")) : 0.0;
}

int BattleRules::reach(bool sea, bool itemSlot, int column, double attackRange)
{
    if (sea || !itemSlot)
        return 5;
    const int range = int(std::trunc(attackRange));
    // Range 3 reaches 3 columns from column 1, 1 from column 3 and none from column 5.
    return std::min(5, std::max(0, range - column + 1));
}

double BattleRules::moraleFall(bool hasLeader, double power)
{
    if (!hasLeader)
        return 0;
    if (power <= 0)
        return 100;
    return std::max(1.0, std::ceil(200 / power));
}

QString BattleRules::headquartersStyle(const QString &levelId)
{
    if (levelId == QLatin1String("L3") || levelId == QLatin1String("L4"))
        return QStringLiteral("Z1");
    if (levelId == QLatin1String("L5"))
        return QStringLiteral("Z2");
    if (levelId == QLatin1String("L6"))
        return QStringLiteral("Z3");
    if (levelId == QLatin1String("L7") || levelId == QLatin1String("L8") || levelId == QLatin1String("L9"))
        return QStringLiteral("Z4");
    return QStringLiteral("Z0");
}

double BattleRules::enemyBudget(double money, int cities)
{
    // 1000 money with 5 cities gives 200 + 200 = 400; with 1 city the 1200 is cut to 1000.
    return std::min(money, std::ceil(0.2 * money + money / std::max(1, cities)));
}

int BattleRules::enemyAttackSpeed(double styleAttackSpeed, double experience)
{
    const double p = experience > 0 ? GlobalConstant::getMathPow(experience, 0.3) : 0.0;
    // Experience lowers the style's speed and so adds hits, until the floor of 120 holds it at 600
    // / 120 = 5.
    return std::max(1, std::min(5, int(std::ceil(600 / std::max(120.0, styleAttackSpeed - p)))));
}

int BattleRules::playerAttackSpeed(double styleAttackSpeed)
{
    return std::max(1, int(std::ceil(600 / std::max(120.0, styleAttackSpeed))));
}

double BattleRules::losses(double originalBlood, double blood, double styleBlood, double hurt)
{
    const double h = std::clamp(hurt, 0.0, 1.0);
    // hurt is the share spared: 600 HP gone at 100 each with hurt 0.25 gives 6 x 0.75 = 4.5, so 5.
    return std::max(0.0, std::ceil((originalBlood - blood) / std::max(1.0, styleBlood) * (1 - h)));
}

double BattleRules::experience(double kills, double beats, bool sea)
{
    if (kills <= 0)
        return 0;
    const double base = kills / (sea ? 50.0 : 5000.0) * (1 + 0.05 * beats);
    // 20000 kills on land with 2 beats make 4 x 1.1 = 4.4, squared 19.36, so 20.
    return std::min(50.0, std::ceil(base * base));
}

double BattleRules::medalScore(double kills, double count, double beats, int medals, bool sea)
{
    // On land, kills and count of 36000 with 4 beats score 2.4, level 4 in medalLevel; 4 earlier
    // medals halve that to 1.2, level 5.
    return ((kills + count) / (sea ? 100.0 : 18000.0) + 0.1 * beats) / std::max(1.0, std::sqrt(double(std::max(0, medals))));
}

int BattleRules::medalLevel(double s)
{
    if (s > 5)
        return 1;
    if (s > 4)
        return 2;
    if (s > 3)
        return 3;
    if (s > 2)
        return 4;
    if (s > 1)
        return 5;
    return 0;
}

int BattleRules::gaugeFrame(double part, double whole)
{
    // 30 of 40 gives frame 25; a full bar's 0 is lifted to frame 1.
    const double f = GlobalConstant::round((1 - part / std::max(1.0, whole)) * 100);
    return int(std::max(1.0, std::min(100.0, f)));
}

QList<QPair<int, int>> BattleRules::patternOffsets(const QString &range, const QString &style)
{
    bool ok = false;
    const int n = range.trimmed().toInt(&ok);
    const int r = ok ? std::max(0, n - 1) : 0;
    QList<QPair<int, int>> out;
    if (style == QLatin1String("S1")) {
        // Range 2 gives the centre and its four neighbours; offsets are not clipped to the grid.
        for (int x = -r; x <= r; ++x)
            for (int y = -r; y <= r; ++y)
                if (std::abs(x) + std::abs(y) <= r)
                    out.append({x, y});
    } else if (style == QLatin1String("S2")) {
        for (int y = 0; y <= r; ++y)
            out.append({0, y});
    }
    return out;
}

double BattleRules::attackAngle(const QPointF &attacker, const QPointF &target, double b, bool landscape)
{
    // The branches below amount to a + 180 - b, or a + 90 - b in landscape, give or take a full
    // turn.
    const double a = std::atan2(target.y() - attacker.y(), target.x() - attacker.x()) * 180.0 / M_PI;
    double out = 0;
    if (b == 0)
        out = landscape ? a + 90 : a + 180;
    else if (b == 90)
        out = landscape ? a : a + 90;
    else if (b == -90)
        out = landscape ? a + 180 : a - 90;
    else if (b == 180 || b == -180)
        out = landscape ? a - 90 : a;
    else
        return 0;
    // The sum stays within -360..360, so one correction is enough: 270 becomes -90.
    if (out > 180)
        out -= 360;
    if (out < -180)
        out += 360;
    return out;
}
