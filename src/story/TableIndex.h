#pragma once

#include "RowRecord.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

class StoryTable;

// The rows of one keyed in-memory table under a key read from each row (a column's text, a
// value of a decoded record), each key's rows in the table's order (by the table's walk
// marks). Built whole from the table, then kept current by the edits that know what they
// changed: a row put at the end of the table, a row taken out of it, a row whose key changed.
// A change finds its row by a binary search among the rows of its key.
//
// An edit that bypasses it is noticed where it can be: a table of another size than the index
// counts (isCurrent), or a row answered under a key it no longer has (rowsOf answers false).
// The owner then builds the index again.
class TableIndex
{
public:
    // The key of a row; a null text leaves the row out of the index.
    using KeyOf = std::function<QString(const RowRecord &row)>;

    // A row under its key, with its walk mark in the table.
    struct Entry
    {
        qint64 mark;
        RowRecordPtr row;
    };

    explicit TableIndex(KeyOf keyOf) : m_keyOf(std::move(keyOf)) {}
    // The key as RowRecord::text(column) reads it ("" when absent or NULL).
    static KeyOf columnText(const QString &column);

    QString keyOf(const RowRecord &row) const { return m_keyOf(row); }

    // Built over this table and holding as many rows as it has.
    bool isCurrent(const StoryTable *table) const;
    void build(const StoryTable *table);
    void reset();

    // The row was put at the end of the table (a new key of a keyed table).
    void rowAdded(const StoryTable *table, const RowRecordPtr &row);
    // The row is about to be taken out of the table (it still holds its key).
    void rowRemoved(const StoryTable *table, const RowRecordPtr &row);
    // The row's key was oldKey and is keyOf(row) now.
    void keyChanged(const StoryTable *table, const RowRecordPtr &row, const QString &oldKey);

    // Appends the rows under the key in table order; false (and nothing appended) when one of
    // them no longer has the key.
    bool rowsOf(const QString &key, QList<RowRecordPtr> *out) const;
    // The rows under every key the test accepts, in table order; false as above.
    bool rowsOf(const std::function<bool(const QString &key)> &accept, QList<RowRecordPtr> *out) const;

private:
    using Rows = std::vector<Entry>; // rising walk marks
    // The row's walk mark in the table, -1 when it is not the table's row.
    static qint64 markOf(const StoryTable *table, const RowRecordPtr &row);
    void insert(const QString &key, qint64 mark, const RowRecordPtr &row);
    bool take(const QString &key, const RowRecordPtr &row, qint64 mark);

    KeyOf m_keyOf;
    const StoryTable *m_table = nullptr;
    bool m_built = false;
    int m_size = 0; // rows of the table, indexed or not
    QHash<QString, Rows> m_byKey;
};
