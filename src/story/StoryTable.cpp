#include "StoryTable.h"

void StoryTable::add(const RowRecordPtr &row)
{
    if (!row)
        return;
    if (!isKeyed()) {
        m_rows.append(row);
        m_rowKeys.append(QString());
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
    ++m_count;
    return true;
}

void StoryTable::reserve(int rows)
{
    if (rows <= 0)
        return;
    m_rows.reserve(rows);
    m_rowKeys.reserve(rows);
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
    if (m_rows.size() > 64 && m_count < m_rows.size() / 2)
        compact();
    return true;
}

void StoryTable::compact()
{
    QList<RowRecordPtr> kept;
    QList<QString> keptKeys;
    kept.reserve(m_count);
    keptKeys.reserve(m_count);
    m_index.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!m_rows.at(i))
            continue;
        m_index.insert(m_rowKeys.at(i), int(kept.size()));
        kept.append(m_rows.at(i));
        keptKeys.append(m_rowKeys.at(i));
    }
    m_rows = kept;
    m_rowKeys = keptKeys;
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
