/*
 * Loads a story database into in-memory tables and serves the game's lookups, row changes and
 * calendar from them. The constructor drives the load in a fixed order: find and open the file,
 * read the tables, close, check and clamp, copy the header row into fields, then read the
 * base-info database that the header names. A refused load leaves its reason in loadError and
 * returns before isLoaded is set; milder findings go to loadWarnings. Queries hand out the live
 * row records, so a change to a row is seen by later lookups. Armies and attack orders are also
 * reached through indexes, which the add, delete and changed methods keep in step with the tables.
 */
#include "StoryInfo.h"

#include "AppPaths.h"
#include "ColumnCursor.h"
#include "Clock.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "QelSQLite.h"
#include "QelSQLite2Save.h"
#include "SqliteDatabase.h"
#include "StoryValidation.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {
// The two databases are opened with different keys: the story file with the member's secret code,
// the base-info file with its info code. Without a member the text is empty.
QString keyText(bool baseInfo)
{
    const Member *m = GlobalConstant::myMember;
    if (!m)
        return QString();
    return baseInfo ? m->getMemberInfoCode() : m->getMemberSecretCode();
}

// Reads a header number as an int. Missing, NULL and non-numeric values and NaN give 0, fractions
// are cut toward zero (3.9 gives 3), and values beyond the int range stop at its ends, since
// converting such a double to int is undefined in C++.
int headerInt(const RowRecordPtr &row, const QString &col)
{
    const QVariant v = row->value(col);
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    // d != d is true only for NaN, which would pass both range checks below and reach the
    // conversion.
    const double d = v.toDouble(&ok);
    if (!ok || d != d)
        return 0;
    if (d >= 2147483647.0)
        return 2147483647;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal,
    // so negating it would give a wider type.
    if (d <= -2147483648.0)
        return -2147483647 - 1;
    return int(d);
}

const QString K_ID = QStringLiteral("ID");
// Must be spelled like the key in RowRecord::markKey: isMarked looks the mark up by that name and
// would not see marks stored under another one.
const QString K_MARK = QStringLiteral("isExtraChanged");
const QString K_CONTENT = QStringLiteral("Content");
const QString K_EXTRA = QStringLiteral("ExtraContent");
} // namespace

StoryInfo::StoryInfo(const QString &path, bool full, QObject *parent)
    : QObject(parent), m_db(std::make_unique<SqliteDatabase>())
{
    // Set before any step that can fail, because fail() names the story by this path as long as
    // nStoryFile is empty.
    nStoryPath = path;
    nType = full;
    nVersion = GlobalConstant::getGameVersion();

    nStoryFile = resolveStoryFile(path);
    if (!connectDatabase())
        return;

    // The story tables, in load order. Every table must be there: a file without one of
    // them is not a story database, and a half-read game is worse than none.
    const QStringList order = StorySchema::storyLoadOrder();
    for (const QString &name : order) {
        // A short load (full is false) takes just the header and the influences; the other story
        // tables stay absent, and table() answers nullptr for them.
        if (!full && name != QLatin1String("config") && name != QLatin1String("influence"))
            continue;
        const StorySchema::Table *t = StorySchema::storyTable(name);
        QList<StorySchema::JsonColumn> json = t->json;
        // influence_data gets one more decoded column than its schema entry lists: Management,
        // read as an object into ExtraManagement. The list is a copy, so the schema itself is not
        // changed.
        if (name == QLatin1String("influence_data"))
            json.append({QStringLiteral("Management"), QStringLiteral("ExtraManagement"), false});
        // config is read without a key column, so its rows are kept in file order and first() is
        // the header row.
        if (!readTable(name, name == QLatin1String("config") ? QString() : t->keyColumn, t->markAtLoad, json)) {
            // The error text is fetched while the connection is still open, before closeConn()
            // below.
            const QString detail = m_db->lastError();
            m_tables.clear();
            closeConn();
            fail(QStringLiteral("table ") + name + QStringLiteral(" cannot be read: ") + detail);
            return;
        }
    }
    closeConn();

    // A story without its header row has no date, no player and no rules: it is refused like
    // a file that lacks a table.
    StoryTable *config = table(QStringLiteral("config"));
    // Everything after this point dereferences config's first row without a test, so an empty
    // config has to stop the load here.
    if (!config || config->isEmpty()) {
        m_tables.clear();
        fail(QStringLiteral("config: no row"));
        return;
    }
    // Checked before copyHeader(), so that the fields are filled from header values already
    // brought into range.
    if (!checkStory(full))
        return;
    copyHeader();
    noteMended(StoryValidation::mendContent(objExtraContent));
    if (full) {
        // Needs copyHeader() to have run, as the path of the base-info database comes from the
        // header row.
        getBaseInfo();
        // loadError is set here when the base-info database could not be found or opened; a single
        // unreadable table in it only adds a warning, and the load goes on.
        if (!loadError.isEmpty()) {
            m_tables.clear();
            return;
        }
        // A save that a crash cut off leaves its temporary files beside the saves: a game
        // that starts clears them away.
        if (!GlobalConstant::myDatabasePath.isEmpty()) {
            QelSQLite2Save::removeLeftovers(GlobalConstant::myDatabasePath + QLatin1Char('/')
                                            + GlobalConstant::mySaveFolderPath);
            QelSQLite2Save::removeLeftovers(QFileInfo(GlobalConstant::myDatabasePath + QLatin1Char('/')
                                                      + GlobalConstant::myAutoGame)
                                                .absolutePath());
        }
    }
    isLoaded = true;
}

