// The generated content in the application folder: the databases have the exact format,
// every asset a shipped row names exists, every region, marker, overlay and frame label
// that the game looks up is there, and the rule tables hold the rows the rules read.
#include "TestEnvironment.h"

#include "AppPaths.h"
#include "GameConfig.h"
#include "display/DisplayTypes.h"
#include "display/Movie.h"
#include "display/PictureItem.h"
#include "sqlite/SqliteDatabase.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// Declarations of a story database: column, declared type, NN for NOT NULL, =token default.
const QList<QPair<QString, QString>> &expectedStorySchema()
{
    // Built on the first call and then handed out by reference. The order of both levels counts:
    // storyFormat compares the table names as an ordered list and the columns as one joined
    // string. Spelling counts too, so "text" and "TEXT" differ, and a default of "0" in quotes
    // differs from a bare 0.
    static const QList<QPair<QString, QString>> schema = {
    {"config", "ID text NN;StoryName TEXT NN =\"\";BaseInfoPath TEXT NN =\"\";InfluenceMap TEXT NN =\"\";CityThumbMap TEXT NN =\"\";ArmyThumbMap text NN =\"\";StoryOpenning text NN =\"\";StoryIntroduction TEXT NN =\"\";InfluenceID text NN =\"\";MapRows integer =\"0\";MapColumns integer;MapUnitWidth integer;MapUnitHeight integer;MapX integer;MapY integer;MoveColumns integer =\"0\";MoveRows integer =\"0\";MoveUnitWidth integer =\"0\";MoveUnitHeight integer =\"0\";ThumbMapPath TEXT NN =\"\";MapMatrix text NN =\"\";MaskArea TEXT =\"\";ShowMask integer =0;Version text NN =\"\";SaveTime text NN =\"\";Year integer =0;Month integer =0;Day integer =0;Content text =\"\""},
    {"hero", "ID text NN;FamilyName text NN =\"\";Name TEXT NN =\"\";Name2 TEXT NN =\"\";Introduction TEXT NN =\"\";Sex TEXT NN =\"男\";PhotoPath text NN =\"\";IconPath TEXT NN =\"\";ThumbPath TEXT NN =\"\";InfluenceID text NN =\"\";ControlExperience integer =\"0\";Control integer =\"0\";PowerExperience integer =\"0\";Power integer =\"0\";IntelligenceExperience integer =\"0\";Intelligence integer =\"0\";KnowledgeExperience integer =\"0\";Knowledge integer =\"0\";Credit integer =\"0\";OfficalID text NN =\"\";BuBing integer =\"0\";QiBing integer =\"0\";GongNu integer =\"0\";QiShe integer =\"0\";ShuiBing integer =\"0\";GongCheng integer =\"0\";MouLue integer =\"0\";GongYi integer =\"0\";CultureID text NN =\"C1\";isAction integer =\"0\";isShow integer =\"0\";Content text NN =\"\""},
    {"army", "ID text NN;Name TEXT NN =\"\";ArmyStyle text NN =\"\";ArmyType text NN =\"0\";ArmyCount integer NN =\"0\";Position TEXT NN =\"\";isOut integer =\"0\";Experience integer =\"0\";Morale integer =\"0\";FromCity text NN =\"\";Intro text NN =\"\";Stratagem integer =0;isAction integer =0;MinAttackRange integer =\"0\";MaxAttackRange integer;MoveAction integer;HitRange String =\"\";TargetCity text =\"\";TargetArmy text =\"\";GroupID text =\"\";Content text =\"\""},
    {"city", "ID text NN;Name text NN =\"\";Introduction TEXT NN =\"\";InfluenceID text NN =\"\";LookID text NN =\"\";LevelID text NN =\"\";Area integer =\"0\";People integer =\"0\";Tax real =\"0\";ArmyCount integer =\"0\";AreaID TEXT NN =\"\";NongGeng integer =\"0\";XuMu integer =\"0\";GongYi integer =\"0\";JunShi integer =\"0\";WuQi integer =\"0\";YiShu integer =\"0\";JianZhu integer =\"0\";XueShu integer =\"0\";ZongJiao integer =\"0\";KaiHua integer =\"0\";HangHai integer =\"0\";YiXue integer =\"0\";MinZhong integer =\"0\";NongYe integer =\"0\";GongYe integer =\"0\";ShangYe integer =\"0\";ChengFang integer =\"0\";ZhiAn integer =\"0\";MinSheng integer =\"0\";ShengYu integer =\"0\";PositionX real =\"0\";PositionY real =\"0\";EventID TEXT NN =\"\";Events TEXT NN =\"\";DevelopmentID text NN =\"\";NearCity text NN =\"\";CultureID text =\"\";CityTitle text NN =\"\";AttackRange integer NN =\"0\";isLand integer NN =\"0\";isNavy integer NN =\"0\";isAir integer NN =\"0\";Content text NN =\"\""},
    {"influence", "ID text NN;InfluenceName TEXT NN =\"\";FlagPath text =\"\";LeaderID TEXT =\"\";StyleID TEXT =\"\";Money real =\"0\";FlagButton text =\"\";TextColor TEXT =\"\";Color TEXT =\"\";EmblemPath text =\"0\";Technology text =\"\";isShow integer =\"0\";CultureID text =\"C1\";Selectable integer =\"1\";LeaderIcon text =\"\";Flag text =\"\";Introduction text =\"\";DevelopmentID text =\"D1\";ArmyFlagColor text;ArmyStyle text =\"\";AreaPath text =\"\";Management text =\"\";ArmyStyleAI text =\"\";Content text =\"\""},
    {"army_group", "ID text NN;InfluenceID text =\"\";Name text =\"\";LeaderID text =\"\";ArmyMode integer =0;Level integer =0"},
    {"influence_data", "GameYear text NN;Content text =\"\""},
    {"influence_technology", "ID text NN;CultureID text =\"\";Description text =\"\";Condition text =\"\";Action text =\"\";Thumb text =\"\";Name text"},
    {"round_action", "ID text NN =\"0\";Style text NN =\"\";Days integer =\"0\";Content text NN =\"\""},
    {"map", "ID INTEGER NN =\"0\";MapPath TEXT NN =\"\""},
    {"map_element", "ID text NN;Path text =\"\";nX integer =0;nY integer =0;Type integer =0"},    };
    return schema;
}

// The argument is appended as it stands, so callers taking a path from a database row check it
// with AppPaths::isSafeRelativePath before they use the file.
QString asset(const QString &relative) { return TestEnvironment::appDir() + QStringLiteral("/asset/") + relative; }

// A skin or movie path as rows name it: no extension, a QML file in the asset folder.
QString movieFile(const QString &relative) { return asset(relative + QStringLiteral(".qml")); }

// Turns each result row into a map from column name to value. A failed query gives an empty list,
// just as a query without hits does, so a loop over the result then checks nothing; where rows
// must exist, the tests compare a size or look for expected IDs. Callers using first() rely on at
// least one row.
QList<QVariantMap> rows(SqliteDatabase &db, const QString &sql)
{
    bool ok = false;
    const SqliteResult r = db.query(sql, {}, &ok);
    QList<QVariantMap> out;
    if (!ok)
        return out;
    for (const QVariantList &row : r.rows) {
        QVariantMap m;
        for (int c = 0; c < r.columns.size(); ++c)
            m.insert(r.columns[c], row.value(c));
        out << m;
    }
    return out;
}

