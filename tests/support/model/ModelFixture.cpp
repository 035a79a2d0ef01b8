/*
 * Builds a small story as tables, installs it as a story file and loads that into a StoryInfo,
 * which it publishes through the GlobalConstant globals. A test edits the tables between
 * construction and load(); later edits reach the game only through another load(). saveAndReload()
 * swaps the running StoryInfo for one read from a new save, and state() turns whichever one is
 * current into text lines for comparison. The global holds a bare pointer to an object owned here,
 * so it is cleared before each replacement.
 */
#include "ModelFixture.h"

#include "Clock.h"
#include "GlobalConstant.h"
#include "StoryInfo.h"
#include "StorySchema.h"
#include "TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

ModelFixture::ModelFixture(TestEnvironment &env) : story(defaultStory()), baseInfo(defaultBaseInfo()), m_env(env)
{
    StoryFixture::prepare(env);
}

ModelFixture::~ModelFixture()
{
    // Only this fixture's own game is withdrawn, since another one may have been published in the
    // meantime.
    if (GlobalConstant::dataStoryInfo == m_story.get())
        GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::InfluenceID.clear();
}

bool ModelFixture::load()
{
    const QString rel = StoryFixture::install(m_env, QStringLiteral("model_test.sqlite"), story, baseInfo);
    // Cleared before the assignment below destroys the previous StoryInfo. It also stays null when
    // the new one fails to load, so nothing reaches a half-loaded game through it.
    GlobalConstant::dataStoryInfo = nullptr;
    m_story = std::make_unique<StoryInfo>(rel);
    if (!m_story->isLoaded)
        return false;
    GlobalConstant::dataStoryInfo = m_story.get();
    GlobalConstant::InfluenceID = QStringLiteral("C1");
    return true;
}

bool ModelFixture::saveAndReload()
{
    if (!m_story)
        return false;
    // The counter gives each save its own file, model_1.sqlite and then model_2.sqlite, so a
    // reload cannot pick up an earlier save of this fixture.
    const QString path = GlobalConstant::getSavePath(QStringLiteral("model_%1.sqlite").arg(++m_saves));
    int ok = 0, fail = 0;
    m_story->saveData(path, [&ok] { ++ok; }, [&fail](const QString &) { ++fail; });
    // The save reports through one of the two callbacks while the clock is moved on, so the wait
    // ends at the first report of either kind.
    Clock::instance().advanceUntil([&] { return ok + fail > 0; }, 600000, 10);
    // A save that never reports leaves both counters at 0 and fails here too, with the old game
    // still the running one.
    if (ok != 1 || fail != 0)
        return false;
    // Carried over by hand, so a test that plays another influence than C1 keeps it after the
    // reload.
    const QString player = GlobalConstant::InfluenceID;
    GlobalConstant::dataStoryInfo = nullptr;
    m_story = std::make_unique<StoryInfo>(path);
    if (!m_story->isLoaded)
        return false;
    GlobalConstant::dataStoryInfo = m_story.get();
    GlobalConstant::InfluenceID = player;
    return true;
}

namespace {
QString jsonOf(const QVariant &v)
{
    // A missing value and a null one give the same marker, so a save that turns one into the other
    // does not count as a difference.
    if (!v.isValid() || v.isNull())
        return QStringLiteral("<none>");
    // QJsonObject keeps its keys sorted, so equal objects give the same compact text in whatever
    // order their keys were set.
    const QJsonValue j = QJsonValue::fromVariant(v);
    if (j.isObject())
        return QString::fromUtf8(QJsonDocument(j.toObject()).toJson(QJsonDocument::Compact));
    if (j.isArray())
        return QString::fromUtf8(QJsonDocument(j.toArray()).toJson(QJsonDocument::Compact));
    return v.toString();
}

QString cell(const StorySchema::Column &c, const QVariant &v)
{
    // An unset cell becomes empty text in a text column, the column's default where a number must
    // not be null, and NULL for the other numbers. An unset number in memory thus equals the
    // default read back from a file.
    if (!v.isValid() || v.isNull()) {
        if (!c.isNumber())
            return QString();
        return c.notNull ? cell(c, c.defaultValue()) : QStringLiteral("NULL");
    }
    if (!c.isNumber())
        return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Numbers are compared by value: the integer 100, the double 100.0 and the text "100" all come
    // out as 100. Seventeen digits are enough to keep any two different doubles apart.
    return ok ? QString::number(d, 'g', 17) : v.toString();
}
} // namespace

