// balancecheck [--years 5] [--seed N] [--seeds N] [--hurried] [--battles N] [--ratios R,..] [--app DIR] <scenario file>
//
// Loads a scenario as the game does and runs the day loop's rules for the given number of
// game years, the computer playing every influence, and prints the figures at the start and
// at the end of every year: cities, heroes, treasury and armies per influence, attack orders,
// battles and cities changing hands. The same seed gives the same run.
//
// --hurried: the scenario's own influence is played by a hurried player (HurriedPlayer.h);
// the figures add its cities, treasury, technology level and battles.
// --seeds N: N runs (seeds seed .. seed + N - 1), one line each and the figures over all.
// --battles N: instead of a campaign, N made-up battles for each strength ratio, each way
// (the player attacks or defends) and each kind of play (automatic, quick), and how often
// the two kinds of play agree on the winner. --ratios 1,2 plays only those target ratios (the
// battles of a ratio are the same whichever others are played).
#include "AppPaths.h"
#include "BalanceDayLoop.h"
#include "BalanceMap.h"
#include "BalanceReport.h"
#include "BattleSample.h"
#include "BattleTable.h"
#include "Clock.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "HurriedPlayer.h"
#include "Member.h"
#include "StoryInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

int usage()
{
    out() << "usage: balancecheck [--years N] [--seed N] [--seeds N] [--hurried] [--battles N] [--ratios R,..] [--app DIR] "
             "<scenario file>\n";
    return 2;
}

// The application folder of a scenario in <app>/asset/game/.
QString appDirOf(const QString &file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    const qsizetype at = path.lastIndexOf(QLatin1String("/asset/"));
    return at > 0 ? path.left(at) : QString();
}

QString money(double v)
{
    return GlobalConstant::doNumber(v);
}

// What one run of a hurried player gives at the end of each year.
struct PlayerYear
{
    int cities = 0;
    bool capital = false;
    double treasury = 0, cityTreasuries = 0, lowest = 0;
    int emptyDays = 0;
    int tech = 0;
};

struct Run
{
    QList<PlayerYear> years;
    BattleTable battles;
    int undefended = 0;
    double resupply = 0, resupplyAfter = 0;
};

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2;
}

// One campaign. With `verbose` the yearly reports are printed.
bool runCampaign(const QString &file, quint64 seed, int years, bool hurried, bool verbose, Run *run)
{
    GameRandom::seed(seed);
    Clock::instance().useManualTime(0);
    StoryInfo story(file);
    if (!story.isLoaded) {
        out() << file << ": " << story.loadError << "\n";
        return false;
    }
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID = hurried ? story.nInfluenceID : QString(); // else the computer plays every influence
    GlobalConstant::arrInformationWin.clear();
    BalanceMap map;
    GlobalConstant::myMainGame = &map;
    std::unique_ptr<HurriedPlayer> player;
    if (hurried)
        player = std::make_unique<HurriedPlayer>(story.nInfluenceID);

    const auto names = BalanceReport::influenceNames(story);
    if (verbose) {
        out() << "scenario " << QFileInfo(file).fileName() << ", seed " << seed << ", " << years << " years"
              << (hurried ? QStringLiteral(", hurried player %1").arg(story.nInfluenceID) : QString()) << "\n";
        out() << BalanceReport::take(story, names).format();
    }
    BalanceDayLoop loop(story, map, player.get());
    BalanceDayLoop::Counters before = loop.counters();
    int ordersBefore = map.attackOrders;
    qint64 daysBefore = map.attackDays;
    double shareAfterYear1 = 0;
    for (int y = 1; y <= years; ++y) {
        for (int m = 0; m < 12; ++m)
            loop.runMonth();
        const BalanceDayLoop::Counters &now = loop.counters();
        if (player) {
            PlayerYear py;
            py.cities = player->cities();
            py.capital = player->holdsCapital();
            py.treasury = player->treasury();
            py.cityTreasuries = player->cityTreasuries();
            py.lowest = player->lowestTreasury();
            py.emptyDays = player->emptyDays();
            py.tech = player->techLevel();
            if (run)
                run->years.append(py);
            player->newYear();
        }
        if (verbose) {
            BalanceReport rep = BalanceReport::take(story, names);
            rep.year = y;
            rep.delta.attacksArrived = now.attacksArrived - before.attacksArrived;
            rep.delta.attacksDropped = now.attacksDropped - before.attacksDropped;
            rep.delta.battles = now.battles - before.battles;
            rep.delta.battlesWon = now.battlesWon - before.battlesWon;
            rep.delta.freeCitiesTaken = now.freeCitiesTaken - before.freeCitiesTaken;
            rep.delta.citiesChanged = now.citiesChanged - before.citiesChanged;
            rep.delta.surrenders = now.surrenders - before.surrenders;
            rep.delta.playerDefences = now.playerDefences - before.playerDefences;
            rep.attackOrders = map.attackOrders - ordersBefore;
            rep.attackDays = rep.attackOrders > 0 ? double(map.attackDays - daysBefore) / rep.attackOrders : 0;
            out() << rep.format();
            if (player) {
                const PlayerYear &py = run ? run->years.last() : PlayerYear();
                out() << QStringLiteral("  player %1: cities %2, capital %3, treasury %4 (lowest %5, %6 days at 0), "
                                        "city treasuries %7, technology level %8\n")
                             .arg(player->influenceId())
                             .arg(py.cities)
                             .arg(py.capital ? QStringLiteral("held") : QStringLiteral("lost"))
                             .arg(money(py.treasury), money(py.lowest))
                             .arg(py.emptyDays)
                             .arg(money(py.cityTreasuries))
                             .arg(py.tech);
            }
            if (y == 1)
                shareAfterYear1 = rep.largestShare;
            if (y == years) {
                const bool isStatic = now.citiesChanged == 0;
                const bool decided = shareAfterYear1 > 0.5;
                out() << QStringLiteral("summary: cities changing hands %1, largest share after year 1 %2%, "
                                        "influences left %3/%4, largest at the end %5 with %6%: %7\n")
                             .arg(now.citiesChanged)
                             .arg(qRound(shareAfterYear1 * 100))
                             .arg(rep.influencesLeft)
                             .arg(names.size())
                             .arg(rep.largestId)
                             .arg(qRound(rep.largestShare * 100))
                             .arg(isStatic ? QStringLiteral("STATIC")
                                           : decided ? QStringLiteral("DECIDED IN YEAR 1") : QStringLiteral("ok"));
            }
        }
        daysBefore = map.attackDays;
        before = now;
        ordersBefore = map.attackOrders;
    }
    if (player && run) {
        run->battles = player->battles;
        run->undefended = player->citiesLostUndefended;
        run->resupply = player->resupplyPaid;
        run->resupplyAfter = player->resupplyAfter;
        if (verbose) {
            out() << QStringLiteral("  attacks on the player:\n");
            for (const QString &line : player->log)
                out() << "    " << line << "\n";
            out() << QStringLiteral("  player battles (by strength ratio, player/computer):\n") << player->battles.format(QStringLiteral("    "));
        }
    }
    GlobalConstant::myMainGame = nullptr;
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::InfluenceID.clear();
    return true;
}

