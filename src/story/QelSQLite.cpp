#include "QelSQLite.h"

#include "GlobalConstant.h"

#include <QFile>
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

bool QelSQLite::isWholeFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot be read");
        return false;
    }
    const qint64 size = f.size();
    if (size == 0)
        return true; // an empty file is an empty database: its tables are missing
    // A journal or log beside the file may hold pages that belong to it.
    if (QFileInfo::exists(path + QStringLiteral("-wal")) || QFileInfo::exists(path + QStringLiteral("-journal")))
        return true;
    const QByteArray head = f.read(100);
    static const QByteArray magic("SQLite format 3\0", 16);
    if (!head.startsWith(magic)) {
        // Encrypted (or no database at all): every page size is a multiple of 512.
        if (size % 512 != 0) {
            if (error)
                *error = QStringLiteral("file size %1 is not a whole number of pages").arg(size);
            return false;
        }
        return true;
    }
    if (head.size() < 100) {
        if (error)
            *error = QStringLiteral("header cut short (%1 bytes)").arg(size);
        return false;
    }
    const auto u8 = [&](int i) { return quint32(quint8(head.at(i))); };
    const auto u32 = [&](int i) { return (u8(i) << 24) | (u8(i + 1) << 16) | (u8(i + 2) << 8) | u8(i + 3); };
    qint64 pageSize = (u8(16) << 8) | u8(17);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) {
        if (error)
            *error = QStringLiteral("header declares a page size of %1").arg(pageSize);
        return false;
    }
    const qint64 pages = u32(28);
    // The header's page count is valid only when it was written with the current change counter.
    if (pages == 0 || u32(24) != u32(92)) {
        if (size % pageSize != 0) {
            if (error)
                *error = QStringLiteral("file size %1 is not a whole number of %2-byte pages").arg(size).arg(pageSize);
            return false;
        }
        return true;
    }
    if (size < pages * pageSize) {
        if (error)
            *error = QStringLiteral("file cut short: %1 bytes, the header declares %2 pages of %3 bytes")
                         .arg(size)
                         .arg(pages)
                         .arg(pageSize);
        return false;
    }
    return true;
}

bool QelSQLite::quickCheck(SqliteDatabase &db, QString *error)
{
    bool ok = false;
    const SqliteResult r = db.query(QStringLiteral("PRAGMA quick_check"), {}, &ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("integrity check failed: ") + db.lastError();
        return false;
    }
    QStringList found;
    for (const QVariantList &row : r.rows) {
        const QString line = row.value(0).toString();
        if (line != QLatin1String("ok"))
            found.append(line);
    }
    if (found.isEmpty())
        return true;
    if (error)
        *error = QStringLiteral("integrity check: ") + found.mid(0, 3).join(QStringLiteral("; "));
    return false;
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
    QString whole;
    if (!isWholeFile(file, &whole)) {
        if (error)
            *error = QStringLiteral("damaged file: ") + whole;
        return false;
    }
    const bool small = QFileInfo(file).size() <= QUICK_CHECK_LIMIT;
    const auto sound = [&]() {
        if (!small || quickCheck(db, &whole))
            return true;
        if (error)
            *error = QStringLiteral("damaged file: ") + whole;
        db.close();
        return false;
    };
    QString firstError;
    if (!key.isEmpty()) {
        if (db.open(file, key, SqliteDatabase::ReadOnly) && db.verify())
            return sound();
        firstError = db.lastError();
        db.close();
    }
    if (db.open(file, QString(), SqliteDatabase::ReadOnly) && db.verify())
        return sound();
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
