#pragma once

#include "RowRecord.h"

#include <QHash>
#include <QList>
#include <QString>

// An in-memory table of row records. A keyed table maps a key text to its record and keeps
// the order of load, then of insertion (a replaced record keeps its place); a list table
// keeps the records in the order they were appended.
class StoryTable
{
public:
    explicit StoryTable(const QString &name, const QString &keyColumn = QString())
        : m_name(name), m_keyColumn(keyColumn)
    {
    }

    QString name() const { return m_name; }
    QString keyColumn() const { return m_keyColumn; }
    bool isKeyed() const { return !m_keyColumn.isEmpty(); }

    // Keyed: stores under the record's key column (a record with that key is replaced).
    // List: appends. put answers false when it replaced a record.
    void add(const RowRecordPtr &row);
    bool put(const QString &key, const RowRecordPtr &row);
    // Room for that many records, so that a load does not grow the table step by step.
    void reserve(int rows);
    RowRecordPtr get(const QString &key) const;
    bool contains(const QString &key) const { return m_index.contains(key); }
    bool remove(const QString &key);

    // A new list of every record, in the table's order.
    QList<RowRecordPtr> rows() const;
    RowRecordPtr first() const;
    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    template<typename F>
    void forEach(F f) const
    {
        for (const RowRecordPtr &r : m_rows) {
            if (r)
                f(r);
        }
    }

    // A walk over the records in the table's order that outlasts changes between its steps:
    // every record holds a mark, rising in table order and kept through packing. walkEnd() is
    // the mark of the next record put (the end of a walk over the table as it stands); walk()
    // visits up to `most` records whose marks lie in [from, end), in order (records removed
    // since are not met), and gives the mark to go on from, `end` when none is left.
    qint64 walkEnd() const { return m_nextMark; }
    // The mark of the record stored under the key when it is that record (-1 otherwise).
    qint64 markOf(const QString &key, const RowRecordPtr &row) const
    {
        const auto it = m_index.constFind(key);
        return it == m_index.constEnd() || m_rows.at(it.value()) != row ? -1 : m_marks.at(it.value());
    }
    // Every record with its mark, in table order.
    template<typename F>
    void forEachMarked(F f) const
    {
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            if (m_rows.at(i))
                f(m_rows.at(i), m_marks.at(i));
        }
    }
    template<typename F>
    qint64 walk(qint64 from, qint64 end, qint64 most, F f) const
    {
        int place = placeOf(from);
        for (; place < m_rows.size(); ++place) {
            if (m_compactFrom >= 0 && place >= m_compactTo && place < m_compactFrom)
                place = m_compactFrom; // over the places the packing emptied
            if (place >= m_rows.size())
                break;
            const qint64 mark = m_marks.at(place);
            if (mark >= end)
                return end;
            if (!m_rows.at(place))
                continue;
            if (most-- <= 0)
                return mark;
            f(m_rows.at(place));
        }
        return end;
    }

private:
    int placeOf(qint64 mark) const;
    // Packs the records over the places that removals emptied, a few places a removal (so no
    // single removal walks the whole table), once fewer than half the places hold a record.
    static constexpr int COMPACT_STEP = 8;
    void compact(int places);

    QString m_name;
    QString m_keyColumn;
    QList<RowRecordPtr> m_rows; // removed records leave a null until the next compaction
    QList<QString> m_rowKeys; // the key each record was stored under
    QList<qint64> m_marks;    // each record's walk mark
    qint64 m_nextMark = 0;
    QHash<QString, int> m_index;
    int m_count = 0;
    int m_compactFrom = -1, m_compactTo = -1; // the packing under way (-1: none)
};
