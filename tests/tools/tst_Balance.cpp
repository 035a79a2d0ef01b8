/*
 * Plays the game's day loop for twelve months at a time and checks the outcome. The game finds its
 * state through static GlobalConstant pointers, so each run points them at its own local objects
 * and clears them at the end. The first test compares two results of runYear(), while the second
 * does its own set-up because it questions the live player object after the loop. Both are skipped
 * when the scenario file is not in the application's asset folder.
 */
#include "BalanceDayLoop.h"
#include "BalanceMap.h"
#include "BalanceReport.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "HurriedPlayer.h"
#include "Influence.h"
#include "Member.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QtTest>

#include <memory>

// A year of the small scenario with the computer playing every influence: the war moves,
// nobody wins it in a year, the treasuries stay within their bounds, and a seed gives the
// same year every time. And a year of it with a hurried player on the scenario's own side:
// its cities are attacked and it defends them in battles of the game's own rules, its
// treasury never runs dry and it still holds its capital.
class tst_Balance : public QObject
{
    Q_OBJECT
private slots:
    void aYearOfTheSmallScenario();
    void aYearOfAHurriedPlayer();
};

namespace {
// Holds results by value, so they can be compared after the story and map they came from are gone.
struct Year
{
    BalanceReport report;
    BalanceDayLoop::Counters counters;
    int attackOrders = 0;
    QStringList owners;
};

// The environment is declared first and so destroyed last, after the story and map that were used
// under it. Pointers and data path are set before the object that follows them is built.
Year runYear(const QString &scenario, quint64 seed)
{
    Year y;
    TestEnvironment env(seed);
    Member member;
    GlobalConstant::myMember = &member;
    GlobalConstant::myDatabasePath = env.dataRoot();
    StoryInfo story(scenario);
    // A story that did not load gives a Year with no owners, which the caller checks first.
    if (!story.isLoaded)
        return y;
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID.clear();
    BalanceMap map;
    GlobalConstant::myMainGame = &map;
    // Read before the first month, so the final report uses the names as they were at the start.
    const auto names = BalanceReport::influenceNames(story);
    BalanceDayLoop loop(story, map);
    for (int m = 0; m < 12; ++m)
        loop.runMonth();
    y.report = BalanceReport::take(story, names);
    y.counters = loop.counters();
    y.attackOrders = map.attackOrders;
    // One "city=influence" string per city, in the story's order. Comparing two lists therefore
    // finds a single city that ended with another owner.
    for (const RowRecordPtr &r : story.getAllCity())
        y.owners.append(r->text(QStringLiteral("ID")) + "=" + r->text(QStringLiteral("InfluenceID")));
    // The objects are locals of this function, so the pointers must not outlive them.
    GlobalConstant::myMainGame = nullptr;
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMember = nullptr;
    return y;
}
} // namespace

void tst_Balance::aYearOfTheSmallScenario()
{
    const QString scenario = QStringLiteral("game/s1.sqlite");
    if (!QFile::exists(TestEnvironment::appDir() + "/asset/" + scenario))
        QSKIP("the scenario is not built");
    const Year a = runYear(scenario, 7);
    QVERIFY(!a.owners.isEmpty());
    QVERIFY(a.attackOrders > 0);
    QVERIFY(a.counters.battles > 0);
    QVERIFY2(a.counters.citiesChanged > 0, "no city changed hands in a year");
    QCOMPARE(a.counters.monthsRefreshed, 12);
    QVERIFY2(a.report.influencesLeft >= 2, "the war was over within a year");
    for (const BalanceReport::InfluenceFigures &f : a.report.influences) {
        // An influence no longer present has no treasury or taxes to judge; the bounds hold for
        // the rest.
        if (!f.present)
            continue;
        QVERIFY(f.money >= 0 && f.money <= Influence::MAX_MONEY);
        QVERIFY(f.taxPerMonth > 0);
    }
    // The second run shares the process with the first, so equal results also show that nothing
    // left in static state alters the year.
    const Year b = runYear(scenario, 7);
    QCOMPARE(b.owners, a.owners);
    QCOMPARE(b.counters.battles, a.counters.battles);
    QCOMPARE(b.report.moneyMax, a.report.moneyMax);
}

void tst_Balance::aYearOfAHurriedPlayer()
{
    const QString scenario = QStringLiteral("game/s1.sqlite");
    if (!QFile::exists(TestEnvironment::appDir() + "/asset/" + scenario))
        QSKIP("the scenario is not built");
    for (quint64 seed : {3u, 8u}) {
        TestEnvironment env(seed);
        Member member;
        GlobalConstant::myMember = &member;
        GlobalConstant::myDatabasePath = env.dataRoot();
        StoryInfo story(scenario);
        QVERIFY(story.isLoaded);
        GlobalConstant::dataStoryInfo = &story;
        // Naming the scenario's own influence here gives the player a side; runYear() clears this
        // value instead.
        GlobalConstant::InfluenceID = story.nInfluenceID;
        BalanceMap map;
        GlobalConstant::myMainGame = &map;
        HurriedPlayer player(story.nInfluenceID);
        const double start = player.treasury();
        // The third argument brings the player into the loop. runYear() leaves it out.
        BalanceDayLoop loop(story, map, &player);
        for (int m = 0; m < 12; ++m)
            loop.runMonth();
        QVERIFY2(loop.counters().playerDefences > 0, "nobody attacked the player");
        QVERIFY(player.battles.battles() > 0);
        // Each battle must be counted once, as won or as lost: 5 battles with 3 won must leave 2
        // lost.
        QCOMPARE(player.battlesWon + player.battlesLost, player.battles.battles());
        QVERIFY2(player.lowestTreasury() > 0, qPrintable(QString::number(player.lowestTreasury())));
        QCOMPARE(player.emptyDays(), 0);
        QVERIFY(player.lowestTreasury() <= start);
        QVERIFY2(player.holdsCapital(), "the capital fell within the year");
        QVERIFY(player.techLevel() >= 2);
        // The next seed builds new objects, and the ones of this round end at the closing brace.
        GlobalConstant::myMainGame = nullptr;
        GlobalConstant::dataStoryInfo = nullptr;
        GlobalConstant::InfluenceID.clear();
        GlobalConstant::myMember = nullptr;
    }
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Balance)
#include "tst_Balance.moc"
