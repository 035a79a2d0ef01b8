/*
 * Writes a list of save statements into a temporary SQLite database beside the target, one batch
 * per timer tick, then renames it over the target. onTick drives the work: it opens the file, runs
 * rows through runOne at the cursor m_entry/m_row, and finishes in succeed or fail, which both
 * lead to end. The first pass keeps all batches in one transaction; on an error, startFallback
 * discards the file and a second pass repeats the list, noting which tables fail. The old target
 * is untouched until the rename, so a failed save leaves it as it was.
 */
#include "QelSQLite2Save.h"

#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "ProcessCheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QFileInfo>
#include <QUrl>

#include <cmath>
#include <cstdio>

namespace {
int g_pageLimit = 0;
quint64 g_tempCounter = 0;

// The temporary files of the writes under way in this program.
QSet<QString> &liveTemps()
{
    // Holds main file names without an engine suffix. Access takes no lock, so writers must share
    // one thread.
    static QSet<QString> temps;
    return temps;
}

// ".<target name>.part<pid>-<n>", optionally followed by "-journal" (or another engine
// suffix): the pid and what follows it.
const QRegularExpression &tempPattern()
{
    static const QRegularExpression re(QStringLiteral("^\\..+\\.part(\\d+)-(\\d+)(-journal|-wal|-shm)?$"));
    return re;
}

bool syncFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    // fsync covers the file's cached data whichever handle wrote it, so a newly opened one will
    // do. This is needed because openTemp turns the engine's own flushing off.
    return ::fsync(f.handle()) == 0;
}

void syncFolder(const QString &folder)
{
    QFile d(folder);
    // A folder opens read-only on Linux; a failure here costs durability only, not data.
    if (d.open(QIODevice::ReadOnly))
        ::fsync(d.handle());
}
} // namespace

int QelSQLite2Save::tickInterval()
{
    // Asked once, in the constructor: a later change of SaveSpeed affects the next write, not the
    // one under way. Without a member, or with a speed outside 1 to 3, the interval is that of
    // speed 2.
    const Member *m = GlobalConstant::myMember;
    if (!m)
        return 10;
    switch (m->SaveSpeed) {
    case 1:
        return 50;
    case 2:
        return 10;
    case 3:
        return 2;
    default:
        return 10;
    }
}

bool QelSQLite2Save::isTemporaryName(const QString &fileName)
{
    return tempPattern().match(fileName).hasMatch();
}

void QelSQLite2Save::removeLeftovers(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QDir dir(folder);
    // The wildcard is only a coarse filter, and tempPattern decides below. QDir::Hidden is needed
    // because these names start with a dot.
    const QStringList names =
        dir.entryList(QStringList{QStringLiteral(".*.part*")}, QDir::Files | QDir::Hidden | QDir::System);
    const qint64 self = ProcessCheck::self();
    for (const QString &name : names) {
        const QRegularExpressionMatch m = tempPattern().match(name);
        if (!m.hasMatch())
            continue;
        const QString path = QDir::cleanPath(dir.absoluteFilePath(name));
        // For .a.part12-3-journal this gives the path of .a.part12-3, the form liveTemps stores,
        // so a companion file is protected along with its database.
        const QString main = m.captured(3).isEmpty() ? path : path.left(path.size() - m.captured(3).size());
        bool ok = false;
        const qint64 pid = m.captured(1).toLongLong(&ok);
        if (!ok)
            continue;
        // Our own pid proves nothing by itself: the file may come from an earlier write here, or
        // from an ended program that had the same pid. Only the set of live files tells them
        // apart.
        if (pid == self) {
            if (liveTemps().contains(main))
                continue;
        } else if (ProcessCheck::isRunning(pid)) {
            continue; // another running program may be writing it
        }
        if (QFile::remove(path))
            GlobalConstant::Log(QStringLiteral("save: removed the leftover of an interrupted save: ") + path);
    }
}

void QelSQLite2Save::setPageLimitForTesting(int pages)
{
    g_pageLimit = pages;
}

// The returned object deletes itself after reporting its result, so the caller must not use the
// pointer beyond that.
QelSQLite2Save *QelSQLite2Save::initSQLCommit(const SaveStatementList &list, const QString &path,
                                              const QString &key, OkFunction onOk, FailFunction onFail)
{
    auto *w = new QelSQLite2Save(list, path, key, std::move(onOk), std::move(onFail));
    return w;
}

