#include "SqliteDatabase.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

SqliteDatabase::~SqliteDatabase()
{
    close();
}

SqliteDatabase::SqliteDatabase(SqliteDatabase &&o) noexcept
    : m_db(o.m_db), m_path(std::move(o.m_path)), m_errorCode(o.m_errorCode),
      m_error(std::move(o.m_error))
{
    // Ownership moves with the handle; a pointer left behind would be closed twice. Statements
    // hold the engine handle rather than this object, so they survive the move.
    o.m_db = nullptr;
}

SqliteDatabase &SqliteDatabase::operator=(SqliteDatabase &&o) noexcept
{
    if (this != &o) {
        close();
        m_db = o.m_db;
        m_path = std::move(o.m_path);
        m_errorCode = o.m_errorCode;
        m_error = std::move(o.m_error);
        o.m_db = nullptr;
    }
    return *this;
}

// A given detail is stored as it is. Otherwise the text comes from the connection, or from the
// code alone when there is none, with the code appended. The connection's message describes its
// latest call, so this must run before another engine call and before close().
void SqliteDatabase::setError(int code, const QString &detail)
{
    m_errorCode = code;
    if (!detail.isEmpty()) {
        m_error = detail;
        return;
    }
    const char *msg = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
    m_error = QString::fromUtf8(msg ? msg : "") + QStringLiteral(" (") + QString::number(code)
            + QLatin1Char(')');
}

// Statements handed out by prepare() keep their later bind and step errors to themselves; only the
// methods here copy them over.
void SqliteDatabase::takeError(const SqliteStatement &st)
{
    m_errorCode = st.lastErrorCode();
    m_error = st.lastError();
}

bool SqliteDatabase::open(const QString &path, const QString &keyText, int flags)
{
    close();
    m_errorCode = 0;
    m_error.clear();
    m_path = path;
    if (path.isEmpty()) {
        setError(SQLITE_CANTOPEN, QStringLiteral("no file name"));
        return false;
    }
    int f = SQLITE_OPEN_FULLMUTEX;
    // ReadWrite decides the mode: without it the file is opened read-only, whatever else is set.
    if (flags & ReadWrite) {
        f |= SQLITE_OPEN_READWRITE;
        if (flags & Create)
            f |= SQLITE_OPEN_CREATE;
    } else {
        f |= SQLITE_OPEN_READONLY;
    }
    // Checked first so that a missing file gets a message with its path.
    if (!(flags & Create) && !QFileInfo(path).isFile()) {
        setError(SQLITE_CANTOPEN, QStringLiteral("file does not exist: ") + path);
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, f, nullptr);
    // Stored before the result is checked, because a failed open can still return a handle:
    // setError() reads its message and close() releases it.
    m_db = db;
    if (rc != SQLITE_OK) {
        setError(rc);
        close();
        return false;
    }
    // Keeps error codes to the primary ones: a broken UNIQUE constraint reports 19, not 2067.
    sqlite3_extended_result_codes(m_db, 0);
    if (!keyText.isEmpty()) {
        // The key has to be set before anything reads the file. Success here does not prove the
        // key right, since no page has been decrypted yet.
        const QByteArray key = keyText.toUtf8();
        const int krc = sqlite3_key(m_db, key.constData(), int(key.size()));
        if (krc != SQLITE_OK) {
            setError(krc);
            close();
            return false;
        }
    }
    return true;
}

// May be called repeatedly. The path and last error stay, so a failed open() can still be
// explained after it.
void SqliteDatabase::close()
{
    if (m_db) {
        // Statements still alive keep the connection as a zombie until they are finalised.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool SqliteDatabase::verify()
{
    bool ok = false;
    // Counting the schema rows forces a real read of the file, which opening and keying put off.
    query(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &ok);
    return ok;
}

bool SqliteDatabase::runToEnd(SqliteStatement &st)
{
    for (;;) {
        const auto r = st.step();
        if (r == SqliteStatement::Done)
            return true;
        if (r == SqliteStatement::Error) {
            takeError(st);
            return false;
        }
    }
}

bool SqliteDatabase::exec(const QString &sql, const QVariantList &params)
{
    SqliteStatement st = prepare(sql);
    if (!st.isValid())
        return false;
    if (!st.bindAll(params)) {
        takeError(st);
        return false;
    }
    return runToEnd(st);
}

bool SqliteDatabase::exec(const QString &sql, const QVariantMap &named)
{
    SqliteStatement st = prepare(sql);
    if (!st.isValid())
        return false;
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        QString n = it.key();
        // A bare key gets a colon, so "id" binds :id, while "@id" and "$id" stay as written. A key
        // the statement lacks fails the whole call before anything runs.
        if (!n.isEmpty() && n.at(0) != QLatin1Char(':') && n.at(0) != QLatin1Char('@')
            && n.at(0) != QLatin1Char('$'))
            n.prepend(QLatin1Char(':'));
        if (!st.bind(n, it.value())) {
            takeError(st);
            return false;
        }
    }
    return runToEnd(st);
}

bool SqliteDatabase::execScript(const QString &sql)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, QStringLiteral("database not open"));
        return false;
    }
    char *err = nullptr;
    // Stops at the first failing statement. Those before it stay in effect unless the caller
    // opened a transaction and rolls it back.
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString detail = QString::fromUtf8(err ? err : sqlite3_errstr(rc))
                             + QStringLiteral(" (") + QString::number(rc) + QLatin1Char(')');
        // The message is allocated by the engine and must be freed by it, after the copy above;
        // null is accepted.
        sqlite3_free(err);
        setError(rc, detail);
        return false;
    }
    return true;
}

