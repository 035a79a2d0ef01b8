/*
 * Finds the layout file of the scenario's thumb map and reads the colour texts used to tint it.
 */
#include "ThumbMapMovie.h"

#include "GlobalConstant.h"
#include "StoryInfo.h"

#include <QFileInfo>

QString ThumbMapMovie::file()
{
    const QString path = GlobalConstant::dataStoryInfo ? GlobalConstant::dataStoryInfo->nCityThumbMap : QString();
    if (path.isEmpty())
        return QString();
    // Movies are layouts: the path names them without their ending.
    return GlobalConstant::getFilePath2(QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".qml") : path);
}

quint32 ThumbMapMovie::colourOf(const QString &text)
{
    const QString t = text.trimmed();
    const bool hex = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const int base = hex ? 16 : 10;
    quint64 v = 0;
    // The bound on v stops the loop long before 64 bits could overflow. "12ab" gives 12,
    // "0xFF8000" gives 0xff8000, and of a longer number only the low 24 bits remain.
    for (int i = hex ? 2 : 0; i < t.size() && v <= 0xffffffffull; ++i) {
        const QChar c = t.at(i).toLower();
        const int d = c.isDigit() ? c.digitValue() : hex && c >= QLatin1Char('a') && c <= QLatin1Char('f') ? 10 + (c.unicode() - 'a') : -1;
        if (d < 0)
            break;
        v = v * quint64(base) + quint64(d);
    }
    return quint32(v & 0xffffff);
}

