#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class Action;
class City;
class QQuickItem;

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
    // most > 0 keeps only the best `most` (found without building the others): callers that
    // use only the best route ask for one. The default builds them from the story's traffic
    // lines (MapLine).
    virtual QVariantList getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId,
                                    int kind, int maxLegs = 4, int most = 0);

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

    // ---- What the screens (flow, city, army, battle) ask of the map. The defaults are the
    // headless answers; the map screen overrides them.

    // Where a point of an item (in its own units) is seen on the screen. The map draws its
    // still layers from pictures of them and answers for its markers and landmarks; any
    // other item is where it says it is.
    virtual QPointF sceneOf(const QQuickItem *item, QPointF local) const;
    // The centre of an item as seen, asking the running map when there is one.
    static QPointF seenCentre(const QQuickItem *item);

    // The view's scroll (zoomed map pixels from the map's top-left corner) and the whole
    // map's size at the current zoom; 0 before a map exists.
    virtual int PositionX() const { return 0; }
    virtual int PositionY() const { return 0; }
    virtual int nMapWidth() const { return 0; }
    virtual int nMapHeight() const { return 0; }
    // Centres the view on (x, y) in map pixels at zoom 1 and keeps it as the story's map position.
    virtual void setMapPosition3(double x, double y) { (void)x; (void)y; }
    // The map's answer to a tap on a city outside any pick mode (the city's affairs window).
    virtual void showCityAffair(const QString &cityId) { (void)cityId; }
    // Starts the attack target pick from a front-line city of the player's.
    virtual void resetBattleTarget(const QString &cityId) { (void)cityId; }
    // The map pick mode: the first tap on the map ends it; with 1 in kinds a tap on a city
    // calls onPick once with {"city": cityID}.
    virtual void initMoveContainer(const QList<int> &kinds, std::function<void(const QVariantMap &)> onPick)
    {
        (void)kinds;
        (void)onPick;
    }
    virtual void clearMoveContainer() {}
    // The cities of influenceId that have a marker on the map, except excludedCityId, each
    // as {"city": cityID, "distance": straight-line distance in map pixels at zoom 1 from
    // (x, y)}, nearest first. The default takes every city with a map position.
    virtual QVariantList getNearestCityFromPosition(double x, double y, int look, const QString &influenceId,
                                                    const QString &excludedCityId);
    // Copies the day loop's position into the story's extra content before a save.
    virtual void saveMainGameData() {}
    // Restarts the auto-save check after the interval setting changed.
    virtual void setSaveRunningTimer() {}
};
