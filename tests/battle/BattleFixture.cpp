/*
 * Fills the tables of a ModelFixture with rule rows read from tab-separated files and with a small
 * hand-written world around one front. The constructor only fills tables and leaves load() to the
 * caller. The setters change single cells of those tables by row ID and column name, and battle()
 * then opens a fight between N1 in CN1 and N2 in CN3. Separately, the longest names in the shipped
 * scenarios can be collected and written over the fixture's own.
 */
#include "BattleFixture.h"

#include "BattleAutoPlay.h"
#include "BattleModel.h"
#include "HeadlessBattleView.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {
// Gives a cell the type its text suggests: "12" becomes the integer 12, "0.5" a double, and "LA1"
// or an empty cell stays text. The dot decides, so "1.0" is a double although its value is whole.
QVariant cell(const QString &text)
{
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (ok && !text.isEmpty())
        return text.contains(QLatin1Char('.')) ? QVariant(d) : QVariant(qint64(d));
    return text;
}
} // namespace

// Column names are appended to columns, so it must point to an empty list. A file that cannot be
// opened gives no rows and leaves columns untouched. The first line that is neither empty nor a #
// line is taken as the header.
QList<QVariantList> BattleFixture::rulesTable(const QString &name, QStringList *columns)
{
    QFile f(QStringLiteral(KL_SOURCE_DIR "/content/rules/") + name + QStringLiteral(".tsv"));
    QList<QVariantList> rows;
    if (!f.open(QIODevice::ReadOnly))
        return rows;
    QTextStream in(&f);
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (header) {
            for (const QString &c : cells)
                columns->append(c.section(QLatin1Char(':'), 0, 0));
            header = false;
            continue;
        }
        QVariantList row;
        for (const QString &c : cells)
            row.append(cell(c));
        // Short lines are filled up with empty strings, so a line of 3 cells under 5 columns gets
        // two more. That way setCell can write to any column of any row by index.
        while (row.size() < columns->size())
            row.append(QString());
        rows.append(row);
    }
    return rows;
}