QelSQLite2Save::QelSQLite2Save(const SaveStatementList &list, const QString &path, const QString &key,
                               OkFunction onOk, FailFunction onFail)
    : m_list(list), m_key(key), m_onOk(std::move(onOk)), m_onFail(std::move(onFail))
{
    for (const SaveStatement &e : m_list)
        m_total += e.count();
    m_entry = 0;
    m_row = 0;
    // Puts the cursor on the first entry that has rows, as runOne expects, before any tick can
    // run.
    skipEmpty();
    QString p = path;
    if (p.startsWith(QLatin1String("file:")))
        p = QUrl(p).toLocalFile();
    // With a database folder of /d, the relative path a/b becomes /d/a/b. An empty path stays
    // empty and makes openTemp fail on the first tick.
    if (!p.isEmpty() && QFileInfo(p).isRelative() && !GlobalConstant::myDatabasePath.isEmpty())
        p = GlobalConstant::myDatabasePath + QLatin1Char('/') + p;
    m_target = p.isEmpty() ? QString() : QDir::cleanPath(p);
    m_timer = new GameTimer(tickInterval(), false, this);
    connect(m_timer, &GameTimer::timeout, this, &QelSQLite2Save::onTick);
    m_timer->start();
}

QelSQLite2Save::~QelSQLite2Save()
{
    // The statement goes before the connection it was prepared on is closed.
    m_stmt = SqliteStatement();
    m_db.close();
    if (!m_temp.isEmpty())
        liveTemps().remove(m_temp);
}

bool QelSQLite2Save::openTemp()
{
    if (m_target.isEmpty() || QFileInfo(m_target).isDir())
        return false;
    const QFileInfo info(m_target);
    QDir().mkpath(info.absolutePath());
    removeLeftovers(info.absolutePath());
    // Staying in the target's folder keeps both names on one file system, which the final rename
    // requires. The counter separates several writes of the same program.
    m_temp = QDir::cleanPath(info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName()
                             + QStringLiteral(".part") + QString::number(ProcessCheck::self()) + QLatin1Char('-')
                             + QString::number(++g_tempCounter));
    QFile::remove(m_temp);
    // Registered before the file exists, so that removeLeftovers, run by another writer here,
    // cannot take it for a leftover.
    liveTemps().insert(m_temp);
    // The page size and auto-vacuum mode must be set while the database is still empty, hence
    // directly after the open. Keeping the journal in memory still allows a rollback; flushing is
    // left to syncFile at the end.
    if (!m_db.open(m_temp, QString(), SqliteDatabase::ReadWrite | SqliteDatabase::Create))
        return false;
    // Files the game writes carry no key: the key handed in is deliberately not applied.
    if (!m_db.setPageSize(1024) || !m_db.setAutoVacuum(1)
        || !m_db.execScript(QStringLiteral("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF")))
        return false;
    // Past this page count the engine reports a full database, which exercises the failure paths.
    if (g_pageLimit > 0 && !m_db.execScript(QStringLiteral("PRAGMA max_page_count = %1").arg(g_pageLimit)))
        return false;
    return true;
}

void QelSQLite2Save::discardTemp()
{
    m_stmt = SqliteStatement();
    // m_stmtEntry must be reset with the statement, or prepareFor could take the entry as already
    // prepared on the next connection.
    m_stmtEntry = nullptr;
    m_stmtNames.clear();
    m_db.close();
    if (!m_temp.isEmpty()) {
        QFile::remove(m_temp);
        QFile::remove(m_temp + QStringLiteral("-journal"));
        liveTemps().remove(m_temp);
    }
}

void QelSQLite2Save::rewind()
{
    m_pos = 0;
    m_entry = 0;
    m_row = 0;
    skipEmpty();
}

void QelSQLite2Save::skipEmpty()
{
    while (m_entry < m_list.size() && m_list.at(m_entry).count() == 0)
        ++m_entry;
}

void QelSQLite2Save::advance()
{
    if (m_entry >= m_list.size())
        return;
    // With entries of 2, 0 and 1 rows the cursor goes (0,0), (0,1), (2,0) and then to entry 3, the
    // end of the list.
    if (++m_row < m_list.at(m_entry).count())
        return;
    m_row = 0;
    ++m_entry;
    skipEmpty();
}

