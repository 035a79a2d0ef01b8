#pragma once

#include "TsvTable.h"

#include <QImage>
#include <QString>
#include <functional>

// The pictures of the army-style and hero-skill catalogues: the skill cell frame
// "images/item/getheroskillitem.png" and the hit-range figure, a movie
// "swfs/item/hitrange.qml" (part `hit_range`) with one frame labelled per army_hit_range ID
// drawing its pattern on a 5 x 5 grid ("images/item/hitrange_<ID>.png").
class CatalogPictures
{
public:
    using SavePicture = std::function<bool(const QImage &, const QString &relative)>;
    using SaveText = std::function<bool(const QString &relative, const QString &text)>;

    static bool write(const TsvTable &hitRanges, const SavePicture &savePicture, const SaveText &saveText);
    // The cells (column, row) of a 5 x 5 grid a pattern covers: style S2 a line of Range
    // cells through the centre row, every other style a diamond of radius Range - 1.
    static QList<QPoint> cells(const QString &style, int range);
};
