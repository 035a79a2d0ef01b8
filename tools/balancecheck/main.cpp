// balancecheck [--years 5] [--seed N] [--app DIR] <scenario file>
//
// Loads a scenario as the game does, lets the computer play every influence through the day
// loop's rules for the given number of game years, and prints the figures at the start and
// at the end of every year: cities, heroes, treasury and armies per influence, attack orders,
// battles and cities changing hands. The same seed gives the same run.
#include "AppPaths.h"
#include "BalanceDayLoop.h"
#include "BalanceMap.h"
#include "BalanceReport.h"
#include "Clock.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "StoryInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

int usage()
{
    out() << "usage: balancecheck [--years N] [--seed N] [--app DIR] <scenario file>\n";
    return 2;
}

// The application folder of a scenario in <app>/asset/game/.
QString appDirOf(const QString &file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    const qsizetype at = path.lastIndexOf(QLatin1String("/asset/"));
    return at > 0 ? path.left(at) : QString();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int years = 5;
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
        else if (a == QLatin1String("--app") && hasValue)
            appDir = args.at(++i);
        else if (a.startsWith(QLatin1String("--")) || !file.isEmpty())
            return usage();
        else
            file = a;
        if (!ok || years < 1 || years > 100)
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
    Clock::instance().useManualTime(0);
    GameRandom::seed(seed);
    GlobalConstant::myDatabasePath = AppPaths::dataRoot();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    Member member;
    GlobalConstant::myMember = &member;

    StoryInfo story(file);
    if (!story.isLoaded) {
        out() << file << ": " << story.loadError << "\n";
        return 1;
    }
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID.clear(); // the computer plays every influence
    BalanceMap map;
    GlobalConstant::myMainGame = &map;

    const auto names = BalanceReport::influenceNames(story);
    out() << "scenario " << QFileInfo(file).fileName() << ", seed " << seed << ", " << years << " years\n";
    BalanceReport start = BalanceReport::take(story, names);
    out() << start.format();
    BalanceDayLoop loop(story, map);
    BalanceDayLoop::Counters before = loop.counters();
    int ordersBefore = map.attackOrders;
    qint64 daysBefore = map.attackDays;
    double shareAfterYear1 = 0;
    int changesTotal = 0;
    for (int y = 1; y <= years; ++y) {
        for (int m = 0; m < 12; ++m)
            loop.runMonth();
        BalanceReport rep = BalanceReport::take(story, names);
        rep.year = y;
        const BalanceDayLoop::Counters &now = loop.counters();
        rep.delta.attacksArrived = now.attacksArrived - before.attacksArrived;
        rep.delta.attacksDropped = now.attacksDropped - before.attacksDropped;
        rep.delta.battles = now.battles - before.battles;
        rep.delta.battlesWon = now.battlesWon - before.battlesWon;
        rep.delta.freeCitiesTaken = now.freeCitiesTaken - before.freeCitiesTaken;
        rep.delta.citiesChanged = now.citiesChanged - before.citiesChanged;
        rep.delta.surrenders = now.surrenders - before.surrenders;
        rep.attackOrders = map.attackOrders - ordersBefore;
        rep.attackDays = rep.attackOrders > 0 ? double(map.attackDays - daysBefore) / rep.attackOrders : 0;
        daysBefore = map.attackDays;
        before = now;
        ordersBefore = map.attackOrders;
        out() << rep.format();
        if (y == 1)
            shareAfterYear1 = rep.largestShare;
        changesTotal = now.citiesChanged;
        if (y == years) {
            const bool isStatic = changesTotal == 0;
            const bool decided = shareAfterYear1 > 0.5;
            out() << QStringLiteral("summary: cities changing hands %1, largest share after year 1 %2%, "
                                    "influences left %3/%4, largest at the end %5 with %6%: %7\n")
                         .arg(changesTotal)
                         .arg(qRound(shareAfterYear1 * 100))
                         .arg(rep.influencesLeft)
                         .arg(names.size())
                         .arg(rep.largestId)
                         .arg(qRound(rep.largestShare * 100))
                         .arg(isStatic ? QStringLiteral("STATIC")
                                       : decided ? QStringLiteral("DECIDED IN YEAR 1") : QStringLiteral("ok"));
        }
    }
    out().flush();
    GlobalConstant::myMainGame = nullptr;
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMember = nullptr;
    return 0;
}
