/*
 * Takes a snapshot of the influences' figures and turns it into text. The caller gets the names
 * once at the start with influenceNames and passes the same list to every take, so an influence
 * that has since fallen still gets its line, as gone. take leaves year, attackOrders, attackDays
 * and delta at their defaults; they have to be filled in before format, which prints the attack
 * line only for a year above 0.
 */
#include "BalanceReport.h"

#include "Army.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "StoryInfo.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// The fraction is cut off, not rounded: 1234.9 gives 1234.
QString amount(double v)
{
    return QLocale::c().toString(qint64(v)).replace(QLatin1Char(','), QLatin1Char('_'));
}
} // namespace

QList<QPair<QString, QString>> BalanceReport::influenceNames(StoryInfo &story)
{
    QList<QPair<QString, QString>> out;
    for (const RowRecordPtr &r : story.getAllInfluence2Show())
        out.append({r->text(QStringLiteral("ID")), r->text(QStringLiteral("InfluenceName"))});
    return out;
}

BalanceReport BalanceReport::take(StoryInfo &story, const QList<QPair<QString, QString>> &names)
{
    BalanceReport rep;
    rep.date = story.GameTime();
    QHash<QString, int> cities;
    // This pass has to finish first, because the shares below divide by the full city count,
    // cities without an owner included.
    for (const RowRecordPtr &r : story.getAllCity()) {
        ++rep.cityCount;
        const City c(r);
        if (c.nInfluence())
            ++cities[c.InfluenceID()];
        else
            ++rep.unownedCities;
    }
    QList<double> money;
    for (const auto &[id, name] : names) {
        InfluenceFigures f;
        f.id = id;
        f.name = name;
        const Influence i = GlobalConstant::getInfluence(id);
        // An influence that is not present keeps zero figures and stays out of the money
        // statistics, but is still appended, so the result follows the order of names.
        f.present = bool(i) && i.isShow() > 0;
        if (f.present) {
            f.cities = cities.value(id);
            f.heroes = int(i.getInfluenceHero().size());
            const QList<Army> armies = i.getInfluenceArmy();
            f.armies = int(armies.size());
            for (const Army &a : armies) {
                f.troops += a.ArmyCount();
                // Rounded up for each army, not for the sum: two armies of 501 at price 3 cost
                // 75.15 each, counted as 76 + 76 = 152.
                f.payPerMonth += std::ceil(a.getArmyPrice() * a.ArmyCount() * 0.05);
            }
            for (const City &c : i.getInfluenceCity())
                f.taxPerMonth += c.getCityTax();
            f.money = i.Money();
            money.append(f.money);
            ++rep.influencesLeft;
            const double share = rep.cityCount > 0 ? double(f.cities) / rep.cityCount : 0;
            // Strictly greater, so of two equally large influences the one earlier in names is
            // kept.
            if (share > rep.largestShare) {
                rep.largestShare = share;
                rep.largestId = id;
            }
        }
        rep.influences.append(f);
    }
    std::sort(money.begin(), money.end());
    if (!money.isEmpty()) {
        rep.moneyMin = money.first();
        rep.moneyMax = money.last();
        const qsizetype n = money.size();
        // For an even count the two middle values are averaged: 10, 20, 40 and 100 give 30. With
        // no influence present, all three money figures stay 0.
        rep.moneyMedian = n % 2 ? money.at(n / 2) : (money.at(n / 2 - 1) + money.at(n / 2)) / 2;
    }
    return rep;
}

QString BalanceReport::format() const
{
    QString s;
    s += QStringLiteral("== year %1 (%2) ==\n").arg(year).arg(date);
    // The share is printed as a whole percentage: 3 of 8 cities is 0.375, shown as 38%.
    s += QStringLiteral("influences left %1/%2, cities %3 (no owner %4), largest %5 with %6%\n")
             .arg(influencesLeft)
             .arg(influences.size())
             .arg(cityCount)
             .arg(unownedCities)
             .arg(largestId.isEmpty() ? QStringLiteral("-") : largestId)
             .arg(qRound(largestShare * 100));
    if (year > 0) {
        // arg fills the lowest number still open, whatever its place in the text, so the mean days
        // have to be passed last to land in %9.
        s += QStringLiteral("attack orders %1 (%9 days on the way on average), arrived %2, dropped %3, battles %4 (attacker won %5), "
                            "free cities taken %6, cities changing hands %7, surrenders %8\n")
                 .arg(attackOrders)
                 .arg(delta.attacksArrived)
                 .arg(delta.attacksDropped)
                 .arg(delta.battles)
                 .arg(delta.battlesWon)
                 .arg(delta.freeCitiesTaken)
                 .arg(delta.citiesChanged)
                 .arg(delta.surrenders)
                 .arg(attackDays, 0, 'f', 1);
    }
    s += QStringLiteral("money min/median/max %1 / %2 / %3\n").arg(amount(moneyMin), amount(moneyMedian), amount(moneyMax));
    for (const InfluenceFigures &f : influences) {
        if (!f.present) {
            s += QStringLiteral("  %1 %2: gone\n").arg(f.id, f.name);
            continue;
        }
        s += QStringLiteral("  %1 %2: cities %3, heroes %4, money %5, armies %6, troops %7, tax/month %8, "
                            "army pay/month as the player %9\n")
                 .arg(f.id, f.name)
                 .arg(f.cities)
                 .arg(f.heroes)
                 .arg(amount(f.money))
                 .arg(f.armies)
                 .arg(amount(f.troops))
                 .arg(amount(f.taxPerMonth))
                 .arg(amount(f.payPerMonth));
    }
    return s;
}