QStringList ModelFixture::state() const
{
    QStringList out;
    const StoryInfo *s = m_story.get();
    if (!s)
        return out;
    // Each chained arg() fills the lowest marker still left, so the order of the calls has to
    // match %4, %5 and %6.
    out << QStringLiteral("header|%1|%2|%3|%4|%5|%6")
               .arg(s->GameTime(), s->nStoryName, GlobalConstant::InfluenceID)
               .arg(s->nMapX)
               .arg(s->nMapY)
               .arg(jsonOf(s->objExtraContent));
    for (const StorySchema::Table &t : StorySchema::storyTables()) {
        const StoryTable *mem = s->table(t.name);
        if (!mem || t.name == QLatin1String("config"))
            continue;
        QStringList rows;
        mem->forEach([&](const RowRecordPtr &row) {
            QStringList cells;
            for (const StorySchema::Column &c : t.columns) {
                // A column marked reencode is shown from its decoded object and not from its own
                // text, so spacing or key order in that text makes no difference to the
                // comparison.
                const StorySchema::JsonColumn *json = nullptr;
                for (const StorySchema::JsonColumn &j : t.json) {
                    if (j.column == c.name && j.reencode)
                        json = &j;
                }
                cells << c.name + QLatin1Char('=')
                             + (json ? jsonOf(row->value(json->decoded)) : cell(c, row->value(c.name)));
            }
            rows << t.name + QLatin1Char('|') + cells.join(QLatin1Char('|'));
        });
        // Rows are sorted within their table because their order in memory is not part of the
        // compared state; the tables themselves keep the order of the schema.
        rows.sort();
        out << rows;
    }
    return out;
}

