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

private:
    QString m_path;
    SqliteDatabase *m_db = nullptr;
};
