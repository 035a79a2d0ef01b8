/*
 * Turns item positions into scene positions, passes map-line requests on to MapLine, and lists an
 * influence's cities by their distance from a point. The city search reads the loaded story and
 * gives an empty list without one.
 */
#include "MainGameBase.h"

#include "City.h"
#include "GlobalConstant.h"
#include "MapLine.h"
#include "StoryInfo.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

QPointF MainGameBase::sceneOf(const QQuickItem *item, QPointF local) const
{
    return item ? item->mapToScene(local) : local;
}

// Without an item the result is (-1, -1). The running game's sceneOf does the mapping when there
// is a game, otherwise the item maps itself.
QPointF MainGameBase::seenCentre(const QQuickItem *item)
{
    if (!item)
        return QPointF(-1, -1);
    const QPointF centre(item->width() / 2, item->height() / 2);
    return GlobalConstant::myMainGame ? GlobalConstant::myMainGame->sceneOf(item, centre) : item->mapToScene(centre);
}

QVariantList MainGameBase::getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId,
                                      int kind, int maxLegs, int most)
{
    return MapLine::getMapLine(fromCity, toCity, influenceId, kind, maxLegs, most);
}

QVariantList MainGameBase::getNearestCityFromPosition(double x, double y, int look, const QString &influenceId,
                                                      const QString &excludedCityId)
{
    (void)look;
    QList<QPair<double, QString>> found;
    if (StoryInfo *story = GlobalConstant::dataStoryInfo) {
        for (const RowRecordPtr &row : story->getAllCity()) {
            const City city(row);
            // The owner is compared as plain text, so an empty influence ID selects cities without
            // an owner.
            if (city.CityID() == excludedCityId || city.InfluenceID() != influenceId)
                continue;
            // Both coordinates must be 0 or less for a city to be skipped; one at (0, 40) stays.
            if (city.PositionX() <= 0 && city.PositionY() <= 0)
                continue; // no map position, no marker
            found.append({std::hypot(city.PositionX() - x, city.PositionY() - y), city.CityID()});
        }
    }
    // Ordered by distance alone; the stable sort leaves cities at equal distance in the story's
    // order.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QVariantList out;
    for (const auto &f : found)
        out.append(QVariantMap{{QStringLiteral("city"), f.second}, {QStringLiteral("distance"), f.first}});
    return out;
}