StoryInfo::~StoryInfo()
{
    delete arrSQL;
}

// Decides between refusing and repairing. The refusals are gathered first and reported together,
// joined by semicolons, so one failed load shows all of them; only a story without refusals has
// its header clamped. Needs a config table with at least one row.
bool StoryInfo::checkStory(bool full)
{
    // What would lose a row, or what the map and the calendar cannot take, refuses the story.
    QStringList refusals = m_keyProblems;
    const StoryTable *map = table(QStringLiteral("map"));
    if (full && map)
        refusals += StoryValidation::tileRefusals(*map);
    const RowRecordPtr header = table(QStringLiteral("config"))->first();
    // -1 is passed in place of the tile count when no map was loaded, which a short load never
    // does.
    refusals += StoryValidation::headerRefusals(header, full && map ? map->size() : -1);
    if (!refusals.isEmpty()) {
        m_tables.clear();
        fail(refusals.join(QStringLiteral("; ")));
        return false;
    }
    // What a setter would clamp is brought into range, and said.
    QStringList mended;
    const int configRows = table(QStringLiteral("config"))->size();
    if (configRows > 1)
        mended << QStringLiteral("config: %1 rows, only the first is read and saved").arg(configRows);
    mended += m_mended;
    // Emptied once taken over, so that the changes noted while reading the rows are reported a
    // single time.
    m_mended.clear();
    mended += StoryValidation::clampHeader(header);
    noteMended(mended);
    return true;
}

// Every change goes to loadWarnings; the log is kept short. With 25 changes the log gets 20 lines
// naming one change each and a last line counting the other 5.
void StoryInfo::noteMended(const QStringList &mended)
{
    if (mended.isEmpty())
        return;
    loadWarnings += mended;
    // The log names the first changes and counts the rest.
    constexpr int shownInLog = 20;
    const QString file = nStoryFile.isEmpty() ? nStoryPath : nStoryFile;
    for (int i = 0; i < std::min<int>(shownInLog, int(mended.size())); ++i)
        GlobalConstant::Log(QStringLiteral("story out of range: ") + file + QStringLiteral(": ") + mended.at(i));
    if (mended.size() > shownInLog)
        GlobalConstant::Log(QStringLiteral("story out of range: ") + file + QStringLiteral(": %1 more values brought into range")
                                                                       .arg(mended.size() - shownInLog));
}

// Only records and logs the reason. It neither clears the tables nor closes the connection, so the
// caller does what is needed and returns.
void StoryInfo::fail(const QString &what)
{
    loadError = what;
    GlobalConstant::Log(QStringLiteral("story load failed: ") + (nStoryFile.isEmpty() ? nStoryPath : nStoryFile)
                        + QStringLiteral(": ") + what);
}

// Turns the given path into an existing file, or an empty string when there is none. A file: URL
// is made a local path first. An absolute path is taken as it is if it names a file; a relative
// one is looked up among the assets first and then among the saves, so an asset hides a save of
// the same name.
QString StoryInfo::resolveStoryFile(const QString &path) const
{
    if (path.isEmpty())
        return QString();
    QString p = path;
    if (p.startsWith(QLatin1String("file:")))
        p = QUrl(p).toLocalFile();
    if (QFileInfo(p).isAbsolute())
        return QFileInfo(p).isFile() ? QDir::cleanPath(p) : QString();
    // Tested before either lookup, so a relative path that is refused here never reaches the asset
    // or save folders.
    if (!AppPaths::isSafeRelativePath(p))
        return QString();
    const QString asset = GlobalConstant::getFilePath2(p, 1);
    if (!asset.isEmpty())
        return asset;
    const QString save = GlobalConstant::getSavePath(p);
    return !save.isEmpty() && QFileInfo(save).isFile() ? save : QString();
}

// Opens the story file found by resolveStoryFile(). A missing file is shown to the player and
// recorded; a file that exists but cannot be opened is recorded with the reason that openDatabase
// gives.
bool StoryInfo::connectDatabase()
{
    if (nStoryFile.isEmpty()) {
        QelSQLite::alert(QStringLiteral("数据库文件不存在。"));
        fail(QStringLiteral("file not found or path refused"));
        return false;
    }
    QString error;
    if (!QelSQLite::openDatabase(*m_db, nStoryFile, keyText(false), &error)) {
        fail(error);
        return false;
    }
    return true;
}

