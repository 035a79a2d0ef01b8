#include "BalanceDayLoop.h"
#include "BalanceMap.h"
#include "BalanceReport.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Member.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QtTest>

#include <memory>

// A year of the small scenario with the computer playing every influence: the war moves,
// nobody wins it in a year, the treasuries stay within their bounds, and a seed gives the
// same year every time.
class tst_Balance : public QObject
{
    Q_OBJECT
private slots:
    void aYearOfTheSmallScenario();
};

namespace {
struct Year
{
    BalanceReport report;
    BalanceDayLoop::Counters counters;
    int attackOrders = 0;
    QStringList owners;
};

Year runYear(const QString &scenario, quint64 seed)
{
    Year y;
    TestEnvironment env(seed);
    Member member;
    GlobalConstant::myMember = &member;
    GlobalConstant::myDatabasePath = env.dataRoot();
    StoryInfo story(scenario);
    if (!story.isLoaded)
        return y;
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID.clear();
    BalanceMap map;
    GlobalConstant::myMainGame = &map;
    const auto names = BalanceReport::influenceNames(story);
    BalanceDayLoop loop(story, map);
    for (int m = 0; m < 12; ++m)
        loop.runMonth();
    y.report = BalanceReport::take(story, names);
    y.counters = loop.counters();
    y.attackOrders = map.attackOrders;
    for (const RowRecordPtr &r : story.getAllCity())
        y.owners.append(r->text(QStringLiteral("ID")) + "=" + r->text(QStringLiteral("InfluenceID")));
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
        if (!f.present)
            continue;
        QVERIFY(f.money >= 0 && f.money <= Influence::MAX_MONEY);
        QVERIFY(f.taxPerMonth > 0);
    }
    const Year b = runYear(scenario, 7);
    QCOMPARE(b.owners, a.owners);
    QCOMPARE(b.counters.battles, a.counters.battles);
    QCOMPARE(b.report.moneyMax, a.report.moneyMax);
}

QTEST_GUILESS_MAIN(tst_Balance)
#include "tst_Balance.moc"
