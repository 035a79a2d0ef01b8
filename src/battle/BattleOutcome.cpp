/*
 * Turns a decided battle into lasting changes to cities, armies, leaders and money, and words the
 * result for the player. The retreat step rehouses or dismisses the armies of a lost city. The
 * write-back then charges losses, credits experience, money and a medal, and only at its end hands
 * over the conquered city. Retreat has to run before that handover, because it looks for refuges
 * among the cities of the current owner. The report built by the write-back is later turned into
 * lines of text, while the headline of the result takes the retreat's sentence as its ending.
 */
#include "BattleOutcome.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "BattleRules.h"
#include "City.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "StoryInfo.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {
// Falls back to the city's own name when no influence record is found, so the sentence never has
// an empty gap.
QString ownerName(const City &c)
{
    const Influence i = GlobalConstant::getInfluence(c.InfluenceID());
    return i ? i.InfluenceName() : c.Name();
}

// Null when the story data is not loaded, the unit has no style id or the lookup finds nothing;
// callers test for that before payment(), which dereferences the style.
RowRecordPtr styleOf(const BattleUnit &u)
{
    StoryInfo *s = GlobalConstant::dataStoryInfo;
    return s && !u.style_id.isEmpty() ? s->getArmyStyle(u.style_id) : RowRecordPtr();
}

// The style's price scaled by the hit points left, rounded down: 30 of 40 left at a price of 1000
// pays 750. The divisor is at least 1, so a zero original_blood cannot divide by zero, and
// negative blood pays 0.
double payment(const BattleUnit &u, const RowRecordPtr &style)
{
    return std::max(0.0, std::floor(u.blood / std::max(1.0, u.original_blood) * style->number(QStringLiteral("Price"))));
}
} // namespace

