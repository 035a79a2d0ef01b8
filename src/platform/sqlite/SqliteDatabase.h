#pragma once

#include "SqliteResult.h"
#include "SqliteStatement.h"

#include <QString>
#include <QVariant>

struct sqlite3;

// One connection to an SQLite database file, through SQLCipher's sqlite3 C API. The only
// place of the program that talks to the engine. RAII: closed when destroyed.
//
// Keys: a key text is handed to the engine as its UTF-8 bytes (sqlite3_key); the empty
// text opens the file without a key. An encrypted file opened with a wrong key, or a file
// that is not a database, opens but fails on the first read: verify() tells.
//
// Errors never throw: every operation answers false or an empty result and keeps the
// engine's detail text in lastError().
class SqliteDatabase
{
public:
    enum OpenFlag {
        ReadOnly = 0x1,
        ReadWrite = 0x2,
        Create = 0x4, // with ReadWrite: create the file when it does not exist
    };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase &&other) noexcept;
    SqliteDatabase &operator=(SqliteDatabase &&other) noexcept;
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // Opens the file (closing any earlier one). Without Create a missing file fails.
    bool open(const QString &path, const QString &keyText = QString(), int flags = ReadWrite);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    // Reads the schema: true when the file is a database readable with the key given.
    bool verify();

    // One statement with positional parameters (?1, ?2 ... or ?), or named ones (:a).
    bool exec(const QString &sql, const QVariantList &params = QVariantList());
    bool exec(const QString &sql, const QVariantMap &named);
    // Several statements without parameters (fixed texts only: schema, pragmas).
    bool execScript(const QString &sql);
    SqliteResult query(const QString &sql, const QVariantList &params = QVariantList(),
                       bool *ok = nullptr);
    SqliteStatement prepare(const QString &sql);

    bool beginTransaction();
    bool commit();
    bool rollback();
    bool inTransaction() const;

    int userVersion();
    bool setUserVersion(int version);
    int pageSize();
    bool setPageSize(int bytes);       // before the first table is created
    int autoVacuum();                  // 0 none, 1 full, 2 incremental
    bool setAutoVacuum(int mode);      // before the first table is created
    qint64 lastInsertRowId() const;
    int changes() const;

    QStringList tableNames();                       // user tables, in schema order
    QStringList columnNames(const QString &table);  // declared columns, in order
    bool hasTable(const QString &table);

    // Quotes an identifier for a statement text: "name" with inner quotes doubled.
    static QString quoteIdentifier(const QString &name);
    // The engine's version text (SQLCipher's SQLite).
    static QString engineVersion();

    int lastErrorCode() const { return m_errorCode; }
    QString lastError() const { return m_error; }
    sqlite3 *handle() const { return m_db; }

private:
    void setError(int code, const QString &detail = QString());
    void takeError(const SqliteStatement &st);
    // Steps a bound statement until it is done; false (with the error kept) on failure.
    bool runToEnd(SqliteStatement &st);

    sqlite3 *m_db = nullptr;
    QString m_path;
    int m_errorCode = 0;
    QString m_error;
};