BattleFixture::BattleFixture(TestEnvironment &env) : model(env)
{
    for (const char *t : {"army_style", "army_style_type", "army_hit_range", "hero_skill", "medal", "area", "army_type"}) {
        StoryFixture::Table table{QString::fromLatin1(t), {}, {}, {}};
        // Rule tables get their columns from the file together with the rows. The tables filled by
        // hand below replace only the rows, so their cells must follow the column order the model
        // already has.
        table.rows = rulesTable(table.name, &table.columns);
        model.baseTable(table.name) = table;
    }
    model.baseTable("traffic").rows = {{"L1", "CN1", "CN3", 0, 3, "road", ""}, {"L2", "CN2", "CN3", 0, 5, "road", ""},
                                       {"L3", "CN1", "CN2", 0, 2, "road", ""}, {"L4", "CN4", "CN1", 0, 1, "road", ""},
                                       {"L5", "CN5", "CN3", 0, 2, "road", ""}};
    model.storyTable("influence").rows = {
        {"C1", "北方联盟", "N1", 100000, "16711680", 1, "C1", 1, "{\"tech_lv\":1}", "{\"capital\":\"CN1\"}", "", "LA1,LA3", "", "images/flag/c1.png"},
        {"C2", "南方王国", "N2", 1000000, "255", 1, "C1", 1, "{\"tech_lv\":1}", "{\"capital\":\"CN3\"}", "", "", "LA1,LA3", "images/flag/c2.png"},
        {"C3", "海岛部族", "N4", 0, "0", 1, "C1", 0, "", "", "", "", "", "images/flag/c3.png"}};
    model.storyTable("hero").rows = {
        {"N1", "岳", "澜", "", "C1", 80, 50, 60, 20, "", "", "{\"skill\":[\"K1\",\"K4\",\"K13\"]}"},
        {"N2", "李", "娜", "", "C2", 60, 40, 40, 10, "", "", "{\"skill\":[\"K6\"]}"},
        {"N3", "王", "强", "", "C2", 50, 40, 30, 0, "", "", ""},
        {"N4", "陈", "海", "", "C3", 30, 30, 30, 0, "", "", ""}};
    model.storyTable("army_group").rows = {{"AG1", "C1", "第一军团", "N1", 0, 1},
                                           {"AG2", "C1", "第一航空队", "N1", 2, 1},
                                           {"AG3", "C2", "南方军", "N2", 0, 1}};
    // Two rows are special: A6 belongs to AG3 of C2 but stands in CN2, a city of C1, and A7 has no
    // position and a 1 in the seventh cell because it is under way.
    model.storyTable("army").rows = {
        {"A1", "第1步兵师", "LA1", "T3", 18000, "CN1", 0, 0, 80, "AG1", ""},
        {"A2", "第1炮兵师", "LA3", "T3", 9000, "CN2", 0, 0, 80, "AG1", ""},
        {"A3", "第2步兵师", "LA1", "T3", 18000, "CN4", 0, 0, 80, "AG1", ""},
        {"A4", "第1轰炸队", "AR1", "T6", 500, "CN4", 0, 0, 80, "AG2", ""},
        {"A5", "南方步兵", "LA1", "T3", 18000, "CN3", 0, 0, 80, "AG3", ""},
        {"A6", "潜伏步兵", "LA1", "T3", 18000, "CN2", 0, 0, 80, "AG3", ""},
        {"A7", "行军步兵", "LA1", "T3", 18000, "", 1, 0, 80, "AG1", ""}};
    model.storyTable("city").rows = {
        {"CN1", "北城", "C1", "L1", "L3", 10000, "A1", 50, 100, 100, 100, 50, 50, 50, 50, 100, 200, 1, 0, 1, ""},
        {"CN2", "边城", "C1", "L1", "L1", 3000, "A1", 10, 10, 10, 10, 10, 10, 10, 10, 300, 200, 1, 0, 0, ""},
        {"CN3", "南港", "C2", "L2", "L6", 8000, "A1", 20, 20, 20, 20, 20, 20, 20, 20, 500, 400, 1, 1, 0, ""},
        {"CN4", "东城", "C1", "L1", "L1", 5000, "A1", 5, 5, 5, 5, 5, 5, 5, 5, 50, 100, 1, 0, 1, ""},
        {"CN5", "西城", "C2", "L1", "L4", 5000, "A1", 30, 30, 30, 30, 30, 30, 30, 30, 700, 300, 1, 0, 0, ""},
        {"CN6", "荒岛", "C3", "L1", "L1", 100, "A1", 1, 1, 1, 1, 1, 1, 1, 1, 600, 600, 1, 1, 0, ""}};
}

BattleFixture::~BattleFixture() = default;

BattleFixture::ShippedNames BattleFixture::longestShippedNames()
{
    ShippedNames out;
    // Only a strictly longer name replaces the best one. With the files sorted by name, the first
    // of several equally long names from different files wins on each run.
    auto longer = [](QString &best, const QString &name) {
        if (name.size() > best.size())
            best = name;
    };
    const QStringList files = QDir(TestEnvironment::appDir() + QStringLiteral("/asset/game"))
                                  .entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.contains(QLatin1String("_base")) || file == QLatin1String("story.sqlite"))
            continue;
        const StoryInfo story(QStringLiteral("game/") + file);
        if (!story.isLoaded)
            continue;
        for (const RowRecordPtr &h : story.getAllHero()) {
            const QString family = h->text(QStringLiteral("FamilyName")), given = h->text(QStringLiteral("Name"));
            if ((family + given).size() > (out.familyName + out.givenName).size())
                out.familyName = family, out.givenName = given;
        }
        for (const RowRecordPtr &g : story.getAllArmyGroup())
            longer(out.group, g->text(QStringLiteral("Name")));
        for (const RowRecordPtr &a : story.getAllArmy()) {
            const RowRecordPtr g = story.getArmyGroup(a->text(QStringLiteral("GroupID")));
            // An army whose group is not found gets -1 and so counts neither as land (0) nor as
            // air (2).
            const int mode = g ? int(g->number(QStringLiteral("ArmyMode"))) : -1;
            if (mode == 0)
                longer(out.landArmy, a->text(QStringLiteral("Name")));
            else if (mode == 2)
                longer(out.airArmy, a->text(QStringLiteral("Name")));
        }
    }
    return out;
}

