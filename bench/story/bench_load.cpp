// Full load of a large story against one prepared SELECT * per table.
#include "LargeStory.h"
#include "SqliteDatabase.h"
#include "StoryInfo.h"
#include "StorySchema.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Not inlined, so that an instruction profile shows the reference as its own entry.
__attribute__((noinline)) static double reference(const LargeStory &large)
{
    const double t0 = LargeStory::cpuSeconds();
    qint64 cells = 0;
    for (const QString &file : {large.storyPath(), large.dataRoot() + "/Kelvanor2/asset/game/large_base.sqlite"}) {
        SqliteDatabase db;
        db.open(file, QString(), SqliteDatabase::ReadOnly);
        const QStringList tables = file == large.storyPath() ? StorySchema::storyLoadOrder() : StorySchema::baseInfoTables();
        for (const QString &t : tables) {
            SqliteStatement st = db.prepare("SELECT * FROM " + t);
            while (st.step() == SqliteStatement::Row)
                cells += st.rowValues().size();
        }
    }
    return cells > 0 ? LargeStory::cpuSeconds() - t0 : 0.0;
}

// Usage: bench_story_load [rounds] (default 3; 1 for a profile run).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    LargeStory large;
    double ref = 1e9, own = 1e9, ownSystem = 0;
    for (int round = 0; round < rounds; ++round) {
        ref = std::min(ref, reference(large));
        const double t0 = LargeStory::cpuSeconds();
        const double s0 = LargeStory::systemSeconds();
        StoryInfo s(large.storyPath());
        const double spent = LargeStory::cpuSeconds() - t0;
        if (spent < own) {
            own = spent;
            ownSystem = LargeStory::systemSeconds() - s0;
        }
        if (!s.isLoaded) {
            std::printf("load failed: %s\n", qPrintable(s.loadError));
            return 1;
        }
    }
    std::printf("full load: %.3f s CPU, of it %.3f s in the kernel; reference %.3f s; ratio %.2f (goal <= 1.5)\n", own,
                ownSystem, ref, own / ref);
    return 0;
}