// Derives the key of the base-info database: the pass phrase is hashed with SHA-1, written as 40
// lower-case hex digits, and the digits at the configured positions are joined. Positions must lie
// between 0 and 39, as at() does no range handling. GameConfig has to be loaded first, which
// initTestCase does.
QString baseInfoKey()
{
    const QString hex = QString::fromLatin1(
        QCryptographicHash::hash(GameConfig::text(QStringLiteral("baseInfoPassPhrase")).toUtf8(), QCryptographicHash::Sha1).toHex());
    QList<int> pos = GameConfig::intList(QStringLiteral("baseInfoKeyPositions"));
    // Sorting makes the key independent of the order in the configuration: positions 9, 0, 5 pick
    // the digits 0, 5 and 9 in that order. A position listed twice would add its digit twice.
    std::sort(pos.begin(), pos.end());
    QString key;
    for (int p : pos)
        key += hex.at(p);
    return key;
}

// Gives an object for object text and an array for anything else. Text that does not parse ends as
// an empty array, and toObject() on that yields an empty object, so a broken column shows up in
// the callers as missing members instead of as a parse error.
QJsonValue json(const QVariant &v) { return QJsonDocument::fromJson(v.toString().toUtf8()).isObject()
        ? QJsonValue(QJsonDocument::fromJson(v.toString().toUtf8()).object())
        : QJsonValue(QJsonDocument::fromJson(v.toString().toUtf8()).array()); }

// Reads a comma list into a set so that an ID is matched as a whole: "C1, C2,,C1" gives C1 and C2,
// and looking for C1 does not hit an entry C10, as a plain text search would.
QSet<QString> split(const QString &list)
{
    QSet<QString> out;
    for (const QString &s : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.insert(s.trimmed());
    return out;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase first; if that
// one fails, the tests after it are not run. It fills m_stories, from which the per-scenario tests
// get their data rows, so each of them runs once per story database.
class tst_GeneratedContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scenarioList();
    void storyFormat_data();
    void storyFormat();
    // Qt Test finds a data function by the test's name plus "_data", so each per-scenario test
    // needs its own slot even though all of them share the rows of storyFormat_data.
    void storyAssets_data() { storyFormat_data(); }
    void storyAssets();
    void storyWorld_data() { storyFormat_data(); }
    void storyWorld();
    void mapMovies_data() { storyFormat_data(); }
    void mapMovies();
    void regionPicturesAreWhole_data() { storyFormat_data(); }
    void regionPicturesAreWhole();
    void baseInfo_data() { storyFormat_data(); }
    void baseInfo();
    void sharedMovies();

private:
    // Creates a movie from its QML file and hands ownership to the caller. The result is null if
    // the file does not load, if its root is not an item, or if a picture inside it has no image,
    // so a null check covers all three.
    std::unique_ptr<QQuickItem> loadMovie(const QString &relative);
    // One engine serves all loads. As a member it outlives the items, which the tests hold in
    // local pointers.
    QQmlEngine m_engine;
    // Database paths relative to the asset folder, in the order of the scenario IDs.
    QStringList m_stories;
};

// Prepares what the other tests share. The C++ display types must be registered before a movie's
// QML is loaded, and the configuration must be loaded before baseInfoKey reads from it.
void tst_GeneratedContent::initTestCase()
{
    DisplayTypes::registerTypes();
    AppPaths::setAppDir(TestEnvironment::appDir());
    GameConfig::load();
    SqliteDatabase db;
    QVERIFY2(db.open(asset(QStringLiteral("game/story.sqlite")), QString(), SqliteDatabase::ReadOnly), "the scenario list is missing");
    for (const QVariantMap &r : rows(db, QStringLiteral("select * from game_story order by ID asc")))
        m_stories << r.value(QStringLiteral("DatabasePath")).toString();
    // Also catches a failed query on the scenario list: it would leave the list empty, and the
    // per-scenario tests would then have no rows to run on.
    QVERIFY(m_stories.size() >= 2);
}

std::unique_ptr<QQuickItem> tst_GeneratedContent::loadMovie(const QString &relative)
{
    // The file is local, so the component is compiled at once and create() can follow directly.
    // With an error in the QML, create() returns null and errorString() tells why.
    QQmlComponent c(&m_engine, QUrl::fromLocalFile(movieFile(relative)));
    std::unique_ptr<QObject> obj(c.create());
    if (!obj) {
        qWarning() << relative << c.errorString();
        return nullptr;
    }
    // If the root is no QQuickItem, obj still owns it and deletes it on return.
    auto *item = qobject_cast<QQuickItem *>(obj.get());
    if (!item)
        return nullptr;
    // Ownership leaves obj here, so that the object is not deleted twice once the result pointer
    // holds it. Until that pointer is built the item belongs to nobody, hence the explicit delete
    // on the failure path. The picture search below goes through all descendants, but the root
    // itself is not part of it.
    obj.release();
    // every picture the movie names is there
    for (PictureItem *p : item->findChildren<PictureItem *>())
        if (!p->hasImage()) {
            qWarning() << relative << "names a missing picture" << p->source();
            delete item;
            return nullptr;
        }
    return std::unique_ptr<QQuickItem>(item);
}

// Checks the list that the scenarios are chosen from: unique IDs, files that exist, the size of
// the background and a statement page for each row.
void tst_GeneratedContent::scenarioList()
{
    SqliteDatabase db;
    QVERIFY(db.open(asset(QStringLiteral("game/story.sqlite")), QString(), SqliteDatabase::ReadOnly));
    QVERIFY(db.verify()); // read without a key
    const QList<QVariantMap> list = rows(db, QStringLiteral("select * from game_story order by ID asc"));
    QSet<int> ids;
    for (const QVariantMap &r : list) {
        // The number does double duty: it must be unique, and it forms the name of the statement
        // page, so ID 2 needs swfs/help/statement2.qml.
        const int id = r.value(QStringLiteral("ID")).toInt();
        QVERIFY(!ids.contains(id));
        ids.insert(id);
        for (const char *col : {"BackgroundPath", "DatabasePath"}) {
            const QString p = r.value(QString::fromLatin1(col)).toString();
            // The path is checked before it is joined to the asset folder, so a row cannot point
            // outside it.
            QVERIFY2(AppPaths::isSafeRelativePath(p), qPrintable(p));
            QVERIFY2(QFileInfo::exists(asset(p)), qPrintable(p));
        }
        // A file that cannot be decoded gives a null image of size 0 by 0, so this one comparison
        // covers a damaged picture as well as one of the wrong size.
        QVERIFY(QImage(asset(r.value(QStringLiteral("BackgroundPath")).toString())).size() == QSize(800, 360));
        const auto statement = loadMovie(QStringLiteral("swfs/help/statement%1").arg(id));
        QVERIFY2(statement, "statement page does not load");
        // every statement names the goal of its scenario
        QQuickItem *goal = statement->findChild<QQuickItem *>(QStringLiteral("goal"));
        // An item without a text property yields an empty string here, and trimming makes a text
        // of blanks count as empty too.
        QVERIFY2(goal && !goal->property("text").toString().trimmed().isEmpty(), "the statement names no goal");
    }
}

// One row per scenario, tagged with the database path so that a failure names the scenario. Qt
// Test calls this after initTestCase, when m_stories is filled.
void tst_GeneratedContent::storyFormat_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &p : m_stories)
        QTest::newRow(qPrintable(p)) << p;
}