// Opens the base-info database on the same m_db that served the story file, which the constructor
// has closed by then. Failure sets loadError, and this is what makes the constructor give up the
// load.
bool StoryInfo::connectDatabase_info()
{
    const QString file = GlobalConstant::getFilePath2(nBaseInfoPath, 1);
    if (file.isEmpty()) {
        QelSQLite::alert(QStringLiteral("数据库文件不存在。"));
        fail(QStringLiteral("base-info database not found or path refused: ") + nBaseInfoPath);
        return false;
    }
    QString error;
    if (!QelSQLite::openDatabase(*m_db, file, keyText(true), &error)) {
        QelSQLite::alert(QStringLiteral("数据库文件不存在。"));
        fail(QStringLiteral("base-info database ") + nBaseInfoPath + QStringLiteral(": ") + error);
        return false;
    }
    return true;
}

// Reads the rule tables into the same m_tables that holds the story tables, so both kinds are
// found through table().
void StoryInfo::getBaseInfo()
{
    if (!connectDatabase_info())
        return;
    for (const QString &name : StorySchema::baseInfoTables()) {
        // List tables have no key: their rows are added in file order. The others are keyed by ID.
        const bool list = StorySchema::isListTable(name);
        if (!readTable(name, list ? QString() : K_ID, false, StorySchema::baseInfoJson(name))) {
            // A missing rule table reads as empty; the rules that need it fall back.
            GlobalConstant::Log(QStringLiteral("SQL error: ") + m_db->lastError() + QStringLiteral(" in: ")
                                + StorySchema::selectAll(name) + QStringLiteral(" (") + nBaseInfoPath
                                + QLatin1Char(')'));
            loadWarnings.append(QStringLiteral("base-info table ") + name + QStringLiteral(": ") + m_db->lastError());
            // An empty table is put in under the name, so lookups find a table without rows
            // instead of none. readTable() stores its table only on success, so no half-read rows
            // are left behind.
            m_tables.insert(name, std::make_shared<StoryTable>(name, list ? QString() : K_ID));
        }
    }
    closeConn();
    // Cleared whenever the rule tables have been read, so that an index made from earlier traffic
    // rows does not count as current.
    m_trafficIndexed = false;
}

void StoryInfo::closeConn()
{
    if (m_db)
        m_db->close();
}

// Reads one whole table into a new StoryTable and stores it in m_tables as the last step, so a
// failure midway leaves the former content untouched. Returns false when the statement cannot be
// prepared or a step fails. Key problems do not make it fail: for a story table they are collected
// for checkStory(), for a rule table they become warnings.
bool StoryInfo::readTable(const QString &name, const QString &keyColumn, bool mark,
                          const QList<StorySchema::JsonColumn> &json)
{
    const QString sql = StorySchema::selectAll(name);
    SqliteStatement st = m_db->prepare(sql);
    if (!st.isValid())
        return false;
    const QStringList columns = st.columnNames();
    // The key order is the file's columns, then the decoded JSON names, then the mark. The loop
    // below appends its values in exactly this order, since RowRecord pairs keys and values by
    // place: 10 columns, 2 JSON columns and a mark make 13 of each.
    QStringList keys = columns;
    QList<int> jsonSource;
    QList<bool> jsonIsList;
    for (const StorySchema::JsonColumn &j : json) {
        const int c = int(columns.indexOf(j.column));
        // For config the decoded key is added even if the file lacks the column; its source place
        // is then -1, and the row gets an empty object or list, so readers find the key.
        if (c < 0 && name != QLatin1String("config"))
            continue; // a column the file lacks: nothing to decode
        jsonSource.append(c);
        jsonIsList.append(j.decoded == QLatin1String("ExtraPath"));
        keys.append(j.decoded);
    }
    if (mark)
        keys.append(K_MARK);
    auto t = std::make_shared<StoryTable>(name, keyColumn);
    {
        // The row count first (the engine counts from its tree without decoding any row), so
        // the table is made at its size once.
        bool counted = false;
        const SqliteResult n = m_db->query(QStringLiteral("SELECT count(*) FROM ") + SqliteDatabase::quoteIdentifier(name),
                                           {}, &counted);
        // The count only sizes the table ahead. If it fails the table simply grows as rows arrive,
        // and the cap of 10000000 keeps the conversion to int within range.
        if (counted)
            t->reserve(int(std::min<qlonglong>(n.rows.value(0).value(0).toLongLong(), 10000000)));
    }
    // Stays -1 for a table without a key and also when the file lacks the key column; in the
    // latter case each row counts as one without a key.
    const int keyIndex = keyColumn.isEmpty() ? -1 : int(columns.indexOf(keyColumn));
    // Every key is counted: a row without one, or one key on two rows, would be a row lost.
    StoryValidation::KeyTally tally(name, keyColumn);
    // What a setter would clamp is brought into range as the row is read.
    const StoryValidation::RowClamp clamp(name, columns);
    QStringList mended;
    const int ncol = int(columns.size());
    for (;;) {
        const auto r = st.step();
        if (r == SqliteStatement::Done)
            break;
        if (r == SqliteStatement::Error) {
            GlobalConstant::Log(QStringLiteral("SQL error: ") + st.lastError() + QStringLiteral(" in: ") + sql);
            return false;
        }
        QVariantList values;
        values.reserve(keys.size());
        for (int c = 0; c < ncol; ++c)
            values.append(st.value(c));
        for (int j = 0; j < jsonSource.size(); ++j) {
            const int c = jsonSource.at(j);
            // Taken as a copy, because the append below may move the list's storage and a
            // reference into it would then dangle.
            const QVariant raw = c < 0 ? QVariant() : values.at(c);
            const QString text = raw.isValid() && !raw.isNull() ? raw.toString() : QString();
            // Handled here because jsonText() must not be given an empty text. A reader gets an
            // empty object or list of the expected kind instead of no value.
            if (text.isEmpty()) {
                values.append(jsonIsList.at(j) ? QVariant(QVariantList()) : QVariant(QVariantMap()));
                continue;
            }
            values.append(RowRecord::jsonText(text)); // decoded on first use
        }
        if (mark)
            values.append(0);
        // Has to happen before the record is made: the record holds its own copy of the list, and
        // later changes to values would not reach it.
        if (!clamp.isEmpty())
            clamp.apply(values, keyIndex, mended);
        // keys is not changed inside the loop, so its data address stays the same and RowRecord
        // lets the rows share one key list with its index.
        auto row = RowRecord::create(keys, values);
        if (keyColumn.isEmpty()) {
            t->add(row);
            continue;
        }
        // Points into values, which is not changed again in this pass of the loop.
        const QVariant *key = keyIndex >= 0 ? &values.at(keyIndex) : nullptr;
        const QString keyText = key && key->isValid() && !key->isNull() ? key->toString() : QString();
        if (keyText.isEmpty())
            tally.missing();
        // A false answer for a key that has text is counted as a repeat. Rows without a key were
        // already counted as missing just above, so they are not reported twice.
        if (!t->put(keyText, row) && !keyText.isEmpty())
            tally.repeated(keyText);
    }
    m_mended += mended;
    const QStringList problems = tally.problems();
    if (!problems.isEmpty()) {
        // Problems in a story table are held back until checkStory(), which refuses the story with
        // all of them in one message.
        if (StorySchema::storyTable(name)) {
            m_keyProblems += problems;
        } else {
            // A rule table keeps the later row of a key, and says so.
            for (const QString &p : problems) {
                GlobalConstant::Log(QStringLiteral("base-info ") + nBaseInfoPath + QStringLiteral(": ") + p
                                    + QStringLiteral(" (the later row is kept)"));
                loadWarnings.append(QStringLiteral("base-info table ") + p);
            }
        }
    }
    m_tables.insert(name, t);
    return true;
}

