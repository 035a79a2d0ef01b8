#pragma once

#include "GameWin.h"

#include <QList>
#include <QString>
#include <QVariantList>

class Army;
class RowList;

// What the two army rosters (of a city, of the whole influence) share: the gathered armies,
// the group filter, the shown list sorted by mode and name, the rows with the five row
// actions (details, refill now, automatic refill, dismissal for a refund, copy), and the
// list position kept across every rebuild. A roster gathers its own armies.
class ArmyRosterWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_ITEM; // "swfs/item/cityarmyitem"
    static constexpr double ROW_WIDTH = 648;
    static constexpr double ROW_HEIGHT = 243;

    // Filters the gathered armies by the chosen group and sorts them.
    void getArmy();
    // Rebuilds the rows from the shown list, keeping the list's position.
    void refreshArmy();

    QStringList shownArmyIds() const { return arrArmy; }
    const QVariantList &groupFilter() const { return arrArmyGroup; }
    QString chosenGroup() const { return nGroupID; }
    void chooseGroup(const QString &groupId);
    RowList *rows() const { return m_rows; }

    // The row actions on the army shown at index (tests drive them through the row buttons).
    void onDetails(int index);
    void onSupply(int index);
    void onSelectSupply(int index);
    void onDismiss(int index);
    void onCopy(int index);

    // Shortfall of an army in whole percent, halves up.
    static int lostPercent(const Army &army);
    // A row shows up to this many medals as stars (Army::medalStars).
    static constexpr int MEDAL_STARS = 10;
    // Whether an army may be copied now (style rows, standing in a city, room in its group);
    // says why not.
    static bool copyAllowed(const Army &army);
    // Sorts army IDs by their group's mode, then by name ignoring letter case.
    static void sortArmies(QStringList &armyIds);

protected:
    ArmyRosterWin(QQuickItem *container, const QString &swfPath);
    // Gathers the armies (arrOriginal) and the group filter (arrArmyGroup) afresh.
    virtual void gather() = 0;
    // After a dismissal or a copy: gather, filter, rebuild.
    void regather();
    void fillSkin() override;
    void onRemoveFromStage() override;
    // Back from a window it opened (details, raising, another roster): the armies as they are.
    void onShownAgain() override { regather(); }
    // The group filter item of a group, or an empty map when the group does not exist.
    static QVariantMap groupItem(const QString &groupId, int order);
    static QVariantMap allItem();
    void openGroupFilter();

    QStringList arrOriginal; // army IDs as gathered
    QStringList arrArmy;     // army IDs shown, one per row
    QVariantList arrArmyGroup;
    QString nGroupID;

private:
    void fillRow(int index, QQuickItem *rowSkin);
    void refreshRowLost(int index);
    RowList *m_rows = nullptr;
};
