#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

// The gathering of one army group in a city: every army of the group that is stationed
// elsewhere, the days it needs (0 when it cannot come: already there, no route, or a target
// that cannot take the group) and one move order per source city.
class GroupGathering
{
public:
    GroupGathering(const QString &targetCityId, const QString &groupId);

    struct Entry
    {
        QString id;
        QString name;
        int medals = 0;
        int days = 0;
    };

    const QList<Entry> &entries() const { return m_entries; }
    int groupMode() const { return m_mode; }
    QString groupName() const { return m_groupName; }
    // The path of an army (the route cache is searched once per source city).
    QVariantList getPath2Army(const QString &armyId);
    // Whether an army may be moved at all.
    bool checkCondition() const;
    // Writes the orders; answers how many were stored. Runs once.
    int doAction();
    bool isDone() const { return m_done; }
    // Whether the target takes the group: it exists, has the group's owner and can hold its kind.
    bool isTargetFit() const { return m_targetFit; }
    // Why nothing can be gathered, in the game's words: the target that cannot hold the
    // group's kind, else "暂无转移的军队。"; "" when an army is to be moved.
    QString refusal() const;

private:
    QString m_target;
    QString m_groupId;
    QString m_groupName;
    int m_mode = -1;
    bool m_targetFit = false;
    QList<Entry> m_entries;
    QHash<QString, QVariantList> m_paths;
    bool m_done = false;
};
