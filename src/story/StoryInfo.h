#pragma once

#include "RowRecord.h"
#include "StorySchema.h"
#include "StoryTable.h"
#include "TableIndex.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class GameTimer;
class QelSQLite2Save;
class SqliteDatabase;
struct SaveRows;
struct SaveStatement;

// The running game in memory: a story database (scenario, save or auto save) read whole
// into keyed tables of row records, with the rule tables of its base-info database; the
// queries and edits of the game, the calendar, the route search over traffic lines, and the
// timed writing of a brand-new save file.
//
// The header-only load (full = false) reads only config and influence, for save-slot lists.
class StoryInfo : public QObject
{
    Q_OBJECT
public:
    explicit StoryInfo(const QString &path, bool full = true, QObject *parent = nullptr);
    ~StoryInfo() override;

    // ---- header fields (row 0 of config) ----
    QString nStoryName;
    QString nBaseInfoPath;
    QString nCityThumbMap;
    QString nArmyThumbMap;
    QString nInfluenceID;
    int nMapRows = 0, nMapColumns = 0;
    int nMapUnitWidth = 0, nMapUnitHeight = 0;
    int nMoveRows = 0, nMoveColumns = 0;
    int nMoveUnitWidth = 0, nMoveUnitHeight = 0;
    int nMapX = 0, nMapY = 0;
    QString nMapMatrix;
    QString nMaskArea;
    int nShowMask = 1;
    QString nSaveTime;
    int nGameYear = 0, nGameMonth = 0, nGameDay = 0;
    QString nContent;
    QVariantMap objExtraContent;
    QString nVersion;

    QString nStoryPath;   // the path given to the constructor
    QString nStoryFile;   // the file it named ("" when none was found)
    bool nType = true;    // full load
    bool isLoaded = false;
    // What was wrong with the file when the load failed (every cause, joined by "; "), and
    // the problems of a load that went on (values brought into range, tables of the
    // base-info database that could not be read or held a key twice).
    QString loadError;
    QStringList loadWarnings;

    // ---- load ----
    bool connectDatabase();
    bool connectDatabase_info();
    void getBaseInfo();
    void closeConn();

    // The in-memory table of that name; nullptr when the load did not read it.
    StoryTable *table(const QString &name) const;

    // ---- lookups, lists, edits ----
    RowRecordPtr getInfluence(const QString &id) const;
    QList<RowRecordPtr> getAllInfluence2Show() const;
    bool deleteInfluence(const QString &id);
    RowRecordPtr getHero(const QString &id) const;
    QList<RowRecordPtr> getAllHero() const;
    RowRecordPtr getCity(const QString &id) const;
    QList<RowRecordPtr> getAllCity() const;
    RowRecordPtr getArmy(const QString &id) const;
    QList<RowRecordPtr> getAllArmy() const;
    bool addArmy(const RowRecordPtr &army);
    bool deleteArmy(const QString &id);
    RowRecordPtr getArmyGroup(const QString &id) const;
    QList<RowRecordPtr> getAllArmyGroup() const;
    bool addArmyGroup(const RowRecordPtr &group);
    RowRecordPtr getAction(const QString &id) const;
    QList<RowRecordPtr> getActionList() const;
    QList<RowRecordPtr> getAction2Style(const QString &style = QString()) const;
    QList<RowRecordPtr> getAction2Styles() const; // every order, like a null list
    QList<RowRecordPtr> getAction2Styles(const QStringList &styles) const;
    bool addAction(const RowRecordPtr &action);
    bool deleteAction(const QString &id);
    RowRecordPtr getInfluenceTechnology(const QString &id) const;
    QList<RowRecordPtr> getAllInfluenceTechnology() const;
    QList<RowRecordPtr> getMapPath() const;
    // rule tables
    RowRecordPtr getArea(const QString &id) const;
    RowRecordPtr getArmyHitRange(const QString &id) const;
    RowRecordPtr getArmyStyle(const QString &id) const;
    QList<RowRecordPtr> getAllArmyStyle() const;
    RowRecordPtr getArmyStyleType(const QString &id) const;
    RowRecordPtr getArmyType(const QString &id) const;
    RowRecordPtr getCityLevel(const QString &id) const;
    RowRecordPtr getCulture(const QString &id) const;
    RowRecordPtr getHeroSkill(const QString &id) const;
    QList<RowRecordPtr> getAllHeroSkill() const;
    RowRecordPtr getInfluenceOffical(const QString &id) const;
    QList<RowRecordPtr> getAllInfluenceOffical() const;
    RowRecordPtr getMedal(const QString &id) const;
    QList<RowRecordPtr> getAllMedel() const;
    QList<RowRecordPtr> getAllTraffic() const;
    QList<RowRecordPtr> getAllView() const;

    bool setMapMatrix(const QString &matrix);
    bool isMatchCityLook(const RowRecordPtr &city, int kind) const;

    // A new row ID: prefix + SHA-1 hex of the text and the millisecond clock; when the
    // digest names a row of the table already, it is made again with a counter.
    QString makeRowID(const QString &prefix, const QString &text, const QString &tableName) const;

    // ---- calendar ----
    QString GameTime() const;
    bool updateRound(int days = 1);
    bool isLastDay2Month() const;
    static bool isLeapYear(int year);

