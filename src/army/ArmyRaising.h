#pragma once

#include "Army.h"

#include <QList>
#include <QString>
#include <QVariantList>

// The raising of one army (land, navy or air) in a city: the unsaved candidate army, the
// styles the city's owner may raise, the groups with room, the checks and the raise itself.
// The candidate lives as long as this object; nothing is stored before raise().
class ArmyRaising
{
public:
    ArmyRaising(const QString &cityId, int mode);

    int mode() const { return m_mode; }
    QString cityId() const { return m_cityId; }
    const Army &candidate() const { return m_candidate; }
    bool isDone() const { return m_done; }

    // The owner's groups of this mode with room, as pick items {name, id}.
    QVariantList groupItems() const;
    // "请先组建陆军军团。" and its navy and air siblings.
    QString noGroupMessage() const;
    void setGroup(const QString &groupId);
    // The candidate's head count becomes full strength while a group is chosen (every draw
    // of the group panel).
    void refreshCount();

    // The style pick items {id, name}: arm 1..4 the land styles of that arm, 0 every style of
    // the mode (ships S5..S11, aircraft S12..S14).
    QVariantList styleItems(int arm = 0) const;
    bool hasArm(int arm) const;
    // Arm 1..4 for a land style (written as the arm mark), 0 for ships and aircraft.
    void setStyle(const QString &styleId, int arm = 0);
    // Both answer false when the value is already set (then nothing changes).
    bool setSpecial(int value);
    bool setStrength(int value);
    void setName(const QString &name);

    // The first failing check's message, "" when the raise may go ahead. The group is tested
    // again here: it must still exist, be the owner's, have this mode and have room.
    QString check() const;
    // Stores the candidate, charges the price, advances the counter; answers the message to
    // show (the full name + "已经组建完成。", or "数据异常。" when the story refused the row,
    // then nothing is charged or counted). Runs once: a second call answers "".
    QString raise(bool *stored = nullptr);

    static QStringList codesOf(int mode);
    static QString armyTypeOf(int mode);

private:
    QString m_cityId;
    int m_mode = 0;
    Army m_candidate;
    QList<RowRecordPtr> m_styles;
    bool m_done = false;
};
