#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of a SqliteDatabase. Values are always bound, never pasted into
// the text. Movable, not copyable; finalised when destroyed. The statement must not outlive
// its database connection.
class SqliteStatement
{
public:
    enum StepResult { Row, Done, Error };

    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    QString sql() const { return m_sql; }

    // Parameters are numbered from 1. Text is bound as UTF-8 text, QByteArray as a blob,
    // an invalid or null QVariant as NULL, bool and integers as 64-bit integers, the rest
    // of the numbers as reals.
    int parameterCount() const;
    int parameterIndex(const QString &name) const; // name with its prefix (":a"); 0 when unknown
    QString parameterName(int index) const;
    bool bind(int index, const QVariant &value);
    bool bind(const QString &name, const QVariant &value);
    bool bindAll(const QVariantList &values); // positional, from index 1

    StepResult step();
    int columnCount() const;
    QString columnName(int column) const;
    QStringList columnNames() const;
    QVariant value(int column) const;
    QVariantList rowValues() const;

    bool reset();          // ready to step again; bindings are kept
    bool clearBindings();  // every parameter back to NULL

    int lastErrorCode() const { return m_errorCode; }
    QString lastError() const { return m_error; }

private:
    void setError(int code);
    void finalize();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
    int m_errorCode = 0;
    QString m_error;
};
