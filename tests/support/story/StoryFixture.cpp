/*
 * Builds small SQLite databases from table lists held in memory and puts them where the game's
 * loader expects a scenario. The table functions return fresh lists by value, so a test can take
 * one, change a row through find() and hand the result to install() without touching other tests.
 * install() resets the shared game state, writes the rule tables, then the scenario, and returns
 * the relative path to load. The two files belong together: scenario rows name rule rows by ID,
 * and the config row names the rule file by path.
 */
#include "StoryFixture.h"

#include "GlobalConstant.h"
#include "SqliteDatabase.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Stops at the first step that fails and answers false; the commit is the last step, so true means
// that every table and row went in.
bool StoryFixture::writeDatabase(const QString &path, const QList<Table> &tables, const QString &key)
{
    // CREATE TABLE fails on a table that exists, so a file left by an earlier run has to go first.
    // With no such file remove() merely returns false, which does not matter here.
    QFile::remove(path);
    // SQLite creates a missing file but not a missing folder. mkpath() makes the whole chain and
    // also succeeds when it is there already.
    QDir().mkpath(QFileInfo(path).absolutePath());
    SqliteDatabase db;
    if (!db.open(path, key, SqliteDatabase::ReadWrite | SqliteDatabase::Create))
        return false;
    // One transaction spans all tables. Without it SQLite would commit each insert on its own,
    // which is far slower.
    if (!db.beginTransaction())
        return false;
    for (const Table &t : tables) {
        // A given declaration is run as it stands, but the insert below still names t.columns, so
        // the declaration must contain all of those columns.
        QString create = t.declaration;
        QStringList quoted, params;
        for (const QString &c : t.columns) {
            // Both lists grow in step, which keeps one placeholder per column. Quoting lets a
            // column carry a name that SQL also uses as a keyword.
            quoted.append(SqliteDatabase::quoteIdentifier(c));
            params.append(QStringLiteral("?"));
        }
        // Columns without a declared type have no affinity in SQLite, so a value keeps the storage
        // class it is bound with: text such as "255" is not turned into a number by the column. An
        // empty column list would give "()", which SQLite rejects.
        if (create.isEmpty())
            create = QStringLiteral("CREATE TABLE ") + SqliteDatabase::quoteIdentifier(t.name) + QStringLiteral(" (")
                   + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (!db.exec(create))
            return false;
        // The text is the same for all rows of a table. For map it reads, quoting aside, INSERT
        // INTO map (ID, MapPath) VALUES (?, ?), so a row must list its values in the order of
        // t.columns, one for each.
        const QString insert = QStringLiteral("INSERT INTO ") + SqliteDatabase::quoteIdentifier(t.name)
                             + QStringLiteral(" (") + quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                             + params.join(QStringLiteral(", ")) + QLatin1Char(')');
        for (const QVariantList &r : t.rows) {
            if (!db.exec(insert, r))
                return false;
        }
    }
    return db.commit();
}

// Gives a reference into the caller's list, so rows can be edited in place before writing. It
// stays good only until the list is resized or destroyed. Names match case-sensitively and the
// first match wins.
StoryFixture::Table &StoryFixture::find(QList<Table> &tables, const QString &name)
{
    for (Table &t : tables) {
        if (t.name == name)
            return t;
    }
    // A reference has to refer to something, so an unknown name gets this one static table. It is
    // in no list, and what is written to it reaches no database.
    static Table none;
    return none;
}

