/*
 * Writes doubles as text in three styles: grouped digits, figures scaled to 万, 亿 or 万亿, and
 * ungrouped decimals for editing. The scaled style picks a unit by magnitude, then divides, rounds
 * and groups the absolute value, and puts the sign in front last. The only state is the unit a
 * Column takes from its largest figure and uses for the texts it writes.
 */
#include "util/NumberText.h"

#include <QLocale>
#include <cmath>

namespace {
// Whole digits in groups of three.
QString groupedWhole(double whole)
{
    QString digits = QString::number(whole, 'f', 0);
    // Working from the right keeps the positions still to come valid: 1234567 gets its commas at
    // 4, then at 1. The input must not be negative, since -123 would come out as "-,123".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

// |value| with at most `decimals` decimals (trailing zeros dropped unless `keep`), grouped.
QString groupedFigure(double value, int decimals, bool keep)
{
    const double scale = std::pow(10.0, decimals);
    // Rounding comes before the split so that a carry reaches the whole part: 1.999 with two
    // decimals becomes 2 and no fraction.
    double rounded = std::round(value * scale) / scale;
    if (!std::isfinite(rounded))
        rounded = 0;
    const double whole = std::trunc(rounded);
    QString text = groupedWhole(whole);
    if (decimals > 0) {
        QString frac = QString::number(rounded - whole, 'f', decimals).mid(2); // "0.xx" -> "xx"
        if (!keep)
            while (frac.endsWith(QLatin1Char('0')))
                frac.chop(1);
        if (!frac.isEmpty())
            text += QLatin1Char('.') + frac;
    }
    return text;
}
} // namespace

double NumberText::finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

QString NumberText::amount(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    const QString figure = groupedFigure(std::fabs(value), 2, false);
    // -0.004 rounds to "0" and returns here, before a sign is added.
    if (figure == QLatin1String("0"))
        return figure; // no "-0"
    return (value < 0 ? QStringLiteral("-") : QString()) + figure;
}

NumberText::Unit NumberText::unitOf(double value)
{
    const double v = std::isfinite(value) ? std::fabs(value) : 0.0;
    // The limits are exclusive: 100000 stays "100,000", while 118000 becomes "11.8万".
    if (v > 1e13)
        return WanYi;
    if (v > 1e9)
        return Yi;
    if (v > 1e5)
        return Wan;
    return Ones;
}

QString NumberText::inUnit(double value, Unit unit)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double v = std::fabs(value);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    switch (unit) {
    case WanYi:
        // The ".0" is fixed text after a floor: 1.99e13 gives "19.0万亿".
        return sign + groupedWhole(std::floor(v / 1e12)) + QStringLiteral(".0万亿");
    case Yi:
        return sign + groupedFigure(v / 1e8, 1, true) + QStringLiteral("亿");
    case Wan:
        return sign + groupedFigure(v / 1e4, 1, true) + QStringLiteral("万");
    case Ones:
        break;
    }
    return amount(value);
}

QString NumberText::compact(double value)
{
    return inUnit(value, unitOf(value));
}

NumberText::Column::Column(const QList<double> &figures)
{
    double most = 0;
    for (double f : figures)
        if (std::isfinite(f))
            most = std::max(most, std::fabs(f));
    // With 118000 beside it, 85374 reads "8.5万". An empty list leaves 0 and so Ones.
    m_unit = unitOf(most);
}

QString NumberText::plain(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    // Shortest form gives the fewest digits that read back as the same double, so 0.1 stays "0.1".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString NumberText::plain(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return plain(value.toDouble());
    default:
        return value.toString();
    }
}
