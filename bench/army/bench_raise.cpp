// Raising armies on large stories: 1,000 raises (group pick, checks, store, charge, counter)
// on a story of 6,000 armies and on one of 60,000, then a save of each. Prints the time per
// raise of both and their ratio (limits: 1 ms a raise, 1.5 between the sizes).
//
//   bench_army_raise
#include "AppPaths.h"
#include "ArmyGroup.h"
#include "ArmyRaising.h"
#include "Clock.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "LargeStory.h"
#include "StoryInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

namespace {
struct Figures
{
    double perRaiseMs = 0;
    double saveMs = 0;
    int armies = 0;
    int raised = 0;
};

Figures run(int keepArmies)
{
    Figures f;
    auto story = std::make_unique<StoryInfo>(QStringLiteral("game/large.sqlite"));
    if (!story->isLoaded)
        return f;
    GlobalConstant::dataStoryInfo = story.get();
    GlobalConstant::InfluenceID = QStringLiteral("C1");
    QStringList drop;
    int n = 0;
    for (const RowRecordPtr &a : story->getAllArmy())
        if (n++ >= keepArmies)
            drop << a->text(QStringLiteral("ID"));
    for (const QString &id : drop)
        story->deleteArmy(id);
    f.armies = int(story->getAllArmy().size());
    story->getCity(QStringLiteral("CN1"))->insert(QStringLiteral("InfluenceID"), QStringLiteral("C1"));
    story->getInfluence(QStringLiteral("C1"))->insert(QStringLiteral("Money"), 1e10);
    // Fifty land groups of the player with room under strong leaders.
    QStringList groups;
    int g = 0;
    for (const RowRecordPtr &r : story->getAllArmyGroup()) {
        if (g >= 50)
            break;
        r->insert(QStringLiteral("InfluenceID"), QStringLiteral("C1"));
        r->insert(QStringLiteral("ArmyMode"), 0);
        const QString hero = QStringLiteral("N%1").arg(g);
        r->insert(QStringLiteral("LeaderID"), hero);
        story->getHero(hero)->insert(QStringLiteral("Credit"), 1e7);
        groups << r->text(QStringLiteral("ID"));
        ++g;
    }
    const QString style = story->getAllArmyStyle().isEmpty() ? QString()
                                                             : story->getAllArmyStyle().first()->text(QStringLiteral("ID"));
    // The story's indexes of armies and orders, made as the map makes them while it loads
    // (the raises below are what is timed).
    story->buildRowIndexes();
    QElapsedTimer e;
    e.start();
    for (int i = 0; i < 1000; ++i) {
        ArmyRaising r(QStringLiteral("CN1"), 0);
        r.setGroup(groups.at(i % groups.size()));
        r.setStyle(style, 1);
        if (r.check().isEmpty() && r.raise().endsWith(QStringLiteral("已经组建完成。")))
            ++f.raised;
    }
    f.perRaiseMs = e.nsecsElapsed() / 1e6 / 1000.0;
    const QString path = GlobalConstant::getSavePath(QStringLiteral("bench_raise.sqlite"));
    int ok = 0;
    QElapsedTimer s;
    s.start();
    story->saveData(path, [&ok] { ok = 1; }, [&ok](const QString &) { ok = -1; });
    Clock::instance().advanceUntil([&] { return ok != 0; }, 3600000, 10);
    f.saveMs = s.nsecsElapsed() / 1e6;
    if (ok != 1)
        f.saveMs = -1;
    GlobalConstant::dataStoryInfo = nullptr;
    return f;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    LargeStory large;
    AppPaths::setAppDir(qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_APP_DIR)));
    Clock::instance().useManualTime();
    const Figures small = run(6000);
    const Figures big = run(60000);
    std::printf("%d armies: %d raised, %.3f ms a raise, save %.0f ms\n", small.armies, small.raised, small.perRaiseMs,
                small.saveMs);
    std::printf("%d armies: %d raised, %.3f ms a raise, save %.0f ms\n", big.armies, big.raised, big.perRaiseMs,
                big.saveMs);
    std::printf("ratio of the sizes: %.2f (limit 1.5); limit 1 ms a raise\n",
                small.perRaiseMs > 0 ? big.perRaiseMs / small.perRaiseMs : 0.0);
    return 0;
}
