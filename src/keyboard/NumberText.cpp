#include "NumberText.h"

#include <QLocale>
#include <cmath>

double NumberText::finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

QString NumberText::plain(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
