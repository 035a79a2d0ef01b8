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

static double reference(StoryInfo &s, const QString &path)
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LargeStory large;
    StoryInfo s(large.storyPath());
    if (!s.isLoaded) {
        std::printf("load failed: %s\n", qPrintable(s.loadError));
        return 1;
    }
    Clock::instance().useManualTime();
    // The best of three rounds each, so that a busy machine disturbs the ratio less.
    double ref = 1e9, own = 1e9;
    qint64 ticks = 0;
    for (int round = 0; round < 3; ++round) {
        ref = std::min(ref, reference(s, large.dataRoot() + "/reference.sqlite"));
        bool done = false;
        const double t0 = LargeStory::cpuSeconds();
        s.saveData(large.dataRoot() + "/save.sqlite", [&] { done = true; }, [&](const QString &) { done = true; });
        ticks = 0;
        while (!done && ticks < 10000000) {
            Clock::instance().advance(10);
            ++ticks;
        }
        own = std::min(own, LargeStory::cpuSeconds() - t0);
        QCoreApplication::processEvents(); // the finished writer deletes itself
    }
    std::printf("save of %d armies, %d orders, %d cities: writer %.3f s CPU (%lld ticks of 10 ms game time), "
                "reference %.3f s; ratio %.2f (goal <= 1.5)\n",
                LargeStory::ARMIES, LargeStory::ORDERS, LargeStory::CITIES, own, ticks, ref, own / ref);
    return 0;
}
