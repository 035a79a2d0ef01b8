// Save of a large story: the writer's CPU time against prepared INSERTs in one transaction.
#include "Clock.h"
#include "LargeStory.h"
#include "SqliteDatabase.h"
#include "StoryInfo.h"
#include "StorySchema.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Not inlined, so that an instruction profile (valgrind --tool=callgrind) shows the
// reference and the writer (Clock::advance) as separate entries.
__attribute__((noinline)) static double reference(StoryInfo &s, const QString &path)
{
    QFile::remove(path);
    const double t0 = LargeStory::cpuSeconds();
    SqliteDatabase db;
    db.open(path, QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create);
    db.setPageSize(1024);
    db.setAutoVacuum(1);
    db.beginTransaction();
    for (const StorySchema::Table &t : StorySchema::storyTables()) {
        StoryTable *mem = s.table(t.name);
        if (!mem)
            continue;
        db.exec(StorySchema::createStatement(t));
        SqliteStatement st = db.prepare(StorySchema::insertStatement(t));
        mem->forEach([&](const RowRecordPtr &row) {
            st.reset();
            for (int c = 0; c < t.columns.size(); ++c)
                st.bind(c + 1, row->value(t.columns.at(c).name));
            st.step();
        });
    }
    db.commit();
    db.close();
    return LargeStory::cpuSeconds() - t0;
}

// Usage: bench_story_save [rounds] (default 3; 1 for a profile run).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    LargeStory large;
    StoryInfo s(large.storyPath());
    if (!s.isLoaded) {
        std::printf("load failed: %s\n", qPrintable(s.loadError));
        return 1;
    }
    Clock::instance().useManualTime();
    // The best of three rounds each, so that a busy machine disturbs the ratio less.
    double ref = 1e9, own = 1e9, ownSystem = 0;
    qint64 ticks = 0;
    // Every row marked as changed, as after a month in which every army, city and order was
    // touched: the save encodes every JSON column again.
    double refChanged = 1e9, ownChanged = 1e9;
    for (int round = 0; round < rounds; ++round) {
        ref = std::min(ref, reference(s, large.dataRoot() + "/reference.sqlite"));
        for (int changed = 0; changed < 2; ++changed) {
        if (changed) {
            for (const StorySchema::Table &t : StorySchema::storyTables()) {
                if (StoryTable *mem = s.table(t.name))
                    mem->forEach([](const RowRecordPtr &row) { row->setMarked(true); });
            }
        }
        bool done = false;
        const double t0 = LargeStory::cpuSeconds();
        const double s0 = LargeStory::systemSeconds();
        s.saveData(large.dataRoot() + "/save.sqlite", [&] { done = true; }, [&](const QString &) { done = true; });
        ticks = 0;
        while (!done && ticks < 10000000) {
            Clock::instance().advance(10);
            ++ticks;
        }
        const double spent = LargeStory::cpuSeconds() - t0;
        if (changed) {
            ownChanged = std::min(ownChanged, spent);
        } else if (spent < own) {
            own = spent;
            ownSystem = LargeStory::systemSeconds() - s0;
        }
        QCoreApplication::processEvents(); // the finished writer deletes itself
        }
        refChanged = std::min(refChanged, reference(s, large.dataRoot() + "/reference.sqlite"));
    }
    ref = std::min(ref, refChanged);
    std::printf("save of %d armies, %d orders, %d cities: writer %.3f s CPU (%lld ticks of 10 ms game time), "
                "of it %.3f s in the kernel; reference %.3f s; ratio %.2f (goal <= 1.5)\n",
                LargeStory::ARMIES, LargeStory::ORDERS, LargeStory::CITIES, own, ticks, ownSystem, ref, own / ref);
    std::printf("save with every row marked as changed (JSON encoded again): writer %.3f s CPU; reference %.3f s; "
                "ratio %.2f (goal <= 1.5)\n",
                ownChanged, ref, ownChanged / ref);
    return 0;
}