// Rebuilds the declarations from the database's own catalogue and compares them with
// expectedStorySchema, then checks the header row and the values that the other tests parse as
// JSON.
void tst_GeneratedContent::storyFormat()
{
    QFETCH(QString, path);
    SqliteDatabase db;
    QVERIFY(db.open(asset(path), QString(), SqliteDatabase::ReadOnly));
    QVERIFY(db.verify()); // not encrypted
    // Page size and auto-vacuum mode are stored in the database file itself, so they are part of
    // the format. Mode 1 is SQLite's full auto-vacuum.
    QCOMPARE(db.pageSize(), 1024);
    QCOMPARE(db.autoVacuum(), 1);
    QStringList expectedTables;
    for (const auto &t : expectedStorySchema())
        expectedTables << t.first;
    // A comparison of whole lists: a missing table fails, and so does an additional one or a
    // different order.
    QCOMPARE(db.tableNames(), expectedTables);
    for (const auto &t : expectedStorySchema()) {
        QStringList got;
        bool pk = false;
        for (const QVariantMap &c : rows(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.first))) {
            // Rebuilds one entry in the notation of the expected schema. The hero column Sex, of
            // type TEXT, with notnull 1 and the default "男", becomes: Sex TEXT NN ="男".
            QString s = c.value(QStringLiteral("name")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("type")).toString();
            if (c.value(QStringLiteral("notnull")).toInt())
                s += QStringLiteral(" NN");
            // dflt_value is NULL for a column without a default, while a default of empty text
            // comes as two quote characters. So MapColumns gets no "=" part and Name gets one. The
            // quotes are in the value because SQLite reports the default as it was written in the
            // declaration.
            if (!c.value(QStringLiteral("dflt_value")).isNull())
                s += QStringLiteral(" =") + c.value(QStringLiteral("dflt_value")).toString();
            // The pk value is 0 for columns outside the primary key and otherwise their position
            // in it, so the flag becomes true when the key column is ID.
            if (c.value(QStringLiteral("pk")).toInt())
                pk = c.value(QStringLiteral("name")).toString() == QLatin1String("ID");
            got << s;
        }
        QCOMPARE(got.join(QLatin1Char(';')), t.second);
        // These two tables are expected to have no ID key; in the other nine ID must be the
        // primary key.
        QCOMPARE(pk, t.first != QLatin1String("influence_data") && t.first != QLatin1String("map_element"));
    }
    // The indexes SQLite creates by itself for keys have NULL in the sql column, so the condition
    // counts those made by a CREATE INDEX statement, and there must be none.
    QCOMPARE(rows(db, QStringLiteral("select * from sqlite_master where type = 'index' and sql is not null")).size(), 0);
    // the header row and its JSON
    const QList<QVariantMap> config = rows(db, QStringLiteral("select * from config"));
    // The tests below take the first config row without asking, which holds as long as there is
    // exactly one.
    QCOMPARE(config.size(), 1);
    const QVariantMap c = config.first();
    QVERIFY(!c.value(QStringLiteral("ID")).toString().isEmpty());
    QCOMPARE(c.value(QStringLiteral("SaveTime")).toString(), QString()); // nothing time-dependent inside
    QVERIFY(c.value(QStringLiteral("Year")).toInt() > 1900);
    QVERIFY(c.value(QStringLiteral("Month")).toInt() >= 1 && c.value(QStringLiteral("Month")).toInt() <= 12);
    // mapMovies reads the positions 0 to 3 of this array: the regions, the railways, the highways
    // and the buildings.
    QVERIFY(json(c.value(QStringLiteral("Content"))).toObject().value(QStringLiteral("map_element")).toArray().size() >= 4);
    // JSON text columns decode, and no text column holds NULL
    const QList<QPair<QString, QString>> jsonColumns = {{"hero", "Content"}, {"army", "Content"}, {"city", "Content"},
        {"influence", "Content"}, {"influence", "Management"}, {"influence_technology", "Condition"}, {"influence_technology", "Action"}};
    // Empty text and a JSON array both fail here. The other tests can therefore read members of
    // these columns through json() and toObject() without telling bad text from a missing member.
    for (const auto &jc : jsonColumns)
        for (const QVariantMap &r : rows(db, QStringLiteral("select \"%1\" from \"%2\"").arg(jc.second, jc.first)))
            QVERIFY2(QJsonDocument::fromJson(r.value(jc.second).toString().toUtf8()).isObject(), qPrintable(jc.first + QLatin1Char('.') + jc.second));
    // The declared types mix "text" and "TEXT", so the comparison ignores case. The query matters
    // for columns declared without NOT NULL, such as CultureID in city, where the database itself
    // would accept a NULL.
    for (const QString &t : {QStringLiteral("hero"), QStringLiteral("city"), QStringLiteral("influence"), QStringLiteral("army")})
        for (const QVariantMap &c2 : rows(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(t)))
            if (c2.value(QStringLiteral("type")).toString().compare(QLatin1String("text"), Qt::CaseInsensitive) == 0)
                QCOMPARE(rows(db, QStringLiteral("select 1 from \"%1\" where \"%2\" is null").arg(t, c2.value(QStringLiteral("name")).toString())).size(), 0);
}

// Gathers the paths named by the rows into two lists first, one for pictures and one for movies,
// and then checks each list in one loop, because pictures are named with their extension and
// movies without.
void tst_GeneratedContent::storyAssets()
{
    QFETCH(QString, path);
    SqliteDatabase db;
    QVERIFY(db.open(asset(path), QString(), SqliteDatabase::ReadOnly));
    QStringList pictures, movies;
    for (const QVariantMap &r : rows(db, QStringLiteral("select ThumbPath, IconPath, PhotoPath from hero")))
        for (const QVariant &v : r)
            pictures << v.toString();
    for (const QVariantMap &r : rows(db, QStringLiteral("select ID, FlagPath, FlagButton, Flag, LeaderIcon from influence"))) {
        for (const char *k : {"FlagPath", "FlagButton", "Flag", "LeaderIcon"})
            pictures << r.value(QString::fromLatin1(k)).toString();
        // Besides the pictures its columns name, an influence needs a flag found by its ID: the
        // influence C1 needs images/influenceflag/C1.png.
        pictures << QStringLiteral("images/influenceflag/%1.png").arg(r.value(QStringLiteral("ID")).toString());
    }
    // C0 is required whatever the influence table holds; no row is read for it.
    pictures << QStringLiteral("images/influenceflag/C0.png");
    for (const QVariantMap &r : rows(db, QStringLiteral("select Thumb from influence_technology")))
        pictures << r.value(QStringLiteral("Thumb")).toString();
    for (const QVariantMap &r : rows(db, QStringLiteral("select MapPath from map")))
        pictures << r.value(QStringLiteral("MapPath")).toString();
    const QVariantMap c = rows(db, QStringLiteral("select * from config")).first();
    pictures << c.value(QStringLiteral("ThumbMapPath")).toString();
    movies << c.value(QStringLiteral("CityThumbMap")).toString();
    // The whole array is checked, including entries after the first four, which are the ones
    // mapMovies loads.
    for (const QJsonValue &v : json(c.value(QStringLiteral("Content"))).toObject().value(QStringLiteral("map_element")).toArray())
        movies << v.toString();
    for (const QString &p : pictures) {
        QVERIFY2(AppPaths::isSafeRelativePath(p), qPrintable(p));
        // Decoding is stricter than asking whether the file exists: a damaged picture fails too.
        // So does an empty column, because the path is then the asset folder itself.
        QVERIFY2(!QImage(asset(p)).isNull(), qPrintable(p + QStringLiteral(" is missing or not a picture")));
    }
    for (const QString &m : movies) {
        QVERIFY2(AppPaths::isSafeRelativePath(m), qPrintable(m));
        // For movies the existence of the file is enough here; mapMovies loads the map layers and
        // the thumb map and looks at their parts.
        QVERIFY2(QFileInfo::exists(movieFile(m)), qPrintable(m));
    }
    // tiles have the scenario's tile size
    const QVariantMap first = rows(db, QStringLiteral("select MapPath from map order by ID asc limit 1")).first();
    QCOMPARE(QImage(asset(first.value(QStringLiteral("MapPath")).toString())).size(),
             QSize(c.value(QStringLiteral("MapUnitWidth")).toInt(), c.value(QStringLiteral("MapUnitHeight")).toInt()));
    // The tiles must fill the grid exactly: 10 rows of 12 columns need 120 rows in the map table,
    // neither more nor fewer.
    QCOMPARE(rows(db, QStringLiteral("select * from map")).size(), c.value(QStringLiteral("MapRows")).toInt() * c.value(QStringLiteral("MapColumns")).toInt());
}

