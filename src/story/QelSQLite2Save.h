#pragma once

#include "SqlParameter.h"
#include "SqliteDatabase.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class GameTimer;

// The rows of one table for one INSERT statement, bound straight from the row records.
// Each row keeps the values its record held when it was taken (an implicitly shared copy
// of the record's value list, so the snapshot costs no copying of the values); a layout
// tells, for each parameter, where its value sits in such a list.
struct SaveRows
{
    struct Column
    {
        bool number = false; // an integer or real column: bound as stored; else as text
        QVariant absent;     // bound when the row lacks the value or holds NULL
    };
    struct Row
    {
        QVariantList values;
        int layout = 0;
    };

    QStringList names;          // the statement's parameter names, in column order
    QList<Column> columns;      // one per name
    QList<QList<int>> layouts;  // index of each column's value in a row's values; -1 absent
    QList<QStringList> layoutKeys; // the key list each layout was made for
    QList<Row> rows;
};

// One entry of a save statement list: the table label (used in failure reports), one
// statement (DROP, CREATE or INSERT) and the values bound to its named parameters. An
// INSERT entry may carry the rows of a whole table instead of one SqlParameter: it then
// stands for one statement per row (and counts as that many in batches and progress).
struct SaveStatement
{
    QString table;
    QString sql;
    SqlParameter params;
    std::shared_ptr<SaveRows> rows;

    int count() const { return rows ? int(rows->rows.size()) : 1; }
};
using SaveStatementList = QList<SaveStatement>;

// The write side of the access layer: writes a save statement list into a brand-new
// database file, 200 statements per timer tick, never in place.
//
// The file is written under a temporary name beside the target and renamed over the target
// only after every statement and the last commit succeeded, so the previous file at that
// path stays untouched by any failure. Every write ends in exactly one callback: onOk when
// every statement succeeded, otherwise onFail once — with the labels of the failing tables
// (each followed by "异常") when statements failed, the empty text when the file could not
// be opened, written or put in place. When a batch fails, the list is written again into a
// fresh temporary file one statement at a time to find the statements that fail.
//
// The writer owns itself: it deletes itself after calling back, and it outlives the object
// that started it, so a started write always ends in its callback.
class QelSQLite2Save : public QObject
{
    Q_OBJECT
public:
    using OkFunction = std::function<void()>;
    using FailFunction = std::function<void(const QString &)>;

    // Starts a write and returns the writer (for its signals); returns at once.
    static QelSQLite2Save *initSQLCommit(const SaveStatementList &list, const QString &path,
                                         const QString &key, OkFunction onOk, FailFunction onFail);

    // Tick interval of Member.SaveSpeed: 1 -> 50 ms, 2 -> 10 ms, 3 -> 2 ms, else 10 ms.
    static int tickInterval();
    // Removes the temporary files (and their journals) that writes cut off by a crash left in
    // the folder. The file of a write under way, in this program or in another running one,
    // is kept. Called before every write into the folder and when a game starts.
    static void removeLeftovers(const QString &folder);
    // Whether a file name is one of the writer's temporary files.
    static bool isTemporaryName(const QString &fileName);

    // Tests: a page limit for the files written (simulates a full disk); 0 for none.
    static void setPageLimitForTesting(int pages);
    // The statements per tick.
    static constexpr int BATCH = 200;

    QString targetPath() const { return m_target; }

signals:
    void loadingText(const QString &text);
    void finished(bool ok);

private:
    QelSQLite2Save(const SaveStatementList &list, const QString &path, const QString &key,
                   OkFunction onOk, FailFunction onFail);
    ~QelSQLite2Save() override;
    void onTick();
    bool openTemp();
    // Runs the statement of the entry; for an entry with rows, for its row number row.
    bool runOne(const SaveStatement &entry, int row);
    bool prepareFor(const SaveStatement &entry);
    bool bindRow(const SaveRows &rows, int row);
    // The cursor over the statements: back to the first one, on to the next one.
    void rewind();
    void advance();
    void skipEmpty();
    void discardTemp();
    void startFallback();
    void succeed();
    void fail(const QString &text, const QString &alertText = QString());
    void end(bool ok, const QString &text);

    SaveStatementList m_list;
    QString m_target;
    QString m_temp;
    QString m_key;
    OkFunction m_onOk;
    FailFunction m_onFail;
    GameTimer *m_timer = nullptr;
    SqliteDatabase m_db;
    SqliteStatement m_stmt;
    const SaveStatement *m_stmtEntry = nullptr; // the entry the statement was prepared for
    QStringList m_stmtNames;    // parameter names the index map was made for
    QList<int> m_stmtIndexes;   // parameter index of each name
    int m_total = 0;            // statements in the list (an entry with rows: one per row)
    int m_pos = 0;              // statements done
    int m_entry = 0;            // cursor: the entry of the next statement
    int m_row = 0;              //         and its row, for an entry with rows
    bool m_fallback = false;
    bool m_done = false;
    QStringList m_failedLabels;
    bool m_fallbackBroken = false;
};
