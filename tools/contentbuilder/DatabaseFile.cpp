/*
 * Fills a SQLite database beside its final path and swaps it in at the end, so a failure before
 * finish() leaves an earlier file at that path as it was. The order is create(), any number of
 * exec() and insert() calls, then finish(). A false return comes with a message in *error, which
 * must not be null.
 */
#include "DatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool DatabaseFile::create(const QString &path, const QString &keyText, QString *error)
{
    m_path = path;
    m_temp = path + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Clears what an aborted run may have left, so that the tables are created in an empty file.
    QFile::remove(m_temp);
    if (!m_db.open(m_temp, keyText, SqliteDatabase::ReadWrite | SqliteDatabase::Create)) {
        *error = QStringLiteral("%1: %2").arg(path, m_db.lastError());
        return false;
    }
    if (keyText.isEmpty() && !m_db.setPageSize(1024)) {
        *error = QStringLiteral("%1: page size: %2").arg(path, m_db.lastError());
        return false;
    }
    // SQLite applies page size and auto-vacuum freely only before the first table exists, so both
    // precede the transaction.
    if (!m_db.setAutoVacuum(1)) {
        *error = QStringLiteral("%1: auto-vacuum: %2").arg(path, m_db.lastError());
        return false;
    }
    if (!m_db.beginTransaction()) {
        *error = QStringLiteral("%1: %2").arg(path, m_db.lastError());
        return false;
    }
    return true;
}

bool DatabaseFile::exec(const QString &sql, QString *error)
{
    if (!m_db.exec(sql)) {
        *error = QStringLiteral("%1: %2 (%3)").arg(m_path, m_db.lastError(), sql.left(120));
        return false;
    }
    return true;
}

bool DatabaseFile::insert(const QString &table, const QStringList &columns, const QVariantList &values, QString *error)
{
    QStringList names, marks;
    for (const QString &c : columns) {
        names << SqliteDatabase::quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    // The values are bound in column order, one mark per column: two columns give VALUES (?,?).
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(SqliteDatabase::quoteIdentifier(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    if (!m_db.exec(sql, values)) {
        *error = QStringLiteral("%1: insert into %2: %3").arg(m_path, table, m_db.lastError());
        return false;
    }
    return true;
}

bool DatabaseFile::finish(QString *error)
{
    if (!m_db.commit()) {
        *error = QStringLiteral("%1: commit: %2").arg(m_path, m_db.lastError());
        return false;
    }
    m_db.close();
    // QFile::rename() does not overwrite an existing file.
    QFile::remove(m_path);
    if (!QFile::rename(m_temp, m_path)) {
        *error = QStringLiteral("cannot move %1 into place").arg(m_path);
        return false;
    }
    return true;
}
