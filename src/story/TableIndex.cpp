#include "TableIndex.h"

#include "ColumnCursor.h"
#include "StoryTable.h"

#include <algorithm>
#include <vector>

TableIndex::KeyOf TableIndex::columnText(const QString &column)
{
    return [cursor = ColumnCursor(column)](const RowRecord &row) mutable {
        const QVariant *v = cursor.find(row);
        return v && v->isValid() && !v->isNull() ? v->toString() : QString(QLatin1String(""));
    };
}

bool TableIndex::isCurrent(const StoryTable *table) const
{
    return m_built && m_table == table && (!table || m_size == table->size());
}

void TableIndex::reset()
{
    m_built = false;
    m_table = nullptr;
    m_size = 0;
    m_next = 0;
    m_byKey.clear();
    m_orderOf.clear();
}

void TableIndex::build(const StoryTable *table)
{
    reset();
    m_built = true;
    m_table = table;
    if (!table)
        return;
    m_orderOf.reserve(table->size());
    table->forEach([&](const RowRecordPtr &r) {
        const QString key = m_keyOf(*r);
        if (!key.isNull())
            insert(key, m_next, r);
        m_orderOf.insert(r.get(), m_next++);
    });
    m_size = table->size();
}

void TableIndex::insert(const QString &key, qint64 order, const RowRecordPtr &row)
{
    m_byKey[key].emplace(order, row);
}

bool TableIndex::take(const QString &key, const RowRecordPtr &row, qint64 order)
{
    const auto rows = m_byKey.find(key);
    if (rows == m_byKey.end())
        return false;
    const auto it = rows->find(order);
    if (it == rows->end() || it->second != row)
        return false;
    rows->erase(it);
    if (rows->empty())
        m_byKey.erase(rows);
    return true;
}

void TableIndex::rowAdded(const StoryTable *table, const RowRecordPtr &row)
{
    if (!m_built)
        return;
    if (!row || m_table != table || !table || table->size() != m_size + 1 || m_orderOf.contains(row.get())) {
        reset();
        return;
    }
    const QString key = m_keyOf(*row);
    if (!key.isNull())
        insert(key, m_next, row);
    m_orderOf.insert(row.get(), m_next++);
    m_size = table->size();
}

void TableIndex::rowRemoved(const StoryTable *table, const RowRecordPtr &row)
{
    if (!m_built)
        return;
    const auto place = row ? m_orderOf.constFind(row.get()) : m_orderOf.constEnd();
    if (m_table != table || !table || table->size() != m_size || place == m_orderOf.constEnd()) {
        reset();
        return;
    }
    const QString key = m_keyOf(*row);
    if (!key.isNull() && !take(key, row, place.value())) {
        reset(); // the row is not where its key says: changed past the index
        return;
    }
    m_orderOf.erase(place);
    --m_size;
}

void TableIndex::keyChanged(const StoryTable *table, const RowRecordPtr &row, const QString &oldKey)
{
    if (!m_built || !row || m_table != table)
        return;
    const QString key = m_keyOf(*row);
    if (key == oldKey && key.isNull() == oldKey.isNull())
        return;
    const auto place = m_orderOf.constFind(row.get());
    if (place == m_orderOf.constEnd())
        return; // a row outside the table (a copy not added yet)
    if (!oldKey.isNull() && !take(oldKey, row, place.value())) {
        reset(); // not under its old key: changed past the index before
        return;
    }
    if (!key.isNull())
        insert(key, place.value(), row);
}

bool TableIndex::rowsOf(const QString &key, QList<RowRecordPtr> *out) const
{
    const auto rows = m_byKey.constFind(key);
    if (rows == m_byKey.constEnd())
        return true;
    const qsizetype before = out->size();
    out->reserve(before + qsizetype(rows->size()));
    for (const auto &[order, row] : *rows) {
        if (m_keyOf(*row) != key) {
            out->resize(before);
            return false;
        }
        out->append(row);
    }
    return true;
}

bool TableIndex::rowsOf(const std::function<bool(const QString &key)> &accept, QList<RowRecordPtr> *out) const
{
    std::vector<std::pair<qint64, const RowRecordPtr *>> taken;
    for (auto rows = m_byKey.constBegin(); rows != m_byKey.constEnd(); ++rows) {
        if (!accept(rows.key()))
            continue;
        for (const auto &[order, row] : rows.value()) {
            if (m_keyOf(*row) != rows.key())
                return false;
            taken.emplace_back(order, &row);
        }
    }
    std::sort(taken.begin(), taken.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    out->reserve(out->size() + qsizetype(taken.size()));
    for (const auto &t : taken)
        out->append(*t.second);
    return true;
}
