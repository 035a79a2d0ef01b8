// Full load of a large story against one prepared SELECT * per table, with and without the
// JSON columns' decode. The load leaves each JSON text to be decoded when first read; the
// figure "with the decode" adds reading every row once after the load (every JSON text
// decoded), against a reference that also parses each of those texts once.
#include "LargeStory.h"
#include "SqliteDatabase.h"
#include "StoryInfo.h"
#include "StorySchema.h"
#include "StoryTable.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// The JSON columns of a story or rule table, by name.
QStringList jsonColumns(const QString &table, bool story)
{
    QStringList out;
    if (story) {
        if (const StorySchema::Table *t = StorySchema::storyTable(table)) {
            for (const StorySchema::JsonColumn &j : t->json)
                out.append(j.column);
        }
    } else {
        for (const StorySchema::JsonColumn &j : StorySchema::baseInfoJson(table))
            out.append(j.column);
    }
    return out;
}
} // namespace

// Not inlined, so that an instruction profile shows the reference as its own entry. With
// parse, each JSON text is parsed once as well.
__attribute__((noinline)) static double reference(const LargeStory &large, bool parse)
{
    const double t0 = LargeStory::cpuSeconds();
    qint64 cells = 0;
    for (const QString &file : {large.storyPath(), large.dataRoot() + "/Kelvanor2/asset/game/large_base.sqlite"}) {
        SqliteDatabase db;
        db.open(file, QString(), SqliteDatabase::ReadOnly);
        const bool story = file == large.storyPath();
        const QStringList tables = story ? StorySchema::storyLoadOrder() : StorySchema::baseInfoTables();
        for (const QString &t : tables) {
            SqliteStatement st = db.prepare("SELECT * FROM " + t);
            QList<int> json;
            if (parse) {
                const QStringList names = st.columnNames();
                for (const QString &c : jsonColumns(t, story)) {
                    if (names.contains(c))
                        json.append(int(names.indexOf(c)));
                }
            }
            while (st.step() == SqliteStatement::Row) {
                const QVariantList row = st.rowValues();
                cells += row.size();
                for (int c : json) {
                    const QByteArray text = row.at(c).toString().toUtf8();
                    if (!text.isEmpty())
                        cells += QJsonDocument::fromJson(text).isNull() ? 0 : 1;
                }
            }
        }
    }
    return cells > 0 ? LargeStory::cpuSeconds() - t0 : 0.0;
}

// Reads every value of every row of the running game's tables: each JSON text left by the
// load is decoded here.
static qint64 readEverything(const StoryInfo &s)
{
    qint64 values = 0;
    for (const QString &name : StorySchema::storyLoadOrder() + StorySchema::baseInfoTables()) {
        if (const StoryTable *t = s.table(name))
            t->forEach([&](const RowRecordPtr &r) { values += r->values().size(); });
    }
    return values;
}

// Usage: bench_story_load [rounds] (default 3; 1 for a profile run).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    LargeStory large;
    double ref = 1e9, refParse = 1e9, own = 1e9, ownSystem = 0, ownDecoded = 1e9;
    for (int round = 0; round < rounds; ++round) {
        ref = std::min(ref, reference(large, false));
        refParse = std::min(refParse, reference(large, true));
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
        const double d0 = LargeStory::cpuSeconds();
        const qint64 values = readEverything(s);
        const double decoded = LargeStory::cpuSeconds() - d0;
        if (values <= 0) {
            std::printf("the loaded story holds no values\n");
            return 1;
        }
        ownDecoded = std::min(ownDecoded, spent + decoded);
    }
    std::printf("full load: %.3f s CPU, of it %.3f s in the kernel; reference %.3f s; ratio %.2f (goal <= 1.5)\n", own,
                ownSystem, ref, own / ref);
    std::printf("full load with every JSON text decoded: %.3f s CPU (the decode %.3f s, %.0f %% of it); reference"
                " with each JSON text parsed %.3f s; ratio %.2f\n",
                ownDecoded, ownDecoded - own, 100.0 * (ownDecoded - own) / ownDecoded, refParse, ownDecoded / refParse);
    return 0;
}
