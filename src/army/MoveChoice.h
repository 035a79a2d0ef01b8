#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The choice of the moving-armies window: the armies stationed in a city of their owner
// (ArmyID text order, ignoring case), the chosen ones, the target city and the move order.
class MoveChoice
{
public:
    explicit MoveChoice(const QString &cityId);

    QString cityId() const { return m_cityId; }
    const QStringList &armies() const { return m_armies; }       // list order
    const QVariantList &groupItems() const { return m_groups; }  // {id, name}
    const QVariantList &modeItems() const { return m_modes; }    // {name, order}
    const QStringList &chosen() const { return m_chosen; }       // in the order chosen
    QString target() const { return m_target; }
    bool isChosen(const QString &armyId) const { return m_chosen.contains(armyId); }

    // A row tap: toggles the army; the target is dropped when the choice is then of no kind
    // or of several. Answers whether the army is chosen now.
    bool toggle(int index);
    // The filters replace the choice (list order); the target stays.
    void chooseGroup(const QString &groupId);
    void chooseMode(int mode);

    // The kinds (ArmyMode) of the chosen armies that still exist and have a group.
    QSet<int> kinds() const;
    // What select_city says before the map pick ("" when it may start).
    QString pickMessage() const;
    // The map's answer: drops the target, then takes the city when it exists, is not the
    // source, has the source's owner and can hold the kind being sent. Answers whether taken.
    bool acceptTarget(const QString &cityId, int kind);

    // The confirm test: "" when the order may be written (then mode() and path() are set).
    // The target is tested again for the kind being sent; a failure drops it.
    QString check();
    int mode() const { return m_mode; }
    const QVariantList &path() const { return m_path; }

    // Writes the order (first), then takes the chosen armies out of the city and puts the
    // order's model on the map. Answers the new order's ID, "" when nothing was written.
    // Runs once.
    QString write();
    bool isDone() const { return m_done; }

    // The kind a choice is sent as: navy when any is navy, else air when any is air, else land.
    static int sentKind(const QSet<int> &kinds);
    // Whether a city can hold a kind (isLand / isNavy / isAir above 0).
    static bool canHold(const QString &cityId, int kind);
    // Why a city cannot take armies of a kind ("【name】没有机场，不能驻扎空军。"); "" when it can.
    static QString holdRefusal(const QString &cityId, int kind);
    // Why the map's pick was not taken: "" when it was, when nothing was picked, or when the
    // city is the source or another influence's (the pick simply goes on); the hold refusal
    // for a city of the owner that cannot hold the kind.
    QString pickRefusal(const QString &cityId, int kind) const;
    // The path of the route of a kind (air: the two city points); empty when there is none.
    static QVariantList routePath(const QString &fromCity, const QString &toCity, const QString &influenceId, int kind);
    // Stores an order of style R1; after it was stored, takes its armies out and puts its
    // model on the map (no map: its first path point is taken off). The new ID or "".
    static QString writeOrder(int mode, const QVariantList &path, const QStringList &armies, const QString &toCity,
                              const QString &fromCity, const QString &influenceId);

private:
    QString m_cityId;
    QStringList m_armies;
    QVariantList m_groups;
    QVariantList m_modes;
    QStringList m_chosen;
    QString m_target;
    int m_mode = 0;
    QVariantList m_path;
    bool m_done = false;
};