bool QelSQLite2Save::prepareFor(const SaveStatement &e)
{
    // Comparing addresses works because m_list is not changed until end clears it.
    if (m_stmtEntry == &e && m_stmt.isValid())
        return true;
    // A new entry: the statement object is kept when the text is the same.
    if (!m_stmt.isValid() || m_stmt.sql() != e.sql) {
        m_stmtEntry = nullptr;
        m_stmt = m_db.prepare(e.sql);
        m_stmtNames.clear();
        m_stmtIndexes.clear();
        if (!m_stmt.isValid())
            return false;
    }
    const QStringList &names = e.rows ? e.rows->names : e.params.names();
    // Parameter positions are looked up once per list of names and reused for all rows. They must
    // be looked up again when the names differ, even if the SQL text is unchanged.
    if (names != m_stmtNames) {
        m_stmtNames = names;
        m_stmtIndexes.clear();
        for (const QString &n : names)
            m_stmtIndexes.append(m_stmt.parameterIndex(n));
    }
    m_stmtEntry = &e;
    return true;
}

bool QelSQLite2Save::bindRow(const SaveRows &rows, int r)
{
    const SaveRows::Row &row = rows.rows.at(r);
    const int n = int(rows.columns.size());
    // Checked up front so that the loop can index the layout and the parameter positions without
    // going out of range.
    if (row.layout < 0 || row.layout >= rows.layouts.size() || m_stmtIndexes.size() < n
        || rows.layouts.at(row.layout).size() < n)
        return false;
    const QList<int> &layout = rows.layouts.at(row.layout);
    const int size = int(row.values.size());
    for (int c = 0; c < n; ++c) {
        const int index = m_stmtIndexes.at(c);
        if (index <= 0)
            return false;
        const SaveRows::Column &col = rows.columns.at(c);
        const int at = layout.at(c);
        // layout gives each column's place in the row's values. Layout 0, -1, 1 with values 7 and
        // "a" binds 7, then the second column's absent value, then "a".
        const QVariant *v = at >= 0 && at < size ? &row.values.at(at) : nullptr;
        // Missing and null values take the column's absent value. In a column not marked as number
        // everything is bound as text, so 5 becomes "5"; in a number column a truth value becomes
        // 1 or 0.
        bool ok;
        if (!v || !v->isValid() || v->isNull())
            ok = m_stmt.bind(index, col.absent);
        else if (!col.number)
            ok = v->typeId() == QMetaType::QString ? m_stmt.bind(index, *v) : m_stmt.bind(index, QVariant(v->toString()));
        else if (v->typeId() == QMetaType::Bool)
            ok = m_stmt.bind(index, QVariant(qlonglong(v->toBool() ? 1 : 0)));
        else
            ok = m_stmt.bind(index, *v);
        if (!ok)
            return false;
    }
    return true;
}

bool QelSQLite2Save::runOne(const SaveStatement &e, int row)
{
    if (!prepareFor(e))
        return false;
    if (e.rows) {
        // Every parameter is bound for every row: no clearing needed.
        if (!bindRow(*e.rows, row))
            return false;
    } else {
        // Bindings survive a reset, so values of the previous run are cleared first. A value list
        // shorter than the names gives an invalid variant for the rest.
        m_stmt.clearBindings();
        const QVariantList &values = e.params.values();
        for (int i = 0; i < m_stmtIndexes.size(); ++i) {
            if (m_stmtIndexes.at(i) <= 0 || !m_stmt.bind(m_stmtIndexes.at(i), values.value(i)))
                return false;
        }
    }
    const auto r = m_stmt.step();
    // A statement must be reset before it can be bound again for the next row.
    m_stmt.reset();
    return r != SqliteStatement::Error;
}