// Copies the header row into the plain fields. Absent or NULL texts become "", absent or NULL
// numbers 0. Runs after checkStory(), which has made sure of the row and clamped it.
void StoryInfo::copyHeader()
{
    const RowRecordPtr row = table(QStringLiteral("config"))->first();
    nStoryName = row->text(QStringLiteral("StoryName"));
    nBaseInfoPath = row->text(QStringLiteral("BaseInfoPath"));
    nCityThumbMap = row->text(QStringLiteral("CityThumbMap"));
    nArmyThumbMap = row->text(QStringLiteral("ArmyThumbMap"));
    nInfluenceID = row->text(QStringLiteral("InfluenceID"));
    nMapRows = headerInt(row, QStringLiteral("MapRows"));
    nMapColumns = headerInt(row, QStringLiteral("MapColumns"));
    nMapUnitWidth = headerInt(row, QStringLiteral("MapUnitWidth"));
    nMapUnitHeight = headerInt(row, QStringLiteral("MapUnitHeight"));
    nMoveRows = headerInt(row, QStringLiteral("MoveRows"));
    nMoveColumns = headerInt(row, QStringLiteral("MoveColumns"));
    nMoveUnitWidth = headerInt(row, QStringLiteral("MoveUnitWidth"));
    nMoveUnitHeight = headerInt(row, QStringLiteral("MoveUnitHeight"));
    nMapX = headerInt(row, QStringLiteral("MapX"));
    nMapY = headerInt(row, QStringLiteral("MapY"));
    nMapMatrix = row->text(QStringLiteral("MapMatrix"));
    nMaskArea = row->text(QStringLiteral("MaskArea"));
    nShowMask = headerInt(row, QStringLiteral("ShowMask"));
    nSaveTime = row->text(QStringLiteral("SaveTime"));
    nGameYear = headerInt(row, QStringLiteral("Year"));
    nGameMonth = headerInt(row, QStringLiteral("Month"));
    nGameDay = headerInt(row, QStringLiteral("Day"));
    // Comes after Year, Month and Day are copied, since it judges the fields and corrects both
    // them and the row.
    keepCalendarInRange(row);
    nContent = row->text(K_CONTENT);
    const QVariant decoded = GlobalConstant::decodeJSON(nContent);
    // Anything but an object, such as a list, a scalar or text that cannot be decoded, leaves an
    // empty map, so later inserts have a map to work on.
    objExtraContent = decoded.typeId() == QMetaType::QVariantMap ? decoded.toMap() : QVariantMap();
}

