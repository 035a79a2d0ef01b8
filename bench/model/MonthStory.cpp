/*
 * Builds a synthetic game story on disk as two SQLite files and points the process-wide path
 * settings at them. The constructor does all the work: it sets the globals, creates the story
 * tables in one transaction, then writes the rule tables to a second file that the config row
 * names. Rows come from arithmetic on the row number, so equal arguments give equal rows. The ids
 * built in one table are looked up from others, so a change to a count, a modulus or an id prefix
 * has to be carried through all of them.
 */
#include "MonthStory.h"

#include "AppPaths.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "SqliteDatabase.h"
#include "StorySchema.h"

#include <QDir>

#include <ctime>
#include <functional>

// Returns CPU time used by the whole process, summed over its threads, so time spent sleeping or
// waiting is left out. Only the difference between two calls is meaningful as a measurement.
double MonthStory::cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The constructor opens the database through this same path, but creates its folder from a
// separate literal, so the two must agree. The file lives only as long as this object, because
// QTemporaryDir removes its directory on destruction.
QString MonthStory::storyPath() const
{
    return m_dir.path() + QStringLiteral("/Kelvanor2/asset/game/month.sqlite");
}

namespace {
using Value = std::function<QVariant(const QString &column, int row)>;

// Creates the table, then asks the callback for every column of every row. An invalid QVariant
// means "no opinion" and becomes 0 or an empty string according to the column, so callbacks list
// only the columns that matter. A count of 0 leaves an empty table.
void fill(SqliteDatabase &db, const StorySchema::Table &t, int count, const Value &value)
{
    db.exec(StorySchema::createStatement(t));
    SqliteStatement st = db.prepare(StorySchema::insertStatement(t));
    for (int i = 0; i < count; ++i) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset. Old
        // bindings would survive the reset, but the inner loop overwrites each one.
        st.reset();
        for (int c = 0; c < t.columns.size(); ++c) {
            const StorySchema::Column &col = t.columns.at(c);
            QVariant v = value(col.name, i);
            if (!v.isValid())
                v = col.isNumber() ? QVariant(qlonglong(0)) : QVariant(QString());
            // SQLite numbers parameters from 1, the column list from 0.
            st.bind(c + 1, v);
        }
        st.step();
    }
}

// Table and column names are pasted into the SQL text, so they must be plain identifiers, while
// the values go through placeholders. Values are matched by position: each row needs exactly as
// many as there are columns, in the same order.
void table(SqliteDatabase &db, const QString &name, const QStringList &columns, const QList<QVariantList> &rows)
{
    db.exec(QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')'));
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString insert = QStringLiteral("INSERT INTO ") + name + QStringLiteral(" VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (const QVariantList &r : rows)
        db.exec(insert, r);
}
} // namespace