void QelSQLite2Save::onTick()
{
    if (m_done)
        return;
    // True on the first tick and again after startFallback, which closes the file; the second pass
    // thus gets a new one.
    if (!m_db.isOpen()) {
        if (!openTemp()) {
            GlobalConstant::Log(QStringLiteral("save: cannot create ") + m_temp + QStringLiteral(": ") + m_db.lastError());
            discardTemp();
            fail(QString(), QStringLiteral("打开数据库失败。"));
            return;
        }
    }
    const int total = m_total;
    // Checked before running anything, so the commit and the rename get a tick of their own after
    // the last batch. An empty list comes here at once.
    if (m_pos >= total) {
        // The batches share one transaction: the file is a temporary one that is thrown
        // away on any failure, so committing every batch would only cost time.
        if (!m_fallback && m_db.inTransaction() && !m_db.commit()) {
            GlobalConstant::Log(QStringLiteral("save: commit failed: ") + m_db.lastError());
            startFallback();
            return;
        }
        succeed();
        return;
    }
    const int n = std::min(BATCH, total - m_pos);
    if (!m_fallback) {
        // The transaction is begun by the first batch only; later ticks find it still open.
        bool ok = m_db.inTransaction() || m_db.beginTransaction();
        for (int i = 0; ok && i < n; ++i) {
            ok = runOne(m_list.at(m_entry), m_row);
            advance();
            if (!ok)
                GlobalConstant::Log(QStringLiteral("save: batch failed: ") + m_db.lastError()
                                    + QStringLiteral(" ") + m_stmt.lastError());
        }
        if (!ok) {
            startFallback();
            return;
        }
        m_pos += n;
        const int left = total - m_pos;
        // With 8 rows and 3 left this is 62.5, which the rounding below shows as 63%.
        const double pct = (1.0 - double(left) / double(total)) * 100.0;
        const QString text = QStringLiteral("保存中...") + QString::number(qint64(std::floor(pct + 0.5)))
                           + QLatin1Char('%');
        GlobalConstant::setLoadingText(text);
        emit loadingText(text);
        return;
    }
    // One statement at a time: a failing statement is noted and the write goes on.
    const bool inTx = m_db.beginTransaction();
    for (int i = 0; i < n; ++i) {
        const SaveStatement &e = m_list.at(m_entry);
        const bool ok = runOne(e, m_row);
        advance();
        if (!ok) {
            const QString label = e.table + QStringLiteral("异常");
            if (!m_failedLabels.contains(label))
                m_failedLabels.append(label);
            GlobalConstant::Log(e.table + QStringLiteral("异常: ") + e.sql + QStringLiteral(" (")
                                + m_stmt.lastError() + QLatin1Char(')'));
            // Rows already written in this batch are lost with that transaction, so the file can
            // no longer be complete. A new transaction lets the remaining statements still be
            // tried and their tables noted.
            if (!m_db.inTransaction() && inTx) {
                // The engine rolled the transaction back (a full disk, an I/O error).
                m_fallbackBroken = true;
                m_db.beginTransaction();
            }
        }
    }
    // A failed commit belongs to no single table and adds no label; the flag alone makes succeed
    // refuse the file.
    if (m_db.inTransaction() && !m_db.commit()) {
        GlobalConstant::Log(QStringLiteral("save: commit failed: ") + m_db.lastError());
        m_fallbackBroken = true;
        m_db.rollback();
    }
    m_pos += n;
}

void QelSQLite2Save::startFallback()
{
    if (m_db.inTransaction())
        m_db.rollback();
    discardTemp();
    m_fallback = true;
    // The new file is empty, so the list has to start again from its first row.
    rewind();
    m_failedLabels.clear();
    m_fallbackBroken = false;
}

void QelSQLite2Save::succeed()
{
    // The second pass carries on after errors, so reaching its end does not mean success. One
    // failed statement is enough to discard the file; the table labels go to the caller as the
    // failure text.
    if (m_fallback && (!m_failedLabels.isEmpty() || m_fallbackBroken)) {
        discardTemp();
        fail(m_failedLabels.join(QStringLiteral("、")));
        return;
    }
    // Everything must be written and closed before the flush, and flushed before the rename;
    // otherwise a crash could leave the target's name on incomplete data.
    m_stmt = SqliteStatement();
    m_db.close();
    if (!syncFile(m_temp)) {
        GlobalConstant::Log(QStringLiteral("save: cannot flush ") + m_temp);
        discardTemp();
        fail(QString(), QStringLiteral("存档保存失败。"));
        return;
    }
    // The rename replaces an existing target in one step: a reader opening it finds either the old
    // file or the complete new one.
    if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0) {
        GlobalConstant::Log(QStringLiteral("save: cannot replace ") + m_target);
        discardTemp();
        fail(QString(), QStringLiteral("存档保存失败。"));
        return;
    }
    liveTemps().remove(m_temp);
    syncFolder(QFileInfo(m_target).absolutePath());
    GlobalConstant::closeLoading();
    end(true, QString());
}

void QelSQLite2Save::fail(const QString &text, const QString &alertText)
{
    GlobalConstant::closeLoading();
    if (!alertText.isEmpty())
        GlobalConstant::addInformationWin(1, alertText);
    end(false, text);
}

void QelSQLite2Save::end(bool ok, const QString &text)
{
    if (m_done)
        return;
    // Set before the signal and the callbacks, so a tick or a second end caused by them does
    // nothing.
    m_done = true;
    m_timer->stop();
    m_list.clear();
    // Moved into locals, so the callbacks and whatever they captured are released when this call
    // returns.
    const OkFunction onOk = std::move(m_onOk);
    const FailFunction onFail = std::move(m_onFail);
    m_onOk = nullptr;
    m_onFail = nullptr;
    emit finished(ok);
    if (ok) {
        if (onOk)
            onOk();
    } else if (onFail) {
        onFail(text);
    }
    // Deferred, because this call still runs inside a member function started by the object's own
    // timer.
    deleteLater();
}