// Month is settled first because the day's limit depends on it. Day 30 of month 2 in year 200
// becomes 29, since 200 divides by 4; month 0 becomes 1, with the day then held to that month's
// length.
void StoryInfo::keepCalendarInRange(const RowRecordPtr &row)
{
    // A month outside 1 to 12 or a day outside the month would keep the month's end from
    // ever coming: both are brought into range (the year stays as it is).
    const int month = std::clamp(nGameMonth, 1, 12);
    int length = GlobalConstant::ARR_MONTH_DAYS.value(month - 1, 30);
    if (month == 2 && isLeapYear(nGameYear))
        length = 29;
    const int day = std::clamp(nGameDay, 1, length);
    if (month == nGameMonth && day == nGameDay)
        return;
    // Logged before the row is changed, as the message quotes the month and day that the file had.
    GlobalConstant::Log(QStringLiteral("story date out of range: month ") + row->text(QStringLiteral("Month"))
                        + QStringLiteral(", day ") + row->text(QStringLiteral("Day")) + QStringLiteral(" taken as ")
                        + QString::number(month) + QLatin1Char('/') + QString::number(day) + QStringLiteral(": ")
                        + nStoryFile);
    nGameMonth = month;
    nGameDay = day;
    // Stored as qlonglong, the type in which the loader gives integers, so the row looks as if it
    // had been read that way.
    row->insert(QStringLiteral("Month"), qlonglong(month));
    row->insert(QStringLiteral("Day"), qlonglong(day));
}

// The pointer is owned by m_tables and is good until that entry is replaced or the tables are
// cleared. nullptr means that no table was loaded under the name, so callers have to test it.
StoryTable *StoryInfo::table(const QString &name) const
{
    const auto it = m_tables.constFind(name);
    return it == m_tables.constEnd() ? nullptr : it.value().get();
}

// ---- lookups ----

namespace {
// Only a null id is turned away here; an empty but non-null one is still looked up. Both a missing
// table and a null id give a null handle.
RowRecordPtr lookup(const StoryTable *t, const QString &id)
{
    return t && !id.isNull() ? t->get(id) : RowRecordPtr();
}
// The list is the caller's own, but its handles point to the table's records: dropping an entry
// from the list changes nothing in the table, while changing a row does.
QList<RowRecordPtr> all(const StoryTable *t)
{
    return t ? t->rows() : QList<RowRecordPtr>();
}
} // namespace

// Each use defines one StoryInfo method that finds a row by its ID in the named table. The table
// name must be a string literal, as QStringLiteral needs one.
#define KL_LOOKUP(fn, tab) \
    RowRecordPtr StoryInfo::fn(const QString &id) const { return lookup(table(QStringLiteral(tab)), id); }
#define KL_ALL(fn, tab) \
    QList<RowRecordPtr> StoryInfo::fn() const { return all(table(QStringLiteral(tab))); }

// After a short load only influence among these tables is present, so the other getters answer a
// null handle or an empty list.
KL_LOOKUP(getInfluence, "influence")
KL_LOOKUP(getHero, "hero")
KL_ALL(getAllHero, "hero")
KL_LOOKUP(getCity, "city")
KL_ALL(getAllCity, "city")
KL_LOOKUP(getArmy, "army")
KL_ALL(getAllArmy, "army")
KL_LOOKUP(getArmyGroup, "army_group")
KL_ALL(getAllArmyGroup, "army_group")
KL_LOOKUP(getAction, "round_action")
KL_ALL(getActionList, "round_action")
KL_LOOKUP(getInfluenceTechnology, "influence_technology")
KL_ALL(getAllInfluenceTechnology, "influence_technology")
KL_ALL(getMapPath, "map")
KL_LOOKUP(getArea, "area")
KL_LOOKUP(getArmyHitRange, "army_hit_range")
KL_LOOKUP(getArmyStyle, "army_style")
KL_ALL(getAllArmyStyle, "army_style")
KL_LOOKUP(getArmyStyleType, "army_style_type")
KL_LOOKUP(getArmyType, "army_type")
KL_LOOKUP(getCityLevel, "city_level")
KL_LOOKUP(getCulture, "culture")
KL_LOOKUP(getHeroSkill, "hero_skill")
KL_ALL(getAllHeroSkill, "hero_skill")
KL_LOOKUP(getInfluenceOffical, "influence_offical")
KL_ALL(getAllInfluenceOffical, "influence_offical")
KL_LOOKUP(getMedal, "medal")
KL_ALL(getAllMedel, "medal")
KL_ALL(getAllTraffic, "traffic")
KL_ALL(getAllView, "view")

#undef KL_LOOKUP
#undef KL_ALL

QList<RowRecordPtr> StoryInfo::getAllInfluence2Show() const
{
    QList<RowRecordPtr> out;
    if (const StoryTable *t = table(QStringLiteral("influence"))) {
        t->forEach([&](const RowRecordPtr &r) {
            // A row whose isShow is absent or NULL counts as 0 and is left out.
            if (r->number(QStringLiteral("isShow")) > 0)
                out.append(r);
        });
    }
    return out;
}

