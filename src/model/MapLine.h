#pragma once

#include <QString>
#include <QVariantList>

// Routes between two cities as orders travel them: the story's route search over traffic
// lines turned into path points. A route record holds `path`, `value` (the summed days of
// its lines), `length` and `citys` (the route's entries as the search gave them).
//
// A path is, for each leg, a city point {position 0, city, type} followed by the leg's
// drawn waypoints {position 1, number, type, x, y} in the direction of travel (a leg walked
// backwards reads a reversed copy; the rule table is never changed); the destination's
// city point closes it with type -1.
class MapLine
{
public:
    // most > 0 keeps only the best `most` routes.
    static QVariantList getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId,
                                   int kind, int maxLegs = 4, int most = 0);
    // The best route of a rule (a list of one record, or none): the map's own when a map runs.
    static QVariantList findRoute(const QString &fromCity, const QString &toCity, const QString &influenceId,
                                  int kind, int maxLegs = 4);
};
