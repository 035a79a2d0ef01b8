#pragma once

#include "RowRecord.h"
#include "SqlParameter.h"
#include "SqliteDatabase.h"

#include <QList>
#include <QString>

// The read side of the access layer: how every database the game reads is opened and
// queried. Failures never escape: a failed query is logged and gives an empty result, a
// failed open gives false.
//
// Opening (openDatabase): a missing file shows "数据库文件不存在。" (when asked to) and fails;
// a file opens with the key text given, and when the key is refused or the file is plain, it
// is opened again without a key; a file that is not a database under either fails.
//
// The shared connection (setLocalSQLServer ... closeLocalSQLServer) serves callers that read
// one file at a time; the story loads use private connections of their own, so a save-slot
// list never closes a connection that someone else is reading.
class QelSQLite
{
public:
    QelSQLite() = delete;

    static bool setLocalSQLServer(const QString &dbURL, const QString &key);
    static void closeLocalSQLServer();
    static bool isLocalSQLServerOpen();
    static QString localDataURL(); // null after closeLocalSQLServer
    static SqliteDatabase &localSQLServer();
    // Rows of a statement on the shared connection; empty on failure (logged).
    static QList<RowRecordPtr> query(const QString &sql, const SqlParameter *params = nullptr);

    // The open used by every reader. error receives what went wrong (no key text in it).
    static bool openDatabase(SqliteDatabase &db, const QString &path, const QString &key,
                             QString *error = nullptr, bool alertMissing = true);
    // Runs one statement; the rows as row records (keys = result columns). Failure: logged
    // with the engine's detail text, empty result, ok false.
    static QList<RowRecordPtr> query(SqliteDatabase &db, const QString &sql,
                                     const SqlParameter *params = nullptr, bool *ok = nullptr);

    // Whether the file is whole: a plain database file must be as long as the page count its
    // header declares (a file cut short by a crash or a broken copy is refused), an encrypted
    // one a whole number of pages; a file with a hot journal or a live log beside it is
    // taken as whole. error receives what is wrong.
    static bool isWholeFile(const QString &path, QString *error = nullptr);
    // Whether a rollback journal or write-ahead log beside the file holds pages the engine
    // would really read or roll back (head: the file's first 100 bytes).
    static bool hasPagesBeside(const QString &path, const QByteArray &head);
    // Whether the engine takes the rollback journal beside the file as hot (any open rolls
    // it back first), and that roll-back, done through a writing connection.
    static bool hasHotJournal(const QString &path);
    static void rollBackJournal(const QString &path, const QString &key);
    // The engine's quick integrity check of an open database; true when it finds nothing.
    static bool quickCheck(SqliteDatabase &db, QString *error = nullptr);
    // Files up to this size get the quick check at every open (it reads every page).
    static constexpr qint64 QUICK_CHECK_LIMIT = 2 * 1024 * 1024;

    // Shows a kind-1 alert after closing the loading overlay.
    static void alert(const QString &text);
};
