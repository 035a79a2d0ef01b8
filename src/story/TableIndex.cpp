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
    m_byKey.clear();
}

qint64 TableIndex::markOf(const StoryTable *table, const RowRecordPtr &row)
{
    return table && row && table->isKeyed() ? table->markOf(row->text(table->keyColumn()), row) : -1;
}

void TableIndex::build(const StoryTable *table)
{
    reset();
    m_built = true;
    m_table = table;
    if (!table)
        return;
    table->forEachMarked([&](const RowRecordPtr &r, qint64 mark) {
        const QString key = m_keyOf(*r);
        if (!key.isNull())
            insert(key, mark, r);
    });
    m_size = table->size();
}

namespace {
bool markBefore(const TableIndex::Entry &e, qint64 mark) { return e.mark < mark; }
} // namespace

void TableIndex::insert(const QString &key, qint64 mark, const RowRecordPtr &row)
{
    Rows &rows = m_byKey[key];
    if (rows.empty() || rows.back().mark < mark)
        rows.push_back({mark, row}); // the build and new rows: at the end
    else
        rows.insert(std::lower_bound(rows.begin(), rows.end(), mark, markBefore), {mark, row});
}

bool TableIndex::take(const QString &key, const RowRecordPtr &row, qint64 mark)
{
    const auto rows = m_byKey.find(key);
    if (rows == m_byKey.end())
        return false;
    const auto it = std::lower_bound(rows->begin(), rows->end(), mark, markBefore);
    if (it == rows->end() || it->mark != mark || it->row != row)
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
    const qint64 mark = markOf(table, row);
    if (m_table != table || !table || table->size() != m_size + 1 || mark < 0) {
        reset();
        return;
    }
    const QString key = m_keyOf(*row);
    if (!key.isNull())
        insert(key, mark, row);
    m_size = table->size();
}

void TableIndex::rowRemoved(const StoryTable *table, const RowRecordPtr &row)
{
    if (!m_built)
        return;
    const qint64 mark = markOf(table, row);
    if (m_table != table || !table || table->size() != m_size || mark < 0) {
        reset();
        return;
    }
    const QString key = m_keyOf(*row);
    if (!key.isNull() && !take(key, row, mark)) {
        reset(); // the row is not where its key says: changed past the index
        return;
    }
    --m_size;
}

void TableIndex::keyChanged(const StoryTable *table, const RowRecordPtr &row, const QString &oldKey)
{
    if (!m_built || !row || m_table != table)
        return;
    const QString key = m_keyOf(*row);
    if (key == oldKey && key.isNull() == oldKey.isNull())
        return;
    const qint64 mark = markOf(table, row);
    if (mark < 0)
        return; // a row outside the table (a copy not added yet)
    if (!oldKey.isNull() && !take(oldKey, row, mark)) {
        reset(); // not under its old key: changed past the index before
        return;
    }
    if (!key.isNull())
        insert(key, mark, row);
}

bool TableIndex::rowsOf(const QString &key, QList<RowRecordPtr> *out) const
{
    const auto rows = m_byKey.constFind(key);
    if (rows == m_byKey.constEnd())
        return true;
    const qsizetype before = out->size();
    out->reserve(before + qsizetype(rows->size()));
    for (const Entry &e : *rows) {
        if (m_keyOf(*e.row) != key) {
            out->resize(before);
            return false;
        }
        out->append(e.row);
    }
    return true;
}

bool TableIndex::rowsOf(const std::function<bool(const QString &key)> &accept, QList<RowRecordPtr> *out) const
{
    std::vector<std::pair<qint64, const RowRecordPtr *>> taken;
    for (auto rows = m_byKey.constBegin(); rows != m_byKey.constEnd(); ++rows) {
        if (!accept(rows.key()))
            continue;
        for (const Entry &e : rows.value()) {
            if (m_keyOf(*e.row) != rows.key())
                return false;
            taken.emplace_back(e.mark, &e.row);
        }
    }
    std::sort(taken.begin(), taken.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    out->reserve(out->size() + qsizetype(taken.size()));
    for (const auto &t : taken)
        out->append(*t.second);
    return true;
}
