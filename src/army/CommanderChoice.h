#pragma once

#include <QString>
#include <QStringList>

class Influence;

// The founding of an army group: which heroes may lead it, the new group's name and number,
// and the founding itself.
class CommanderChoice
{
public:
    CommanderChoice() = delete;

    // The heroes of the city's owner who lead no group (of any mode), highest Control first;
    // empty without city or owner.
    static QStringList candidates(const QString &cityId);

    struct GroupName
    {
        QString name;
        int number = 1;
    };
    // "第1集团军" and 1, unless the owner's culture has decoded name templates: then the
    // number is the mode's counter + 1, and the mode's template ("land", "navy", "air") with
    // its first "xxx" replaced by that number is the name when the template is there.
    static GroupName groupName(const Influence &owner, int mode);

    // Founds the group under the hero and answers its ID, "" when it was not founded: the city,
    // its owner and the hero must still be there, the hero the owner's and leading no group,
    // and the story must take the row. The counter is stored only after the row was stored.
    static QString found(const QString &cityId, int mode, const QString &heroId);
    // The key of a mode in the name templates and the naming counter index.
    static QString modeKey(int mode);
    static int counterIndex(int mode) { return 2 + qBound(0, mode, 2); }
};
