/*
 * Draws the frame picture of a skill cell and one hit-pattern picture per rule row, and collects a
 * QML movie text with a matching labelled frame for each. Everything leaves through the two
 * callbacks given to write, which stops at the first one that returns false; the movie text is
 * saved last, so it follows the pictures it names.
 */
#include "CatalogPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <cstdlib>

namespace {
constexpr int kGrid = 5;
constexpr int kCell = 50;

QImage cellFrame()
{
    QImage img(126, 126, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 126);
    g.setColorAt(0, QColor(0x1c2a38));
    g.setColorAt(1, QColor(0x0b1118));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x7d6a3a), 3));
    p.drawRoundedRect(QRectF(2.5, 2.5, 121, 121), 12, 12);
    p.setPen(QPen(QColor(0xc9a44c), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7, 7, 112, 112), 9, 9);
    return img;
}

QImage pattern(const QList<QPoint> &cells)
{
    const int size = kGrid * kCell;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
            // Each 50 pixel cell is inset by 3 on every side, which leaves a 44 pixel square and a
            // 6 pixel gap between neighbours.
            const QRectF r(x * kCell + 3, y * kCell + 3, kCell - 6, kCell - 6);
            const bool hit = cells.contains(QPoint(x, y));
            const bool centre = x == kGrid / 2 && y == kGrid / 2;
            p.setPen(QPen(hit ? QColor(0xe9c86a) : QColor(0x4b5b6d), 2));
            p.setBrush(hit ? QColor(centre ? 0xd8553a : 0xb8432f) : QColor(0x16212d));
            p.drawRoundedRect(r, 6, 6);
        }
    }
    // The aim point.
    p.setPen(QPen(QColor(0xfff6e0), 3));
    const QPointF c((kGrid / 2 + 0.5) * kCell, (kGrid / 2 + 0.5) * kCell);
    p.drawLine(c - QPointF(10, 0), c + QPointF(10, 0));
    p.drawLine(c - QPointF(0, 10), c + QPointF(0, 10));
    return img;
}
} // namespace

QList<QPoint> CatalogPictures::cells(const QString &style, int range)
{
    QList<QPoint> out;
    // A range text that is no number arrives as 0 and is raised to 1, the centre cell alone.
    range = std::clamp(range, 1, kGrid);
    const int c = kGrid / 2;
    if (style == QLatin1String("S2")) {
        // Even lengths reach one cell further right than left: range 4 starts at 2 - 1 = 1 and
        // covers columns 1 to 4.
        const int first = c - (range - 1) / 2;
        for (int i = 0; i < range; ++i)
            out.append(QPoint(first + i, c));
        return out;
    }
    // The radius stops at 2, the distance from centre to edge, so ranges 3 to 5 give the same 13
    // cells.
    const int radius = std::min(range - 1, c);
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x)
            if (std::abs(x - c) + std::abs(y - c) <= radius)
                out.append(QPoint(x, y));
    return out;
}

bool CatalogPictures::write(const TsvTable &hitRanges, const SavePicture &savePicture, const SaveText &saveText)
{
    if (!savePicture(cellFrame(), QStringLiteral("images/item/getheroskillitem.png")))
        return false;
    QString movie = QStringLiteral("import QtQuick\nimport Kelvanor 1.0\n\n"
                                   "// The hit-range figure: one frame per hit pattern, labelled with its ID.\n"
                                   "Movie {\n    objectName: \"hit_range\"\n    width: %1\n    height: %1\n")
                        .arg(kGrid * kCell);
    for (int r = 0; r < hitRanges.rows.size(); ++r) {
        const QString id = hitRanges.value(r, QStringLiteral("ID"));
        // The ID is both file name and frame label, so a row without one is left out.
        if (id.isEmpty())
            continue;
        const QImage img = pattern(cells(hitRanges.value(r, QStringLiteral("Style")), hitRanges.value(r, QStringLiteral("Range")).toInt()));
        const QString file = QStringLiteral("images/item/hitrange_%1.png").arg(id);
        if (!savePicture(img, file))
            return false;
        // The movie lies two directories below the asset root, hence the "../../".
        movie += QStringLiteral("    Frame { label: \"%1\"; Image { source: \"../../%2\" } }\n").arg(id, file);
    }
    movie += QStringLiteral("}\n");
    return saveText(QStringLiteral("swfs/item/hitrange.qml"), movie);
}