QList<StoryFixture::Table> StoryFixture::storyTables()
{
    // A default-constructed QVariant holds no value at all, while "" is a string of length zero.
    // The city rows use both for Introduction: null for CN2, "" for CN4.
    const QVariant null;
    QList<Table> t;
    // Some figures here go together: MapMatrix has 12 digits, as many as 4 MoveColumns times 3
    // MoveRows, and the map table has 6 rows, as many as 2 MapRows times 3 MapColumns. Content
    // carries month 3 while the Month column says 2, so a test can tell which of the two was read.
    t.append({QStringLiteral("config"),
              {"ID", "StoryName", "BaseInfoPath", "InfluenceMap", "CityThumbMap", "ArmyThumbMap", "StoryOpenning",
               "StoryIntroduction", "InfluenceID", "MapRows", "MapColumns", "MapUnitWidth", "MapUnitHeight", "MapX",
               "MapY", "MoveColumns", "MoveRows", "MoveUnitWidth", "MoveUnitHeight", "ThumbMapPath", "MapMatrix",
               "MaskArea", "ShowMask", "Version", "SaveTime", "Year", "Month", "Day", "Content"},
              {{"S1", "测试剧本", "game/base_test.sqlite", "", "swfs/thumb/city1", "swfs/thumb/army1", "开场白", "介绍",
                "C1", 2, 3, 256, 256, 100.7, 50, 4, 3, 32, 32, "", "010011000111", "", 0, "", "", 24, 2, 28,
                "{\"map_element\":[\"swfs/model/m1\"],\"month\":3}"}},
              {}});
    // C1's money is above the 32-bit integer range and has a fraction, so passing it through an
    // int would change it. C3 has no leader and isShow 0, yet still owns city CN6.
    t.append({QStringLiteral("influence"),
              {"ID", "InfluenceName", "LeaderID", "Money", "Color", "isShow", "CultureID", "Selectable", "Management",
               "Content", "Technology"},
              {{"C1", "北方联盟", "N1", 5000000000.5, "16711680", 1, "C1", 1, "{\"tech_lv\":2}", "{\"capital\":\"CN1\"}", "T1"},
               {"C2", "南方王国", "N2", 1200, "255", 1, "C1", 1, "{\"tech_lv\":1}", "", ""},
               {"C3", "已降势力", "", 0, "0", 0, "C1", 0, "", "", ""}},
              {}});
    // N1's introduction holds both double and single quotes. Bound parameters take it unchanged,
    // whereas SQL text built by joining strings would need escaping.
    t.append({QStringLiteral("hero"),
              {"ID", "FamilyName", "Name", "Name2", "Introduction", "Sex", "InfluenceID", "Control", "Credit",
               "OfficalID", "CultureID", "Content"},
              {{"N1", "岳", "澜", "承川", "He said \"go\" and it's done", "男", "C1", 90, 100, "", "C1",
                "{\"skill\":[\"K1\"],\"lv\":{\"bubing\":2}}"},
               {"N2", "李", "娜", "", null, "女", "C2", 70, 10, "", "C1", ""}},
              {}});
    t.append({QStringLiteral("army_group"),
              {"ID", "InfluenceID", "Name", "LeaderID", "ArmyMode", "Level"},
              {{"AG1", "C1", "第一军团", "N1", 0, 1}, {"AG2", "C2", "南方舰队", "N2", 1, 1}},
              {}});
    // The Content column comes in three forms: valid JSON (A1), empty (A2) and text that does not
    // parse as JSON (A3). GroupID ties A1 and A2 to influence C1 and A3 to C2 by way of
    // army_group.
    t.append({QStringLiteral("army"),
              {"ID", "Name", "ArmyStyle", "ArmyType", "ArmyCount", "Position", "isOut", "Experience", "Morale",
               "GroupID", "HitRange", "Content"},
              {{"A1", "第1步兵师", "AS1", "T3", 3000, "CN1", 0, 10, 80, "AG1", "R1", "{\"medal\":[\"M1\"],\"supply\":1}"},
               {"A2", "第2步兵师", "AS1", "T3", 2500, "CN4", 0, 0, 70, "AG1", "R1", ""},
               {"A3", "第1舰队", "AS2", "T7", 20, "CN3", 0, 5, 90, "AG2", "R2", "{not json"}},
              {}});
    // CN2 has an empty InfluenceID, so it belongs to no influence, while the other cities name C1,
    // C2 or C3.
    t.append({QStringLiteral("city"),
              {"ID", "Name", "Introduction", "InfluenceID", "LookID", "LevelID", "People", "Tax", "AreaID", "NongYe",
               "PositionX", "PositionY", "isLand", "isNavy", "isAir", "Content", "Extra1"},
              {{"CN1", "北城", "首都", "C1", "L1", "L2", 120000, 1.5, "A1", 10, 100.5, 200.25, 1, 0, 1,
                "{\"money\":100}", "x"},
               {"CN2", "中城", null, "", "L92", "L1", 3000, 0, "A1", 1, 300, 200, 1, 0, 0, "", "y"},
               {"CN3", "南港", "港口", "C2", "L2", "L2", 8000, 0, "A1", 1, 500, 400, 1, 1, 0, "", "z"},
               {"CN4", "东城", "", "C1", "L95", "L1", 5000, 0, "A1", 1, 400, 100, 1, 0, 0, "", ""},
               {"CN5", "西城", "", "C1", "L1", "L1", 5000, 0, "A1", 1, 50, 300, 1, 0, 0, "", ""},
               {"CN6", "荒城", "", "C3", "L1", "L1", 100, 0, "A1", 1, 600, 600, 1, 1, 0, "", ""}},
              {}});
    // The years are stored as 24, 22, 23, so code that needs them in order must sort them. Year 23
    // has empty Content.
    t.append({QStringLiteral("influence_data"),
              {"GameYear", "Content"},
              {{"24", "{\"a\":2}"}, {"22", "{\"a\":1}"}, {"23", ""}},
              {}});
    t.append({QStringLiteral("influence_technology"),
              {"ID", "CultureID", "Description", "Condition", "Action", "Thumb", "Name"},
              {{"T1", "", "火药", "{\"technology\":1,\"money\":100}", "{\"army_style\":[\"AS2\"]}", "images/t1.png", "火药"}},
              {}});
    t.append({QStringLiteral("map"), {"ID", "MapPath"}, {{3, "images/map/3.png"}, {1, "images/map/1.png"}, {2, "images/map/2.png"}, {6, "images/map/6.png"},
               {4, "images/map/4.png"}, {5, "images/map/5.png"}}, {}});
    t.append({QStringLiteral("map_element"), {"ID", "Path", "nX", "nY", "Type"}, {{"E1", "swfs/model/m1", 0, 0, 1}}, {}});
    // These R1 and R2 are orders; the same IDs in army_hit_range are different things. The first
    // order names army A2, the second city CN3, so both rows depend on the tables above.
    t.append({QStringLiteral("round_action"),
              {"ID", "Style", "Days", "Content"},
              {{"R1", "R1", 3, "{\"mode\":0,\"path\":[],\"army\":[\"A2\"]}"}, {"R2", "R2", 1, "{\"mode\":1,\"target_city\":\"CN3\"}"}},
              {}});
    return t;
}

