#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;
class QPointF;

// Icons and pictures other than flags, portraits and the map: skill icons, technology
// pictures, medal badges, silhouettes of the forces, battle grounds and scenario cards.
// Texts are drawn in the font family given to setFontFamily (the shipped CJK font).
class IconPainter
{
public:
    static void setFontFamily(const QString &family);
    static QString fontFamily();

    // Silhouette of a force kind ("soldier", "cannon", "tank", "armour", "ship", "carrier",
    // "submarine", "plane", "bomber", "fort") facing right, centred at c, about size wide.
    static void silhouette(QPainter &p, const QString &kind, const QPointF &c, double size, const QColor &colour);

    // 128 x 128 round badge; kind one of "trap", "heal", "rally", "again", "fortify",
    // "strike", "demoralise", "withdraw".
    static QImage skillIcon(const QString &kind, const QString &glyph, int seed);
    // 200 x 150 card with the silhouette of what the technology grants, coloured by its level;
    // its name and level are the grid's texts, not part of the picture.
    static QImage technologyPicture(const QString &kind, int level);
    // 96 x 120 medal on a ribbon, level 1 (highest) to 5.
    static QImage medalBadge(int level, const QColor &ribbon);
    // Battle ground: sky, distant hills and ground of the area's kind.
    static QImage battleGround(const QString &area, int width, int height, bool sea);
    // 800 x 360 scenario card from a thumbnail of the map.
    static QImage storyCard(const QImage &map, const QString &title, const QString &tagline);
    // A unit seen from above, facing north, centred at c: "tank", "ship" or "plane".
    static void topView(QPainter &p, const QString &kind, const QPointF &c, double size, const QColor &colour);
    static void drawText(QPainter &p, const QRectF &r, const QString &text, int pixelSize, const QColor &colour,
                         int flags, bool bold = true, bool outline = true);
};
