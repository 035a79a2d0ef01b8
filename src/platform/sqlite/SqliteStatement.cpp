/*
 * Wraps one prepared statement: compile in the constructor, bind values, step through the rows,
 * read the columns, finalize on destruction. Binding and stepping failures are kept as a code and
 * a text inside the object, where SqliteDatabase picks them up. To run a statement again, call
 * reset() before binding new values, since the engine refuses to bind while a run is under way.
 * The connection is only borrowed and is never closed here.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db), m_sql(sql)
{
    if (!db) {
        m_errorCode = SQLITE_MISUSE;
        m_error = QStringLiteral("database not open");
        return;
    }
    const QByteArray text = sql.toUtf8();
    // Compiles just the first statement of the text; anything after it is not run.
    // SqliteDatabase::execScript() takes several.
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The message must be taken from the connection before finalize() makes another engine
        // call.
        setError(rc);
        finalize();
    } else if (!m_stmt) {
        // A text of only blanks or comments compiles without error but yields no statement, so it
        // gets an error of its own.
        m_errorCode = SQLITE_MISUSE;
        m_error = QStringLiteral("empty statement");
    }
}

SqliteStatement::~SqliteStatement()
{
    finalize();
}

SqliteStatement::SqliteStatement(SqliteStatement &&o) noexcept
    : m_db(o.m_db), m_stmt(o.m_stmt), m_sql(std::move(o.m_sql)), m_errorCode(o.m_errorCode),
      m_error(std::move(o.m_error))
{
    // The source must let go of the statement, or both destructors would finalize it.
    o.m_stmt = nullptr;
    o.m_db = nullptr;
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&o) noexcept
{
    if (this != &o) {
        // The statement held so far is released first, since its pointer is about to be
        // overwritten.
        finalize();
        m_db = o.m_db;
        m_stmt = o.m_stmt;
        m_sql = std::move(o.m_sql);
        m_errorCode = o.m_errorCode;
        m_error = std::move(o.m_error);
        o.m_stmt = nullptr;
        o.m_db = nullptr;
    }
    return *this;
}

void SqliteStatement::finalize()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

void SqliteStatement::setError(int code)
{
    m_errorCode = code;
    const char *msg = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
    m_error = QString::fromUtf8(msg ? msg : "") + QStringLiteral(" (") + QString::number(code)
            + QLatin1Char(')');
}

int SqliteStatement::parameterCount() const
{
    return m_stmt ? sqlite3_bind_parameter_count(m_stmt) : 0;
}

// Parameters count from 1, so 0 means not found. The name must include its prefix, as in ":id".
int SqliteStatement::parameterIndex(const QString &name) const
{
    return m_stmt ? sqlite3_bind_parameter_index(m_stmt, name.toUtf8().constData()) : 0;
}

QString SqliteStatement::parameterName(int index) const
{
    const char *n = m_stmt ? sqlite3_bind_parameter_name(m_stmt, index) : nullptr;
    return n ? QString::fromUtf8(n) : QString();
}

bool SqliteStatement::bind(int index, const QVariant &v)
{
    if (!m_stmt)
        return false;
    int rc;
    // An invalid variant is stored as SQL NULL.
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(m_stmt, index, v.toLongLong());
            break;
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            // SQLite integers are signed 64-bit, so values from 2^63 up wrap: 18446744073709551615
            // is stored as -1 and value() returns it as -1.
            rc = sqlite3_bind_int64(m_stmt, index, qint64(v.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes the engine copy the bytes at once. The local array is gone by
            // the time the statement is stepped.
            rc = sqlite3_bind_blob(m_stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        // Texts land here, and so does every type not listed above, in whatever form toString()
        // gives it.
        default: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK) {
        setError(rc);
        return false;
    }
    return true;
}

bool SqliteStatement::bind(const QString &name, const QVariant &value)
{
    const int i = parameterIndex(name);
    // Reported here, as a name that is not found leaves no engine message to read.
    if (i <= 0) {
        m_errorCode = SQLITE_RANGE;
        m_error = QStringLiteral("no parameter named ") + name;
        return false;
    }
    return bind(i, value);
}

bool SqliteStatement::bindAll(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        // List positions count from 0 and parameters from 1, so values.at(0) goes to ?1. A value
        // too many fails with a range error; parameters left without a value on a new statement
        // count as NULL. Values bound before a failure stay bound.
        if (!bind(i + 1, values.at(i)))
            return false;
    }
    return true;
}

SqliteStatement::StepResult SqliteStatement::step()
{
    if (!m_stmt) {
        // An error kept from a failed prepare is more useful than a general one, so it is not
        // overwritten.
        if (!m_errorCode) {
            m_errorCode = SQLITE_MISUSE;
            m_error = QStringLiteral("invalid statement");
        }
        return Error;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return Row;
    if (rc == SQLITE_DONE)
        return Done;
    setError(rc);
    return Error;
}

int SqliteStatement::columnCount() const
{
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

QString SqliteStatement::columnName(int column) const
{
    const char *n = m_stmt ? sqlite3_column_name(m_stmt, column) : nullptr;
    return n ? QString::fromUtf8(n) : QString();
}

QStringList SqliteStatement::columnNames() const
{
    QStringList out;
    const int n = columnCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(columnName(i));
    return out;
}

// Meaningful only while step() has just answered Row, and for a column from 0 to columnCount() -
// 1. The type is asked first, because the conversions below could change what the engine reports.
QVariant SqliteStatement::value(int column) const
{
    if (!m_stmt)
        return QVariant();
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT: {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        // The length is asked after the text, so it counts the bytes of the UTF-8 form just
        // fetched. Passing it on keeps texts with embedded zero characters whole.
        const int n = sqlite3_column_bytes(m_stmt, column);
        return QVariant(QString::fromUtf8(t, n));
    }
    case SQLITE_BLOB: {
        const auto *b = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
        const int n = sqlite3_column_bytes(m_stmt, column);
        // Copied, because the engine's buffer lasts only until the next step, reset or finalize.
        return QVariant(QByteArray(b, n));
    }
    default:
        return QVariant();
    }
}

QVariantList SqliteStatement::rowValues() const
{
    QVariantList out;
    const int n = columnCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(value(i));
    return out;
}

// Makes the statement ready to run from the start. Bound values survive it; clearBindings() sets
// them back to NULL.
bool SqliteStatement::reset()
{
    if (!m_stmt)
        return false;
    sqlite3_reset(m_stmt); // its code repeats the last step's error, which was reported then
    return true;
}

bool SqliteStatement::clearBindings()
{
    return m_stmt && sqlite3_clear_bindings(m_stmt) == SQLITE_OK;
}
