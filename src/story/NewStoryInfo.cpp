/*
 * Reads the scenario rows from the list database, opening a private connection for each read and
 * closing it again before the rows are checked. A failed read gives an empty list and leaves a
 * message for the player in m_problem, while the technical detail goes to the log.
 */
#include "NewStoryInfo.h"

#include "AppPaths.h"
#include "GlobalConstant.h"
#include "QelSQLite.h"
#include "SqliteDatabase.h"

const QString NewStoryInfo::LIST_MISSING = QStringLiteral("找不到剧本列表文件（%1），请重新安装游戏。");
const QString NewStoryInfo::LIST_DAMAGED = QStringLiteral("剧本列表文件（%1）已损坏，无法读取剧本。");

NewStoryInfo::NewStoryInfo(const QString &path)
    : m_path(path.isEmpty() ? GlobalConstant::myNewStoryListPath : path), m_db(new SqliteDatabase)
{
}

NewStoryInfo::~NewStoryInfo()
{
    // The connection is owned through a plain pointer because the header only forward-declares its
    // type; the deletion has to stay here, where the type is complete.
    delete m_db;
}

bool NewStoryInfo::connectDatabase()
{
    const QString file = GlobalConstant::getFilePath2(m_path, 1);
    if (file.isEmpty()) {
        GlobalConstant::Log(QStringLiteral("scenario list not found: ") + m_path);
        m_problem = LIST_MISSING.arg(m_path);
        return false;
    }
    QString error;
    // No key is passed, and the last argument keeps openDatabase from showing its own alert: the
    // caller gets the text through problem() instead.
    if (!QelSQLite::openDatabase(*m_db, file, QString(), &error, false)) {
        GlobalConstant::Log(QStringLiteral("scenario list cannot be opened: ") + file + QStringLiteral(": ") + error);
        m_problem = LIST_DAMAGED.arg(m_path);
        return false;
    }
    // Clearing here makes problem() describe the latest attempt, not an earlier failed one.
    m_problem.clear();
    return true;
}

void NewStoryInfo::closeConn()
{
    m_db->close();
}

QList<RowRecordPtr> NewStoryInfo::getStoryList()
{
    if (!connectDatabase())
        return {};
    bool ok = false;
    QList<RowRecordPtr> rows = QelSQLite::query(*m_db, QStringLiteral("select * from game_story order by ID asc"), nullptr, &ok);
    closeConn();
    if (!ok)
        m_problem = LIST_DAMAGED.arg(m_path);
    for (const RowRecordPtr &r : rows) {
        for (const QString &col : {QStringLiteral("DatabasePath"), QStringLiteral("BackgroundPath")}) {
            const QString p = r->text(col);
            if (!p.isEmpty() && !AppPaths::isSafeRelativePath(p)) {
                GlobalConstant::Log(QStringLiteral("scenario list: refused path in ") + col + QStringLiteral(": ") + p);
                // The row is changed in place through its pointer and stays in the list; only the
                // refused column is emptied.
                r->insert(col, QString(QLatin1String("")));
            }
        }
    }
    return rows;
}