// Checks that the rows of a story fit together: each influence has its leader, capital and army
// group, cities stand on suitable ground, and armies stand in cities of their own side that can
// hold their kind.
void tst_GeneratedContent::storyWorld()
{
    QFETCH(QString, path);
    SqliteDatabase db;
    QVERIFY(db.open(asset(path), QString(), SqliteDatabase::ReadOnly));
    const QVariantMap c = rows(db, QStringLiteral("select * from config")).first();
    // Two grids lie over the same map. MapRows and MapColumns count picture tiles, while MoveRows
    // and MoveColumns count the smaller or larger cells that MapMatrix describes.
    const int mc = c.value(QStringLiteral("MoveColumns")).toInt(), mr = c.value(QStringLiteral("MoveRows")).toInt();
    const int mw = c.value(QStringLiteral("MoveUnitWidth")).toInt(), mh = c.value(QStringLiteral("MoveUnitHeight")).toInt();
    const QString matrix = c.value(QStringLiteral("MapMatrix")).toString();
    // One character per movement cell, row after row. The length has to be exact, because cellAt
    // computes its index from the row and the column without testing it against the string.
    QCOMPARE(matrix.size(), mc * mr);
    for (QChar ch : matrix)
        QVERIFY(QStringLiteral("0234").contains(ch));
    // Both grids must give the same width in pixels; otherwise a city position, which is in map
    // pixels, would be looked up in the wrong column of the matrix.
    QCOMPARE(mc * mw, c.value(QStringLiteral("MapColumns")).toInt() * c.value(QStringLiteral("MapUnitWidth")).toInt());
    const double mapW = mc * mw, mapH = mr * mh;
    // Turns a map pixel into its matrix character. With cells of 10 by 10 and 100 columns, the
    // point (25, 13) is in column 2 of row 1, so index 102. The minimum holds points on the far
    // edges in the last cell; negative values are not caught, so callers test or clamp them first.
    auto cellAt = [&](double x, double y) { return matrix.at(std::min(mr - 1, int(y / mh)) * mc + std::min(mc - 1, int(x / mw))); };

    // Indexed by ID to follow references between the tables. value() of an unknown ID gives an
    // empty map, so a dangling reference reads as empty text and fails the comparison with the
    // expected owner.
    QHash<QString, QVariantMap> influences, cities, heroes, groups;
    for (const QVariantMap &r : rows(db, QStringLiteral("select * from influence")))
        influences.insert(r.value(QStringLiteral("ID")).toString(), r);
    for (const QVariantMap &r : rows(db, QStringLiteral("select * from city")))
        cities.insert(r.value(QStringLiteral("ID")).toString(), r);
    for (const QVariantMap &r : rows(db, QStringLiteral("select * from hero")))
        heroes.insert(r.value(QStringLiteral("ID")).toString(), r);
    for (const QVariantMap &r : rows(db, QStringLiteral("select * from army_group")))
        groups.insert(r.value(QStringLiteral("ID")).toString(), r);
    QVERIFY(influences.size() >= 3);
    QVERIFY(cities.size() >= 12);
    int selectable = 0;
    for (const QVariantMap &i : influences) {
        const QString id = i.value(QStringLiteral("ID")).toString();
        selectable += i.value(QStringLiteral("Selectable")).toInt() > 0;
        // Covers two conditions at once: the leader exists among the heroes, and that hero belongs
        // to this very influence.
        QCOMPARE(heroes.value(i.value(QStringLiteral("LeaderID")).toString()).value(QStringLiteral("InfluenceID")).toString(), id);
        // The capital has no column of its own; it is a member of the Content JSON. The next line
        // requires it to be a city this influence owns.
        const QString capital = json(i.value(QStringLiteral("Content"))).toObject().value(QStringLiteral("capital")).toString();
        QCOMPARE(cities.value(capital).value(QStringLiteral("InfluenceID")).toString(), id);
        // A missing member reads as 0 and fails, so the level must be present and start at 1 or
        // higher.
        QVERIFY(json(i.value(QStringLiteral("Management"))).toObject().value(QStringLiteral("tech_lv")).toInt() >= 1);
        // One group is enough, whatever its mode; the armies are matched to their groups further
        // down.
        bool hasGroup = false;
        for (const QVariantMap &g : groups)
            hasGroup |= g.value(QStringLiteral("InfluenceID")).toString() == id;
        QVERIFY2(hasGroup, qPrintable(id));
        QVERIFY(!i.value(QStringLiteral("Color")).toString().isEmpty());
        QVERIFY(!i.value(QStringLiteral("ArmyStyle")).toString().isEmpty());
    }
    // The statements count the powers of a scenario as the player's choice ("九大势力"): every
    // one is offered.
    QCOMPARE(selectable, int(influences.size()));
    QVERIFY(selectable >= 3);
    // The number of cities tells the scenarios apart, so that a small one is held to the lower
    // limits above and a large one also has to meet these.
    if (cities.size() >= 80) { // the full scenario
        QVERIFY(influences.size() >= 8);
        QVERIFY(selectable >= 5);
        QVERIFY(heroes.size() >= 120);
    }
    QSet<QString> levels, looks;
    for (const QVariantMap &city : cities) {
        const double x = city.value(QStringLiteral("PositionX")).toDouble(), y = city.value(QStringLiteral("PositionY")).toDouble();
        // The upper bounds are exclusive: a city at x equal to the map width would be outside.
        // This has to come before the cellAt call, which does not handle negative positions.
        QVERIFY(x >= 0 && y >= 0 && x < mapW && y < mapH);
        QVERIFY2(cellAt(x, y) == QLatin1Char('3'), qPrintable(city.value(QStringLiteral("ID")).toString() + QStringLiteral(" is not on land")));
        // A port needs a water cell, '4', within three cells in each direction, a square of 7 by 7
        // cells around it. The points are clamped to the map: at x = 25 with cells 10 wide, three
        // steps left gives -5, which becomes 0 and still reads column 0.
        if (city.value(QStringLiteral("isNavy")).toInt() > 0) {
            bool water = false;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    water |= cellAt(std::clamp(x + dx * mw, 0.0, mapW - 1), std::clamp(y + dy * mh, 0.0, mapH - 1)) == QLatin1Char('4');
            QVERIFY2(water, qPrintable(city.value(QStringLiteral("ID")).toString() + QStringLiteral(" is a port far from the sea")));
        }
        // A city may have no owner, but an owner that is named must exist.
        const QString owner = city.value(QStringLiteral("InfluenceID")).toString();
        QVERIFY(owner.isEmpty() || influences.contains(owner));
        levels.insert(city.value(QStringLiteral("LevelID")).toString());
        looks.insert(city.value(QStringLiteral("LookID")).toString());
    }
    // Both ends of the level scale must occur in the scenario; the levels in between are not
    // required.
    QVERIFY(levels.contains(QStringLiteral("L1")) && levels.contains(QStringLiteral("L9")));
    QVERIFY(looks.contains(QStringLiteral("L90")));
    for (const QVariantMap &a : rows(db, QStringLiteral("select * from army"))) {
        // An army ID is "A" and 40 lower-case hex digits, the length of a SHA-1 hash in hex. Group
        // IDs below have the same form after "AG", so the anchored pattern also keeps the two
        // kinds apart.
        QVERIFY(a.value(QStringLiteral("ID")).toString().contains(QRegularExpression(QStringLiteral("^A[0-9a-f]{40}$"))));
        const QVariantMap g = groups.value(a.value(QStringLiteral("GroupID")).toString());
        QVERIFY(!g.isEmpty());
        const QVariantMap city = cities.value(a.value(QStringLiteral("Position")).toString());
        // Position holds a city ID, and the army's side comes from its group. An army may thus
        // start only in a city of its own influence.
        QCOMPARE(city.value(QStringLiteral("InfluenceID")).toString(), g.value(QStringLiteral("InfluenceID")).toString());
        static const char *flags[] = {"isLand", "isNavy", "isAir"};
        // ArmyMode is the index into both arrays and must be 0, 1 or 2. Mode 1, for example, needs
        // a city with isNavy set and, below, the army type T7.
        QVERIFY(city.value(QString::fromLatin1(flags[g.value(QStringLiteral("ArmyMode")).toInt()])).toInt() > 0);
        static const char *types[] = {"T3", "T7", "T6"};
        QCOMPARE(a.value(QStringLiteral("ArmyType")).toString(), QString::fromLatin1(types[g.value(QStringLiteral("ArmyMode")).toInt()]));
        QVERIFY(a.value(QStringLiteral("ArmyCount")).toInt() > 0);
    }
    for (const QVariantMap &g : groups) {
        QVERIFY(g.value(QStringLiteral("ID")).toString().contains(QRegularExpression(QStringLiteral("^AG[0-9a-f]{40}$"))));
        // A group is led by a hero of its own influence; an unknown leader gives an invalid value,
        // which does not equal the group's influence ID.
        QCOMPARE(heroes.value(g.value(QStringLiteral("LeaderID")).toString()).value(QStringLiteral("InfluenceID")), g.value(QStringLiteral("InfluenceID")));
    }
}