QList<StoryFixture::Table> ModelFixture::defaultStory()
{
    // Four tables are taken over from StoryFixture and the others are given here whole. The rows
    // refer to one another by ID: army A1 is in city CN1 and in group AG1, whose leader is hero N1
    // of influence C1. A changed ID has to be followed through all the tables.
    QList<StoryFixture::Table> base = StoryFixture::storyTables();
    QList<StoryFixture::Table> t;
    for (const StoryFixture::Table &x : base) {
        if (x.name == QLatin1String("config") || x.name == QLatin1String("influence_data")
            || x.name == QLatin1String("map") || x.name == QLatin1String("map_element"))
            t.append(x);
    }
    t.append({QStringLiteral("influence"),
              {"ID", "InfluenceName", "LeaderID", "Money", "Color", "isShow", "CultureID", "Selectable", "Management",
               "Content", "Technology", "ArmyStyle", "ArmyStyleAI", "FlagButton"},
              {{"C1", "北方联盟", "N1", 10000, "16711680", 1, "C1", 1, "{\"tech_lv\":1}", "{\"capital\":\"CN1\"}", "",
                "AS1", "AS3", "images/flag/c1.png"},
               {"C2", "南方王国", "N2", 100000, "255", 1, "C1", 1, "{\"tech_lv\":3}", "{\"capital\":\"CN3\"}", "T1",
                "AS1", "AS2,AS3", "images/flag/c2.png"},
               {"C3", "海岛部族", "N4", 50, "0", 1, "C1", 0, "", "", "", "", "", "images/flag/c3.png"},
               {"C4", "流亡政府", "N5", 0, "0", 1, "C1", 0, "", "", "", "", "", "images/flag/c4.png"}},
              {}});
    // N5 has Credit 60 and holds office O1, whose MinCredit in the base tables is 50.
    t.append({QStringLiteral("hero"),
              {"ID", "FamilyName", "Name", "Name2", "InfluenceID", "Control", "Power", "Intelligence", "Credit",
               "OfficalID", "ThumbPath", "Content"},
              {{"N1", "岳", "澜", "承川", "C1", 100, 80, 50, 0, "", "images/hero/n1.png", ""},
               {"N2", "李", "娜", "", "C2", 60, 50, 40, 10, "", "images/hero/n2.png",
                "{\"navy_level\":2,\"skill\":[\"K1\"]}"},
               {"N3", "王", "强", "", "C2", 50, 40, 30, 0, "", "", ""},
               {"N4", "陈", "海", "", "C3", 30, 30, 30, 0, "", "", ""},
               {"N5", "周", "安", "", "C4", 195, 30, 30, 60, "O1", "", ""}},
              {}});
    // The leader of AG3, N9, is not among the heroes, which gives the tests a group whose leader
    // cannot be found.
    t.append({QStringLiteral("army_group"),
              {"ID", "InfluenceID", "Name", "LeaderID", "ArmyMode", "Level"},
              {{"AG1", "C1", "第一军团", "N1", 0, 1},
               {"AG2", "C2", "南方舰队", "N2", 1, 1},
               {"AG3", "C1", "无帅军", "N9", 0, 1}},
              {}});
    // A4 has an empty GroupID and so belongs to no army group.
    t.append({QStringLiteral("army"),
              {"ID", "Name", "ArmyStyle", "ArmyType", "ArmyCount", "Position", "isOut", "Experience", "Morale",
               "GroupID", "Content"},
              {{"A1", "第1步兵师", "AS1", "T3", 600, "CN1", 0, 0, 80, "AG1", "{\"army_special\":1}"},
               {"A2", "第1舰队", "AS2", "T7", 50, "CN3", 0, 0, 90, "AG2", ""},
               {"A3", "第2步兵师", "AS1", "T3", 100, "CN4", 0, 0, 70, "AG3", ""},
               {"A4", "散兵", "AS1", "T3", 10, "CN1", 0, 0, 70, "", ""}},
              {}});
    // CN2 has no owner, and influence C4 has no city at all. The People values lie on both sides
    // of the needs in city_level: CN1 has 10000 at L3, which names 20000, while CN5 has 5000 at
    // L4, which names 1000.
    t.append({QStringLiteral("city"),
              {"ID", "Name", "InfluenceID", "LookID", "LevelID", "People", "AreaID", "MinZhong", "NongYe", "GongYe",
               "ShangYe", "ChengFang", "ZhiAn", "MinSheng", "ShengYu", "PositionX", "PositionY", "isLand", "isNavy",
               "isAir", "Content"},
              {{"CN1", "北城", "C1", "L1", "L3", 10000, "A1", 50, 100, 100, 100, 50, 50, 50, 50, 100.5, 200.25, 1, 0, 1,
                ""},
               {"CN2", "中城", "", "L92", "L1", 3000, "A1", 10, 10, 10, 10, 10, 10, 10, 10, 300, 200, 1, 0, 0, ""},
               {"CN3", "南港", "C2", "L2", "L2", 8000, "A1", 20, 20, 20, 20, 20, 20, 20, 20, 500, 400, 1, 1, 0, ""},
               {"CN4", "东城", "C1", "L1", "L1", 5000, "A1", 5, 5, 5, 5, 5, 5, 5, 5, 400, 100, 1, 0, 0, ""},
               {"CN5", "西城", "C2", "L1", "L4", 5000, "A1", 30, 30, 30, 30, 30, 30, 30, 30, 50, 300, 1, 0, 0, ""},
               {"CN6", "荒岛", "C3", "L1", "L1", 100, "A1", 1, 1, 1, 1, 1, 1, 1, 1, 600, 600, 1, 1, 0, ""}},
              {}});
    // The style list of T1 names AS9, which the army_style table does not have. T4 has an empty
    // condition object and a CultureID, X, that no influence shares.
    t.append({QStringLiteral("influence_technology"),
              {"ID", "CultureID", "Description", "Condition", "Action", "Name"},
              {{"T1", "", "火药", "{\"technology\":1}", "{\"army_style\":[\"AS2\",\"AS1\",\"AS9\"]}", "火药"},
               {"T2", "", "蒸汽", "{\"technology\":1}", "", "蒸汽"},
               {"T3", "", "电力", "{\"technology\":3}", "", "电力"},
               {"T4", "X", "铁路", "{}", "", "铁路"}},
              {}});
    t.append({QStringLiteral("round_action"), {"ID", "Style", "Days", "Content"}, {}, {}});
    return t;
}

