/*
 * Turns numbers and stored values into plain decimal text; the variant overload sends numeric
 * types through the double one.
 */
#include "NumberText.h"

#include <QLocale>
#include <cmath>

double NumberText::finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

QString NumberText::plain(double value)
{
    // -0 equals 0, so it is caught here and prints no sign.
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    // The fewest digits that read back as the same double.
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
