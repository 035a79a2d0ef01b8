// The save slot list of a folder of 200 saves (header-only loads, as the load window reads
// them) against reading the same config rows with one prepared statement per file.
#include "GlobalConstant.h"
#include "SaveSlotList.h"
#include "SqliteDatabase.h"
#include "StorySchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
// CPU time of the whole process, all its threads included, so time spent waiting on the disk is
// not counted. Only the difference between two calls means anything.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// A save as the game writes it: every story table, a config row, nine influences and a
// few hundred cities and armies (the header load reads only config and influence).
bool writeSave(const QString &path, int n)
{
    SqliteDatabase db;
    if (!db.open(path, QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create))
        return false;
    // One transaction spans the tables and the 610 inserts; without it SQLite would commit each
    // statement separately.
    db.beginTransaction();
    for (const QString &name : StorySchema::storyLoadOrder())
        if (!db.exec(StorySchema::createStatement(*StorySchema::storyTable(name))))
            return false;
    if (!db.exec("INSERT INTO config (ID, StoryName, InfluenceID, SaveTime, Year, Month, Day, BaseInfoPath) "
                 "VALUES (1, ?, ?, ?, ?, ?, ?, ?)",
                 {QStringLiteral("大陆风云 %1").arg(n), "C3", "2026-12-29 04:40:00", 1939, 5, 17, "game/base.sqlite"})) {
        std::printf("%s\n", qPrintable(db.lastError()));
        return false;
    }
    // Once an insert fails, ok short-circuits the remaining ones, so lastError() below still
    // describes that first failure.
    bool ok = true;
    for (int i = 1; i <= 9; ++i)
        ok = ok && db.exec("INSERT INTO influence (ID, InfluenceName, Money) VALUES (?, ?, ?)",
                {QStringLiteral("C%1").arg(i), QStringLiteral("势力%1").arg(i), 1000000 * i});
    for (int i = 1; i <= 300; ++i) {
        // The owners cycle through the nine influences: city 8 goes to C9, city 9 to C1.
        ok = ok && db.exec("INSERT INTO city (ID, Name, InfluenceID, People) VALUES (?, ?, ?, ?)",
                {QStringLiteral("CN%1").arg(i), QStringLiteral("城%1").arg(i), QStringLiteral("C%1").arg(i % 9 + 1), 10000 * i});
        ok = ok && db.exec("INSERT INTO army (ID, Name, Position) VALUES (?, ?, ?)",
                {QStringLiteral("A%1").arg(i), QStringLiteral("第%1师").arg(i), QStringLiteral("CN%1").arg(i)});
    }
    if (!ok)
        std::printf("%s\n", qPrintable(db.lastError()));
    return ok && db.commit();
}

// The time covers listing the folder, then opening, preparing and stepping for each file. The cell
// count feeds the return value, so the reads have a visible use.
__attribute__((noinline)) double reference(const QString &folder)
{
    const double t0 = cpuSeconds();
    qint64 cells = 0;
    const QStringList files = QDir(folder).entryList({"*.sqlite"}, QDir::Files);
    for (const QString &f : files) {
        SqliteDatabase db;
        db.open(folder + '/' + f, QString(), SqliteDatabase::ReadOnly);
        SqliteStatement st = db.prepare("SELECT * FROM config");
        while (st.step() == SqliteStatement::Row)
            cells += st.rowValues().size();
    }
    return cells > 0 ? cpuSeconds() - t0 : 0.0;
}
} // namespace

// Usage: bench_flow_slots [rounds] (default 3).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, which max lifts to one round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir dir;
    GlobalConstant::myDatabasePath = dir.path();
    const QString folder = SaveSlotList::folder();
    QDir().mkpath(folder);
    constexpr int SLOTS = 200;
    for (int i = 0; i < SLOTS; ++i) {
        // The counter is padded to four digits, so slot 7 ends in 0007 and every save gets a name
        // of its own.
        if (!writeSave(folder + QStringLiteral("/Save.2026122904%1.sqlite").arg(i, 4, 10, QLatin1Char('0')), i)) {
            std::printf("could not write the saves\n");
            return 1;
        }
    }
    // The start values lie above any real time. Each minimum is kept separately, so the printed
    // figures may come from different rounds.
    double ref = 1e9, own = 1e9, first = 1e9;
    for (int round = 0; round < rounds; ++round) {
        ref = std::min(ref, reference(folder));
        SaveSlotList list;
        const double t0 = cpuSeconds();
        list.scan();
        double t1 = 0;
        // Connected before readAll() so that row 0 can stamp t1; as t0 precedes scan(), the
        // first-row time includes the scan.
        QObject::connect(&list, &SaveSlotList::slotAdded, [&t1](int i) {
            if (i == 0)
                t1 = cpuSeconds();
        });
        list.readAll();
        const double spent = cpuSeconds() - t0;
        // Checked outside the timed span: a list that skipped saves would otherwise pass for a
        // fast one.
        if (list.shown().size() != SLOTS) {
            std::printf("listed %d of %d slots\n", int(list.shown().size()), SLOTS);
            return 1;
        }
        own = std::min(own, spent);
        first = std::min(first, t1 - t0);
    }
    // An own time of 0.03 s against 0.02 s prints 1.50. The goal is only printed; missing it does
    // not change the exit code.
    std::printf("slot list of %d saves: %.4f s CPU (first row after %.4f s); reference %.4f s; ratio %.2f (goal <= 2)\n",
                SLOTS, own, first, ref, own / ref);
    return 0;
}
