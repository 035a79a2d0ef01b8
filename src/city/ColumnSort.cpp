/*
 * Sorts list rows by one column, either flipping the stored direction or using a given one. The
 * flag starts out false, so the first sort() on a new object is ascending.
 */
#include "ColumnSort.h"

#include <algorithm>

void ColumnSort::sort(QList<QVariantMap> &items, const QString &key, bool numeric)
{
    isOrder = !isOrder;
    sortBy(items, key, numeric, isOrder);
}

void ColumnSort::sortBy(QList<QVariantMap> &items, const QString &key, bool numeric, bool ascending)
{
    std::stable_sort(items.begin(), items.end(), [&](const QVariantMap &a, const QVariantMap &b) {
        int c;
        if (numeric) {
            const double x = a.value(key).toDouble(), y = b.value(key).toDouble();
            c = x < y ? -1 : (x > y ? 1 : 0);
        } else {
            c = QString::compare(a.value(key).toString(), b.value(key).toString(), Qt::CaseInsensitive);
        }
        // Ties give false in both directions, which a strict ordering requires and which lets the
        // stable sort keep their order when descending too.
        return ascending ? c < 0 : c > 0;
    });
}
