#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Action;
class City;

// What the game's rules need of the strategic map screen. The map screen implements it and
// is kept in GlobalConstant::myMainGame; without a map (headless rule runs) that pointer is
// empty and the rules change the model alone, leaving out what only the map would show.
class MainGameBase
{
public:
    virtual ~MainGameBase() = default;

    // The battle queue: first in, first out, the order content of every arrived attack.
    // Empty whenever a map is built; not saved.
    QList<QVariantMap> arrBattle;

    // Routes from one city to another (route kind 0 all, 1 land, 2 sea; at most maxLegs
    // legs), best first; each record carries `path`, the list of path points of the route.
    // The default builds them from the story's traffic lines (MapLine).
    virtual QVariantList getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId,
                                    int kind, int maxLegs = 4);

    // The moving model of a new order at the first point of its path; the order creators call
    // it right after adding the order, and it takes that first point (the origin) off the path.
    virtual void addMapModel(const Action &order) = 0;
    // One day's step of an order's model: takes the next point off the path (Action::takePathPoint),
    // moves the model there, and removes the model when the path is used up.
    virtual void refreshMapModel(const Action &order) = 0;
    // An attack banner at the top right of the map.
    virtual void addAttackInfo(const QString &content, const QString &cityId, const QString &influenceId) = 0;
    // The city's marker (when it has one) reloads its owner's flag / shows its level.
    virtual void refreshCityFlag(const QString &cityId) = 0;
    virtual void refreshCityLevel(const QString &cityId) = 0;
    // Tints the city's region with its owner's colour.
    virtual void setCity2Influence(const City &city) = 0;
    // The date bar (when built) shows the player influence's treasury.
    virtual void refreshInfluenceMoney() = 0;
    // The army pay report window (keys: style type codes; values {count, money}).
    virtual void showMoney2ArmyWin(const QVariantMap &report) = 0;
    // The surrender notice of an influence that lost its last city.
    virtual void showSurrenderWin(const QString &influenceName, const QString &flagPath) = 0;
};
