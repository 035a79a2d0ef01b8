// Full load of a large story against one prepared SELECT * per table.
#include "LargeStory.h"
#include "SqliteDatabase.h"
#include "StoryInfo.h"
#include "StorySchema.h"

#include <QCoreApplication>
#include <cstdio>

static double reference(const LargeStory &large)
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LargeStory large;
    double ref = 1e9, own = 1e9;
    for (int round = 0; round < 3; ++round) {
        ref = std::min(ref, reference(large));
        const double t0 = LargeStory::cpuSeconds();
        StoryInfo s(large.storyPath());
        own = std::min(own, LargeStory::cpuSeconds() - t0);
        if (!s.isLoaded) {
            std::printf("load failed: %s\n", qPrintable(s.loadError));
            return 1;
        }
    }
    std::printf("full load: %.3f s CPU, reference %.3f s; ratio %.2f (goal <= 2)\n", own, ref, own / ref);
    return 0;
}