    // ---- routes ----
    // Links of a city: kind 0 all, 1 land (Type 0), 2 sea (Type 1).
    QList<RowRecordPtr> getCity2Taffic(const QString &cityId, int kind = 0) const;
    // Routes {value, citys, length} from one city to another over at most maxLegs links,
    // best first (fewest days, then fewest entries). With an influence given, a route passes
    // only cities of that influence or of no existing influence.
    QVariantList getTraffic2City(const QString &fromCity, const QString &toCity,
                                 const QString &influenceId = QString(), int kind = 0,
                                 int maxLegs = 4) const;
    // The first `most` routes of getTraffic2City (the same records, in the same order), found
    // without building the others: branches that cannot beat the routes already found are cut.
    QVariantList getTraffic2CityBest(const QString &fromCity, const QString &toCity,
                                     const QString &influenceId = QString(), int kind = 0,
                                     int maxLegs = 4, int most = 1) const;

    // ---- armies by army group and by station, attack orders by influence ----
    // The armies whose GroupID names the group / any group the test accepts (an empty
    // GroupID is a group too), in the order of the army table.
    QList<RowRecordPtr> getArmy2Group(const QString &groupId) const;
    QList<RowRecordPtr> getArmy2Groups(const std::function<bool(const QString &groupId)> &accept) const;
    // The armies whose Position names the city, in the order of the army table.
    QList<RowRecordPtr> getArmy2Position(const QString &cityId) const;
    // The attack orders ("R2") whose order content names the influence, in table order.
    QList<RowRecordPtr> getAttack2Influence(const QString &influenceId) const;
    // The indexes behind these follow addArmy, deleteArmy, addAction, deleteAction and the
    // two calls below; whatever writes an army's GroupID or Position other than through Army's
    // setters must call them. Other changes past them are noticed where they can be (a table
    // of another size, a row no longer under its key) and the index is built again.
    void armyGroupChanged(const RowRecordPtr &army, const QString &oldGroupId);
    void armyPositionChanged(const RowRecordPtr &army, const QString &oldCityId);
    // Builds the indexes now (the map calls it while it loads) rather than at the first query
    // of a running tick (about 4 ms on 30 000 armies).
    void buildRowIndexes() const;

    // ---- save ----
    // Writes the running game into a brand-new plain file over timer ticks; exactly one of
    // the callbacks is called. A save asked for while one is being built fails at once.
    void saveData(const QString &path, std::function<void()> onOk = {},
                  std::function<void(const QString &)> onFail = {});
    bool isSaving() const { return m_saveTimer != nullptr || !m_writer.isNull(); }

signals:
    void loadingText(const QString &text);
    void saveFinished(bool ok);

private:
    QString resolveStoryFile(const QString &path) const;
    bool readTable(const QString &name, const QString &keyColumn, bool mark,
                   const QList<StorySchema::JsonColumn> &json);
    void copyHeader();
    // Refuses the story (false) for what would lose a row or what the map and the calendar
    // cannot take; brings clamped columns into range.
    bool checkStory(bool full);
    void noteMended(const QStringList &mended);
    void keepCalendarInRange(const RowRecordPtr &row);
    void fail(const QString &what);
    void buildIndexes() const;
    void setSaveText(const QString &text);
    void onSaveTick();
    void saveRows(int k);
    SaveStatement insertFor(int k, const RowRecordPtr &row);

    std::unique_ptr<SqliteDatabase> m_db;
    QStringList m_keyProblems; // missing and repeated keys of the story tables
    QStringList m_mended;      // values of the story tables brought into range as they were read
    QHash<QString, std::shared_ptr<StoryTable>> m_tables;
    mutable QHash<QString, QList<RowRecordPtr>> m_trafficByCity;
    mutable bool m_trafficIndexed = false;
    struct RouteGraph; // the traffic links with integer city indexes (StoryInfoRoutes.cpp)
    mutable std::shared_ptr<const RouteGraph> m_routeGraph;
    // The route graph and the node indexes of both ends; nullptr when a search cannot start.
    const RouteGraph *routeEnds(const QString &fromCity, const QString &toCity, int kind, int *from, int *to) const;
    mutable TableIndex m_armiesByGroup{TableIndex::columnText(QStringLiteral("GroupID"))};
    mutable TableIndex m_armiesByPosition{TableIndex::columnText(QStringLiteral("Position"))};
    mutable TableIndex m_attacksByInfluence{attackInfluence()};
    static TableIndex::KeyOf attackInfluence();
    // The rows an index answers, built (again) when it does not describe its table as it stands.
    QList<RowRecordPtr> indexedRows(TableIndex &index, const QString &tableName,
                                    const std::function<bool(const TableIndex &, QList<RowRecordPtr> *)> &ask) const;
    // Keeps the indexes of a table current around a put of a new row / before a removal.
    void indexPut(const QString &tableName, int sizeBefore, const RowRecordPtr &row);
    void indexRemove(const QString &tableName, const RowRecordPtr &row);
    QList<TableIndex *> indexesOf(const QString &tableName) const;

    // save
    GameTimer *m_saveTimer = nullptr;
    QString nSaveURL;
    std::function<void()> nSaveSucFunction;
    std::function<void(const QString &)> nSaveFailFunction;
    int nSaveStep = 0;
    QList<SaveStatement> *arrSQL = nullptr;
    QList<RowRecordPtr> arrSaveData;
    int m_saveDataPos = 0;
    std::shared_ptr<SaveRows> m_saveRows; // the rows entry of the table being taken
    QPointer<QelSQLite2Save> m_writer;
};