// No index is kept on influences, so removing the row from the table is enough, unlike for armies
// and orders.
bool StoryInfo::deleteInfluence(const QString &id)
{
    StoryTable *t = table(QStringLiteral("influence"));
    return t && t->remove(id);
}

bool StoryInfo::deleteArmy(const QString &id)
{
    StoryTable *t = table(QStringLiteral("army"));
    const RowRecordPtr row = t ? t->get(id) : RowRecordPtr();
    if (!row)
        return false;
    // The indexes are told while the table still holds the row. The local handle keeps the record
    // alive until both are done with it.
    indexRemove(t->name(), row);
    return t->remove(id);
}

bool StoryInfo::deleteAction(const QString &id)
{
    StoryTable *t = table(QStringLiteral("round_action"));
    const RowRecordPtr row = t ? t->get(id) : RowRecordPtr();
    if (!row)
        return false;
    // Same order as in deleteArmy(): first out of the index, then out of the table.
    indexRemove(t->name(), row);
    return t->remove(id);
}

// Stores a new record built from the listed columns, not the caller's own, so later changes to the
// passed record do not reach the table. Returns false if the table is absent or the handle is
// null.
bool StoryInfo::addArmy(const RowRecordPtr &army)
{
    StoryTable *t = table(QStringLiteral("army"));
    if (!t || !army)
        return false;
    static const QStringList cols = {
        QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("GroupID"), QStringLiteral("ArmyStyle"),
        QStringLiteral("ArmyType"), QStringLiteral("ArmyCount"), QStringLiteral("Position"), QStringLiteral("isOut"),
        QStringLiteral("Experience"), QStringLiteral("Morale"), QStringLiteral("FromCity"), QStringLiteral("Intro"),
        QStringLiteral("Stratagem"), QStringLiteral("isAction"), QStringLiteral("MinAttackRange"),
        QStringLiteral("MaxAttackRange"), QStringLiteral("MoveAction"), QStringLiteral("HitRange"),
        QStringLiteral("TargetCity"), QStringLiteral("TargetArmy")};
    auto row = RowRecord::create();
    for (const QString &c : cols)
        row->insert(c, army->value(c));
    QVariant extra = army->value(K_EXTRA);
    if (!extra.isValid())
        extra = QVariantMap();
    // Content gets the encoded form at once, so the text and the decoded object agree from the
    // start.
    row->insert(K_CONTENT, GlobalConstant::encodeJSON(extra));
    row->insert(K_EXTRA, extra);
    row->insert(K_MARK, 1);
    // Taken before put() because indexPut() tells a new row from a replaced one by whether the
    // size grew.
    const int before = t->size();
    t->put(row->text(K_ID), row);
    indexPut(t->name(), before, row);
    return true;
}

// Works like addArmy(), but groups carry no decoded content or mark here and have no index to
// update.
bool StoryInfo::addArmyGroup(const RowRecordPtr &group)
{
    StoryTable *t = table(QStringLiteral("army_group"));
    if (!t || !group)
        return false;
    static const QStringList cols = {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("InfluenceID"),
                                     QStringLiteral("LeaderID"), QStringLiteral("ArmyMode"), QStringLiteral("Level")};
    auto row = RowRecord::create();
    for (const QString &c : cols)
        row->insert(c, group->value(c));
    t->put(row->text(K_ID), row);
    return true;
}

bool StoryInfo::addAction(const RowRecordPtr &action)
{
    StoryTable *t = table(QStringLiteral("round_action"));
    if (!t || !action)
        return false;
    auto row = RowRecord::create();
    row->insert(K_ID, action->value(K_ID));
    row->insert(QStringLiteral("Style"), action->value(QStringLiteral("Style")));
    row->insert(QStringLiteral("Days"), action->value(QStringLiteral("Days")));
    // Unlike in addArmy(), the text is copied as given and not encoded from the object. The mark
    // set below says that the object must be encoded again, so until then the object is the
    // current content.
    row->insert(K_CONTENT, action->text(K_CONTENT));
    QVariant extra = action->value(K_EXTRA);
    if (!extra.isValid())
        extra = QVariantMap();
    row->insert(K_EXTRA, extra);
    row->insert(K_MARK, 1);
    const int before = t->size();
    t->put(row->text(K_ID), row);
    indexPut(t->name(), before, row);
    return true;
}

QList<RowRecordPtr> StoryInfo::getAction2Style(const QString &style) const
{
    // A null style asks for every order, while an empty one selects orders whose Style is empty,
    // absent or NULL.
    if (style.isNull())
        return getActionList();
    QList<RowRecordPtr> out;
    if (const StoryTable *t = table(QStringLiteral("round_action"))) {
        t->forEach([&](const RowRecordPtr &r) {
            if (r->text(QStringLiteral("Style")) == style)
                out.append(r);
        });
    }
    return out;
}

QList<RowRecordPtr> StoryInfo::getAction2Styles() const
{
    return getActionList();
}

