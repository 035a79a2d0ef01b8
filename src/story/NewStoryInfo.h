#pragma once

#include "RowRecord.h"

#include <QList>
#include <QString>

class SqliteDatabase;

// The scenario list: the rows of table game_story of the list database
// ("game/story.sqlite" in the installed game data, else in the application's asset folder).
class NewStoryInfo
{
public:
    explicit NewStoryInfo(const QString &path = QString());
    ~NewStoryInfo();

    QString path() const { return m_path; }
    // "select * from game_story order by ID asc"; an empty list when the database cannot be
    // found, opened or queried. A row's DatabasePath or BackgroundPath that is not a safe
    // relative path is blanked (and logged), so it reads as missing.
    QList<RowRecordPtr> getStoryList();
    bool connectDatabase();
    void closeConn();
    // What the player is told when the list could not be read ("" when it was): the list
    // file named, missing or damaged.
    QString problem() const { return m_problem; }
    static const QString LIST_MISSING; // "找不到剧本列表文件（%1），请重新安装游戏。"
    static const QString LIST_DAMAGED; // "剧本列表文件（%1）已损坏，无法读取剧本。"

private:
    QString m_path;
    QString m_problem;
    SqliteDatabase *m_db = nullptr;
};
