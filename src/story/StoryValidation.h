#pragma once

#include "RowRecord.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class StoryTable;

// What a story may hold, checked where it is loaded; the story tool's check runs the same
// load, so both name the same cause.
//
// Refused (the story does not load): a keyed table with a row without key or a key held by
// more than one row (a row would be lost), tile numbers that are no whole numbers or name one
// tile twice, and header numbers the map or the calendar cannot take (map and movement grid
// sizes, more tiles than the map table holds, the year).
// Brought into range, each change logged: the columns whose setters clamp (population,
// development, hero values, morale, treasury ...), counts and days below 0, city positions
// and the view position out of reach, and the day loop's place in the header's content.
class StoryValidation
{
public:
    struct Range
    {
        QString table;
        QString column;
        double lo;
        double hi;
        bool whole; // a whole number (the fraction is cut)
    };
    // The ranges of the story tables' number columns; nullptr for a column without one.
    static const QList<Range> &columnRanges();
    static const Range *columnRange(const QString &table, const QString &column);

    // The keys of one keyed table as its rows are read: told only of a row without key and
    // of a key that replaced a row.
    class KeyTally
    {
    public:
        explicit KeyTally(const QString &table, const QString &keyColumn) : m_table(table), m_keyColumn(keyColumn) {}
        void missing() { ++m_missing; }
        void repeated(const QString &key);
        // "army: ID "A1" is held by 2 rows", "army: 1 row without ID".
        QStringList problems() const;

    private:
        QString m_table;
        QString m_keyColumn;
        QHash<QString, int> m_count; // the repeated keys: rows holding each
        QStringList m_repeated;      // in the order they were found
        int m_missing = 0;
    };

    // The ranges of one table's columns, placed on the columns of a query, brought onto the
    // values of each row as it is read.
    class RowClamp
    {
    public:
        RowClamp(const QString &table, const QStringList &columns);
        bool isEmpty() const { return m_places.isEmpty(); }
        // Brings the row's values into range; one text per change ("city CN1: People -5
        // taken as 0"), the row named by its value at keyPlace.
        void apply(QVariantList &values, int keyPlace, QStringList &out) const;

    private:
        QString m_table;
        QList<QPair<int, const Range *>> m_places;
    };

    // The header row against the map and calendar bounds; tiles: rows of the map table, or
    // -1 when it was not read.
    static QStringList headerRefusals(const RowRecordPtr &config, int tiles);
    // Tile numbers: whole, and one per tile.
    static QStringList tileRefusals(const StoryTable &map);
    // The view position of the header row (MapX, MapY).
    static QStringList clampHeader(const RowRecordPtr &config);
    // The header's content: the day loop's stage and the calendar's counters.
    static QStringList mendContent(QVariantMap &content);

    // A stored value as a number: false for NULL, absent, a text that is no number.
    static bool numberOf(const QVariant &v, double *out);
    // The value as written in a report.
    static QString shown(const QVariant &v);
};