QList<StoryFixture::Table> ModelFixture::defaultBaseInfo()
{
    QList<StoryFixture::Table> t = StoryFixture::baseInfoTables();
    const QVariant null;
    // find() returns a reference into t, so each assignment replaces a whole table in place. Blood
    // is text in AS1 and a number in AS2, and AS4 has no values beyond its type, so the rules meet
    // all three forms.
    StoryFixture::find(t, "army_style") = {
        "army_style",
        {"ID", "Style", "Type", "Attack", "Defense", "Blood", "Speed", "AttackSpeed", "MaxAttackRange", "Hurt", "Price"},
        {{"AS1", "步兵", "S1", 20, 10, "100", 3.5, 200, 1, 0.5, 3},
         {"AS2", "战舰", "S5", 50, 40, 1000, 5, 120, 2, 0.9, 300},
         {"AS3", "重炮", "S16", 20, 10, 50, 2, 200, 3, 1, 300},
         {"AS4", "民兵", "S1", null, null, null, null, null, null, null, null}},
        {}};
    StoryFixture::find(t, "army_type") = {"army_type", {"ID", "Type", "Price"},
                                          {{"T3", "师", 18000}, {"T7", "舰队", "100"}, {"T6", "航空队", null}}, {}};
    StoryFixture::find(t, "medal") = {
        "medal",
        {"ID", "Name", "Attack", "Defense", "Blood", "Speed", "AttackSpeed", "AttackRange"},
        {{"M1", "勇气", 1.5, 1.2, 2, 2, 0.5, 2}, {"M2", "铁壁", null, 2, null, null, null, null}},
        {}};
    // The people needed do not rise steadily: L4 asks for 1000 after the 20000 of L3. L9, the last
    // level, has an empty Need.
    StoryFixture::find(t, "city_level") = {
        "city_level",
        {"ID", "Name", "Need"},
        {{"L1", "村", "{\"money\":2,\"people\":4000}"},
         {"L2", "镇", "{\"money\":3,\"people\":6000}"},
         {"L3", "县", "{\"money\":4,\"people\":20000}"},
         {"L4", "州", "{\"money\":5,\"people\":1000}"},
         {"L5", "府", "{\"money\":6,\"people\":40000}"},
         {"L6", "郡", "{\"money\":7,\"people\":50000}"},
         {"L7", "省", "{\"money\":8,\"people\":60000}"},
         {"L8", "都", "{\"money\":9,\"people\":70000}"},
         {"L9", "京", ""}},
        {}};
    // Type is a number in O1 and text in O2. The StyleID of O4 has a blank before its comma, so a
    // plain split there yields "C1 " and not "C1".
    StoryFixture::find(t, "influence_offical") = {
        "influence_offical",
        {"ID", "Offical", "Type", "StyleID", "MinCredit", "Control", "Power", "Intelligence"},
        {{"O1", "将军", 1, "C1,C2", 50, "10", 5, null},
         {"O2", "丞相", "1", "C1", null, null, null, "20"},
         {"O3", "太守", 2, "C1", 0, 1, 1, 1},
         {"O4", "校尉", 1, "C1 ,C2", 0, 1, 1, 1}},
        {}};
    return t;
}
