/*
 * Holds the column lists of the story's tables and turns them into the SQL text that the save runs
 * and the reads use. Each column list is wrapped by makeTable into an entry of storyTables(),
 * which fixes the save's order, its progress texts and its batch sizes. The save walks that list
 * by position: for each table it takes the drop and create statements first, then binds rows to
 * the insert statement. Column names tie everything together, because row values are looked up by
 * name and not by position. The lists are built once and never changed, so pointers and references
 * handed out from them stay valid.
 */
#include "StorySchema.h"

#include "SqliteDatabase.h"

// clang-format off
static const QList<StorySchema::Column> k_config = {
    {QStringLiteral("ID"), QStringLiteral("text"), true, QString()},
    {QStringLiteral("StoryName"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("BaseInfoPath"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("InfluenceMap"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("CityThumbMap"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("ArmyThumbMap"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("StoryOpenning"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("StoryIntroduction"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("InfluenceID"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("MapRows"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("MapColumns"), QStringLiteral("integer"), false, QString()},
    {QStringLiteral("MapUnitWidth"), QStringLiteral("integer"), false, QString()},
    {QStringLiteral("MapUnitHeight"), QStringLiteral("integer"), false, QString()},
    {QStringLiteral("MapX"), QStringLiteral("integer"), false, QString()},
    {QStringLiteral("MapY"), QStringLiteral("integer"), false, QString()},
    {QStringLiteral("MoveColumns"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("MoveRows"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("MoveUnitWidth"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("MoveUnitHeight"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("ThumbMapPath"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("MapMatrix"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("MaskArea"), QStringLiteral("TEXT"), false, QStringLiteral("\"\"")},
    {QStringLiteral("ShowMask"), QStringLiteral("integer"), false, QStringLiteral("0")},
    {QStringLiteral("Version"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("SaveTime"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Year"), QStringLiteral("integer"), false, QStringLiteral("0")},
    {QStringLiteral("Month"), QStringLiteral("integer"), false, QStringLiteral("0")},
    {QStringLiteral("Day"), QStringLiteral("integer"), false, QStringLiteral("0")},
    {QStringLiteral("Content"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
};
// Text defaults such as "男" and "C1" take effect only for an INSERT that leaves the column out.
// The save names each hero column and binds the empty text for an absent one, so a hero without
// CultureID is saved with an empty CultureID, not with C1.
static const QList<StorySchema::Column> k_hero = {
    {QStringLiteral("ID"), QStringLiteral("text"), true, QString()},
    {QStringLiteral("FamilyName"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Name"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Name2"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Introduction"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Sex"), QStringLiteral("TEXT"), true, QStringLiteral("\"男\"")},
    {QStringLiteral("PhotoPath"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("IconPath"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("ThumbPath"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("InfluenceID"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("ControlExperience"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Control"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("PowerExperience"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Power"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("IntelligenceExperience"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Intelligence"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("KnowledgeExperience"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Knowledge"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Credit"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("OfficalID"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("BuBing"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("QiBing"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("GongNu"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("QiShe"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("ShuiBing"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("GongCheng"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("MouLue"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("GongYi"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("CultureID"), QStringLiteral("text"), true, QStringLiteral("\"C1\"")},
    {QStringLiteral("isAction"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("isShow"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Content"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
};
// ArmyCount is the one number here marked NOT NULL, so a row without it is saved with the declared
// default, 0, and is not refused. HitRange has the type String, which isNumber() counts as text,
// so its value is bound as a string.
static const QList<StorySchema::Column> k_army = {
    {QStringLiteral("ID"), QStringLiteral("text"), true, QString()},
    {QStringLiteral("Name"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("ArmyStyle"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("ArmyType"), QStringLiteral("text"), true, QStringLiteral("\"0\"")},
    {QStringLiteral("ArmyCount"), QStringLiteral("integer"), true, QStringLiteral("\"0\"")},
    {QStringLiteral("Position"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("isOut"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Experience"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Morale"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("FromCity"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Intro"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Stratagem"), QStringLiteral("integer"), false, QStringLiteral("0")},
    {QStringLiteral("isAction"), QStringLiteral("integer"), false, QStringLiteral("0")},
    {QStringLiteral("MinAttackRange"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("MaxAttackRange"), QStringLiteral("integer"), false, QString()},
    {QStringLiteral("MoveAction"), QStringLiteral("integer"), false, QString()},
    {QStringLiteral("HitRange"), QStringLiteral("String"), false, QStringLiteral("\"\"")},
    {QStringLiteral("TargetCity"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("TargetArmy"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("GroupID"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Content"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
};
// AttackRange, isLand, isNavy and isAir are the NOT NULL numbers: when absent they are saved as
// their default 0. Taking the default token away from one of them would still save 0, because
// defaultValue() falls back to it, but an INSERT that leaves the column out would then be refused.
static const QList<StorySchema::Column> k_city = {
    {QStringLiteral("ID"), QStringLiteral("text"), true, QString()},
    {QStringLiteral("Name"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Introduction"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("InfluenceID"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("LookID"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("LevelID"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Area"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("People"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Tax"), QStringLiteral("real"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("ArmyCount"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("AreaID"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("NongGeng"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("XuMu"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("GongYi"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("JunShi"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("WuQi"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("YiShu"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("JianZhu"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("XueShu"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("ZongJiao"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("KaiHua"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("HangHai"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("YiXue"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("MinZhong"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("NongYe"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("GongYe"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("ShangYe"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("ChengFang"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("ZhiAn"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("MinSheng"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("ShengYu"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("PositionX"), QStringLiteral("real"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("PositionY"), QStringLiteral("real"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("EventID"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Events"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("DevelopmentID"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("NearCity"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("CultureID"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("CityTitle"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("AttackRange"), QStringLiteral("integer"), true, QStringLiteral("\"0\"")},
    {QStringLiteral("isLand"), QStringLiteral("integer"), true, QStringLiteral("\"0\"")},
    {QStringLiteral("isNavy"), QStringLiteral("integer"), true, QStringLiteral("\"0\"")},
    {QStringLiteral("isAir"), QStringLiteral("integer"), true, QStringLiteral("\"0\"")},
    {QStringLiteral("Content"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
};
// Money is real: its upper limit in StoryLimits, 99999999999, is beyond a 32-bit int but is still
// held exactly by a double. Content and Management both carry JSON and are encoded again from
// their decoded values when a marked row is saved.
static const QList<StorySchema::Column> k_influence = {
    {QStringLiteral("ID"), QStringLiteral("text"), true, QString()},
    {QStringLiteral("InfluenceName"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
    {QStringLiteral("FlagPath"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("LeaderID"), QStringLiteral("TEXT"), false, QStringLiteral("\"\"")},
    {QStringLiteral("StyleID"), QStringLiteral("TEXT"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Money"), QStringLiteral("real"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("FlagButton"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("TextColor"), QStringLiteral("TEXT"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Color"), QStringLiteral("TEXT"), false, QStringLiteral("\"\"")},
    {QStringLiteral("EmblemPath"), QStringLiteral("text"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Technology"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("isShow"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("CultureID"), QStringLiteral("text"), false, QStringLiteral("\"C1\"")},
    {QStringLiteral("Selectable"), QStringLiteral("integer"), false, QStringLiteral("\"1\"")},
    {QStringLiteral("LeaderIcon"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Flag"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Introduction"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("DevelopmentID"), QStringLiteral("text"), false, QStringLiteral("\"D1\"")},
    {QStringLiteral("ArmyFlagColor"), QStringLiteral("text"), false, QString()},
    {QStringLiteral("ArmyStyle"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("AreaPath"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Management"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("ArmyStyleAI"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Content"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
};
// No column here carries JSON, so the save writes the held values straight through, whether or not
// the row is marked.
static const QList<StorySchema::Column> k_army_group = {
    {QStringLiteral("ID"), QStringLiteral("text"), true, QString()},
    {QStringLiteral("InfluenceID"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Name"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("LeaderID"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("ArmyMode"), QStringLiteral("integer"), false, QStringLiteral("0")},
    {QStringLiteral("Level"), QStringLiteral("integer"), false, QStringLiteral("0")},
};
// There is no ID column, so the table entry must keep primaryKey false: the key clause in
// createStatement names ID outright. The created table therefore accepts two rows with the same
// GameYear.
static const QList<StorySchema::Column> k_influence_data = {
    {QStringLiteral("GameYear"), QStringLiteral("text"), true, QString()},
    {QStringLiteral("Content"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
};
// Condition and Action carry JSON that is not encoded again on saving. What reaches the file is
// the text held under these two names, so a change made only to the decoded value is not saved.
static const QList<StorySchema::Column> k_influence_technology = {
    {QStringLiteral("ID"), QStringLiteral("text"), true, QString()},
    {QStringLiteral("CultureID"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Description"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Condition"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Action"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Thumb"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("Name"), QStringLiteral("text"), false, QString()},
};
// The ID has a declared default of "0", but the save binds the empty text for an absent ID, as for
// any text column.
static const QList<StorySchema::Column> k_round_action = {
    {QStringLiteral("ID"), QStringLiteral("text"), true, QStringLiteral("\"0\"")},
    {QStringLiteral("Style"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
    {QStringLiteral("Days"), QStringLiteral("integer"), false, QStringLiteral("\"0\"")},
    {QStringLiteral("Content"), QStringLiteral("text"), true, QStringLiteral("\"\"")},
};
// ID is a number here, unlike the text IDs of the other tables. Because it is NOT NULL, a row
// without an ID is saved with 0, and as ID is also the primary key only one row can hold that
// value.
static const QList<StorySchema::Column> k_map = {
    {QStringLiteral("ID"), QStringLiteral("INTEGER"), true, QStringLiteral("\"0\"")},
    {QStringLiteral("MapPath"), QStringLiteral("TEXT"), true, QStringLiteral("\"\"")},
};
// This table has an ID column but its entry asks for no primary key, so rows that repeat an ID are
// all kept.
static const QList<StorySchema::Column> k_map_element = {
    {QStringLiteral("ID"), QStringLiteral("text"), true, QString()},
    {QStringLiteral("Path"), QStringLiteral("text"), false, QStringLiteral("\"\"")},
    {QStringLiteral("nX"), QStringLiteral("integer"), false, QStringLiteral("0")},
    {QStringLiteral("nY"), QStringLiteral("integer"), false, QStringLiteral("0")},
    {QStringLiteral("Type"), QStringLiteral("integer"), false, QStringLiteral("0")},
};
// clang-format on

bool StorySchema::Column::isNumber() const
{
    // The lists mix spellings such as integer and INTEGER, so the type is compared in lower case.
    // Any type other than the two below counts as text, including String; a new number type has to
    // be added here, or its values would be bound as strings.
    const QString t = type.toLower();
    return t == QLatin1String("integer") || t == QLatin1String("real");
}

// Turns the SQL default token into a value that can be bound. The save uses it for a NOT NULL
// number column whose value is absent. For example, the token "0" with its quotes and the bare
// token 0 both give the integer 0 for a number column.
QVariant StorySchema::Column::defaultValue() const
{
    QString tok = defaultToken;
    // Only one outer pair of quotes is removed, as they belong to the SQL text and not to the
    // value. The size check keeps a lone quote from being taken as both the opening and the
    // closing one.
    if (tok.size() >= 2 && tok.startsWith(QLatin1Char('"')) && tok.endsWith(QLatin1Char('"')))
        tok = tok.mid(1, tok.size() - 2);
    if (isNumber()) {
        bool ok = false;
        // The whole-number reading comes first, so that an integer default is bound as an integer;
        // a token such as 0.5 fails here and is read as a double below.
        const qlonglong v = tok.toLongLong(&ok);
        if (ok)
            return QVariant(v);
        const double d = tok.toDouble(&ok);
        // An empty or unreadable token gives 0 and not a null value, so a NOT NULL number column
        // can still be filled when it declares no default.
        return ok ? QVariant(d) : QVariant(qlonglong(0));
    }
    return QVariant(tok);
}

// Searches in schema order with an exact, case-sensitive match and returns null for an unknown
// name. The pointer leads into the table's own list, so it must not outlive the table.
const StorySchema::Column *StorySchema::Table::column(const QString &n) const
{
    for (const Column &c : columns) {
        if (c.name == n)
            return &c;
    }
    return nullptr;
}

// Gives the names in declared order, including a column that an INSERT may leave out, such as
// StoryOpenning in config. The positions therefore need not match the numbers of the insert
// parameters.
QStringList StorySchema::Table::columnNames() const
{
    QStringList out;
    for (const Column &c : columns)
        out.append(c.name);
    return out;
}

// Keeps the entries of storyTables() to one call each. The name is read as Latin-1, so it must be
// plain ASCII, while label and progress are shown to the player and arrive as full Unicode
// strings. An empty key means that the table declares no key column; that is separate from pk,
// which only controls the PRIMARY KEY clause.
static StorySchema::Table makeTable(const char *name, const QString &label, const QString &progress,
                                    int perTick, bool pk, const QString &key, bool mark,
                                    const QList<StorySchema::Column> &cols,
                                    const QList<StorySchema::JsonColumn> &json)
{
    StorySchema::Table t;
    t.name = QString::fromLatin1(name);
    t.label = label;
    t.progressText = progress;
    t.rowsPerTick = perTick;
    t.primaryKey = pk;
    t.keyColumn = key;
    t.markAtLoad = mark;
    t.columns = cols;
    t.json = json;
    return t;
}

// The position in this list is the save's clock: table k is started at step 2k and its rows are
// added at step 2k+1. With eleven tables, config takes steps 0 and 1, hero 2 and 3, and step 22
// hands the list to the writer. The percentages in the progress texts rise with the position, so a
// table moved or inserted needs its text adjusted. The first call must come after the column lists
// above are built, so not from a static initializer in another source file.
const QList<StorySchema::Table> &StorySchema::storyTables()
{
    static const QString id = QStringLiteral("ID");
    // Shared by the tables whose Content holds JSON: the decoded form sits under ExtraContent, and
    // true means that saving a marked row encodes it back into Content.
    static const StorySchema::JsonColumn content{QStringLiteral("Content"), QStringLiteral("ExtraContent"), true};
    // The number after the progress text is the count of rows handled per timer tick. With 250
    // heroes at 100 per tick, the ticks take 100, 100 and 50 rows, and one more tick finds nothing
    // left and moves to the next step. It must be above zero, or the save would never get past
    // that table. Config has no JSON entry because the save encodes its Content separately.
    static const QList<Table> tables = {
        makeTable("config", QStringLiteral("基本信息"), QStringLiteral("正在保存...0%"), 1, true, QString(), false, k_config, {}),
        makeTable("hero", QStringLiteral("武将信息"), QStringLiteral("正在保存...5%"), 100, true, id, true, k_hero, {content}),
        makeTable("army", QStringLiteral("部队信息"), QStringLiteral("正在保存...15%"), 100, true, id, true, k_army, {content}),
        makeTable("city", QStringLiteral("据点信息"), QStringLiteral("正在保存...30%"), 100, true, id, true, k_city, {content}),
        makeTable("influence", QStringLiteral("政权信息"), QStringLiteral("正在保存...40%"), 10, true, id, false, k_influence,
                  {content, {QStringLiteral("Management"), QStringLiteral("ExtraManagement"), true}}),
        makeTable("army_group", QStringLiteral("军团信息"), QStringLiteral("正在保存...50%"), 100, true, id, false, k_army_group, {}),
        makeTable("influence_data", QStringLiteral("历史记录"), QStringLiteral("正在保存...60%"), 100, false,
                  QStringLiteral("GameYear"), true, k_influence_data, {content}),
        makeTable("influence_technology", QStringLiteral("势力科技"), QStringLiteral("正在保存...75%"), 100, true, id, true,
                  k_influence_technology,
                  {{QStringLiteral("Condition"), QStringLiteral("ExtraCondition"), false},
                   {QStringLiteral("Action"), QStringLiteral("ExtraAction"), false}}),
        makeTable("round_action", QStringLiteral("回合行动信息"), QStringLiteral("正在保存...80%"), 100, true, id, true, k_round_action, {content}),
        makeTable("map", QStringLiteral("地图信息"), QStringLiteral("正在保存...90%"), 100, true, QString(), false, k_map, {}),
        makeTable("map_element", QStringLiteral("地图元素"), QStringLiteral("正在保存...95%"), 200, false, QString(), false, k_map_element, {}),
    };
    return tables;
}

// Names the same tables as storyTables() in a different order. The two lists are kept by hand, so
// a new table must be entered in both if it is to be loaded as well as saved.
const QStringList &StorySchema::storyLoadOrder()
{
    static const QStringList order = {
        QStringLiteral("config"), QStringLiteral("influence"), QStringLiteral("hero"),
        QStringLiteral("army_group"), QStringLiteral("army"), QStringLiteral("city"),
        QStringLiteral("influence_data"), QStringLiteral("influence_technology"),
        QStringLiteral("map"), QStringLiteral("map_element"), QStringLiteral("round_action")};
    return order;
}

// Returns null for a name that is not a story table, base-info tables included. selectAll() relies
// on this to tell known names from unknown ones.
const StorySchema::Table *StorySchema::storyTable(const QString &name)
{
    for (const Table &t : storyTables()) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

// These tables have names only, with no column lists here, so no CREATE or INSERT can be built for
// them; they can only be read through selectAll(). A name missing from this list gets an empty
// query there.
const QStringList &StorySchema::baseInfoTables()
{
    static const QStringList names = {
        QStringLiteral("area"), QStringLiteral("army_hit_range"), QStringLiteral("army_style"),
        QStringLiteral("army_type"), QStringLiteral("army_style_type"), QStringLiteral("attack_event"),
        QStringLiteral("battle_land"), QStringLiteral("city_event"), QStringLiteral("city_level"),
        QStringLiteral("city_look"), QStringLiteral("culture"), QStringLiteral("hero_skill"),
        QStringLiteral("influence_offical"), QStringLiteral("influence_style"), QStringLiteral("medal"),
        QStringLiteral("traffic"), QStringLiteral("view")};
    return names;
}

// Tells which column of a base-info table holds JSON and under which name its decoded form is
// kept. The last field is false throughout, as these columns are not encoded again. Any other
// table gives an empty list.
QList<StorySchema::JsonColumn> StorySchema::baseInfoJson(const QString &table)
{
    if (table == QLatin1String("army_style_type"))
        return {{QStringLiteral("Effect"), QStringLiteral("ExtraEffect"), false}};
    if (table == QLatin1String("city_level"))
        return {{QStringLiteral("Need"), QStringLiteral("ExtraNeed"), false}};
    if (table == QLatin1String("culture"))
        return {{QStringLiteral("GroupName"), QStringLiteral("ExtraGroupName"), false}};
    if (table == QLatin1String("traffic"))
        return {{QStringLiteral("Path"), QStringLiteral("ExtraPath"), false}};
    return {};
}

// The three story tables named here are exactly those whose entry in storyTables() has an empty
// key column; view comes from the base-info tables. When a story table gains or loses its key
// column, this test has to change with it.
bool StorySchema::isListTable(const QString &table)
{
    return table == QLatin1String("config") || table == QLatin1String("map")
        || table == QLatin1String("map_element") || table == QLatin1String("view");
}

// Joins one definition per column, then the key clause. Leaving identifier quoting aside,
// influence_data gives: GameYear text NOT NULL, Content text DEFAULT "".
QString StorySchema::createStatement(const Table &t)
{
    QStringList parts;
    for (const Column &c : t.columns) {
        QString p = SqliteDatabase::quoteIdentifier(c.name) + QLatin1Char(' ') + c.type;
        if (c.notNull)
            p += QStringLiteral(" NOT NULL");
        // An empty token means no DEFAULT clause at all, whereas a token of two quotes declares
        // the empty text. The token is pasted in unchanged, so it must already be valid SQL with
        // its own quotes.
        if (!c.defaultToken.isEmpty())
            p += QStringLiteral(" DEFAULT ") + c.defaultToken;
        parts.append(p);
    }
    // The clause always names ID and ignores keyColumn, so primaryKey may be true only for a table
    // that has an ID column. SQLite then refuses a second row with the same ID.
    if (t.primaryKey)
        parts.append(QStringLiteral("PRIMARY KEY (\"ID\")"));
    return QStringLiteral("CREATE TABLE ") + SqliteDatabase::quoteIdentifier(t.name) + QStringLiteral(" (")
         + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Builds the text that all rows of a table share. The caller must name its parameters in the same
// way and with the same excluded list, or values would land in the wrong columns. A column left
// out gets its declared default from the engine, so a NOT NULL column can be excluded only if it
// has one.
QString StorySchema::insertStatement(const Table &t, const QStringList &excluded)
{
    QStringList names, params;
    int n = 0;
    for (const Column &c : t.columns) {
        if (excluded.contains(c.name))
            continue;
        names.append(SqliteDatabase::quoteIdentifier(c.name));
        // The counter moves only for columns that are kept, so the numbers have no gaps. In
        // config, StoryOpenning at index 6 is skipped, and StoryIntroduction at index 7 becomes
        // :c6.
        params.append(QStringLiteral(":c") + QString::number(n++));
    }
    return QStringLiteral("INSERT INTO ") + SqliteDatabase::quoteIdentifier(t.name) + QStringLiteral(" (")
         + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + params.join(QStringLiteral(", "))
         + QLatin1Char(')');
}

// IF EXISTS lets the statement succeed on a file that does not have the table yet. The name is not
// quoted, so table names must stay plain identifiers that are not SQL keywords.
QString StorySchema::dropStatement(const Table &t)
{
    return QStringLiteral("DROP TABLE IF EXISTS ") + t.name;
}

// A table name cannot be bound as a parameter and has to be pasted into the text, so only names
// from the two known lists are accepted. Any other name gives an empty string, which the caller
// must check for before running it. The star returns whatever columns the file has, in the file's
// own order, which may differ from the schema.
QString StorySchema::selectAll(const QString &table)
{
    if (!storyTable(table) && !baseInfoTables().contains(table))
        return QString();
    return QStringLiteral("select * from ") + table;
}
