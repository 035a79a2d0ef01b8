/*
 * Parses UTF-8 tab-separated text into a header and string rows, then looks up cells by column
 * name and derives a type for a column. A header cell may carry a type after a colon, which name
 * lookups ignore.
 */
#include "TsvTable.h"

#include <QFile>

bool TsvTable::load(const QString &path, QString *error)
{
    // An empty column list marks the header as not yet seen, so a reload must start by clearing
    // it.
    columns.clear();
    rows.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // trimmed() strips tabs too, so a row of nothing but tabs is skipped.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList cells = line.split(QLatin1Char('\t'));
        if (columns.isEmpty()) {
            columns = cells;
            continue;
        }
        // Padding short rows gives each stored row exactly as many cells as the header.
        while (cells.size() < columns.size())
            cells.append(QString());
        if (cells.size() > columns.size()) {
            if (error)
                *error = QStringLiteral("%1: a row has more cells than the header: %2").arg(path, cells.value(0));
            return false;
        }
        rows.append(cells);
    }
    if (columns.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: no header line").arg(path);
        return false;
    }
    return true;
}

QString TsvTable::columnName(int column) const
{
    return columns.value(column).section(QLatin1Char(':'), 0, 0);
}

// An unknown column or a row out of range gives an empty string, just like an empty cell.
QString TsvTable::value(int row, const QString &column) const
{
    for (int c = 0; c < columns.size(); ++c)
        if (columnName(c) == column)
            return rows.value(row).value(c);
    return QString();
}

QString TsvTable::inferredType(int column) const
{
    const QString forced = columns.value(column).section(QLatin1Char(':'), 1, 1);
    if (!forced.isEmpty())
        return forced;
    if (columnName(column) == QLatin1String("ID"))
        return QStringLiteral("text");
    bool allInt = true, allNum = true, any = false;
    for (const QStringList &r : rows) {
        const QString v = r.value(column);
        if (v.isEmpty())
            continue;
        any = true;
        bool ok = false;
        v.toLongLong(&ok);
        if (!ok)
            allInt = false;
        v.toDouble(&ok);
        if (!ok)
            allNum = false;
    }
    if (!any)
        return QStringLiteral("text");
    return allInt ? QStringLiteral("integer") : allNum ? QStringLiteral("real") : QStringLiteral("text");
}