// Loads the map layers and the thumb map of a scenario and looks up their parts by name, with the
// city and influence IDs of the database as the names to find.
void tst_GeneratedContent::mapMovies()
{
    QFETCH(QString, path);
    SqliteDatabase db;
    QVERIFY(db.open(asset(path), QString(), SqliteDatabase::ReadOnly));
    const QVariantMap c = rows(db, QStringLiteral("select * from config")).first();
    const QJsonArray elements = json(c.value(QStringLiteral("Content"))).toObject().value(QStringLiteral("map_element")).toArray();
    QStringList cityIds, influenceIds;
    for (const QVariantMap &r : rows(db, QStringLiteral("select ID from city")))
        cityIds << r.value(QStringLiteral("ID")).toString();
    for (const QVariantMap &r : rows(db, QStringLiteral("select ID from influence")))
        influenceIds << r.value(QStringLiteral("ID")).toString();

    // position 0: one region per city, named by its ID
    auto region = loadMovie(elements.at(0).toString());
    QVERIFY(region);
    const double mapW = c.value(QStringLiteral("MapColumns")).toInt() * c.value(QStringLiteral("MapUnitWidth")).toInt();
    // With the movie as wide as the map in pixels, its coordinates are map coordinates, and the
    // city positions can be used below without scaling.
    QCOMPARE(region->width(), mapW);
    QHash<QString, QPointF> positions;
    for (const QVariantMap &r : rows(db, QStringLiteral("select ID, PositionX, PositionY from city")))
        positions.insert(r.value(QStringLiteral("ID")).toString(), QPointF(r.value(QStringLiteral("PositionX")).toDouble(), r.value(QStringLiteral("PositionY")).toDouble()));
    // a region lies under its city: the picture is drawn (not transparent) at the city's position
    auto covers = [](QQuickItem *part, const QPointF &p) {
        // Tests a point against the drawn shape, not just the rectangle. The bounds are half open,
        // so an item of zero width or height fails here and the divisions below cannot divide by
        // zero.
        auto *pic = qobject_cast<PictureItem *>(part);
        if (!pic || !pic->hasImage() || p.x() < part->x() || p.y() < part->y() || p.x() >= part->x() + part->width() || p.y() >= part->y() + part->height())
            return false;
        const QImage img = pic->image();
        // Scales from item to picture pixels: 30 into an item 100 wide whose picture has 50
        // columns is column 15. The minimum guards the last column against rounding.
        const int u = std::min(img.width() - 1, int((p.x() - part->x()) / part->width() * img.width()));
        const int v = std::min(img.height() - 1, int((p.y() - part->y()) / part->height() * img.height()));
        return qAlpha(img.pixel(u, v)) > 0;
    };
    for (const QString &id : cityIds) {
        // The search is limited to direct children, so a region has to be a part of the movie's
        // top level and not an item nested inside another one.
        auto *part = region->findChild<QQuickItem *>(id, Qt::FindDirectChildrenOnly);
        QVERIFY2(part, qPrintable(id + QStringLiteral(" has no region")));
        QVERIFY2(covers(part, positions.value(id)), qPrintable(id + QStringLiteral(" lies outside its region")));
    }
    // positions 1 to 3: the named parts holding the pieces
    const QStringList parts = {QString(), QStringLiteral("MapRailway"), QStringLiteral("MapHighway"), QStringLiteral("MapBuilding")};
    // The empty first entry of parts keeps its index equal to the position in map_element: 1 is
    // the railway layer, 2 the highways and 3 the buildings.
    for (int i = 1; i <= 3; ++i) {
        auto layer = loadMovie(elements.at(i).toString());
        QVERIFY(layer);
        auto *part = layer->findChild<QQuickItem *>(parts[i]);
        QVERIFY2(part, qPrintable(parts[i]));
        // A named part without items in it would load without complaint but show nothing.
        QVERIFY(!part->childItems().isEmpty());
    }
    // the thumb map: markers, MainCity and its overlays with a frame per influence
    auto thumb = loadMovie(c.value(QStringLiteral("CityThumbMap")).toString());
    QVERIFY(thumb);
    auto *mainCity = thumb->findChild<QQuickItem *>(QStringLiteral("MainCity"), Qt::FindDirectChildrenOnly);
    QVERIFY(mainCity);
    for (const QString &id : cityIds) {
        auto *marker = thumb->findChild<QQuickItem *>(id, Qt::FindDirectChildrenOnly);
        QVERIFY2(marker && marker->width() > 0, qPrintable(id));
        // Brings the city's position down to the size of the thumb map. On a map 4000 wide and a
        // thumb 200 wide the factor is 0.05, so (1000, 600) becomes (50, 30). The same factor
        // serves both axes, so the thumb map must have the proportions of the map.
        QVERIFY2(covers(marker, positions.value(id) * (thumb->width() / mapW)), qPrintable(id + QStringLiteral(" lies outside its marker")));
        // One pixel of tolerance leaves room for rounding of markers at the right edge.
        QVERIFY(marker->x() + marker->width() <= thumb->width() + 1);
        // The overlay of a city is named by its ID with an "a" behind it and sits directly in
        // MainCity. The cast also gives null if the item exists but is no Movie, so both cases
        // fail below.
        auto *overlay = qobject_cast<Movie *>(mainCity->findChild<QQuickItem *>(id + QLatin1Char('a'), Qt::FindDirectChildrenOnly));
        QVERIFY2(overlay, qPrintable(id + QStringLiteral("a")));
        // Frames are looked up by influence ID, so each overlay needs a label for all influences
        // of the scenario, not just for the city's present owner.
        for (const QString &inf : influenceIds)
            QVERIFY2(overlay->hasLabel(inf), qPrintable(id + QStringLiteral("a lacks ") + inf));
    }
}