MonthStory::MonthStory(int orders)
{
    // The fixed seed makes the random sequence start from the same point in each run, so that
    // results can be compared.
    GameRandom::seed(11);
    // These settings are global to the process: constructing a second story redirects them to its
    // own directory, and they are not restored when the story is destroyed.
    AppPaths::setDataRoot(m_dir.path());
    AppPaths::setAppDir(m_dir.path() + QStringLiteral("/app"));
    GlobalConstant::myDatabasePath = m_dir.path();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    const QString game = m_dir.path() + QStringLiteral("/Kelvanor2/asset/game");
    // SQLite creates a missing file but not missing folders, so this has to come before the open.
    QDir().mkpath(game);

    SqliteDatabase db;
    db.open(storyPath(), QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create);
    // One transaction spans all the inserts; otherwise each of the tens of thousands of rows would
    // be committed on its own.
    db.beginTransaction();
    const QStringList deal = {"MinZhong", "NongYe", "GongYe", "ShangYe", "ChengFang", "ZhiAn", "MinSheng", "ShengYu"};
    for (const StorySchema::Table &t : StorySchema::storyTables()) {
        const QString n = t.name;
        if (n == QLatin1String("config")) {
            fill(db, t, 1, [](const QString &c, int) -> QVariant {
                if (c == QLatin1String("ID")) return QStringLiteral("S1");
                // Must match the end of the path under which the second database is opened below.
                if (c == QLatin1String("BaseInfoPath")) return QStringLiteral("game/month_base.sqlite");
                if (c == QLatin1String("InfluenceID")) return QStringLiteral("C0");
                if (c == QLatin1String("Year")) return 1900;
                if (c == QLatin1String("Month") || c == QLatin1String("Day")) return 1;
                return QVariant();
            });
        } else if (n == QLatin1String("influence")) {
            fill(db, t, INFLUENCES, [](const QString &c, int i) -> QVariant {
                if (c == QLatin1String("ID")) return QStringLiteral("C%1").arg(i);
                if (c == QLatin1String("InfluenceName")) return QStringLiteral("势力%1").arg(i);
                if (c == QLatin1String("LeaderID")) return QStringLiteral("N%1").arg(i);
                if (c == QLatin1String("Money")) return 200000 + i * 1000;
                if (c == QLatin1String("isShow")) return 1;
                if (c == QLatin1String("Management")) return QStringLiteral("{\"tech_lv\":%1}").arg(1 + i % 3);
                // Capital CNi belongs to Ci under the city rule below, since the first 20 cities
                // include none of the unowned ones.
                if (c == QLatin1String("Content")) return QStringLiteral("{\"capital\":\"CN%1\"}").arg(i);
                if (c == QLatin1String("Technology")) return QStringLiteral("T1,T2");
                if (c == QLatin1String("ArmyStyle") || c == QLatin1String("ArmyStyleAI")) return QStringLiteral("AS1,AS2");
                return QVariant();
            });
        } else if (n == QLatin1String("hero")) {
            // Hero i serves C(i % 20), which gives 30 heroes to each influence and makes the
            // leaders N0 to N19 members of the influence they lead.
            fill(db, t, HEROES, [](const QString &c, int i) -> QVariant {
                if (c == QLatin1String("ID")) return QStringLiteral("N%1").arg(i);
                if (c == QLatin1String("FamilyName")) return QStringLiteral("将");
                if (c == QLatin1String("Name")) return QString::number(i);
                if (c == QLatin1String("InfluenceID")) return QStringLiteral("C%1").arg(i % INFLUENCES);
                if (c == QLatin1String("Control") || c == QLatin1String("Power") || c == QLatin1String("Intelligence"))
                    return 40 + i % 100;
                if (c == QLatin1String("Content")) return QStringLiteral("{\"soldier_level\":%1}").arg(1 + i % 4);
                return QVariant();
            });
        } else if (n == QLatin1String("army_group")) {
            fill(db, t, GROUPS, [](const QString &c, int i) -> QVariant {
                if (c == QLatin1String("ID")) return QStringLiteral("AG%1").arg(i);
                if (c == QLatin1String("InfluenceID")) return QStringLiteral("C%1").arg(i % INFLUENCES);
                // HEROES is a multiple of INFLUENCES, so a group and its leader share an
                // influence: group 620 is led by N20, and both belong to C0.
                if (c == QLatin1String("LeaderID")) return QStringLiteral("N%1").arg(i % HEROES);
                if (c == QLatin1String("Name")) return QStringLiteral("第%1军").arg(i);
                if (c == QLatin1String("ArmyMode")) return 0;
                if (c == QLatin1String("Level")) return 1;
                return QVariant();
            });
        } else if (n == QLatin1String("army")) {
            // GROUPS is a multiple of INFLUENCES too, so army i ends up under C(i % 20) through
            // its group. Each group holds 30 armies and each city hosts 30. Army 1049, for
            // example, is in AG49 (influence C9) and stands in CN49, a city without an owner.
            fill(db, t, ARMIES, [](const QString &c, int i) -> QVariant {
                if (c == QLatin1String("ID")) return QStringLiteral("A%1").arg(i);
                if (c == QLatin1String("Name")) return QStringLiteral("第%1师").arg(i);
                if (c == QLatin1String("GroupID")) return QStringLiteral("AG%1").arg(i % GROUPS);
                if (c == QLatin1String("ArmyStyle")) return QStringLiteral("AS%1").arg(1 + i % 2);
                if (c == QLatin1String("ArmyType")) return QStringLiteral("T3");
                if (c == QLatin1String("ArmyCount")) return 1000 + i % 5000;
                if (c == QLatin1String("Experience")) return i % 300;
                if (c == QLatin1String("Position")) return QStringLiteral("CN%1").arg(i % CITIES);
                if (c == QLatin1String("Content")) return QStringLiteral("{\"army_style\":1,\"auto_supply\":1}");
                return QVariant();
            });
        } else if (n == QLatin1String("city")) {
            fill(db, t, CITIES, [&deal](const QString &c, int i) -> QVariant {
                if (c == QLatin1String("ID")) return QStringLiteral("CN%1").arg(i);
                if (c == QLatin1String("Name")) return QStringLiteral("城%1").arg(i);
                // Cities 49, 99, ... 999 have no owner, 20 in all. They would have fallen to C9
                // and C19, which therefore hold 40 cities each while the other influences hold 50.
                if (c == QLatin1String("InfluenceID"))
                    return i % 50 == 49 ? QString() : QStringLiteral("C%1").arg(i % INFLUENCES);
                if (c == QLatin1String("LevelID")) return QStringLiteral("L%1").arg(1 + i % 9);
                // Spreads the population over 5000 to 504999 without random draws: city 100 gets
                // 5000 + 791900 % 500000 = 296900. The largest product, for city 999, still fits
                // an int.
                if (c == QLatin1String("People")) return 5000 + (i * 7919) % 500000;
                // The length of the column name shifts the value, so names of equal length get
                // equal values: in city 0 both NongYe and GongYe are 20 + 6 * 17 = 122.
                if (deal.contains(c)) return 20 + (i * 31 + int(c.size()) * 17) % 400;
                // Cities lie on a grid 40 wide with a spacing of 100, so city 85 is at (500, 200).
                // The order paths and the traffic lines below rely on the same width.
                if (c == QLatin1String("PositionX")) return (i % 40) * 100;
                if (c == QLatin1String("PositionY")) return (i / 40) * 100;
                if (c == QLatin1String("isLand")) return 1;
                if (c == QLatin1String("Content")) return QStringLiteral("{\"money\":%1}").arg((i * 131) % 20000);
                return QVariant();
            });
        } else if (n == QLatin1String("influence_technology")) {
            fill(db, t, 12, [](const QString &c, int i) -> QVariant {
                if (c == QLatin1String("ID")) return QStringLiteral("T%1").arg(i + 1);
                if (c == QLatin1String("Condition")) return QStringLiteral("{\"technology\":%1}").arg(1 + i % 5);
                if (c == QLatin1String("Action")) return QStringLiteral("{\"army_style\":[\"AS%1\"]}").arg(1 + i % 2);
                return QVariant();
            });
        } else if (n == QLatin1String("round_action")) {
            // With the default of 0 orders the table is created but stays empty.
            fill(db, t, orders, [](const QString &c, int i) -> QVariant {
                // From one of the player's 50 cities (CN0, CN20, ...) to the city east of it.
                const int from = (i % 50) * 20;
                const int to = from % 40 < 39 ? from + 1 : from - 1;
                // Traced for order 5: from CN100 to CN101 in 6 days, a move because 5 is not a
                // multiple of 4. Its army is A100, which is in AG100 and stands in CN100, the city
                // it leaves. Army numbers repeat after 1500 orders.
                const int days = 1 + i % 30;
                const bool attack = i % 4 == 0;
                if (c == QLatin1String("ID")) return QStringLiteral("R%1").arg(i);
                if (c == QLatin1String("Style")) return attack ? QStringLiteral("R2") : QStringLiteral("R1");
                if (c == QLatin1String("Days")) return days;
                // Leaves before the path is built, so that the long string is assembled once per
                // order and not for each column.
                if (c != QLatin1String("Content")) return QVariant();
                QStringList path{QStringLiteral("{\"position\":0,\"city\":\"CN%1\",\"type\":0}").arg(from)};
                // Adds days - 1 points between the two cities, so the path has days + 1 entries; a
                // one-day order has just its ends. Order 5 gets x from 2001 to 2005 at y 200.
                for (int k = 1; k < days; ++k)
                    path.append(QStringLiteral("{\"position\":1,\"number\":%1,\"type\":0,\"x\":%2,\"y\":%3}")
                                    .arg(k).arg((from % 40) * 100 + k).arg((from / 40) * 100));
                path.append(QStringLiteral("{\"position\":0,\"city\":\"CN%1\",\"type\":-1}").arg(to));
                // The JSON is assembled by hand in pieces, each ending with the comma that the
                // next one needs, so their order and trailing commas matter.
                QString content = QStringLiteral("{\"mode\":0,\"influence\":\"C0\",\"from_city\":\"CN%1\","
                                                 "\"target_city\":\"CN%2\",\"days\":%3,")
                                      .arg(from).arg(to).arg(days);
                // A player's army (its group's influence is C0: the army's number is a multiple of 20).
                content += attack ? QStringLiteral("\"hero\":\"N0\",")
                                  : QStringLiteral("\"army\":[\"A%1\"],").arg((i * 20) % ARMIES);
                return content + QStringLiteral("\"path\":[") + path.join(QLatin1Char(',')) + QStringLiteral("]}");
            });
        } else {
            // Tables without a case above are still created, so the schema is complete.
            fill(db, t, 0, [](const QString &, int) -> QVariant { return QVariant(); });
        }
    }
    // Must come before the close, because SQLite rolls back a transaction that is still open when
    // the connection ends.
    db.commit();
    db.close();

    SqliteDatabase base;
    base.open(game + QStringLiteral("/month_base.sqlite"), QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create);
    base.beginTransaction();
    for (const QString &t : StorySchema::baseInfoTables()) {
        // These four get their own columns and rows below; creating them here as well would make
        // the later CREATE TABLE fail. The other rule tables get a single filler row.
        if (t == QLatin1String("traffic") || t == QLatin1String("army_style") || t == QLatin1String("army_type")
            || t == QLatin1String("city_level"))
            continue;
        table(base, t, {"ID", "Name"}, {{"X1", "x"}});
    }
    // The ids AS1 and AS2 are the ones used by armies, influences and technologies in the story
    // file.
    table(base, "army_style", {"ID", "Style", "Type", "Attack", "Defense", "Blood", "Speed", "AttackSpeed", "MaxAttackRange", "Hurt", "Price"},
          {{"AS1", "步兵", "S1", 20, 10, 100, 3, 200, 1, 0.5, 3}, {"AS2", "炮兵", "S2", 40, 8, 80, 2, 300, 3, 0.4, 5}});
    table(base, "army_type", {"ID", "Type", "Price"}, {{"T3", "师", 18000}});
    QList<QVariantList> levels;
    // Need grows with the level, so L3 asks for money 3 and people 60000. L9, the highest, has an
    // empty Need.
    for (int l = 1; l <= 9; ++l)
        levels.append({QStringLiteral("L%1").arg(l), QStringLiteral("级%1").arg(l),
                       l == 9 ? QString() : QStringLiteral("{\"money\":%1,\"people\":%2}").arg(l).arg(l * 20000)});
    table(base, "city_level", {"ID", "Name", "Need"}, levels);
    QList<QVariantList> lines;
    int id = 0;
    // Each connection is stored once, from the lower-numbered city to the higher. The last column
    // has no east line and the last row no south line, marked by -1, which gives 975 + 960 = 1935
    // lines. The id advances only when a line is added, so ids run without gaps.
    for (int c = 0; c < CITIES; ++c) {
        // east and south neighbours on a 40-wide grid, a few sea lines
        const int east = c % 40 < 39 ? c + 1 : -1;
        const int south = c + 40 < CITIES ? c + 40 : -1;
        if (east >= 0)
            lines.append({QStringLiteral("L%1").arg(id++), QStringLiteral("CN%1").arg(c), QStringLiteral("CN%1").arg(east),
                          0, 1 + c % 5, "road", QStringLiteral("[{\"x\":%1,\"y\":1}]").arg(c)});
        if (south >= 0)
            lines.append({QStringLiteral("L%1").arg(id++), QStringLiteral("CN%1").arg(c), QStringLiteral("CN%1").arg(south),
                          c % 7 == 0 ? 1 : 0, 1 + c % 3, "road", QString()});
    }
    table(base, "traffic", {"ID", "City1", "City2", "Type", "Value", "Style", "Path"}, lines);
    base.commit();
}
