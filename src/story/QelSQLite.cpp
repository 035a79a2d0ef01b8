#include "QelSQLite.h"

#include "GlobalConstant.h"

#include <QFileInfo>
#include <QUrl>

namespace {
SqliteDatabase &sharedConnection()
{
    static SqliteDatabase db;
    return db;
}
QString &sharedPath()
{
    static QString path;
    return path;
}
QString localPathOf(const QString &dbURL)
{
    if (dbURL.startsWith(QLatin1String("file:")))
        return QUrl(dbURL).toLocalFile();
    return dbURL;
}
} // namespace

void QelSQLite::alert(const QString &text)
{
    GlobalConstant::closeLoading();
    GlobalConstant::addInformationWin(1, text);
}

bool QelSQLite::openDatabase(SqliteDatabase &db, const QString &path, const QString &key,
                             QString *error, bool alertMissing)
{
    db.close();
    const QString file = localPathOf(path);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        if (error)
            *error = QStringLiteral("file does not exist");
        if (alertMissing)
            alert(QStringLiteral("数据库文件不存在。"));
        return false;
    }
    QString firstError;
    if (!key.isEmpty()) {
        if (db.open(file, key, SqliteDatabase::ReadOnly) && db.verify())
            return true;
        firstError = db.lastError();
        db.close();
    }
    if (db.open(file, QString(), SqliteDatabase::ReadOnly) && db.verify())
        return true;
    const QString detail = db.lastError();
    db.close();
    if (error) {
        *error = key.isEmpty() ? QStringLiteral("not a readable database: ") + detail
                               : QStringLiteral("not a database, or encrypted with another key: ")
                                     + (firstError.isEmpty() ? detail : firstError);
    }
    return false;
}

QList<RowRecordPtr> QelSQLite::query(SqliteDatabase &db, const QString &sql,
                                     const SqlParameter *params, bool *ok)
{
    QList<RowRecordPtr> out;
    if (ok)
        *ok = false;
    if (!db.isOpen()) {
        GlobalConstant::Log(QStringLiteral("SQL error: database not open: ") + sql);
        return out;
    }
    SqliteStatement st = db.prepare(sql);
    if (!st.isValid()) {
        GlobalConstant::Log(QStringLiteral("SQL error: ") + db.lastError() + QStringLiteral(" in: ") + sql);
        return out;
    }
    if (params && params->length() > 0 && !params->transParameters(st)) {
        GlobalConstant::Log(QStringLiteral("SQL error: ") + st.lastError() + QStringLiteral(" in: ") + sql);
        return out;
    }
    const QStringList columns = st.columnNames();
    for (;;) {
        const auto r = st.step();
        if (r == SqliteStatement::Row) {
            out.append(RowRecord::create(columns, st.rowValues()));
        } else if (r == SqliteStatement::Done) {
            if (ok)
                *ok = true;
            return out;
        } else {
            GlobalConstant::Log(QStringLiteral("SQL error: ") + st.lastError() + QStringLiteral(" in: ") + sql);
            out.clear();
            return out;
        }
    }
}

bool QelSQLite::setLocalSQLServer(const QString &dbURL, const QString &key)
{
    SqliteDatabase &db = sharedConnection();
    if (db.isOpen()) {
        if (!sharedPath().isNull() && sharedPath() == dbURL)
            return true;
        db.close();
    }
    sharedPath() = dbURL;
    if (!openDatabase(db, dbURL, key))
        return false;
    return true;
}

void QelSQLite::closeLocalSQLServer()
{
    sharedConnection().close();
    sharedPath() = QString();
}

bool QelSQLite::isLocalSQLServerOpen()
{
    return sharedConnection().isOpen();
}

QString QelSQLite::localDataURL()
{
    return sharedPath();
}

SqliteDatabase &QelSQLite::localSQLServer()
{
    return sharedConnection();
}

QList<RowRecordPtr> QelSQLite::query(const QString &sql, const SqlParameter *params)
{
    return query(sharedConnection(), sql, params);
}