// Answers orders of any of the given styles in a single pass, in table order; an empty list of
// styles matches nothing.
QList<RowRecordPtr> StoryInfo::getAction2Styles(const QStringList &styles) const
{
    QList<RowRecordPtr> out;
    if (const StoryTable *t = table(QStringLiteral("round_action"))) {
        t->forEach([&](const RowRecordPtr &r) {
            if (styles.contains(r->text(QStringLiteral("Style"))))
                out.append(r);
        });
    }
    return out;
}

// Keeps the field and the header row in step. The result tells whether there was a header row to
// write to; the field is set either way.
bool StoryInfo::setMapMatrix(const QString &matrix)
{
    nMapMatrix = matrix;
    const StoryTable *t = table(QStringLiteral("config"));
    const RowRecordPtr row = t ? t->first() : RowRecordPtr();
    if (!row)
        return false;
    row->insert(QStringLiteral("MapMatrix"), matrix);
    return true;
}

// Kind 6 is the one kind known here and covers looks L90 to L94; other kinds, a null city and a
// city without LookID give false.
bool StoryInfo::isMatchCityLook(const RowRecordPtr &city, int kind) const
{
    if (!city || !city->contains(QStringLiteral("LookID")))
        return false;
    static const QStringList kind6 = {QStringLiteral("L90"), QStringLiteral("L91"), QStringLiteral("L92"),
                                      QStringLiteral("L93"), QStringLiteral("L94")};
    if (kind == 6)
        return kind6.contains(city->text(QStringLiteral("LookID")));
    return false;
}

// Builds an ID from the prefix and the SHA-1 hex of the text and the current clock value. If the
// table already has that ID, "#1", "#2" and so on are added to the hashed text until a free one
// comes up. Nothing is reserved: the row must be put in before the next ID is asked for, or the
// same text at the same clock value gives the same ID again.
QString StoryInfo::makeRowID(const QString &prefix, const QString &text, const QString &tableName) const
{
    const QString base = text + QString::number(Clock::instance().now());
    const StoryTable *t = table(tableName);
    for (int n = 0;; ++n) {
        const QString digested = n == 0 ? base : base + QLatin1Char('#') + QString::number(n);
        const QString id = prefix
            + QString::fromLatin1(QCryptographicHash::hash(digested.toUtf8(), QCryptographicHash::Sha1).toHex());
        if (!t || !t->contains(id))
            return id;
    }
}

// ---- calendar ----

bool StoryInfo::isLeapYear(int year)
{
    return year % 4 == 0;
}

QString StoryInfo::GameTime() const
{
    return GlobalConstant::getFullDateTime(nGameYear, nGameMonth, nGameDay);
}

// Maps months 1 to 12 to places 0 to 11 and holds other values at the ends, so the month length
// table is always asked for a place from 0 to 11.
static int monthIndex(int month)
{
    return std::clamp(month - 1, 0, 11);
}

// Moves the date on and writes it to both the fields and the header row. days must be small enough
// to cross at most one month end, as one month's length is taken off once. In a 30-day month, day
// 28 plus 5 is 33, which becomes day 3 of the next month.
bool StoryInfo::updateRound(int days)
{
    nGameDay += days;
    // The length is that of the month being left, so it is looked up before nGameMonth moves on.
    const int index = monthIndex(nGameMonth);
    int length = GlobalConstant::ARR_MONTH_DAYS.value(index, 30);
    if (index == 1 && isLeapYear(nGameYear))
        length = 29;
    if (nGameDay > length) {
        nGameDay -= length;
        nGameMonth += 1;
        // Counts the month changes in the story's extra content, starting from 0 when the entry is
        // absent. Passing December also raises the matching year count below.
        objExtraContent.insert(QStringLiteral("month"),
                               qint64(objExtraContent.value(QStringLiteral("month")).toDouble()) + 1);
        if (nGameMonth > 12) {
            nGameMonth = 1;
            nGameYear += 1;
            objExtraContent.insert(QStringLiteral("year"),
                                   qint64(objExtraContent.value(QStringLiteral("year")).toDouble()) + 1);
        }
    }
    const StoryTable *t = table(QStringLiteral("config"));
    // Without this the row would keep the old date, and whatever reads the header from the table
    // would disagree with the fields.
    if (const RowRecordPtr row = t ? t->first() : RowRecordPtr()) {
        row->insert(QStringLiteral("Year"), qlonglong(nGameYear));
        row->insert(QStringLiteral("Month"), qlonglong(nGameMonth));
        row->insert(QStringLiteral("Day"), qlonglong(nGameDay));
    }
    return true;
}

bool StoryInfo::isLastDay2Month() const
{
    return nGameDay == GlobalConstant::ARR_MONTH_DAYS.value(monthIndex(nGameMonth), 30);
}

// ---- armies by army group and by station, attack orders by influence ----