// Picks one refuge for each army mode, first among cities linked by a traffic line, then by
// distance, and moves each army to the refuge of its mode. Armies whose mode has no refuge are
// dismissed. Returns the sentence naming them, or an empty string when nobody was dismissed.
QString BattleOutcome::retreat(const QString &cityId)
{
    const City city = GlobalConstant::getCity(cityId);
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!city || !story)
        return QString();
    const QString owner = city.InfluenceID();
    // Indexed by army mode: 0 land, 1 navy, 2 air.
    QString refuge[3];
    QList<QPair<double, City>> near;
    // A line may store this city at either end, so the other end is taken as the neighbour; only
    // neighbours of the same owner count.
    for (const RowRecordPtr &line : story->getCity2Taffic(cityId)) {
        const QString a = line->text(QStringLiteral("City1")), b = line->text(QStringLiteral("City2"));
        const City other = GlobalConstant::getCity(a == cityId ? b : a);
        if (other && other.CityID() != cityId && other.InfluenceID() == owner)
            near.append({line->number(QStringLiteral("Value")), other});
    }
    // Compares the line's Value alone, so neighbours with equal values keep the order of the data.
    std::stable_sort(near.begin(), near.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    // Fills only the refuges still empty, so an earlier city keeps its place, and returns true
    // once the three are found. If the first city has land and air and the second has navy, modes
    // 0 and 2 go to the first and mode 1 to the second.
    auto fill = [&refuge](const City &c) {
        if (refuge[0].isEmpty() && c.isLand() > 0)
            refuge[0] = c.CityID();
        if (refuge[1].isEmpty() && c.isNavy() > 0)
            refuge[1] = c.CityID();
        if (refuge[2].isEmpty() && c.isAir() > 0)
            refuge[2] = c.CityID();
        return !refuge[0].isEmpty() && !refuge[1].isEmpty() && !refuge[2].isEmpty();
    };
    bool all = false;
    for (const auto &n : near)
        if ((all = fill(n.second)))
            break;
    if (!all) {
        QVariantList nearest;
        if (GlobalConstant::myMainGame)
            nearest = GlobalConstant::myMainGame->getNearestCityFromPosition(city.PositionX(), city.PositionY(), 0, owner, cityId);
        else {
            // Without a running main game the same ranking is made here from straight-line
            // distances, in the same "city" map form the loop below reads.
            QList<QPair<double, QString>> found;
            for (const RowRecordPtr &row : story->getAllCity()) {
                const City c(row);
                if (c.CityID() != cityId && c.InfluenceID() == owner)
                    found.append({std::hypot(c.PositionX() - city.PositionX(), c.PositionY() - city.PositionY()), c.CityID()});
            }
            std::stable_sort(found.begin(), found.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
            for (const auto &f : found)
                nearest.append(QVariantMap{{QStringLiteral("city"), f.second}});
        }
        for (const QVariant &v : nearest)
            if (fill(GlobalConstant::getCity(v.toMap().value(QStringLiteral("city")).toString())))
                break;
    }
    QStringList dismissed;
    for (const Army &a : city.getCityArmy()) {
        // Keeps the index inside refuge[]: a mode of 3 is treated as 2, a negative one as 0.
        const int mode = std::clamp(a.ArmyMode(), 0, 2);
        if (!refuge[mode].isEmpty()) {
            a.setPosition(refuge[mode]);
        } else {
            // The name is taken before the dismissal, while the army still stands.
            dismissed.append(a.FullName());
            a.setArmyDismiss();
        }
    }
    return dismissed.isEmpty() ? QString() : dismissed.join(QLatin1Char(',')) + QStringLiteral("因无处可逃，被逼解散。");
}

// A result of 0 reads as a defeat, as in apply(). The dismissed sentence is added only when the
// player loses a defended city, the one case where his garrison had to flee.
QString BattleOutcome::resultText(const Input &in, int result, const QString &dismissed)
{
    const City own = GlobalConstant::getCity(in.playerCity);
    const City other = GlobalConstant::getCity(in.enemyCity);
    if (result > 0)
        return in.playerAttacks ? QStringLiteral("我军胜利，已占领【") + other.Name() + QStringLiteral("】。")
                                : QStringLiteral("我军胜利，已击退【") + ownerName(other) + QStringLiteral("】的入侵。");
    if (in.playerAttacks)
        return QStringLiteral("我军失利，占领【") + other.Name() + QStringLiteral("】失败。");
    return QStringLiteral("我军失利，【") + own.Name() + QStringLiteral("】已被【") + ownerName(other) + QStringLiteral("】占领。")
           + dismissed;
}

// Must run once per battle: losses are taken from the current army count, so a second call would
// charge them again. Only a positive result is a win; with 0 a defending player loses the city.
BattleOutcome::Report BattleOutcome::apply(const Input &in, int result)
{
    Report rep;
    const bool win = result > 0;
    const City own = GlobalConstant::getCity(in.playerCity);
    const City other = GlobalConstant::getCity(in.enemyCity);
    const Influence mine = GlobalConstant::getInfluence(own.InfluenceID());
    rep.influence = own.InfluenceID();

    // Write-back of the player's side.
    QList<BattleUnitPtr> list = in.playerField;
    list.append(in.playerBack);
    list.append(in.playerAir);
    QList<QVariantMap> rows;
    for (const BattleUnitPtr &u : list) {
        if (u->army_style_type.isEmpty() || u->army_style_type == QLatin1String("S30") || u->headquarters)
            continue;
        const RowRecordPtr st = styleOf(*u);
        if (!st)
            continue;
        // Fortifications have no army to write back: their remaining worth is paid to the player's
        // influence and they get no report row.
        if (BattleRules::isDefenseModel(u->army_style_type)) {
            const double pay = payment(*u, st);
            if (pay > 0 && mine)
                mine.setMoney(pay);
            continue;
        }
        const Army a = GlobalConstant::getArmy(u->id);
        if (!a)
            continue;
        // The style's Blood and the army's hurt value turn the lost hit points into a number of
        // men.
        const double lost = BattleRules::losses(u->original_blood, u->blood, st->number(QStringLiteral("Blood")), a.getArmyHurt());
        const double count = std::max(0.0, a.ArmyCount() - lost); // never below 0
        a.setArmyCount(count);
        double supplyMoney = 0, supplyCount = 0;
        // The automatic refill makes good what this battle cost; a gap the army had before
        // the battle was offered to the player before it.
        if (const auto supply = a.setAutoSupply(lost)) {
            supplyMoney = supply->value(QStringLiteral("money")).toDouble();
            supplyCount = supply->value(QStringLiteral("count")).toDouble();
        }
        const double x = BattleRules::experience(u->attack_damage, u->beat_count, in.sea);
        a.setExperience(a.Experience() + x);
        // Counted before this battle's medal is awarded, so the score rests on the medals already
        // held.
        const int medals = int(a.getArmyMedal().size());
        const ArmyGroup g = a.nArmyGroup();
        // "full" reads the army after the refill, but the medal score uses the count before it. An
        // army of 100 that loses 30 and gets them back is scored with 70 and compared with its
        // maximum at 100.
        rows.append(QVariantMap{{QStringLiteral("id"), a.ArmyID()},
                                {QStringLiteral("army_name"), a.Name()},
                                {QStringLiteral("group_name"), g ? g.Name() : QString()},
                                {QStringLiteral("supply_money"), supplyMoney},
                                {QStringLiteral("supply_count"), supplyCount},
                                {QStringLiteral("full"), a.ArmyCount() >= a.getMaxArmyCount() ? 1 : 0},
                                {QStringLiteral("kill"), u->attack_damage},
                                {QStringLiteral("exp"), x},
                                {QStringLiteral("beat"), u->beat_count},
                                {QStringLiteral("medal"), BattleRules::medalScore(u->attack_damage, count, u->beat_count, medals, in.sea)}});
    }
    // The computer's leader gains credit, won or lost.
    if (const Hero h = GlobalConstant::getHero(in.enemyLeader))
        h.setCredit(h.Credit() + GlobalConstant::round(2 * GameRandom::next() + 1));
    // What survived on the computer's side pays back its owner.
    if (const Influence theirs = GlobalConstant::getInfluence(other.InfluenceID())) {
        // Uses the same filter as the player's side, but here every surviving field unit with a
        // style pays, not just fortifications. This has to precede the owner change, or the money
        // would go to the conqueror.
        for (const BattleUnitPtr &u : in.enemyField) {
            if (u->army_style_type.isEmpty() || u->army_style_type == QLatin1String("S30") || u->headquarters)
                continue;
            const RowRecordPtr st = styleOf(*u);
            if (!st)
                continue;
            const double pay = payment(*u, st);
            if (pay > 0)
                theirs.setMoney(pay);
        }
    }
    // The medal.
    if (win && !rows.isEmpty()) {
        // Best score first; equal scores keep the order field, reserve, air. The report rows are
        // copied afterwards, so a victory lists them in this order.
        std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
            return a.value(QStringLiteral("medal")).toDouble() > b.value(QStringLiteral("medal")).toDouble();
        });
        const int level = BattleRules::medalLevel(rows.first().value(QStringLiteral("medal")).toDouble());
        if (level > 0 && mine && GlobalConstant::dataStoryInfo) {
            // The first medal of that level whose comma-separated InfluenceID list contains the
            // player's influence is awarded, then the search ends. The army's leader gains 6 -
            // level credit, so level 1 brings 5 and level 5 brings 1.
            for (const RowRecordPtr &m : GlobalConstant::dataStoryInfo->getAllMedel()) {
                if (int(m->number(QStringLiteral("Level"))) != level
                    || !m->text(QStringLiteral("InfluenceID")).split(QLatin1Char(',')).contains(mine.InfluenceID()))
                    continue;
                const Army best = GlobalConstant::getArmy(rows.first().value(QStringLiteral("id")).toString());
                if (best) {
                    best.addArmyMedal(m->text(QStringLiteral("ID")));
                    rep.medalArmy = best.ArmyID();
                    rep.medal = m->text(QStringLiteral("ID"));
                    if (const Hero leader = best.nArmyGroup().Leader())
                        leader.setCredit(leader.Credit() + (6 - level));
                }
                break;
            }
        }
    }
    for (const QVariantMap &r : rows)
        rep.rows.append(r);

    // The owner change and the surrender.
    if (win && in.playerAttacks) {
        // Read before setInfluence() replaces it, since the terminal step below concerns the side
        // that lost the city.
        const QString former = other.InfluenceID();
        other.setInfluence(own.InfluenceID());
        // Only armies on the field move into the conquered city; reserves and air units keep their
        // position, and headquarters and fortifications have no army to move.
        for (const BattleUnitPtr &u : in.playerField)
            if (!u->headquarters && !u->is_defense)
                if (const Army a = GlobalConstant::getArmy(u->id))
                    a.setPosition(other.CityID());
        if (const Influence f = GlobalConstant::getInfluence(former))
            f.setInfluenceTerminal();
    } else if (!win && !in.playerAttacks) {
        // The mirror case. No army is moved here, since retreat() deals with the garrison.
        const QString former = own.InfluenceID();
        own.setInfluence(other.InfluenceID());
        if (const Influence f = GlobalConstant::getInfluence(former))
            f.setInfluenceTerminal();
    }
    // Comes last so that the refresh sees the payments, refill costs and new owner.
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->refreshInfluenceMoney();
    return rep;
}

