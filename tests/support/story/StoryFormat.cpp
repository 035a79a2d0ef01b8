/*
 * Expands a compact text description of each table into lists of table and column structs that
 * tests can compare with a real database. The text is parsed once, on the first call to tables(),
 * by splitting at semicolons and then at spaces. The parser checks nothing: a misspelt mark is
 * ignored, so the literals must keep strictly to the small grammar.
 */
#include "StoryFormat.h"

#include <QStringList>

namespace {
// Holds only pointers to string literals and a flag, so the array below needs no construction at
// start-up and the text lives as long as the program.
struct Written
{
    const char *name;
    bool primaryKeyId;
    // "column type [NN] [=default token]", separated by ";"
    const char *columns;
};

// The order of the rows, and of the entries within a row, is the order callers get. Spaces and
// semicolons are separators, so no type or default may contain one. The spelling is part of the
// data: text and TEXT stay different, and so do ="0", whose token keeps its quotes, and =0.
// influence_data is marked false and has no ID column; map_element has one but no primary key on
// it.
const Written WRITTEN[] = {
    {"config", true, "ID text NN;StoryName TEXT NN =\"\";BaseInfoPath TEXT NN =\"\";InfluenceMap TEXT NN =\"\";CityThumbMap TEXT NN =\"\";ArmyThumbMap text NN =\"\";StoryOpenning text NN =\"\";StoryIntroduction TEXT NN =\"\";InfluenceID text NN =\"\";MapRows integer =\"0\";MapColumns integer;MapUnitWidth integer;MapUnitHeight integer;MapX integer;MapY integer;MoveColumns integer =\"0\";MoveRows integer =\"0\";MoveUnitWidth integer =\"0\";MoveUnitHeight integer =\"0\";ThumbMapPath TEXT NN =\"\";MapMatrix text NN =\"\";MaskArea TEXT =\"\";ShowMask integer =0;Version text NN =\"\";SaveTime text NN =\"\";Year integer =0;Month integer =0;Day integer =0;Content text =\"\""},
    {"hero", true, "ID text NN;FamilyName text NN =\"\";Name TEXT NN =\"\";Name2 TEXT NN =\"\";Introduction TEXT NN =\"\";Sex TEXT NN =\"男\";PhotoPath text NN =\"\";IconPath TEXT NN =\"\";ThumbPath TEXT NN =\"\";InfluenceID text NN =\"\";ControlExperience integer =\"0\";Control integer =\"0\";PowerExperience integer =\"0\";Power integer =\"0\";IntelligenceExperience integer =\"0\";Intelligence integer =\"0\";KnowledgeExperience integer =\"0\";Knowledge integer =\"0\";Credit integer =\"0\";OfficalID text NN =\"\";BuBing integer =\"0\";QiBing integer =\"0\";GongNu integer =\"0\";QiShe integer =\"0\";ShuiBing integer =\"0\";GongCheng integer =\"0\";MouLue integer =\"0\";GongYi integer =\"0\";CultureID text NN =\"C1\";isAction integer =\"0\";isShow integer =\"0\";Content text NN =\"\""},
    {"army", true, "ID text NN;Name TEXT NN =\"\";ArmyStyle text NN =\"\";ArmyType text NN =\"0\";ArmyCount integer NN =\"0\";Position TEXT NN =\"\";isOut integer =\"0\";Experience integer =\"0\";Morale integer =\"0\";FromCity text NN =\"\";Intro text NN =\"\";Stratagem integer =0;isAction integer =0;MinAttackRange integer =\"0\";MaxAttackRange integer;MoveAction integer;HitRange String =\"\";TargetCity text =\"\";TargetArmy text =\"\";GroupID text =\"\";Content text =\"\""},
    {"city", true, "ID text NN;Name text NN =\"\";Introduction TEXT NN =\"\";InfluenceID text NN =\"\";LookID text NN =\"\";LevelID text NN =\"\";Area integer =\"0\";People integer =\"0\";Tax real =\"0\";ArmyCount integer =\"0\";AreaID TEXT NN =\"\";NongGeng integer =\"0\";XuMu integer =\"0\";GongYi integer =\"0\";JunShi integer =\"0\";WuQi integer =\"0\";YiShu integer =\"0\";JianZhu integer =\"0\";XueShu integer =\"0\";ZongJiao integer =\"0\";KaiHua integer =\"0\";HangHai integer =\"0\";YiXue integer =\"0\";MinZhong integer =\"0\";NongYe integer =\"0\";GongYe integer =\"0\";ShangYe integer =\"0\";ChengFang integer =\"0\";ZhiAn integer =\"0\";MinSheng integer =\"0\";ShengYu integer =\"0\";PositionX real =\"0\";PositionY real =\"0\";EventID TEXT NN =\"\";Events TEXT NN =\"\";DevelopmentID text NN =\"\";NearCity text NN =\"\";CultureID text =\"\";CityTitle text NN =\"\";AttackRange integer NN =\"0\";isLand integer NN =\"0\";isNavy integer NN =\"0\";isAir integer NN =\"0\";Content text NN =\"\""},
    {"influence", true, "ID text NN;InfluenceName TEXT NN =\"\";FlagPath text =\"\";LeaderID TEXT =\"\";StyleID TEXT =\"\";Money real =\"0\";FlagButton text =\"\";TextColor TEXT =\"\";Color TEXT =\"\";EmblemPath text =\"0\";Technology text =\"\";isShow integer =\"0\";CultureID text =\"C1\";Selectable integer =\"1\";LeaderIcon text =\"\";Flag text =\"\";Introduction text =\"\";DevelopmentID text =\"D1\";ArmyFlagColor text;ArmyStyle text =\"\";AreaPath text =\"\";Management text =\"\";ArmyStyleAI text =\"\";Content text =\"\""},
    {"army_group", true, "ID text NN;InfluenceID text =\"\";Name text =\"\";LeaderID text =\"\";ArmyMode integer =0;Level integer =0"},
    {"influence_data", false, "GameYear text NN;Content text =\"\""},
    {"influence_technology", true, "ID text NN;CultureID text =\"\";Description text =\"\";Condition text =\"\";Action text =\"\";Thumb text =\"\";Name text"},
    {"round_action", true, "ID text NN =\"0\";Style text NN =\"\";Days integer =\"0\";Content text NN =\"\""},
    {"map", true, "ID INTEGER NN =\"0\";MapPath TEXT NN =\"\""},
    {"map_element", false, "ID text NN;Path text =\"\";nX integer =0;nY integer =0;Type integer =0"},
};
} // namespace