// The figures of many hurried runs.
void printRuns(const QList<Run> &runs, int years, quint64 firstSeed)
{
    out() << QStringLiteral("seed | capital y1 y2 y5 | cities y1 y2 y5 | treasury y1 y2 y5 | lowest y1 | days at 0 y1 | tech by year\n");
    const QList<int> marks{1, 2, 5};
    for (qsizetype k = 0; k < runs.size(); ++k) {
        const Run &r = runs.at(k);
        QString capital, cities, treasury, tech;
        for (int y : marks) {
            if (y > r.years.size())
                continue;
            const PlayerYear &p = r.years.at(y - 1);
            capital += p.capital ? QStringLiteral(" held") : QStringLiteral(" lost");
            cities += QStringLiteral(" %1").arg(p.cities, 2);
            treasury += QStringLiteral(" %1").arg(money(p.treasury), 8);
        }
        for (const PlayerYear &p : r.years)
            tech += p.tech > 0 ? QString::number(p.tech) : QStringLiteral("-");
        out() << QStringLiteral("%1 |%2 |%3 |%4 | %5 | %6 | %7\n")
                     .arg(firstSeed + quint64(k), 4)
                     .arg(capital, cities, treasury)
                     .arg(r.years.isEmpty() ? QString() : money(r.years.first().lowest), 8)
                     .arg(r.years.isEmpty() ? 0 : r.years.first().emptyDays, 3)
                     .arg(tech);
    }
    const qsizetype n = runs.size();
    auto share = [&](auto pred) {
        int c = 0;
        for (const Run &r : runs)
            c += pred(r) ? 1 : 0;
        return QStringLiteral("%1/%2").arg(c).arg(n);
    };
    out() << QStringLiteral("capital held through year 2: %1\n")
                 .arg(share([](const Run &r) { return r.years.size() >= 2 && r.years.at(0).capital && r.years.at(1).capital; }));
    out() << QStringLiteral("treasury never 0 in year 1: %1\n")
                 .arg(share([](const Run &r) { return !r.years.isEmpty() && r.years.first().lowest > 0; }));
    for (int y : marks) {
        if (y > years)
            continue;
        QList<double> c, t, ct, lv;
        for (const Run &r : runs) {
            c.append(r.years.at(y - 1).cities);
            t.append(r.years.at(y - 1).treasury);
            ct.append(r.years.at(y - 1).cityTreasuries);
            if (r.years.at(y - 1).tech > 0)
                lv.append(r.years.at(y - 1).tech);
        }
        if (lv.isEmpty())
            lv.append(0);
        out() << QStringLiteral("year %1: cities median %2 (min %3, max %4), treasury median %5 (min %6), city treasuries median %7, "
                                "technology level median %8 (min %9, max %10; 0: the player is gone)\n")
                     .arg(y)
                     .arg(median(c))
                     .arg(*std::min_element(c.begin(), c.end()))
                     .arg(*std::max_element(c.begin(), c.end()))
                     .arg(money(median(t)), money(*std::min_element(t.begin(), t.end())), money(median(ct)))
                     .arg(median(lv))
                     .arg(*std::min_element(lv.begin(), lv.end()))
                     .arg(*std::max_element(lv.begin(), lv.end()));
    }
    QString levels;
    for (int y = 1; y <= years; ++y) {
        QList<double> lv;
        for (const Run &r : runs)
            if (r.years.at(y - 1).tech > 0)
                lv.append(r.years.at(y - 1).tech);
        levels += QStringLiteral(" y%1 %2 (%3 runs)").arg(y).arg(median(lv)).arg(lv.size());
    }
    out() << QStringLiteral("technology level by year (median of the runs in which the player is left):") << levels << "\n";
    int undefended = 0;
    double resupply = 0, resupplyAfter = 0;
    BattleTable battles;
    for (const Run &r : runs) {
        undefended += r.undefended;
        resupply += r.resupply;
        resupplyAfter += r.resupplyAfter;
        battles.merge(r.battles);
    }
    out() << QStringLiteral("cities lost without a battle (no army in them): %1; resupply per run: before the battles %2, "
                            "automatic after them %3\n")
                 .arg(undefended)
                 .arg(money(resupply / std::max<qsizetype>(1, n)), money(resupplyAfter / std::max<qsizetype>(1, n)));
    out() << QStringLiteral("the player's battles over all seeds (by strength ratio, player/computer):\n") << battles.format(QStringLiteral("  "));
}

