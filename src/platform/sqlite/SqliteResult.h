#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

// The rows of one query: the result's column names in order and one value list per row.
// Values as stored: integers as qlonglong, reals as double, texts as QString, blobs as
// QByteArray, NULL as an invalid QVariant.
struct SqliteResult
{
    QStringList columns;
    QList<QVariantList> rows;

    bool isEmpty() const { return rows.isEmpty(); }
    int size() const { return int(rows.size()); }
    // The value of a named column in row r; an invalid QVariant when either is missing.
    QVariant value(int r, const QString &column) const
    {
        const int c = int(columns.indexOf(column));
        if (r < 0 || r >= rows.size() || c < 0)
            return QVariant();
        return rows.at(r).value(c);
    }
};
