#include "StoryTable.h"

#include <algorithm>

void StoryTable::add(const RowRecordPtr &row)
{
    if (!row)
        return;
    if (!isKeyed()) {
        m_rows.append(row);
        m_rowKeys.append(QString());
        m_marks.append(m_nextMark++);
        ++m_count;
        return;
    }
    put(row->text(m_keyColumn), row);
}

bool StoryTable::put(const QString &key, const RowRecordPtr &row)
{
    if (!row)
        return true;
    if (!isKeyed()) {
        add(row);
        return true;
    }
    // One lookup: the place is made when the key is new.
    const qsizetype before = m_index.size();
    int &place = m_index[key];
    if (m_index.size() == before) {
        m_rows[place] = row;
        return false;
    }
    place = int(m_rows.size());
    m_rows.append(row);
    m_rowKeys.append(key);
    m_marks.append(m_nextMark++);
    ++m_count;
    return true;
}

void StoryTable::reserve(int rows)
{
    if (rows <= 0)
        return;
    m_rows.reserve(rows);
    m_rowKeys.reserve(rows);
    m_marks.reserve(rows);
    if (isKeyed())
        m_index.reserve(rows);
}

RowRecordPtr StoryTable::get(const QString &key) const
{
    const auto it = m_index.constFind(key);
    return it == m_index.constEnd() ? RowRecordPtr() : m_rows.at(it.value());
}

bool StoryTable::remove(const QString &key)
{
    const auto it = m_index.find(key);
    if (it == m_index.end())
        return false;
    m_rows[it.value()].reset();
    m_index.erase(it);
    --m_count;
    if (m_compactFrom < 0 && m_rows.size() > 64 && m_count < m_rows.size() / 2)
        m_compactFrom = m_compactTo = 0;
    if (m_compactFrom >= 0)
        compact(COMPACT_STEP);
    return true;
}

void StoryTable::compact(int places)
{
    // The records before m_compactTo are packed, the places from there to m_compactFrom empty;
    // each kept record moves down over the gaps and its index entry takes its new place.
    for (; places > 0 && m_compactFrom < m_rows.size(); --places, ++m_compactFrom) {
        if (!m_rows.at(m_compactFrom))
            continue;
        if (m_compactTo != m_compactFrom) {
            m_rows[m_compactTo] = std::move(m_rows[m_compactFrom]);
            m_rowKeys[m_compactTo] = std::move(m_rowKeys[m_compactFrom]);
            m_marks[m_compactTo] = m_marks.at(m_compactFrom);
            if (isKeyed())
                *m_index.find(m_rowKeys.at(m_compactTo)) = m_compactTo;
        }
        ++m_compactTo;
    }
    if (m_compactFrom < m_rows.size())
        return;
    m_rows.resize(m_compactTo);
    m_rowKeys.resize(m_compactTo);
    m_marks.resize(m_compactTo);
    m_compactFrom = m_compactTo = -1;
}

int StoryTable::placeOf(qint64 mark) const
{
    // The marks rise with the places, except over the places a packing under way has emptied
    // (from m_compactTo to m_compactFrom): the packed part and the part still to pack are
    // searched on their own.
    const auto first = [&](int from, int to) {
        return int(std::lower_bound(m_marks.constBegin() + from, m_marks.constBegin() + to, mark) - m_marks.constBegin());
    };
    const int size = int(m_marks.size());
    if (m_compactFrom < 0)
        return first(0, size);
    if (m_compactTo > 0 && mark <= m_marks.at(m_compactTo - 1))
        return first(0, m_compactTo);
    return first(m_compactFrom, size);
}

QList<RowRecordPtr> StoryTable::rows() const
{
    QList<RowRecordPtr> out;
    out.reserve(m_count);
    for (const RowRecordPtr &r : m_rows) {
        if (r)
            out.append(r);
    }
    return out;
}

RowRecordPtr StoryTable::first() const
{
    for (const RowRecordPtr &r : m_rows) {
        if (r)
            return r;
    }
    return RowRecordPtr();
}
