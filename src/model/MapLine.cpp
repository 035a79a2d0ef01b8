/*
 * Turns the story's route search into paths that an order can walk. findRoute asks the running map
 * when there is one and otherwise calls getMapLine here, in both cases for a single route.
 * getMapLine flattens each route found into one list of city points and waypoints. Nothing is kept
 * between calls.
 */
#include "MapLine.h"

#include "GlobalConstant.h"
#include "MainGameBase.h"
#include "StoryInfo.h"

#include <QVariantMap>

#include <algorithm>

// The list is empty when no story is loaded or the search finds no route.
QVariantList MapLine::getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId,
                                 int kind, int maxLegs, int most)
{
    QVariantList out;
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story)
        return out;
    // Only the best `most` are wanted: the search cuts the ways that cannot be among them.
    const QVariantList routes = most > 0 ? story->getTraffic2CityBest(fromCity, toCity, influenceId, kind, maxLegs, most)
                                         : story->getTraffic2City(fromCity, toCity, influenceId, kind, maxLegs);
    for (const QVariant &rv : routes) {
        // Holds the limit whatever the search returns; with most at 0 there is no limit.
        if (most > 0 && out.size() >= most)
            break;
        const QVariantMap route = rv.toMap();
        const QVariantList citys = route.value(QStringLiteral("citys")).toList();
        QVariantList path;
        for (const QVariant &ev : citys) {
            const QVariantMap e = ev.toMap();
            const qint64 type = e.value(QStringLiteral("type")).toLongLong();
            QVariantMap cityPoint;
            cityPoint.insert(QStringLiteral("position"), 0);
            cityPoint.insert(QStringLiteral("city"), e.value(QStringLiteral("city")).toString());
            cityPoint.insert(QStringLiteral("type"), type);
            path.append(cityPoint);
            // A negative type marks the entry with no leg after it, so the path ends on a city
            // point. A single leg with two waypoints gives four points: city, 1, 2, city.
            if (type < 0)
                continue; // the arrival
            QVariantList points = e.value(QStringLiteral("path")).toList();
            if (e.value(QStringLiteral("direction")).toInt() == 1)
                std::reverse(points.begin(), points.end());
            // Numbering restarts on each leg and follows the reversal: stored points (10,5),
            // (20,5) with direction 1 become number 1 at (20,5) and number 2 at (10,5).
            int number = 0;
            for (const QVariant &pv : points) {
                const QVariantMap p = pv.toMap();
                QVariantMap way;
                way.insert(QStringLiteral("position"), 1);
                way.insert(QStringLiteral("number"), ++number);
                way.insert(QStringLiteral("type"), type);
                way.insert(QStringLiteral("x"), p.value(QStringLiteral("x")).toDouble());
                way.insert(QStringLiteral("y"), p.value(QStringLiteral("y")).toDouble());
                path.append(way);
            }
        }
        QVariantMap record;
        record.insert(QStringLiteral("path"), path);
        record.insert(QStringLiteral("value"), route.value(QStringLiteral("value")));
        record.insert(QStringLiteral("length"), route.value(QStringLiteral("length")));
        // These entries keep their waypoints in stored order, even for a leg that was reversed in
        // path.
        record.insert(QStringLiteral("citys"), citys);
        out.append(record);
    }
    return out;
}

QVariantList MapLine::findRoute(const QString &fromCity, const QString &toCity, const QString &influenceId,
                                int kind, int maxLegs)
{
    if (GlobalConstant::myMainGame)
        return GlobalConstant::myMainGame->getMapLine(fromCity, toCity, influenceId, kind, maxLegs, 1);
    return getMapLine(fromCity, toCity, influenceId, kind, maxLegs, 1);
}
