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

bool QelSQLite::hasPagesBeside(const QString &path, const QByteArray &head)
{
    const auto u8 = [](const QByteArray &b, int i) { return quint32(quint8(b.at(i))); };
    const auto u32 = [&](const QByteArray &b, int i) {
        return (u8(b, i) << 24) | (u8(b, i + 1) << 16) | (u8(b, i + 2) << 8) | u8(b, i + 3);
    };
    // A rollback journal is hot (the engine rolls it back at the next open) only when it
    // starts with the journal magic: an empty journal, or one whose header was zeroed at
    // the end of its transaction, holds nothing to roll back.
    {
        QFile journal(path + QStringLiteral("-journal"));
        static const QByteArray journalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
        if (journal.open(QIODevice::ReadOnly) && journal.size() >= 28 && journal.read(8) == journalMagic)
            return true;
    }
    // A write-ahead log is read only for a file in WAL mode (read and write versions 2 in
    // its header), and it holds pages only when it has a valid header and a whole frame.
    if (head.size() >= 20 && u8(head, 18) == 2 && u8(head, 19) == 2) {
        QFile wal(path + QStringLiteral("-wal"));
        if (wal.open(QIODevice::ReadOnly) && wal.size() >= 32) {
            const QByteArray walHead = wal.read(32);
            const quint32 magic = u32(walHead, 0);
            const qint64 pageSize = u32(walHead, 8);
            if ((magic == 0x377f0682 || magic == 0x377f0683) && pageSize >= 512
                && wal.size() >= 32 + 24 + pageSize)
                return true;
        }
    }
    return false;
}

bool QelSQLite::hasHotJournal(const QString &path)
{
    // The engine's own test: a journal that is not empty and whose first byte is not zero.
    QFile journal(path + QStringLiteral("-journal"));
    char first = 0;
    return journal.open(QIODevice::ReadOnly) && journal.size() > 0 && journal.getChar(&first) && first != 0;
}

void QelSQLite::rollBackJournal(const QString &path, const QString &key)
{
    for (const QString &k : key.isEmpty() ? QStringList{QString()} : QStringList{key, QString()}) {
        SqliteDatabase rw;
        // Reading the schema makes the engine roll the journal back (or drop it when it
        // holds nothing to roll back).
        if (rw.open(path, k, SqliteDatabase::ReadWrite) && rw.verify()) {
            rw.close();
            GlobalConstant::Log(QStringLiteral("story: the unfinished change of an interrupted writer was rolled back: ")
                                + path);
            return;
        }
    }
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
    const QByteArray head = f.read(100);
    // A journal or log beside the file that the engine would really use holds pages that
    // belong to it; an empty or zeroed one holds nothing, and the file must be whole.
    if (hasPagesBeside(path, head))
        return true;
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
    // A journal the engine takes as hot is rolled back first, as any reader of the file
    // would: the file then holds its last committed state, and is judged by that.
    if (hasHotJournal(file))
        rollBackJournal(file, key);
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
    if (error && hasHotJournal(file)) {
        *error = QStringLiteral("an unfinished change in ") + QFileInfo(file).fileName()
            + QStringLiteral("-journal could not be rolled back: ") + detail;
    } else if (error) {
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