TableIndex::KeyOf StoryInfo::attackInfluence()
{
    // The order content's influence of an attack order ("" when absent); other orders are
    // left out.
    return [style = ColumnCursor(QStringLiteral("Style")), content = ColumnCursor(K_EXTRA)](const RowRecord &row) mutable {
        static const QString attack = QStringLiteral("R2");
        static const QString influence = QStringLiteral("influence");
        if (!style.textIs(row, attack))
            return QString();
        const QVariant *extra = content.find(row);
        // The type test is what makes the cast below valid. The cast reads the map in place and
        // spares a copy for each order.
        if (!extra || extra->typeId() != QMetaType::QVariantMap)
            return QString(QLatin1String(""));
        const QVariantMap &c = *static_cast<const QVariantMap *>(extra->constData());
        const auto it = c.constFind(influence);
        return it == c.constEnd() ? QString(QLatin1String("")) : it.value().toString();
    };
}

// The one place that says which indexes belong to which table. An index left out here would not be
// told of added or removed rows, nor be built by buildRowIndexes().
QList<TableIndex *> StoryInfo::indexesOf(const QString &tableName) const
{
    if (tableName == QLatin1String("army"))
        return {&m_armiesByGroup, &m_armiesByPosition};
    if (tableName == QLatin1String("round_action"))
        return {&m_attacksByInfluence};
    return {};
}

void StoryInfo::indexPut(const QString &tableName, int sizeBefore, const RowRecordPtr &row)
{
    // A new ID lands at the end of the table; a row put again under its ID replaces one in
    // place, which the indexes learn by being built again.
    const StoryTable *t = table(tableName);
    for (TableIndex *index : indexesOf(tableName)) {
        // With 40 rows before, 41 now means the row was appended and can be added to the index;
        // still 40 means it replaced one, so the index is dropped and built again on the next
        // query.
        if (t && t->size() == sizeBefore + 1)
            index->rowAdded(t, row);
        else
            index->reset();
    }
}

// Called before the row leaves the table, as deleteArmy() and deleteAction() do.
void StoryInfo::indexRemove(const QString &tableName, const RowRecordPtr &row)
{
    const StoryTable *t = table(tableName);
    for (TableIndex *index : indexesOf(tableName))
        index->rowRemoved(t, row);
}

// Common path of the index queries. It builds the index if it is not current and lets ask fill the
// list; when ask reports false, the index is dropped, the partial answer cleared and the query
// tried once more on a fresh build. A second false ends with an empty list.
QList<RowRecordPtr> StoryInfo::indexedRows(TableIndex &index, const QString &tableName,
                                           const std::function<bool(const TableIndex &, QList<RowRecordPtr> *)> &ask) const
{
    const StoryTable *t = table(tableName);
    QList<RowRecordPtr> out;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!index.isCurrent(t))
            index.build(t);
        if (ask(index, &out))
            break;
        index.reset(); // a row is no longer under its key: changed past the index
        out.clear();
    }
    return out;
}

// Builds ahead of time whichever indexes are not current, so that the next queries need not pay
// for it. The queries do not depend on this call, as they build on demand.
void StoryInfo::buildRowIndexes() const
{
    for (const QString &name : {QStringLiteral("army"), QStringLiteral("round_action")}) {
        const StoryTable *t = table(name);
        for (TableIndex *index : indexesOf(name)) {
            if (!index->isCurrent(t))
                index->build(t);
        }
    }
}

QList<RowRecordPtr> StoryInfo::getArmy2Group(const QString &groupId) const
{
    return indexedRows(m_armiesByGroup, QStringLiteral("army"),
                       [&](const TableIndex &index, QList<RowRecordPtr> *out) { return index.rowsOf(groupId, out); });
}

// Collects the armies of all groups whose ID the given function accepts, in one query of the index
// instead of one for each group.
QList<RowRecordPtr> StoryInfo::getArmy2Groups(const std::function<bool(const QString &groupId)> &accept) const
{
    return indexedRows(m_armiesByGroup, QStringLiteral("army"),
                       [&](const TableIndex &index, QList<RowRecordPtr> *out) { return index.rowsOf(accept, out); });
}

QList<RowRecordPtr> StoryInfo::getArmy2Position(const QString &cityId) const
{
    return indexedRows(m_armiesByPosition, QStringLiteral("army"),
                       [&](const TableIndex &index, QList<RowRecordPtr> *out) { return index.rowsOf(cityId, out); });
}

QList<RowRecordPtr> StoryInfo::getAttack2Influence(const QString &influenceId) const
{
    return indexedRows(m_attacksByInfluence, QStringLiteral("round_action"),
                       [&](const TableIndex &index, QList<RowRecordPtr> *out) { return index.rowsOf(influenceId, out); });
}

// To be called when an army's group changes. The former group ID is passed in because a record
// that already has its new group no longer tells where the index filed it.
void StoryInfo::armyGroupChanged(const RowRecordPtr &army, const QString &oldGroupId)
{
    m_armiesByGroup.keyChanged(table(QStringLiteral("army")), army, oldGroupId);
}

// The counterpart for an army that changes its station, with the former city ID. The two indexes
// are separate, so a change of both group and station needs both calls.
void StoryInfo::armyPositionChanged(const RowRecordPtr &army, const QString &oldCityId)
{
    m_armiesByPosition.keyChanged(table(QStringLiteral("army")), army, oldCityId);
}
