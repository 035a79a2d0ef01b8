/*
 * Paints icons, cards and medals with QPainter and computes battle grounds pixel by pixel from
 * Noise. The functions that return a QImage create and fill it themselves, while silhouette,
 * topView and drawText use the caller's painter and restore its state, so they can be called in
 * the middle of a drawing. The font family is the one piece of shared state: drawText reads it at
 * each call, so it must be set before a picture with text is made. Kinds are compared as strings,
 * and an unknown one ends in the last drawing branch instead of failing.
 */
#include "IconPainter.h"

#include "Noise.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// Read and written without a lock, so the family has to be set before pictures are painted on
// several threads.
QString g_family;
}

void IconPainter::setFontFamily(const QString &family) { g_family = family; }
QString IconPainter::fontFamily() { return g_family; }

void IconPainter::drawText(QPainter &p, const QRectF &r, const QString &text, int pixelSize, const QColor &colour,
                           int flags, bool bold, bool outline)
{
    QFont f(g_family);
    // The size is in pixels, not points, so the text keeps its size whatever resolution the image
    // reports.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    p.save();
    p.setFont(f);
    if (outline) {
        // The outline is the same text drawn eight times, shifted by 1.5 px along one axis or
        // both, in translucent black that darkens where copies overlap. It has to come before the
        // coloured text, which it would otherwise cover.
        p.setPen(QColor(0, 0, 0, 170));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    p.drawText(r.translated(dx * 1.5, dy * 1.5), flags, text);
    }
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

// The shapes are laid out in units around the origin, in a box of roughly -50 to 50 with y
// pointing down. Translating to c and then scaling by s / 100 maps that box to about s pixels: at
// s = 80 the fort's wall, 80 units wide, becomes 64 px and the 2.5 pen becomes 2 px. Scaling first
// would scale the offset c as well.
void IconPainter::silhouette(QPainter &p, const QString &kind, const QPointF &c, double s, const QColor &col)
{
    p.save();
    p.translate(c);
    p.scale(s / 100.0, s / 100.0);
    p.setPen(QPen(col.darker(200), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(col);
    if (kind == QLatin1String("tank") || kind == QLatin1String("armour")) {
        const bool tank = kind == QLatin1String("tank");
        QPainterPath hull;
        hull.moveTo(-48, 6);
        hull.lineTo(-40, -8);
        hull.lineTo(42, -8);
        hull.lineTo(50, 6);
        hull.lineTo(42, 20);
        hull.lineTo(-40, 20);
        hull.closeSubpath();
        p.drawPath(hull);
        if (tank) {
            p.drawRoundedRect(QRectF(-22, -26, 40, 20), 6, 6);
            p.drawRect(QRectF(16, -20, 44, 6));
        } else {
            p.drawRoundedRect(QRectF(-30, -22, 50, 16), 4, 4);
            p.drawRect(QRectF(20, -17, 24, 4));
        }
        p.setBrush(col.darker(160));
        // The tank gets five small wheels at x = -34, -17, 0, 17 and 34, the armour three larger
        // ones at -34, 0 and 34, so both rows span the same hull.
        for (int i = 0; i < (tank ? 5 : 3); ++i)
            p.drawEllipse(QPointF(-34 + i * (tank ? 17 : 34), 18), tank ? 7 : 10, tank ? 7 : 10);
    } else if (kind == QLatin1String("cannon")) {
        p.drawRect(QRectF(-40, -6, 80, 10));
        // The inner save and restore confine the rotation to the barrel; the wheel and the trail
        // below are drawn upright again. With y pointing down, a negative angle lifts the muzzle
        // on the right.
        p.save();
        p.rotate(-18);
        p.drawRect(QRectF(-10, -14, 66, 9));
        p.restore();
        p.setBrush(col.darker(150));
        p.drawEllipse(QPointF(-8, 12), 16, 16);
        p.drawLine(QPointF(-40, 0), QPointF(-56, 22));
    } else if (kind == QLatin1String("soldier")) {
        p.drawEllipse(QPointF(0, -34), 10, 10);
        QPainterPath b;
        b.moveTo(-12, -22);
        b.lineTo(12, -22);
        b.lineTo(14, 10);
        b.lineTo(20, 40);
        b.lineTo(8, 40);
        b.lineTo(0, 14);
        b.lineTo(-8, 40);
        b.lineTo(-20, 40);
        b.lineTo(-14, 10);
        b.closeSubpath();
        p.drawPath(b);
        p.setPen(QPen(col.darker(220), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-18, -4), QPointF(34, -30));
        p.setPen(QPen(col.darker(200), 2.5));
        p.setBrush(col.darker(130));
        // Qt counts these angles in sixteenths of a degree, counterclockwise from three o'clock,
        // so 0 to 180 * 16 is the upper half: a helmet closed by a straight brim. It is drawn
        // after the head in order to cover its top.
        p.drawChord(QRectF(-13, -48, 26, 20), 0, 180 * 16);
    } else if (kind == QLatin1String("ship") || kind == QLatin1String("carrier") || kind == QLatin1String("submarine")) {
        QPainterPath hull;
        if (kind == QLatin1String("submarine")) {
            hull.addRoundedRect(QRectF(-50, -6, 100, 18), 9, 9);
            p.drawPath(hull);
            p.drawRect(QRectF(-8, -20, 18, 16));
            p.drawLine(QPointF(2, -20), QPointF(2, -30));
        } else {
            hull.moveTo(-52, -2);
            hull.lineTo(56, -2);
            hull.lineTo(44, 16);
            hull.lineTo(-44, 16);
            hull.closeSubpath();
            p.drawPath(hull);
            if (kind == QLatin1String("carrier")) {
                p.drawRect(QRectF(-56, -10, 112, 8));
                p.drawRect(QRectF(16, -26, 14, 16));
            } else {
                p.drawRect(QRectF(-14, -20, 30, 18));
                p.drawRect(QRectF(-4, -34, 10, 14));
                p.drawRect(QRectF(16, -14, 34, 5));
                p.drawRect(QRectF(-44, -12, 30, 5));
            }
        }
    } else if (kind == QLatin1String("plane") || kind == QLatin1String("bomber")) {
        // Aircraft are drawn from above with the nose to the right. The bomber shares the outline
        // but has wing tips swept further back and 16 units deep instead of 12, plus an engine on
        // each wing.
        const bool bomber = kind == QLatin1String("bomber");
        QPainterPath body;
        body.addRoundedRect(QRectF(-48, -6, 96, 12), 6, 6);
        p.drawPath(body);
        QPolygonF wing;
        wing << QPointF(-6, -4) << QPointF(bomber ? -30 : -20, -44) << QPointF(bomber ? -14 : -8, -44) << QPointF(14, -4)
             << QPointF(14, 4) << QPointF(bomber ? -14 : -8, 44) << QPointF(bomber ? -30 : -20, 44) << QPointF(-6, 4);
        p.drawPolygon(wing);
        QPolygonF tail;
        tail << QPointF(-40, -4) << QPointF(-50, -18) << QPointF(-44, -18) << QPointF(-34, -4) << QPointF(-34, 4)
             << QPointF(-44, 18) << QPointF(-50, 18) << QPointF(-40, 4);
        p.drawPolygon(tail);
        if (bomber) {
            p.setBrush(col.darker(150));
            p.drawEllipse(QPointF(-14, -26), 6, 5);
            p.drawEllipse(QPointF(-14, 26), 6, 5);
        }
    } else { // fort
        QPainterPath f;
        f.addRect(QRectF(-40, -10, 80, 34));
        // The battlements stand at x = -40, -23, -6, 11 and 28, so the last one ends at 40, flush
        // with the wall. They reach 2 units into the wall, which lets simplified() merge
        // everything into one outline without inner lines.
        for (int i = 0; i < 5; ++i)
            f.addRect(QRectF(-40 + i * 17, -22, 12, 14));
        p.drawPath(f.simplified());
        p.setBrush(col.darker(190));
        p.drawRect(QRectF(-8, 4, 16, 20));
    }
    p.restore();
}

// Layers are painted from back to front: shaded disc, gold and dark rings, white sign, glyph. The
// kind is tested twice, once for the colours and once for the sign; one that matches neither keeps
// the blue default and gets the trap sign. The seed changes the picture of "strike" alone.
QImage IconPainter::skillIcon(const QString &kind, const QString &glyph, int seed)
{
    struct Look
    {
        QColor a, b;
    };
    Look look{QColor(0x3B7DD8), QColor(0x163A70)};
    if (kind == QLatin1String("heal")) look = {QColor(0x45B36B), QColor(0x145A30)};
    else if (kind == QLatin1String("rally")) look = {QColor(0xF0A830), QColor(0x8A4E08)};
    else if (kind == QLatin1String("again")) look = {QColor(0x39C2C9), QColor(0x0E5A60)};
    else if (kind == QLatin1String("fortify")) look = {QColor(0x9A8A6A), QColor(0x4A3E28)};
    else if (kind == QLatin1String("strike")) look = {QColor(0xE0503A), QColor(0x701810)};
    else if (kind == QLatin1String("demoralise")) look = {QColor(0x9A5BC9), QColor(0x3E1866)};
    else if (kind == QLatin1String("withdraw")) look = {QColor(0x6C7A89), QColor(0x242C36)};
    QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient starts up and left of the disc's centre to look lit from there. The far edge of
    // the disc is about 28 + 58 = 86 px from that point, inside the radius of 90, so the shading
    // runs on to the rim.
    QRadialGradient g(QPointF(50, 40), 90);
    g.setColorAt(0, look.a.lighter(135));
    g.setColorAt(0.6, look.a);
    g.setColorAt(1, look.b);
    p.setPen(QPen(QColor(0xE8D08A), 5));
    p.setBrush(g);
    p.drawEllipse(QPointF(64, 64), 58, 58);
    p.setPen(QPen(QColor(60, 40, 0, 160), 2));
    p.setBrush(Qt::NoBrush);
    // Radius 61 plus half the pen reaches 62 px from the centre, which still fits in the 64 px
    // half width of the image.
    p.drawEllipse(QPointF(64, 64), 61, 61);
    const QColor ink(255, 255, 255, 235);
    // Signs made of strokes use this thick round pen. Those made of filled shapes switch it off
    // first, since it would widen them by 3.5 px on each side.
    p.setPen(QPen(ink, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    if (kind == QLatin1String("heal")) {
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(52, 28, 24, 72), 4, 4);
        p.drawRoundedRect(QRectF(28, 52, 72, 24), 4, 4);
    } else if (kind == QLatin1String("rally")) {
        p.drawLine(QPointF(44, 100), QPointF(44, 28));
        p.setPen(Qt::NoPen);
        QPolygonF fl;
        fl << QPointF(46, 30) << QPointF(94, 42) << QPointF(46, 58);
        p.drawPolygon(fl);
    } else if (kind == QLatin1String("again")) {
        p.setBrush(Qt::NoBrush);
        // The arc runs counterclockwise from 30 to 310 degrees and leaves a gap of 80 degrees on
        // the right. Its start, near (92, 48), lies at the base of the arrow head, which hides the
        // end of the stroke.
        p.drawArc(QRectF(32, 32, 64, 64), 30 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        QPolygonF arrow;
        arrow << QPointF(84, 22) << QPointF(100, 48) << QPointF(72, 46);
        p.drawPolygon(arrow);
    } else if (kind == QLatin1String("fortify")) {
        silhouette(p, QStringLiteral("fort"), QPointF(64, 62), 80, ink);
    } else if (kind == QLatin1String("strike")) {
        QPolygonF burst;
        // Sixteen points 22.5 degrees apart alternate between an outer and an inner radius, giving
        // eight rays. The seed varies the size: 5 % 3 = 2 adds 4, so the radii become 48 and 22. A
        // negative seed gives a negative remainder and shrinks the burst.
        for (int i = 0; i < 16; ++i) {
            const double r = (i % 2 ? 18 : 44) + (seed % 3) * 2, a = i * M_PI / 8;
            burst << QPointF(64 + std::cos(a) * r, 64 + std::sin(a) * r);
        }
        p.setPen(Qt::NoPen);
        p.drawPolygon(burst);
        p.setBrush(look.a);
        p.drawEllipse(QPointF(64, 64), 12, 12);
    } else if (kind == QLatin1String("demoralise")) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(64, 64), 32, 32);
        // From 20 to 160 degrees is the top of the ellipse, so the mouth bends down at its ends.
        p.drawArc(QRectF(46, 70, 36, 24), 20 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(52, 56), 5, 5);
        p.drawEllipse(QPointF(76, 56), 5, 5);
    } else if (kind == QLatin1String("withdraw")) {
        // The shaft stops at x = 36, inside the head that spans 26 to 52, so its round cap does
        // not show.
        p.drawLine(QPointF(96, 64), QPointF(36, 64));
        p.setPen(Qt::NoPen);
        QPolygonF head;
        head << QPointF(26, 64) << QPointF(52, 40) << QPointF(52, 88);
        p.drawPolygon(head);
    } else { // trap
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(64, 70), 28, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The spikes stand 12 px apart on the middle line of the ring, with tips alternating
        // between y = 36 and y = 44.
        for (int i = 0; i < 5; ++i) {
            QPolygonF spike;
            const double x = 40 + i * 12;
            spike << QPointF(x - 5, 70) << QPointF(x, 36 + (i % 2) * 8) << QPointF(x + 5, 70);
            p.drawPolygon(spike);
        }
    }
    // The glyph comes last because it overlaps the sign and the rim; its dark outline keeps it
    // legible on the white.
    drawText(p, QRectF(70, 84, 50, 36), glyph, 26, QColor(0xFFF3C4), Qt::AlignCenter);
    return img;
}

QImage IconPainter::technologyPicture(const QString &kind, int level)
{
    QImage img(200, 150, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor tiers[] = {QColor(0x4F7CA8), QColor(0x4F9A78), QColor(0xA88A3E), QColor(0xA8563E), QColor(0x7A4FA8)};
    // Levels count from 1, and values outside 1 to 5 take the nearest colour: level 0 gives the
    // first, level 7 the fifth.
    const QColor base = tiers[std::clamp(level - 1, 0, 4)];
    QLinearGradient g(0, 0, 0, 150);
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(1, base.darker(180));
    QPainterPath card;
    card.addRoundedRect(QRectF(3, 3, 194, 144), 12, 12);
    p.fillPath(card, g);
    // The clip keeps the grid lines and the silhouette inside the rounded corners. It is lifted
    // before the border is drawn, because half of the border's pen lies outside this path and
    // would be cut off.
    p.setClipPath(card);
    // blueprint grid
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int x = 10; x < 200; x += 16)
        p.drawLine(x, 0, x, 150);
    for (int y = 10; y < 150; y += 16)
        p.drawLine(0, y, 200, y);
    // The centre lies above the card's middle to leave room for the band. At 120 / 100 the
    // soldier's feet reach y = 62 + 48 = 110, just above the band's start at 112.
    silhouette(p, kind, QPointF(100, 62), 120, QColor(235, 240, 245));
    p.setClipping(false);
    // A dark band under the name, which the technology grid writes over it (with the level
    // beside it): the picture itself carries neither.
    p.fillRect(QRectF(3, 112, 194, 35), QColor(0, 0, 0, 110));
    p.setPen(QPen(QColor(0xE8D08A), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);
    return img;
}

QImage IconPainter::medalBadge(int level, const QColor &ribbon)
{
    QImage img(96, 120, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // ribbon
    QPolygonF rib;
    rib << QPointF(26, 0) << QPointF(70, 0) << QPointF(60, 52) << QPointF(36, 52);
    p.setPen(QPen(ribbon.darker(170), 1.5));
    p.setBrush(ribbon);
    p.drawPolygon(rib);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRect(QRectF(44, 0, 8, 52));
    static const QColor metals[] = {QColor(0xFFD24A), QColor(0xF2C14E), QColor(0xD9D9D9), QColor(0xC58B4C), QColor(0xA0A4A8)};
    const QColor m = metals[std::clamp(level - 1, 0, 4)];
    // Centre of the medal, shared by the gradient, the star or disc, the boss and the number.
    const QPointF c(48, 82);
    QRadialGradient g(c + QPointF(-8, -8), 36);
    g.setColorAt(0, m.lighter(150));
    g.setColorAt(1, m.darker(150));
    p.setPen(QPen(m.darker(220), 2));
    p.setBrush(g);
    const int points = level <= 2 ? 8 : 5;
    QPolygonF star;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner points alternate, starting straight up at -90 degrees. The radii shrink
        // with the level: 33 and 19 at level 1, 31 and 17 at level 3.
        const double r = (i % 2 ? 20 : 34) - level, a = -M_PI / 2 + i * M_PI / points;
        star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    // Levels 1 and 2 show a star of eight points, level 3 one of five, and from level 4 on a plain
    // disc takes its place.
    if (level >= 4)
        p.drawEllipse(c, 28, 28);
    else
        p.drawPolygon(star);
    p.setBrush(level == 1 ? QColor(0xC0262E) : m.darker(120));
    p.drawEllipse(c, 11, 11);
    // The number is printed as given, whereas the metal's colour is limited to the five in the
    // table.
    drawText(p, QRectF(c.x() - 12, c.y() - 12, 24, 24), QString::number(level), 16, Qt::white, Qt::AlignCenter);
    return img;
}

// Each column has its own ridge height; a pixel above it is sky, one between ridge and horizon is
// hill, and the rest is ground. A zero width or height yields a null image and writes no pixel.
QImage IconPainter::battleGround(const QString &area, int width, int height, bool sea)
{
    QImage img(width, height, QImage::Format_RGB32);
    QColor sky1(0x7FB2E0), sky2(0xDCEBF5), ground1(0x7FA35A), ground2(0x4F7034), hills(0x6C8A72);
    // The sea is tested first and overrides the area's colours. An unknown area on land keeps the
    // green defaults above.
    if (sea) { ground1 = QColor(0x2F6FA0); ground2 = QColor(0x163E66); hills = QColor(0x8FA8B8); }
    else if (area == QLatin1String("A2")) { ground1 = QColor(0x8C8066); ground2 = QColor(0x5A5040); hills = QColor(0x7F7F8A); }
    else if (area == QLatin1String("A3")) { ground1 = QColor(0xD8C08A); ground2 = QColor(0xB0905A); hills = QColor(0xC8A878); sky1 = QColor(0x9CC4E4); }
    else if (area == QLatin1String("A4")) { ground1 = QColor(0x4F8A46); ground2 = QColor(0x2E5A2A); hills = QColor(0x3E6A48); }
    else if (area == QLatin1String("A5")) { ground1 = QColor(0xE8EEF0); ground2 = QColor(0xB8C6CC); hills = QColor(0xA8B8C4); sky1 = QColor(0xA8BCD0); }
    else if (area == QLatin1String("A6")) { ground1 = QColor(0xD8CC98); ground2 = QColor(0x8AA860); hills = QColor(0x6A9AB0); }
    // The area's hash seeds the noise, so an area keeps its hills and clouds when painted again,
    // while the sea variant gets different ones. qHash values may change between Qt versions, and
    // the pictures would change with them.
    const Noise n(uint32_t(qHash(area)) + (sea ? 7u : 0u));
    const int horizon = height * 30 / 100;
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QColor c;
            // The noise is sampled at a fixed y, so the ridge depends on x alone. Its height
            // scales with the image: at height 980 the horizon is at 294 and the ridge lies
            // between 234 and 294.
            const double hill = horizon - 60 * (0.5 + 0.5 * n.fbm(x / 260.0, 0.5, 3)) * (height / 980.0);
            if (y < hill) {
                const double t = double(y) / std::max(1, horizon);
                c = QColor::fromRgbF(sky1.redF() + (sky2.redF() - sky1.redF()) * t, sky1.greenF() + (sky2.greenF() - sky1.greenF()) * t,
                                     sky1.blueF() + (sky2.blueF() - sky1.blueF()) * t);
                // Dividing x by more than y stretches the clouds sideways. Subtracting the
                // threshold of 0.15 lets them fade in from zero instead of starting with a hard
                // edge.
                const double cloud = n.fbm(x / 300.0 + 9, y / 90.0, 4);
                if (cloud > 0.15)
                    c = QColor::fromRgbF(std::min(1.0, c.redF() + (cloud - 0.15)), std::min(1.0, c.greenF() + (cloud - 0.15)),
                                         std::min(1.0, c.blueF() + (cloud - 0.15)));
            } else if (y < horizon) {
                c = hills;
            } else {
                const double t = double(y - horizon) / std::max(1, height - horizon);
                // Broad patches of up to 0.12 plus fine grain of up to 0.05, added equally to the
                // three channels so that mainly the brightness varies. The clamp is needed on
                // light ground: 0.94 + 0.17 would exceed the 1.0 that fromRgbF accepts.
                const double v = 0.12 * n.fbm(x / 90.0, y / 60.0, 4) + 0.05 * n.value(x / 6.0, y / 6.0);
                c = QColor::fromRgbF(std::clamp(ground1.redF() + (ground2.redF() - ground1.redF()) * t + v, 0.0, 1.0),
                                     std::clamp(ground1.greenF() + (ground2.greenF() - ground1.greenF()) * t + v, 0.0, 1.0),
                                     std::clamp(ground1.blueF() + (ground2.blueF() - ground1.blueF()) * t + v, 0.0, 1.0));
            }
            line[x] = c.rgb();
        }
    }
    return img;
}

QImage IconPainter::storyCard(const QImage &map, const QString &title, const QString &tagline)
{
    QImage img(800, 360, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The map is enlarged until it covers the card, and the surplus is cropped evenly: a square
    // map becomes 800 x 800 and is drawn at y = -220. The card is not filled beforehand, so the
    // map has to be a non-null, opaque image.
    const QImage scaled = map.scaled(800, 360, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    p.drawImage(QPointF((800 - scaled.width()) / 2.0, (360 - scaled.height()) / 2.0), scaled);
    QLinearGradient shade(0, 0, 0, 360);
    // The shade stays light down to 55 % of the height (y = 198) and then darkens behind the title
    // and tagline, which start at y = 220.
    shade.setColorAt(0, QColor(0, 0, 0, 20));
    shade.setColorAt(0.55, QColor(0, 0, 0, 60));
    shade.setColorAt(1, QColor(0, 0, 0, 200));
    p.fillRect(img.rect(), shade);
    drawText(p, QRectF(30, 220, 740, 70), title, 48, QColor(0xFFE7A8), Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(32, 290, 740, 40), tagline, 26, Qt::white, Qt::AlignLeft | Qt::AlignVCenter, false);
    p.setPen(QPen(QColor(0xD9B45A), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 794, 354));
    return img;
}

// Uses the same 100-unit box as silhouette, but with the front towards negative y. Besides the
// other kinds it accepts "infantry"; an unknown kind becomes a plane.
void IconPainter::topView(QPainter &p, const QString &kind, const QPointF &c, double s, const QColor &col)
{
    p.save();
    p.translate(c);
    p.scale(s / 100.0, s / 100.0);
    p.setPen(QPen(col.darker(220), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (kind == QLatin1String("tank")) {
        // The tracks keep a fixed dark colour whatever the unit's colour, and are drawn first so
        // that the hull covers their inner 4 units.
        p.setBrush(QColor(0x2E2E2A));
        p.drawRoundedRect(QRectF(-30, -40, 14, 80), 4, 4);
        p.drawRoundedRect(QRectF(16, -40, 14, 80), 4, 4);
        p.setBrush(col);
        p.drawRoundedRect(QRectF(-20, -36, 40, 72), 6, 6);
        p.setBrush(col.lighter(115));
        p.drawEllipse(QPointF(0, 4), 15, 15);
        p.drawRect(QRectF(-3.5, -50, 7, 40));
        p.setBrush(col.darker(130));
        p.drawEllipse(QPointF(6, 8), 4, 4);
    } else if (kind == QLatin1String("infantry")) {
        // A squad from above: three soldiers with helmets and rifles, heading up.
        for (const QPointF at : {QPointF(0, -18), QPointF(-22, 16), QPointF(22, 16)}) {
            p.setBrush(col.darker(115));
            p.drawEllipse(at + QPointF(0, 4), 15, 9); // shoulders and pack
            p.setBrush(QColor(0x3A3A30));
            p.drawRect(QRectF(at.x() + 8, at.y() - 22, 4, 24)); // rifle
            p.setBrush(col.lighter(120));
            p.drawEllipse(at, 9, 9); // helmet
        }
    } else if (kind == QLatin1String("ship")) {
        QPainterPath hull;
        hull.moveTo(0, -48);
        hull.cubicTo(16, -30, 16, 30, 10, 46);
        hull.lineTo(-10, 46);
        hull.cubicTo(-16, 30, -16, -30, 0, -48);
        p.setBrush(col);
        p.drawPath(hull);
        p.setBrush(col.lighter(125));
        p.drawRect(QRectF(-7, -6, 14, 20));
        p.setBrush(col.darker(120));
        for (double y : {-26.0, 26.0}) {
            p.drawEllipse(QPointF(0, y), 6, 6);
            // The barrels point away from amidships: the forward one spans y = -40 to -28, the aft
            // one 28 to 40, each overlapping its turret.
            p.drawRect(QRectF(-1.5, y - (y < 0 ? 14 : -2), 3, 12));
        }
    } else { // plane
        p.setBrush(col);
        QPolygonF wing;
        wing << QPointF(-48, 2) << QPointF(-4, -8) << QPointF(4, -8) << QPointF(48, 2) << QPointF(48, 10) << QPointF(4, 6)
             << QPointF(-4, 6) << QPointF(-48, 10);
        p.drawPolygon(wing);
        QPolygonF tail;
        tail << QPointF(-18, 34) << QPointF(0, 30) << QPointF(18, 34) << QPointF(18, 40) << QPointF(-18, 40);
        p.drawPolygon(tail);
        // The fuselage follows the wings and tail to cover the seams where they meet it.
        p.setBrush(col.lighter(120));
        p.drawRoundedRect(QRectF(-6, -44, 12, 84), 6, 6);
        p.setBrush(QColor(0x9CC8E8));
        p.drawEllipse(QPointF(0, -18), 4, 7);
        p.setPen(QPen(QColor(0x202020), 2));
        p.drawLine(QPointF(-10, -46), QPointF(10, -46));
    }
    p.restore();
}
