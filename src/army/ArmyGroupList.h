#pragma once

#include <QString>
#include <QStringList>

// What the army group list shows: the groups of a city's owner in GroupID text order
// (ignoring letter case, so AG1, AG10, AG2), and one row's figures.
class ArmyGroupList
{
public:
    ArmyGroupList() = delete;

    struct Row
    {
        QString groupId;
        QString groupName;
        QString leaderId;     // "" when the leader cannot be found
        QString heroName;     // FullName2 of the leader
        QString count;        // armies in the group · the group's room, e.g. "3·12"
        int levelFrame = 1;   // group level + 1
        int typeFrame = 1;    // 1 land, 3 navy, 2 air
    };

    // The groups of the city's owner, of every mode; empty without city or owner.
    static QStringList groupIds(const QString &cityId);
    // The row of a group (an empty row for an ID naming no group).
    static Row rowOf(const QString &groupId);
    static int typeFrame(int armyMode);
};