// One line per army, then the medal, the total refill cost if any, and a notice when no army took
// part. A medal missing from the story data is shown by its id.
QString BattleOutcome::reportText(const Report &report)
{
    QStringList lines{QStringLiteral("战报")};
    double paid = 0;
    for (const QVariant &v : report.rows) {
        const QVariantMap r = v.toMap();
        paid += r.value(QStringLiteral("supply_money")).toDouble();
        QString name = r.value(QStringLiteral("group_name")).toString();
        // The separating dot appears only when the army belongs to a named group.
        name += (name.isEmpty() ? QString() : QStringLiteral("·")) + r.value(QStringLiteral("army_name")).toString();
        lines.append(name + QStringLiteral("：歼敌") + GlobalConstant::doNumber(r.value(QStringLiteral("kill")).toDouble())
                     + QStringLiteral("，经验+") + QString::number(r.value(QStringLiteral("exp")).toDouble())
                     + (r.value(QStringLiteral("full")).toInt() ? QStringLiteral("，满编") : QString()));
    }
    if (!report.medal.isEmpty()) {
        const Army a = GlobalConstant::getArmy(report.medalArmy);
        const RowRecordPtr m = GlobalConstant::dataStoryInfo ? GlobalConstant::dataStoryInfo->getMedal(report.medal) : RowRecordPtr();
        lines.append(QStringLiteral("【") + a.Name() + QStringLiteral("】获得勋章：") + (m ? m->text(QStringLiteral("Name")) : report.medal));
    }
    if (paid > 0)
        lines.append(QStringLiteral("自动补充兵员花费金钱") + GlobalConstant::doNumber(paid));
    if (report.rows.isEmpty())
        lines.append(QStringLiteral("我军无部队参战。"));
    return lines.join(QLatin1Char('\n'));
}