void tst_GeneratedContent::regionPicturesAreWhole()
{
    // The map shows each region's picture smoothly scaled up, so a region's tint fades out half
    // a picture pixel beyond its land. A picture cut at the region's own bounds ends that fade
    // with a hard edge, straight across the ground, at each of its four sides; a clear border
    // lets it fade the same on every side. And all pictures stand on one grid, each of its
    // cells tinted by one region at most.
    QFETCH(QString, path);
    SqliteDatabase db;
    QVERIFY(db.open(asset(path), QString(), SqliteDatabase::ReadOnly));
    const QVariantMap c = rows(db, QStringLiteral("select * from config")).first();
    const int mapW = c.value(QStringLiteral("MapColumns")).toInt() * c.value(QStringLiteral("MapUnitWidth")).toInt();
    const int mapH = c.value(QStringLiteral("MapRows")).toInt() * c.value(QStringLiteral("MapUnitHeight")).toInt();
    const auto region = loadMovie(json(c.value(QStringLiteral("Content"))).toObject().value(QStringLiteral("map_element")).toArray().at(0).toString());
    QVERIFY(region);
    int step = 0; // map pixels per picture pixel, the same for every region
    // One entry per grid cell, row by row: the index in parts of the region that tints the cell,
    // or -1 while none does.
    std::vector<int> owner;
    const QList<QQuickItem *> parts = region->childItems();
    for (int k = 0; k < parts.size(); ++k) {
        auto *pic = qobject_cast<PictureItem *>(parts[k]);
        // Each child of the region movie has to be a picture; other items beside them would fail
        // here.
        QVERIFY(pic && pic->hasImage());
        const QString id = pic->objectName();
        const QImage img = pic->image().convertToFormat(QImage::Format_ARGB32);
        if (!step) {
            // The first picture sets the scale for all: 200 map pixels wide with 50 picture
            // columns gives 4. A map of 4000 by 2400 then has 1000 by 600 cells. The map must
            // divide evenly, or the grid would end in part of a cell.
            step = int(pic->width()) / img.width();
            QVERIFY(step > 0 && mapW % step == 0 && mapH % step == 0);
            owner.assign(size_t(mapW / step) * size_t(mapH / step), -1);
        }
        const QRect box(int(pic->x()), int(pic->y()), int(pic->width()), int(pic->height()));
        // Width and height must both be exact multiples by the same step, and the corner must lie
        // on a grid line. Then each picture pixel covers exactly one cell, which the ownership
        // test below depends on.
        QVERIFY2(box.width() == img.width() * step && box.height() == img.height() * step && box.x() % step == 0 && box.y() % step == 0,
                 qPrintable(id + QStringLiteral("'s picture is off the grid of the others")));
        // Has to come before the pixel loop: it keeps the index into owner within range.
        QVERIFY2(QRect(0, 0, mapW, mapH).contains(box), qPrintable(id + QStringLiteral("'s picture reaches past the map")));
        // For a QRect, right() is left plus width minus 1, so a picture touching the right side of
        // the map ends at mapW - 1. The order left, top, right, bottom is shared with side and
        // atEdge.
        const bool mapEdge[4] = {box.left() == 0, box.top() == 0, box.right() == mapW - 1, box.bottom() == mapH - 1};
        const char *side[4] = {"left", "top", "right", "bottom"};
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // Clear pixels are exempt from both rules: they may lie on a picture's edge, and
                // the clear borders of neighbouring regions may overlap.
                if (!qAlpha(img.pixel(x, y)))
                    continue;
                const bool atEdge[4] = {x == 0, y == 0, x == img.width() - 1, y == img.height() - 1};
                // A tinted pixel in the outermost row or column is accepted where that side is the
                // side of the map itself, since there is no ground beyond it to fade over.
                for (int e = 0; e < 4; ++e)
                    QVERIFY2(!atEdge[e] || mapEdge[e], qPrintable(QStringLiteral("%1's picture is cut off at its %2 edge").arg(id, side[e])));
                // Picture coordinates become grid coordinates by adding the corner: with step 4
                // and a picture at x = 40, picture column 3 is grid column 13.
                int &o = owner[size_t(box.y() / step + y) * size_t(mapW / step) + size_t(box.x() / step + x)];
                QVERIFY2(o < 0, qPrintable(QStringLiteral("%1 and %2 tint the same ground").arg(id, o >= 0 ? parts[o]->objectName() : QString())));
                o = k;
            }
    }
    // The step is still 0 if the movie had no children at all, in which case the loop above
    // checked nothing.
    QVERIFY(step > 0);
}