// Hands out the same list each time. C++ runs the initialiser of a local static exactly once, even
// with several threads, and the list lasts until the program exits, so a caller may keep the
// reference.
const QList<StoryFormat::Table> &StoryFormat::tables()
{
    static const QList<Table> all = [] {
        QList<Table> out;
        for (const Written &w : WRITTEN) {
            Table t{QString::fromUtf8(w.name), w.primaryKeyId, {}};
            // Decoding as UTF-8 matters because the default of hero's Sex column is a Chinese
            // character. split() returns a list of its own strings, so the loop does not depend on
            // the temporary QString it was made from.
            for (const QString &entry : QString::fromUtf8(w.columns).split(QLatin1Char(';'))) {
                const QStringList words = entry.split(QLatin1Char(' '));
                // value() gives an empty string for a missing word, where indexing would be out of
                // range. For example, "ID INTEGER NN ="0"" ends as name ID, type INTEGER, notNull
                // true and the token "0" with its quotes.
                Column c{words.value(0), words.value(1), false, QString()};
                // The marks may come in either order. An entry of two words, such as "MapColumns
                // integer", leaves nothing after mid(2), so it stays nullable with a null token.
                // That differs from ="", whose token is the two quote characters.
                for (const QString &w2 : words.mid(2)) {
                    if (w2 == QLatin1String("NN"))
                        c.notNull = true;
                    else if (w2.startsWith(QLatin1Char('=')))
                        c.defaultToken = w2.mid(1);
                }
                t.columns.append(c);
            }
            out.append(t);
        }
        return out;
    }();
    return all;
}
