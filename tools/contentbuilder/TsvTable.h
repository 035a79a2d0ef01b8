#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A table of tab-separated text: the first line names the columns, every further line is a
// row. Empty lines and lines starting with '#' are skipped. A cell is taken as it stands
// (no quoting), so a JSON cell is written plainly.
class TsvTable
{
public:
    bool load(const QString &path, QString *error = nullptr);

    QStringList columns;
    QList<QStringList> rows;

    int columnIndex(const QString &name) const { return int(columns.indexOf(name)); }
    QString value(int row, const QString &column) const;
    // Declared type a database column of this table gets: "integer" when every non-empty
    // cell is a whole number, "real" when every one is a number, else "text". A column
    // header may force it as "Name:text".
    QString inferredType(int column) const;
    QString columnName(int column) const;
};