// Made-up battles by strength ratio.
int runBattles(const QString &file, quint64 seed, int count, const QList<double> &ratios)
{
    out() << QStringLiteral("%1 made-up battles per cell over land fronts of %2, player %3; player's wins (strength ratio player/computer as "
                            "the battles opened, median)\n")
                 .arg(count)
                 .arg(QFileInfo(file).fileName(), QStringLiteral("the scenario's own influence"));
    out() << QStringLiteral("target | attacks: automatic  quick  agree | defends: automatic  quick  agree\n");
    BattleTable tables[2][2];
    BattleTable quickByLand[2]; // the quick battles by the strength that fights in them
    for (double ratio : ratios) {
        QString line = QStringLiteral("%1 |").arg(ratio, 6, 'g', 3);
        for (bool attacks : {true, false}) {
            int wins[2] = {0, 0}, agree = 0, made = 0;
            QList<double> seen;
            for (int i = 0; i < count; ++i) {
                int results[2] = {0, 0};
                for (int m = 0; m < 2; ++m) {
                    GameRandom::seed(seed + quint64(i) * 7919 + quint64(ratio * 1000));
                    Clock::instance().useManualTime(0);
                    StoryInfo story(file);
                    if (!story.isLoaded)
                        return 1;
                    GlobalConstant::dataStoryInfo = &story;
                    BalanceMap map;
                    GlobalConstant::myMainGame = &map;
                    const BattleSample::Result r = BattleSample::run(story.nInfluenceID, ratio, attacks,
                                                                     m == 0 ? BattleAutoPlay::Automatic : BattleAutoPlay::Quick);
                    GlobalConstant::myMainGame = nullptr;
                    GlobalConstant::dataStoryInfo = nullptr;
                    GlobalConstant::InfluenceID.clear();
                    GlobalConstant::arrInformationWin.clear();
                    if (!r.made)
                        continue;
                    results[m] = r.result;
                    if (m == 0) {
                        ++made;
                        seen.append(r.ratio);
                    }
                    wins[m] += r.result > 0 ? 1 : 0;
                    tables[attacks ? 0 : 1][m].add(r.ratio, r.result > 0);
                    if (m == 1)
                        quickByLand[attacks ? 0 : 1].add(r.landRatio, r.result > 0);
                }
                agree += results[0] == results[1] ? 1 : 0;
            }
            line += QStringLiteral(" %1 %2 %3 (%4) |")
                        .arg(QStringLiteral("%1%").arg(made ? qRound(100.0 * wins[0] / made) : 0), 9)
                        .arg(QStringLiteral("%1%").arg(made ? qRound(100.0 * wins[1] / made) : 0), 6)
                        .arg(QStringLiteral("%1%").arg(made ? qRound(100.0 * agree / made) : 0), 6)
                        .arg(median(seen), 0, 'f', 2);
        }
        out() << line << "\n";
    }
    const char *kinds[2] = {"automatic", "quick"};
    // A share of no battles (a negative figure) reads "–", not a percentage.
    const auto share = [](double f) { return f < 0 ? QStringLiteral("–") : QStringLiteral("%1%").arg(qRound(f * 100)); };
    for (int a = 0; a < 2; ++a)
        for (int m = 0; m < 2; ++m)
            out() << QStringLiteral("player %1, %2: stronger side (2:1 or more) won %3 (the player stronger: %4, the computer "
                                    "stronger: %5), even sides (within 1.25) player won %6\n")
                         .arg(a == 0 ? QStringLiteral("attacks") : QStringLiteral("defends"), QLatin1String(kinds[m]))
                         .arg(share(tables[a][m].strongerWins(2.0)), share(tables[a][m].strongerWins(2.0, 1)),
                              share(tables[a][m].strongerWins(2.0, -1)), share(tables[a][m].evenWins(1.25)));
    for (int a = 0; a < 2; ++a)
        out() << QStringLiteral("player %1, quick, by the land strength alone (planes sit a quick battle out): stronger side (2:1 or "
                                "more) won %2, even sides (within 1.25) player won %3\n")
                     .arg(a == 0 ? QStringLiteral("attacks") : QStringLiteral("defends"),
                          share(quickByLand[a].strongerWins(2.0)), share(quickByLand[a].evenWins(1.25)));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int years = 5, seeds = 0, battles = 0;
    QList<double> ratios{0.25, 0.5, 0.8, 1.0, 1.25, 2.0, 4.0};
    bool hurried = false;
    quint64 seed = 1;
    QString appDir, file;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--years") && hasValue)
            years = args.at(++i).toInt(&ok);
        else if (a == QLatin1String("--seed") && hasValue)
            seed = args.at(++i).toULongLong(&ok);
        else if (a == QLatin1String("--seeds") && hasValue)
            seeds = args.at(++i).toInt(&ok);
        else if (a == QLatin1String("--battles") && hasValue)
            battles = args.at(++i).toInt(&ok);
        else if (a == QLatin1String("--ratios") && hasValue) {
            ratios.clear();
            for (const QString &r : args.at(++i).split(QLatin1Char(','))) {
                const double v = r.toDouble(&ok);
                ok = ok && v > 0;
                if (!ok)
                    break;
                ratios.append(v);
            }
        } else if (a == QLatin1String("--hurried"))
            hurried = true;
        else if (a == QLatin1String("--app") && hasValue)
            appDir = args.at(++i);
        else if (a.startsWith(QLatin1String("--")) || !file.isEmpty())
            return usage();
        else
            file = a;
        if (!ok || years < 1 || years > 100 || seeds < 0 || battles < 0)
            return usage();
    }
    if (file.isEmpty())
        return usage();
    if (QFileInfo(file).exists())
        file = QFileInfo(file).absoluteFilePath();
    if (appDir.isEmpty())
        appDir = appDirOf(file);
    if (appDir.isEmpty())
        appDir = qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_BALANCE_APP_DIR));

    // A private data and settings folder: a run never touches a player's games.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        out() << "no temporary folder\n";
        return 1;
    }
    QDir().mkpath(scratch.path() + QStringLiteral("/data"));
    QDir().mkpath(scratch.path() + QStringLiteral("/config"));
    AppPaths::setAppDir(appDir);
    AppPaths::setDataRoot(scratch.path() + QStringLiteral("/data"));
    AppPaths::setConfigRoot(scratch.path() + QStringLiteral("/config"));
    GlobalConstant::myDatabasePath = AppPaths::dataRoot();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    Member member;
    GlobalConstant::myMember = &member;

    int rc = 0;
    if (battles > 0) {
        rc = runBattles(file, seed, battles, ratios);
    } else if (seeds > 0) {
        QList<Run> runs;
        for (int k = 0; k < seeds; ++k) {
            Run r;
            if (!runCampaign(file, seed + quint64(k), years, hurried, false, &r))
                return 1;
            runs.append(r);
        }
        out() << QStringLiteral("scenario %1, %2 seeds from %3, %4 years%5\n")
                     .arg(QFileInfo(file).fileName())
                     .arg(seeds)
                     .arg(seed)
                     .arg(years)
                     .arg(hurried ? QStringLiteral(", hurried player") : QString());
        if (hurried)
            printRuns(runs, years, seed);
    } else {
        Run r;
        if (!runCampaign(file, seed, years, hurried, true, &r))
            return 1;
    }
    out().flush();
    GlobalConstant::myMember = nullptr;
    return rc;
}