// Names are written as they come, so an empty ShippedNames, as returned when no scenario is built,
// would blank the names here. A4 is the one army in an air group and takes the air name.
void BattleFixture::useNames(const ShippedNames &n)
{
    for (const char *hero : {"N1", "N2"}) {
        set("hero", hero, "FamilyName", n.familyName);
        set("hero", hero, "Name", n.givenName);
    }
    for (const char *group : {"AG1", "AG2", "AG3"})
        set("army_group", group, "Name", n.group);
    for (const char *army : {"A1", "A2", "A3", "A5", "A6", "A7"})
        set("army", army, "Name", n.landArmy);
    set("army", "A4", "Name", n.airArmy);
}

namespace {
// Changes each row whose first cell equals id. An unknown ID or column changes nothing and reports
// nothing, so a misspelled name in a test shows only in its results.
void setCell(StoryFixture::Table &t, const QString &id, const QString &column, const QVariant &value)
{
    const int c = int(t.columns.indexOf(column));
    for (QVariantList &row : t.rows)
        if (row.value(0).toString() == id && c >= 0)
            row[c] = value;
}
} // namespace

void BattleFixture::set(const QString &table, const QString &id, const QString &column, const QVariant &value)
{
    setCell(model.storyTable(table), id, column, value);
}

void BattleFixture::setBase(const QString &table, const QString &id, const QString &column, const QVariant &value)
{
    setCell(model.baseTable(table), id, column, value);
}

// The first six cells keep their places; the seventh, the group, moves to the tenth place behind
// the fixed 0, 0, 80. Cells left out of r become invalid variants.
void BattleFixture::addArmy(const QVariantList &r)
{
    model.storyTable("army").rows.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), 0, 0, 80, r.value(6), ""});
}

// Replaces the whole Content of the hero: K1 and K4 give {"skill":["K1","K4"]}, and an empty list
// gives {"skill":[]}. IDs are inserted without escaping, so they must hold no quotes or
// backslashes.
void BattleFixture::setSkills(const QString &heroId, const QStringList &skills)
{
    QString list;
    for (const QString &s : skills)
        list += (list.isEmpty() ? QString() : QStringLiteral(",")) + QLatin1Char('"') + s + QLatin1Char('"');
    set("hero", heroId, "Content", QStringLiteral("{\"skill\":[%1]}").arg(list));
}

// Emptying Content also removes skills set earlier, so a test that wants its own skills for N1
// must call setSkills after this.
void BattleFixture::plainFront(bool third)
{
    set("hero", "N1", "Content", "");
    set("army", "A4", "Position", "");
    if (third)
        set("army", "A3", "Position", "CN1");
}

// Heroes and cities are passed in the same order for attack and defence; only playerAttacks swaps
// the roles. The caller owns the result.
std::unique_ptr<BattleModel> BattleFixture::battle(bool playerAttacks, int mode)
{
    return std::make_unique<BattleModel>("N1", "N2", mode, "CN1", "CN3", playerAttacks);
}

void BattleFixture::deploy(BattleModel &b)
{
    BattleAutoPlay::deploy(b);
}

int BattleFixture::runAuto(BattleModel &b, HeadlessBattleView &view)
{
    return BattleAutoPlay::run(b, view);
}