// The values make the cheapest way differ from the shortest in steps. With links taken both ways,
// CN1 to CN3 costs 9 directly, 3 + 2 = 5 through CN2, and 1 + 1 + 2 = 4 through CN4 and CN5. L6 is
// stored from CN5 to CN4, so that last route enters it at its City2 end. CN6 hangs on the sea link
// alone: without Type 1 it cannot be reached.
QList<QVariantList> StoryFixture::defaultTraffic()
{
    // CN1-CN2 land 3, CN2-CN3 land 2, CN1-CN3 land 9, CN3-CN6 sea 4, CN1-CN4 land 1,
    // CN4-CN5 land 1 (waypoints), CN5-CN3 land 2
    return {{"L1", "CN1", "CN2", 0, 3, "road", ""},
            {"L2", "CN2", "CN3", 0, 2, "road", ""},
            {"L3", "CN1", "CN3", 0, 9, "road", ""},
            {"L4", "CN3", "CN6", 1, 4, "sea", "[{\"x\":1,\"y\":2},{\"x\":3,\"y\":4}]"},
            {"L5", "CN1", "CN4", 0, 1, "road", ""},
            {"L6", "CN5", "CN4", 0, 1, "road", "[{\"x\":10,\"y\":20},{\"x\":30,\"y\":40}]"},
            {"L7", "CN5", "CN3", 0, 2, "road", ""}};
}