// Opens the rule database a story names and checks it in both directions: the rows the rules look
// up by fixed IDs exist, and the IDs used by the story's cities and influences are known there.
void tst_GeneratedContent::baseInfo()
{
    QFETCH(QString, path);
    SqliteDatabase story;
    QVERIFY(story.open(asset(path), QString(), SqliteDatabase::ReadOnly));
    const QVariantMap c = rows(story, QStringLiteral("select * from config")).first();
    const QString basePath = c.value(QStringLiteral("BaseInfoPath")).toString();
    QVERIFY(AppPaths::isSafeRelativePath(basePath));
    {
        // Opening without a key is expected to succeed; it is verify() that has to fail. The block
        // ends the keyless connection's life before the file is opened with the key.
        SqliteDatabase plain;
        QVERIFY(plain.open(asset(basePath), QString(), SqliteDatabase::ReadOnly));
        QVERIFY2(!plain.verify(), "the base-info database must be encrypted");
    }
    SqliteDatabase db;
    // The same holds with a key: that the key is right is shown by verify(), not by open().
    QVERIFY(db.open(asset(basePath), baseInfoKey(), SqliteDatabase::ReadOnly));
    QVERIFY2(db.verify(), "the base-info key does not open the base-info database");
    const QStringList tables = db.tableNames();
    // The listed tables must be there, but others may be too, unlike in storyFormat, which
    // compares the complete list.
    for (const char *t : {"area", "army_hit_range", "army_style", "army_style_type", "army_type", "city_level", "culture", "hero_skill",
                          "influence_offical", "medal", "traffic", "view", "attack_event", "battle_land", "city_event", "city_look",
                          "influence_style"})
        QVERIFY2(tables.contains(QString::fromLatin1(t)), t);

    // Collects the ID column of a table as text. A failed query gives an empty set, so the
    // membership checks on it fail.
    auto ids = [&](const QString &table) {
        QSet<QString> out;
        for (const QVariantMap &r : rows(db, QStringLiteral("select ID from \"%1\"").arg(table)))
            out.insert(r.value(QStringLiteral("ID")).toString());
        return out;
    };
    // army styles of every kind the rules and the battle name
    QSet<QString> types;
    QHash<QString, QVariantMap> styles;
    for (const QVariantMap &r : rows(db, QStringLiteral("select * from army_style"))) {
        types.insert(r.value(QStringLiteral("Type")).toString());
        styles.insert(r.value(QStringLiteral("ID")).toString(), r);
        // Bounds that hold for each style: Hurt is at most 1, and Blood is above 0.
        QVERIFY(r.value(QStringLiteral("Hurt")).toDouble() <= 1);
        QVERIFY(r.value(QStringLiteral("Blood")).toInt() > 0);
    }
    // The types run from S1 to S21 without S15, which is not required; S30 is asked for separately
    // below.
    for (int t = 1; t <= 21; ++t)
        if (t != 15)
            QVERIFY2(types.contains(QStringLiteral("S%1").arg(t)), qPrintable(QStringLiteral("no style of type S%1").arg(t)));
    QVERIFY(types.contains(QStringLiteral("S30")));
    // mid(1) drops the letter, so "S16" is read as 16. A style that does not exist has an empty
    // type, which reads as 0 and fails as well.
    for (const char *s : {"G1", "G3", "G5"})
        QVERIFY2(styles.value(QString::fromLatin1(s)).value(QStringLiteral("Type")).toString().mid(1).toInt() >= 16, s);
    // Z0 to Z4 must each exist and be of type S30; a missing one compares as empty text.
    for (int z = 0; z <= 4; ++z)
        QCOMPARE(styles.value(QStringLiteral("Z%1").arg(z)).value(QStringLiteral("Type")).toString(), QStringLiteral("S30"));
    const QSet<QString> styleTypes = ids(QStringLiteral("army_style_type"));
    for (const QString &t : types)
        QVERIFY(styleTypes.contains(t));
    // contains() with a set asks for all of its members. These are the three types that storyWorld
    // expects for the army modes.
    QVERIFY(ids(QStringLiteral("army_type")).contains(QSet<QString>{QStringLiteral("T3"), QStringLiteral("T6"), QStringLiteral("T7")}));
    const QSet<QString> ranges = ids(QStringLiteral("army_hit_range"));
    for (int r = 1; r <= 11; ++r)
        QVERIFY(ranges.contains(QStringLiteral("R%1").arg(r)));
    // Ranges are checked both ways: R1 to R11 must exist above, and here and in the skills below
    // no row may name a range that does not.
    for (const QVariantMap &s : styles)
        QVERIFY(ranges.contains(s.value(QStringLiteral("HitRange")).toString()));
    for (const QVariantMap &k : rows(db, QStringLiteral("select * from hero_skill")))
        QVERIFY(ranges.contains(k.value(QStringLiteral("HitRange")).toString()));
    const QSet<QString> skills = ids(QStringLiteral("hero_skill"));
    for (int k = 1; k <= 18; ++k) {
        QVERIFY(skills.contains(QStringLiteral("K%1").arg(k)));
        QVERIFY(!QImage(asset(QStringLiteral("images/skill/K%1.png").arg(k))).isNull());
    }
    // city levels and looks
    for (int l = 1; l <= 8; ++l) {
        // Exactly one row for each of L1 to L8, with a price in money and in people above 0. L9 is
        // required to exist further down, but nothing is asked of its Need.
        const QList<QVariantMap> r = rows(db, QStringLiteral("select Need from city_level where ID = 'L%1'").arg(l));
        QCOMPARE(r.size(), 1);
        const QJsonObject need = json(r.first().value(QStringLiteral("Need"))).toObject();
        QVERIFY(need.value(QStringLiteral("money")).toDouble() > 0 && need.value(QStringLiteral("people")).toDouble() > 0);
    }
    QVERIFY(ids(QStringLiteral("city_level")).contains(QStringLiteral("L9")));
    const QSet<QString> looks = ids(QStringLiteral("city_look"));
    for (int l = 90; l <= 94; ++l)
        QVERIFY(looks.contains(QStringLiteral("L%1").arg(l)));
    const QSet<QString> areas = ids(QStringLiteral("area"));
    const QSet<QString> cultures = ids(QStringLiteral("culture"));
    QSet<QString> cityIds;
    // The first checks across the two databases. The city IDs gathered here are also what the
    // traffic lines below are measured against.
    for (const QVariantMap &city : rows(story, QStringLiteral("select ID, LookID, AreaID from city"))) {
        cityIds.insert(city.value(QStringLiteral("ID")).toString());
        QVERIFY(looks.contains(city.value(QStringLiteral("LookID")).toString()));
        QVERIFY(areas.contains(city.value(QStringLiteral("AreaID")).toString()));
    }
    for (const QVariantMap &a : rows(db, QStringLiteral("select * from area")))
        for (const char *k : {"BattleLandA", "BattleLandB"})
            QVERIFY2(!QImage(asset(a.value(QString::fromLatin1(k)).toString())).isNull(), qPrintable(a.value(QString::fromLatin1(k)).toString()));
    for (const char *p : {"images/battle/H01A.jpg", "images/battle/H01B.jpg"})
        QVERIFY(!QImage(asset(QString::fromLatin1(p))).isNull());
    for (const QVariantMap &cu : rows(db, QStringLiteral("select * from culture"))) {
        // The group name for each of the three modes is a pattern that has to contain the text
        // "xxx".
        const QJsonObject g = json(cu.value(QStringLiteral("GroupName"))).toObject();
        for (const char *k : {"land", "navy", "air"})
            QVERIFY(g.value(QString::fromLatin1(k)).toString().contains(QStringLiteral("xxx")));
    }
    // per influence: culture, medals of every level and offices
    for (const QVariantMap &inf : rows(story, QStringLiteral("select ID, CultureID from influence"))) {
        const QString id = inf.value(QStringLiteral("ID")).toString();
        QVERIFY(cultures.contains(inf.value(QStringLiteral("CultureID")).toString()));
        // A medal can belong to several influences through a comma list. The set of levels must be
        // exactly 1 to 5: two medals of one level count once, while a level 6 or a gap fails.
        QSet<int> medalLevels;
        for (const QVariantMap &m : rows(db, QStringLiteral("select * from medal")))
            if (split(m.value(QStringLiteral("InfluenceID")).toString()).contains(id))
                medalLevels.insert(m.value(QStringLiteral("Level")).toInt());
        QCOMPARE(medalLevels, (QSet<int>{1, 2, 3, 4, 5}));
        int offices = 0;
        // StyleID holds a comma list that is searched for the influence's ID. Each matching office
        // of Type 1 adds 1, and at least five are needed.
        for (const QVariantMap &o : rows(db, QStringLiteral("select * from influence_offical where Type = 1")))
            offices += split(o.value(QStringLiteral("StyleID")).toString()).contains(id);
        QVERIFY(offices >= 5);
    }
    // traffic lines: known cities, waypoints on the map, every city reached
    const double mapW = c.value(QStringLiteral("MapColumns")).toInt() * c.value(QStringLiteral("MapUnitWidth")).toInt();
    const double mapH = c.value(QStringLiteral("MapRows")).toInt() * c.value(QStringLiteral("MapUnitHeight")).toInt();
    // Neighbours of each city by traffic line, entered in both directions, because a line can be
    // followed from either end.
    QHash<QString, QStringList> links;
    int sea = 0;
    for (const QVariantMap &t : rows(db, QStringLiteral("select * from traffic"))) {
        const QString a = t.value(QStringLiteral("City1")).toString(), b = t.value(QStringLiteral("City2")).toString();
        QVERIFY(cityIds.contains(a) && cityIds.contains(b) && a != b);
        const int type = t.value(QStringLiteral("Type")).toInt();
        QVERIFY(type == 0 || type == 1);
        // Type is 0 or 1, so the sum is the number of lines of type 1, of which there must be at
        // least one.
        sea += type;
        const QJsonArray pts = json(t.value(QStringLiteral("Path"))).toArray();
        QVERIFY(!pts.isEmpty());
        // Value is the number of legs: three waypoints between two cities make four legs, from the
        // first city to the first point, between the points, and on to the second city.
        QCOMPARE(t.value(QStringLiteral("Value")).toInt(), int(pts.size()) + 1);
        for (const QJsonValue &p : pts) {
            // The default of -1 makes a point without a coordinate fail the range test instead of
            // passing as 0.
            const double x = p.toObject().value(QStringLiteral("x")).toDouble(-1), y = p.toObject().value(QStringLiteral("y")).toDouble(-1);
            QVERIFY(x >= 0 && y >= 0 && x < mapW && y < mapH);
        }
        links[a] << b;
        links[b] << a;
    }
    QVERIFY(sea > 0);
    // Walks the lines breadth first from one city. Which one does not matter, since links go both
    // ways, but there has to be at least one; storyWorld asks for 12.
    QSet<QString> reached{*cityIds.begin()};
    QStringList todo{*cityIds.begin()};
    while (!todo.isEmpty())
        for (const QString &n : links.value(todo.takeFirst()))
            if (!reached.contains(n)) {
                // A city is marked when it is queued, not when it is visited, so it enters the
                // queue once and the walk ends even where lines form a ring.
                reached.insert(n);
                todo << n;
            }
    // Fewer cities reached than exist means that part of the map has no traffic line to the rest.
    QCOMPARE(reached.size(), cityIds.size());
    for (const QVariantMap &v : rows(db, QStringLiteral("select * from view"))) {
        QVERIFY(!QImage(asset(v.value(QStringLiteral("Path")).toString())).isNull());
        QVERIFY(v.value(QStringLiteral("Probability")).toInt() >= 0 && v.value(QStringLiteral("Probability")).toInt() <= 100);
    }
}

