/*
 * Builds a synthetic game story on disk for benchmarks and reads the process's CPU clocks to time
 * them. The constructor does all the building: it points the process-wide paths at its temporary
 * directory, writes the scenario database, then the base-info database that the scenario's config
 * row names. Cell values follow from the row index, so references between tables resolve by modulo
 * arithmetic. Loaders must start after construction and finish before the object goes, because its
 * directory is deleted with it.
 */
#include "LargeStory.h"

#include "AppPaths.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "SqliteDatabase.h"
#include "StorySchema.h"

#include <QDir>

#include <ctime>
#include <sys/resource.h>

// Counts the CPU time of all threads and leaves out time spent waiting. Only the difference of two
// readings is useful; a failed call gives 0.
double LargeStory::cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// This time is also contained in cpuSeconds(), so differences over the same stretch can be
// compared.
double LargeStory::systemSeconds()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_stime.tv_sec) + double(ru.ru_stime.tv_usec) / 1e6;
}

QString LargeStory::storyPath() const
{
    return m_dir.path() + QStringLiteral("/Kelvanor2/asset/game/large.sqlite");
}

// Creates one table and asks value for each cell by column and row index. The caller holds the
// transaction; the statement ends here, before the caller commits and closes.
static void insertRows(SqliteDatabase &db, const StorySchema::Table &t,
                       const std::function<QVariant(const StorySchema::Column &, int)> &value, int count)
{
    db.exec(StorySchema::createStatement(t));
    SqliteStatement st = db.prepare(StorySchema::insertStatement(t));
    for (int i = 0; i < count; ++i) {
        // SQLite takes new bindings only after a reset. Every column is bound again, so no value
        // carries over from the previous row.
        st.reset();
        for (int c = 0; c < t.columns.size(); ++c)
            st.bind(c + 1, value(t.columns.at(c), i));
        st.step();
    }
}

