#pragma once

#include "sqlite/SqliteDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// A database file written from scratch by the builder: created under a temporary name in
// its folder, filled inside one transaction and renamed into place by finish().
class DatabaseFile
{
public:
    // keyText empty: a plain file; otherwise the file is encrypted with the key's UTF-8 bytes.
    bool create(const QString &path, const QString &keyText, QString *error);
    bool exec(const QString &sql, QString *error);
    bool insert(const QString &table, const QStringList &columns, const QVariantList &values, QString *error);
    bool finish(QString *error);

private:
    SqliteDatabase m_db;
    QString m_path, m_temp;
};
