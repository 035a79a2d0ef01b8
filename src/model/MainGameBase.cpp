#include "MainGameBase.h"

#include "MapLine.h"

QVariantList MainGameBase::getMapLine(const QString &fromCity, const QString &toCity, const QString &influenceId,
                                      int kind, int maxLegs)
{
    return MapLine::getMapLine(fromCity, toCity, influenceId, kind, maxLegs);
}