// The traffic rows go into their table unchanged, so each needs seven values in that table's
// column order. Tables such as attack_event and battle_land have only an ID column and one row:
// enough to exist and not be empty.
QList<StoryFixture::Table> StoryFixture::baseInfoTables(const QList<QVariantList> &traffic)
{
    QList<Table> t;
    t.append({"area", {"ID", "BattleLandA", "BattleLandB"}, {{"A1", "images/land/a.png", "images/land/b.png"}}, {}});
    t.append({"army_hit_range", {"ID", "Range", "Style"}, {{"R1", "1", "S1"}, {"R2", "3", "S2"}}, {}});
    t.append({"army_style", {"ID", "Style", "Type", "Attack", "Defense", "Blood", "Price", "HitRange", "isLand", "isNavy", "isAir"},
              {{"AS1", "步兵", "S1", 10, 8, 100, 2.5, "R1", 1, 0, 0}, {"AS2", "战舰", "S5", 50, 40, 1000, 300, "R2", 0, 1, 0}}, {}});
    t.append({"army_type", {"ID", "Type", "Price"}, {{"T3", "师", 10000}, {"T7", "舰队", 50}}, {}});
    t.append({"army_style_type", {"ID", "Type", "Effect"}, {{"S1", "步兵", "{\"S3\":{\"attack\":0.5}}"}, {"S5", "战舰", ""}}, {}});
    t.append({"attack_event", {"ID"}, {{"E1"}}, {}});
    t.append({"battle_land", {"ID"}, {{"B1"}}, {}});
    t.append({"city_event", {"ID"}, {{"CE1"}}, {}});
    // CN4 and CN5 are at level L1 with exactly the 5000 people named in its Need, while CN2 has
    // 3000. L2's Need is empty.
    t.append({"city_level", {"ID", "Name", "Need"}, {{"L1", "村", "{\"money\":2,\"people\":5000}"}, {"L2", "镇", ""}}, {}});
    t.append({"city_look", {"ID"}, {{"L1"}, {"L92"}}, {}});
    t.append({"culture", {"ID", "GroupName"}, {{"C1", "{\"land\":\"第xxx军\",\"navy\":\"第xxx舰队\",\"air\":\"第xxx航空队\"}"}}, {}});
    t.append({"hero_skill", {"ID", "Name", "Cost", "HitRange", "isBattle", "isLand", "isNavy", "isAttack"},
              {{"K1", "火攻", 10, "R1", 1, 1, 0, 1}}, {}});
    t.append({"influence_offical", {"ID", "Offical", "Type", "StyleID", "MinCredit"}, {{"O1", "将军", 1, "C1,C2", 50}}, {}});
    t.append({"influence_style", {"ID"}, {{"IS1"}}, {}});
    t.append({"medal", {"ID", "Name", "Level", "InfluenceID"}, {{"M1", "勇气", 1, "C1"}}, {}});
    t.append({"traffic", {"ID", "City1", "City2", "Type", "Value", "Style", "Path"}, traffic, {}});
    t.append({"view", {"ID", "Name", "Path", "PositionX", "PositionY", "Probability", "isShow"},
              {{"V2", "塔", "swfs/model/v2", 5, 6, 100, 1}, {"V1", "山", "swfs/model/v1", 1, 2, 50, 0}}, {}});
    return t;
}

// Changes process-wide statics, so it must run before game code that reads them. Setting myMember
// to null drops the pointer without deleting the object. The fixed myOS makes branches on it go
// the same way on any host.
void StoryFixture::prepare(const TestEnvironment &env)
{
    GlobalConstant::myDatabasePath = env.dataRoot();
    GlobalConstant::InfluenceID.clear();
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myMember = nullptr;
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
}

QString StoryFixture::installedPath(const TestEnvironment &env, const QString &relative)
{
    return env.dataFolder() + QStringLiteral("/asset/") + relative;
}

// The name must not be "base_test.sqlite", since the second write would then replace the rule
// tables just written.
QString StoryFixture::install(const TestEnvironment &env, const QString &name, const QList<Table> &story,
                              const QList<Table> &baseInfo, const QString &baseInfoKey)
{
    prepare(env);
    // The file name is fixed and must equal BaseInfoPath in the config row of storyTables(). A
    // caller who changes that path has to write the rule file there as well.
    writeDatabase(installedPath(env, QStringLiteral("game/base_test.sqlite")), baseInfo, baseInfoKey);
    const QString rel = QStringLiteral("game/") + name;
    // The key applies to the rule file alone; the scenario is written without one.
    writeDatabase(installedPath(env, rel), story);
    return rel;
}
