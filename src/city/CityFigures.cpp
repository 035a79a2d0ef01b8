/*
 * Shared number rules of the city windows: how a figure is written, how the tax flag is read and
 * how much money a treasury can still take. The functions keep no state.
 */
#include "CityFigures.h"

#include "City.h"
#include "Influence.h"
#include "util/NumberText.h"

#include <algorithm>
#include <cmath>

QString CityFigures::plain(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return NumberText::amount(std::trunc(value));
}

QString CityFigures::property(const City &city)
{
    return plain(city.NongYe()) + QStringLiteral("·") + plain(city.GongYe()) + QStringLiteral("·") + plain(city.ShangYe());
}

bool CityFigures::isAutoTax(const City &city) { return city.getExtraContent(2).toDouble() > 0; }

double CityFigures::roomFor(double treasury, double amount)
{
    if (!(amount > 0))
        return 0;
    // With a cap of 100, a treasury of 95.5 and an amount of 10, the sum rounds up to 106 and does
    // not fit, so 100 - 96 = 4 is returned. A treasury already over the cap gives 0.
    if (std::ceil(treasury + amount) <= Influence::MAX_MONEY)
        return amount; // all of it fits
    return std::max(0.0, std::floor(Influence::MAX_MONEY - std::ceil(treasury)));
}