SqliteResult SqliteDatabase::query(const QString &sql, const QVariantList &params, bool *ok)
{
    SqliteResult result;
    // Cleared up front, so each early return reports failure and only reaching the end sets it
    // true.
    if (ok)
        *ok = false;
    SqliteStatement st = prepare(sql);
    if (!st.isValid())
        return result;
    if (!st.bindAll(params)) {
        takeError(st);
        return result;
    }
    // Read before the first step, so a query without rows still names its columns.
    result.columns = st.columnNames();
    for (;;) {
        const auto r = st.step();
        if (r == SqliteStatement::Row) {
            result.rows.append(st.rowValues());
        } else if (r == SqliteStatement::Done) {
            if (ok)
                *ok = true;
            return result;
        } else {
            takeError(st);
            // Rows read before the error are dropped, so a caller never takes a partial result for
            // a full one.
            result.rows.clear();
            return result;
        }
    }
}

SqliteStatement SqliteDatabase::prepare(const QString &sql)
{
    SqliteStatement st(m_db, sql);
    if (!st.isValid())
        takeError(st);
    return st;
}

bool SqliteDatabase::beginTransaction()
{
    return execScript(QStringLiteral("BEGIN"));
}

bool SqliteDatabase::commit()
{
    return execScript(QStringLiteral("COMMIT"));
}

bool SqliteDatabase::rollback()
{
    return execScript(QStringLiteral("ROLLBACK"));
}

bool SqliteDatabase::inTransaction() const
{
    // SQLite leaves autocommit mode between BEGIN and the matching COMMIT or ROLLBACK. Asking the
    // engine also covers errors on which it rolls back by itself.
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

// First column of the first row, or -1 when the query fails or gives no row.
static int firstInt(SqliteDatabase &db, const QString &sql)
{
    bool ok = false;
    const SqliteResult r = db.query(sql, {}, &ok);
    return ok && !r.rows.isEmpty() ? r.rows.first().value(0).toInt() : -1;
}

int SqliteDatabase::userVersion()
{
    return firstInt(*this, QStringLiteral("PRAGMA user_version"));
}

bool SqliteDatabase::setUserVersion(int version)
{
    return execScript(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

int SqliteDatabase::pageSize()
{
    return firstInt(*this, QStringLiteral("PRAGMA page_size"));
}

bool SqliteDatabase::setPageSize(int bytes)
{
    // True means only that the statement ran: SQLite ignores an unsuitable size without an error.
    // Read pageSize() back to be sure.
    return execScript(QStringLiteral("PRAGMA page_size = %1").arg(bytes));
}

int SqliteDatabase::autoVacuum()
{
    return firstInt(*this, QStringLiteral("PRAGMA auto_vacuum"));
}

bool SqliteDatabase::setAutoVacuum(int mode)
{
    return execScript(QStringLiteral("PRAGMA auto_vacuum = %1").arg(mode));
}

qint64 SqliteDatabase::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int SqliteDatabase::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

// A failed query also gives an empty list; lastError() holds the cause.
QStringList SqliteDatabase::tableNames()
{
    QStringList out;
    const SqliteResult r = query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
        "ORDER BY rowid"));
    for (const QVariantList &row : r.rows)
        out.append(row.value(0).toString());
    return out;
}

QStringList SqliteDatabase::columnNames(const QString &table)
{
    QStringList out;
    const SqliteResult r =
        query(QStringLiteral("PRAGMA table_info(") + quoteIdentifier(table) + QLatin1Char(')'));
    // Found by its heading rather than a fixed position. If the query fails this is -1, but then
    // there are no rows to use it on.
    const int c = int(r.columns.indexOf(QStringLiteral("name")));
    for (const QVariantList &row : r.rows)
        out.append(row.value(c).toString());
    return out;
}

// The name is compared exactly, including letter case. False can also mean that the query failed.
bool SqliteDatabase::hasTable(const QString &table)
{
    const SqliteResult r = query(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {table});
    return !r.rows.isEmpty();
}

QString SqliteDatabase::quoteIdentifier(const QString &name)
{
    QString n = name;
    // For example, a"b becomes "a""b". Needed where a name cannot be bound as a parameter, as in
    // columnNames().
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString SqliteDatabase::engineVersion()
{
    return QString::fromUtf8(sqlite3_libversion());
}