// Checks movies that do not belong to a single story: skill effects, medals, army models and order
// models. It has no data rows and goes through m_stories itself, because one movie has to serve
// the rows of all scenarios.
void tst_GeneratedContent::sharedMovies()
{
    // the battle's skill effects play once
    for (int k = 1; k <= 7; ++k) {
        // A movie that fails to load gives a null pointer, which the cast passes on, so the check
        // on m covers that case too.
        auto effect = loadMovie(QStringLiteral("swfs/skill/skill%1").arg(k));
        auto *m = qobject_cast<Movie *>(effect.get());
        QVERIFY(m && m->totalFrames() > 1 && !m->loops());
    }
    // the badge movie has one frame per medal of every scenario
    auto badge = loadMovie(QStringLiteral("swfs/medal/badge"));
    QVERIFY(badge);
    auto *movie = qobject_cast<Movie *>(badge.get());
    QVERIFY(movie);
    for (const QString &path : m_stories) {
        SqliteDatabase story;
        QVERIFY(story.open(asset(path), QString(), SqliteDatabase::ReadOnly));
        SqliteDatabase db;
        // Each story names its own base-info database, so the path is read from its config row;
        // the key is the same for all.
        QVERIFY(db.open(asset(rows(story, QStringLiteral("select BaseInfoPath from config")).first().value(QStringLiteral("BaseInfoPath")).toString()),
                        baseInfoKey(), SqliteDatabase::ReadOnly));
        for (const QVariantMap &m : rows(db, QStringLiteral("select ID from medal")))
            QVERIFY2(movie->hasLabel(m.value(QStringLiteral("ID")).toString()), qPrintable(m.value(QStringLiteral("ID")).toString()));
        // every army style has its battle model with the parts the battle drives
        for (const QVariantMap &st : rows(db, QStringLiteral("select ID from army_style"))) {
            const QString id = st.value(QStringLiteral("ID")).toString();
            // The style's ID is the file name: style G1 needs swfs/army/G1.qml.
            auto model = loadMovie(QStringLiteral("swfs/army/") + id);
            QVERIFY2(model, qPrintable(id));
            // The frame counts must match exactly, as each of these three movies has a fixed
            // number of positions.
            for (const auto &[part, frames] : QList<QPair<QString, int>>{{"mArmyBlood", 100}, {"mArmyMorale", 100}, {"mMoveStatus", 4}}) {
                auto *m = model->findChild<Movie *>(part);
                QVERIFY2(m && m->totalFrames() == frames, qPrintable(id + QLatin1Char('.') + part));
            }
            // The body and explosion parts are looked up inside mModule, so an item of that name
            // elsewhere in the model does not count.
            auto *module = model->findChild<QQuickItem *>(QStringLiteral("mModule"));
            QVERIFY(module);
            for (const char *part : {"upBody", "downBody", "hitBoom", "gunBoom", "dieBoom"})
                QVERIFY2(module->findChild<QQuickItem *>(QString::fromLatin1(part)), part);
            // upBody can be used without a null check because the loop above has just required it.
            // The first movie found in it must have more than one frame, that is, something to
            // play.
            const auto weapons = module->findChild<QQuickItem *>(QStringLiteral("upBody"))->findChildren<Movie *>();
            QVERIFY(!weapons.isEmpty() && weapons.first()->totalFrames() > 1);
        }
        // the order models carry a frame for every influence of the scenario
        for (const char *name : {"TigerTank", "S7", "Plant"}) {
            auto model = loadMovie(QStringLiteral("swfs/model/") + QString::fromLatin1(name));
            QVERIFY2(model, name);
            // The root of an order model is itself a movie and must have exactly 36 frames.
            auto *look = qobject_cast<Movie *>(model.get());
            QVERIFY(look && look->totalFrames() == 36);
            // The flag is a movie of its own inside the model, with its frames looked up by
            // influence ID like the overlays of the thumb map.
            auto *flag = model->findChild<Movie *>(QStringLiteral("myFlag"));
            QVERIFY(flag);
            for (const QVariantMap &inf : rows(story, QStringLiteral("select ID from influence")))
                QVERIFY(flag->hasLabel(inf.value(QStringLiteral("ID")).toString()));
            auto *hero = model->findChild<QQuickItem *>(QStringLiteral("Hero"));
            // The name and the face must be found inside Hero, not merely somewhere in the model.
            QVERIFY(hero && hero->findChild<QQuickItem *>(QStringLiteral("HeroName")) && hero->findChild<QQuickItem *>(QStringLiteral("HeroFace")));
        }
    }
}

QTEST_MAIN(tst_GeneratedContent)
#include "tst_GeneratedContent.moc"