LargeStory::LargeStory()
{
    GameRandom::seed(7);
    AppPaths::setDataRoot(m_dir.path());
    AppPaths::setAppDir(m_dir.path() + QStringLiteral("/app"));
    GlobalConstant::myDatabasePath = m_dir.path();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    const QString game = m_dir.path() + QStringLiteral("/Kelvanor2/asset/game");
    QDir().mkpath(game);

    SqliteDatabase db;
    db.open(storyPath(), QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create);
    // SQLite settles page size and auto-vacuum mode before the first table exists, so both calls
    // precede the transaction and its CREATE statements.
    db.setPageSize(1024);
    db.setAutoVacuum(1);
    db.beginTransaction();
    // Fallback for columns that a table's own lambda does not handle. Row 100 gets 3 in a number
    // column (100 % 97) and Name9 in a text column called Name.
    auto generic = [](const StorySchema::Column &c, int i) -> QVariant {
        if (c.isNumber())
            return qlonglong(i % 97);
        return c.name + QString::number(i % 13);
    };
    for (const StorySchema::Table &t : StorySchema::storyTables()) {
        const QString n = t.name;
        if (n == QLatin1String("config")) {
            insertRows(db, t, [](const StorySchema::Column &c, int) -> QVariant {
                if (c.name == QLatin1String("ID")) return QStringLiteral("S9");
                // Must match the name under which the base-info database is created below, inside
                // the game directory.
                if (c.name == QLatin1String("BaseInfoPath")) return QStringLiteral("game/large_base.sqlite");
                if (c.name == QLatin1String("InfluenceID")) return QStringLiteral("C1");
                if (c.name == QLatin1String("Content")) return QStringLiteral("{\"month\":1}");
                if (c.name == QLatin1String("Year")) return 1900;
                if (c.name == QLatin1String("Month") || c.name == QLatin1String("Day")) return 1;
                return c.isNumber() ? QVariant(qlonglong(10)) : QVariant(QString());
            }, 1);
        } else if (n == QLatin1String("city")) {
            insertRows(db, t, [&](const StorySchema::Column &c, int i) -> QVariant {
                if (c.name == QLatin1String("ID")) return QStringLiteral("CN%1").arg(i);
                if (c.name == QLatin1String("InfluenceID")) return QStringLiteral("C%1").arg(i % INFLUENCES);
                if (c.name == QLatin1String("Content")) return QStringLiteral("{\"money\":%1,\"auto\":1}").arg(i);
                return generic(c, i);
            }, CITIES);
        } else if (n == QLatin1String("army")) {
            insertRows(db, t, [&](const StorySchema::Column &c, int i) -> QVariant {
                if (c.name == QLatin1String("ID")) return QStringLiteral("A%1").arg(i);
                // Spreads the armies evenly, 30 to a group and 100 to a city: A2001 is in AG1 and
                // stands in CN201.
                if (c.name == QLatin1String("GroupID")) return QStringLiteral("AG%1").arg(i % GROUPS);
                if (c.name == QLatin1String("Position")) return QStringLiteral("CN%1").arg(i % CITIES);
                if (c.name == QLatin1String("Content")) return QStringLiteral("{\"medal\":[\"M%1\"],\"supply\":1,\"win\":%2}").arg(i % 5).arg(i % 40);
                return generic(c, i);
            }, ARMIES);
        } else if (n == QLatin1String("hero")) {
            insertRows(db, t, [&](const StorySchema::Column &c, int i) -> QVariant {
                if (c.name == QLatin1String("ID")) return QStringLiteral("N%1").arg(i);
                if (c.name == QLatin1String("Content")) return QStringLiteral("{\"skill\":[\"K%1\"]}").arg(i % 18);
                return generic(c, i);
            }, HEROES);
        } else if (n == QLatin1String("influence")) {
            insertRows(db, t, [&](const StorySchema::Column &c, int i) -> QVariant {
                if (c.name == QLatin1String("ID")) return QStringLiteral("C%1").arg(i);
                if (c.name == QLatin1String("isShow")) return 1;
                if (c.name == QLatin1String("Management")) return QStringLiteral("{\"tech_lv\":2}");
                // City i belongs to influence i % INFLUENCES, so each capital is a city of its own
                // influence.
                if (c.name == QLatin1String("Content")) return QStringLiteral("{\"capital\":\"CN%1\"}").arg(i);
                return generic(c, i);
            }, INFLUENCES);
        } else if (n == QLatin1String("army_group")) {
            insertRows(db, t, [&](const StorySchema::Column &c, int i) -> QVariant {
                if (c.name == QLatin1String("ID")) return QStringLiteral("AG%1").arg(i);
                return generic(c, i);
            }, GROUPS);
        } else if (n == QLatin1String("round_action")) {
            insertRows(db, t, [&](const StorySchema::Column &c, int i) -> QVariant {
                if (c.name == QLatin1String("ID")) return QStringLiteral("R%1").arg(i);
                // Order i names army Ai, which exists because ORDERS is below ARMIES, and the city
                // where that army stands: R601 gives A601 and CN1.
                if (c.name == QLatin1String("Content"))
                    return QStringLiteral("{\"mode\":0,\"army\":[\"A%1\"],\"path\":[{\"position\":0,\"city\":\"CN%2\"}]}").arg(i).arg(i % CITIES);
                return generic(c, i);
            }, ORDERS);
        } else if (n == QLatin1String("map")) {
            insertRows(db, t, [](const StorySchema::Column &c, int i) -> QVariant {
                return c.name == QLatin1String("ID") ? QVariant(i) : QVariant(QStringLiteral("images/map/%1.png").arg(i));
            }, 200);
        } else {
            // The remaining tables get 20 rows each, keyed by the row number as text.
            insertRows(db, t, [](const StorySchema::Column &c, int i) -> QVariant {
                if (c.name == QLatin1String("ID") || c.name == QLatin1String("GameYear")) return QString::number(i);
                return c.isNumber() ? QVariant(i) : QVariant(QString());
            }, 20);
        }
    }
    db.commit();
    db.close();

    SqliteDatabase base;
    base.open(game + QStringLiteral("/large_base.sqlite"), QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create);
    base.beginTransaction();
    for (const QString &t : StorySchema::baseInfoTables()) {
        // This table needs its own columns; creating it here would make the later CREATE TABLE
        // traffic fail.
        if (t == QLatin1String("traffic"))
            continue;
        base.exec(QStringLiteral("CREATE TABLE ") + t + QStringLiteral(" (ID text, Name text)"));
        for (int i = 0; i < 20; ++i)
            base.exec(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" VALUES (?, ?)"), {QString::number(i), QStringLiteral("x")});
    }
    base.exec(QStringLiteral("CREATE TABLE traffic (ID text, City1 text, City2 text, Type integer, Value integer, Style text, Path text)"));
    // Each city links to five others not far along a ring, land and sea mixed: 3 000 lines.
    int id = 0;
    for (int c = 0; c < CITIES; ++c) {
        for (int k = 1; k <= LINES / CITIES; ++k) {
            // k runs from 1 to 5, giving steps of 2, 5, 10, 17 and 26. They differ and stay below
            // CITIES, so no city links to itself or twice to one target. City 590 with k = 5 wraps
            // to 616 % 600 = 16.
            const int other = (c + k * k + 1) % CITIES;
            // For c = 3 and k = 1 this writes L15 from CN3 to CN5 with Type 1 and Value 1 + 22 % 9
            // = 5. Value stays within 1 to 9.
            base.exec(QStringLiteral("INSERT INTO traffic VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {QStringLiteral("L%1").arg(id++), QStringLiteral("CN%1").arg(c), QStringLiteral("CN%1").arg(other),
                       (c + k) % 4 == 0 ? 1 : 0, 1 + (c * 7 + k) % 9, QStringLiteral("road"),
                       QStringLiteral("[{\"x\":%1,\"y\":%2}]").arg(c).arg(k)});
        }
    }
    base.commit();
}
