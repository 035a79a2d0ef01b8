/*
 * Paints five pictures in code and writes them as PNG files. Each picture function returns a
 * finished QImage; the layouts are in fixed pixels, except for the cover, which works in fractions
 * of the size it is given so that one routine serves both orientations. renderAll passes each
 * image to save and stops at the first one that cannot be written. The pictures share only the
 * colour constants and the font helper. Within a picture the painting order matters, because later
 * shapes cover earlier ones.
 */
#include "ShellPictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {
const QColor kNavy("#243447"), kNavyDark("#101822"), kGold("#c9a44c"), kGoldLight("#e9c86a"),
    kParchment("#f0e6d2"), kRed("#b8432f"), kRedDark("#7a2419");

// The size is in pixels, not points, so text keeps its proportion to the fixed layout rectangles
// whatever the screen resolution is.
QFont font(const QString &family, int px, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// QImage picks the file format from the suffix of the path and does not create folders, so the
// target folder must already exist.
bool save(const QImage &img, const QString &path)
{
    if (!img.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The emblem is built around the centre c on the left; the text column starts at x = 380, clear of
// the outer ring, which ends at 190 + 160 + 7 = 357 with half its pen width.
QImage logo(const QString &family)
{
    QImage img(900, 420, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Emblem: a gold ring with a five-pointed star on navy.
    const QPointF c(190, 210);
    QRadialGradient g(c, 170);
    g.setColorAt(0, kNavy);
    g.setColorAt(1, kNavyDark);
    p.setBrush(g);
    p.setPen(QPen(kGold, 14));
    p.drawEllipse(c, 160, 160);
    p.setPen(QPen(kGoldLight, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 130, 130);
    QPainterPath star;
    // Ten corners, 36 degrees apart, alternate between the outer radius 105 and the inner radius
    // 42. The start angle of -90 degrees points up because y grows downwards: i = 0 gives (190,
    // 105), and i = 1 gives about (214.7, 176).
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 42 : 105;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        // The first corner must open the path with moveTo; a lineTo there would draw an edge from
        // the origin.
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    QLinearGradient sg(c.x(), c.y() - 105, c.x(), c.y() + 105);
    sg.setColorAt(0, kGoldLight);
    sg.setColorAt(1, kGold.darker(130));
    p.setBrush(sg);
    p.setPen(QPen(kGold.darker(160), 3));
    p.drawPath(star);
    p.setPen(kNavy);
    p.setFont(font(family, 96, true));
    p.drawText(QRectF(380, 80, 520, 140), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KELVANOR"));
    p.fillRect(QRectF(384, 222, 480, 6), kGold);
    p.setPen(kNavyDark);
    p.setFont(font(family, 64));
    p.drawText(QRectF(380, 236, 520, 110), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("凯尔瓦诺工作室"));
    return img;
}

QImage tipText(const QString &family)
{
    QImage img(1200, 760, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kNavyDark);
    p.setFont(font(family, 84, true));
    p.drawText(QRectF(0, 0, 1200, 150), Qt::AlignCenter, QStringLiteral("健康游戏忠告"));
    p.fillRect(QRectF(300, 160, 600, 5), kGold);
    const QStringList lines = {QStringLiteral("抵制不良游戏，拒绝盗版游戏。"), QStringLiteral("注意自我保护，谨防受骗上当。"),
                               QStringLiteral("适度游戏益脑，沉迷游戏伤身。"), QStringLiteral("合理安排时间，享受健康生活。")};
    p.setPen(QColor("#2a3542"));
    p.setFont(font(family, 60));
    // The rows are 130 apart and 120 high, so the fourth one spans 590 to 710 and still fits the
    // height of 760. A fifth line would need a taller image.
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(0, 200 + i * 130, 1200, 120), Qt::AlignCenter, lines.at(i));
    return img;
}

// Painted from back to front: the neck covers the top of the coat, the face covers the neck, and
// the cap covers the top of the head. Moving a block changes what stays visible.
QImage waiter()
{
    QImage img(320, 384, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 384);
    bg.setColorAt(0, QColor("#3a4f66"));
    bg.setColorAt(1, QColor("#16202c"));
    p.fillRect(img.rect(), bg);
    // Coat with gold buttons and epaulettes.
    QPainterPath coat;
    coat.moveTo(30, 384);
    coat.cubicTo(40, 290, 90, 262, 160, 258);
    coat.cubicTo(230, 262, 280, 290, 290, 384);
    coat.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2c3e57"));
    p.drawPath(coat);
    p.setBrush(QColor("#f0e6d2"));
    p.drawPolygon(QPolygonF({QPointF(130, 262), QPointF(160, 320), QPointF(190, 262)}));
    p.setBrush(kRed);
    p.drawPolygon(QPolygonF({QPointF(152, 276), QPointF(168, 276), QPointF(164, 318), QPointF(156, 318)}));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(52, 280, 60, 16), 6, 6);
    p.drawRoundedRect(QRectF(208, 280, 60, 16), 6, 6);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(160, 336 + i * 18), 5, 5);
    // Neck and face.
    p.setBrush(QColor("#d9a883"));
    p.drawRect(QRectF(140, 220, 40, 44));
    p.setBrush(QColor("#efc19d"));
    p.drawEllipse(QRectF(100, 110, 120, 140));
    p.setBrush(QColor("#d9a883"));
    p.drawEllipse(QRectF(92, 168, 18, 30));
    p.drawEllipse(QRectF(210, 168, 18, 30));
    // Eyes, brows, moustache, smile.
    p.setBrush(QColor("#2a2a2a"));
    p.drawEllipse(QPointF(138, 180), 6, 7);
    p.drawEllipse(QPointF(182, 180), 6, 7);
    p.setPen(QPen(QColor("#4a3222"), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(124, 164), QPointF(150, 160));
    p.drawLine(QPointF(170, 160), QPointF(196, 164));
    p.setPen(QPen(QColor("#4a3222"), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(140, 214), QPointF(158, 208));
    p.drawLine(QPointF(162, 208), QPointF(180, 214));
    p.setPen(QPen(QColor("#9b5a4a"), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 200 and spanning 140 degrees runs through 270, the bottom of the ellipse, which makes the
    // mouth curve upwards at its ends.
    p.drawArc(QRectF(146, 214, 28, 14), 200 * 16, 140 * 16);
    // Peaked cap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#1f2d40"));
    // From 0 through 180 degrees is the upper half of the ellipse, the crown of the cap; the peak
    // below starts at 180 and so takes the lower half.
    p.drawChord(QRectF(94, 80, 132, 100), 0, 180 * 16);
    p.drawRect(QRectF(94, 126, 132, 14));
    p.setBrush(QColor("#101822"));
    p.drawChord(QRectF(104, 128, 112, 30), 180 * 16, 180 * 16);
    p.setBrush(kGold);
    p.drawRect(QRectF(94, 122, 132, 6));
    p.drawEllipse(QPointF(160, 104), 10, 10);
    p.setPen(QPen(kGold, 6));
    p.setBrush(Qt::NoBrush);
    // The pen is 6 wide and centred on the outline, so an inset of 3 puts the frame flush with the
    // image edge: 3 + 314 + 3 = 320.
    p.drawRect(QRectF(3, 3, 314, 378));
    return img;
}

// Draws a silhouette in its own units, with the origin at the middle of the hull's top edge and
// the gun pointing right. At scale 1 the tracks reach down to y + 100. The save and restore pair
// keeps the shift, scale, pen and brush from leaking into the caller's later drawing.
void tank(QPainter &p, double x, double y, double s, const QColor &c)
{
    p.save();
    p.translate(x, y);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath hull;
    hull.moveTo(-200, 0);
    hull.lineTo(200, 0);
    hull.lineTo(170, 50);
    hull.lineTo(-170, 50);
    hull.closeSubpath();
    p.drawPath(hull);
    p.drawRoundedRect(QRectF(-190, 40, 380, 60), 30, 30);
    p.drawRoundedRect(QRectF(-90, -70, 170, 75), 20, 20);
    p.drawRect(QRectF(70, -48, 230, 16));
    p.drawRect(QRectF(290, -54, 30, 28));
    p.drawRect(QRectF(-40, -100, 12, 34));
    p.setBrush(c.lighter(135));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(-150 + i * 60, 72), 20, 20);
    p.restore();
}

// Composes the scene from far to near: sky, sun, stars, beams, mountains, ground, tanks, flag. The
// horizon at 68 percent of the height is the reference for everything from the sun downwards.
QImage cover(int w, int h)
{
    // A new QImage holds undefined pixels. No clearing is needed here because the opaque sky
    // gradient is painted over the whole rectangle first.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor("#0c1420"));
    sky.setColorAt(0.45, QColor("#3b3a4a"));
    sky.setColorAt(0.62, QColor("#b0603a"));
    sky.setColorAt(0.7, QColor("#e2a35a"));
    sky.setColorAt(1, QColor("#2a1a14"));
    p.fillRect(img.rect(), sky);
    const double horizon = h * 0.68;
    QRadialGradient sun(QPointF(w * 0.62, horizon), h * 0.35);
    sun.setColorAt(0, QColor(255, 225, 160, 230));
    sun.setColorAt(0.15, QColor(255, 190, 110, 160));
    sun.setColorAt(1, QColor(255, 150, 80, 0));
    p.fillRect(img.rect(), sun);
    // Stars in the upper sky.
    unsigned seed = 7;
    // A linear congruential generator whose unsigned overflow wraps by definition. It returns bits
    // 8 to 23 scaled to 0 through 1, both ends included. Stars and ridges draw from the same
    // sequence, so changing the number of stars also reshapes the mountains.
    auto rnd = [&seed] { seed = seed * 1103515245u + 12345u; return double((seed >> 8) & 0xffff) / 65535.0; };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        // The alpha runs from 60 to 200, which varies the brightness of the stars.
        p.setBrush(QColor(255, 250, 235, int(60 + 140 * rnd())));
        p.drawEllipse(QPointF(rnd() * w, rnd() * h * 0.35), 1.2 + rnd() * 1.6, 1.2 + rnd() * 1.6);
    }
    // Searchlight beams.
    for (int i = 0; i < 3; ++i) {
        const double bx = w * (0.15 + 0.35 * i);
        QLinearGradient beam(bx, horizon, bx + w * 0.1, 0);
        beam.setColorAt(0, QColor(255, 240, 200, 70));
        beam.setColorAt(1, QColor(255, 240, 200, 0));
        p.setBrush(beam);
        // The beams stand at 0.15, 0.5 and 0.85 of the width and lean by -0.18, 0 and +0.18 of it,
        // so they fan outwards. Each widens from 12 pixels at the foot to 8 percent of the width
        // at the top.
        const double lean = (i - 1) * w * 0.18;
        p.drawPolygon(QPolygonF({QPointF(bx - 6, horizon), QPointF(bx + 6, horizon),
                                 QPointF(bx + lean + w * 0.05, 0), QPointF(bx + lean - w * 0.03, 0)}));
    }
    // Mountain layers.
    const QColor layers[] = {QColor("#4a3a44"), QColor("#2e2730"), QColor("#1a171c")};
    for (int l = 0; l < 3; ++l) {
        QPainterPath m;
        const double base = horizon + l * h * 0.05;
        m.moveTo(0, h);
        m.lineTo(0, base);
        const int steps = 24;
        // The bound is inclusive, so the last ridge point falls exactly on x = w and the layer
        // closes without a gap at the right edge.
        for (int i = 0; i <= steps; ++i) {
            const double x = w * i / double(steps);
            // Peaks rise 4 to 12 percent of the height above the base, times 1, 0.75 or 0.5, so
            // nearer layers are lower as well as darker.
            const double y = base - h * (0.04 + 0.08 * rnd()) * (1.0 - 0.25 * l);
            m.lineTo(x, y);
        }
        m.lineTo(w, h);
        m.closeSubpath();
        p.setBrush(layers[l]);
        p.drawPath(m);
    }
    // Ground and tanks.
    QLinearGradient ground(0, horizon + h * 0.1, 0, h);
    ground.setColorAt(0, QColor("#1a1512"));
    ground.setColorAt(1, QColor("#070605"));
    p.setBrush(ground);
    // The rectangle runs past the bottom of the image; the painter clips the surplus.
    p.drawRect(QRectF(0, horizon + h * 0.1, w, h));
    // Both sizes used by renderAll have a shorter side of 1152, which makes the unit 1, so tanks
    // and flag are equally large in both orientations.
    const double unit = std::min(w, h) / 1152.0;
    tank(p, w * 0.5, horizon + h * 0.12, 1.3 * unit, QColor("#0b0b0d"));
    tank(p, w * 0.2, horizon + h * 0.1, 0.75 * unit, QColor("#141316"));
    tank(p, w * 0.82, horizon + h * 0.095, 0.65 * unit, QColor("#151417"));
    // A banner on a pole.
    p.setBrush(QColor("#0b0b0d"));
    // The pole ends 90 units above the hull line, where the middle tank's turret roof lies: 70 *
    // 1.3 = 91. Changing that tank's scale or position means moving the pole too.
    p.drawRect(QRectF(w * 0.5 - 36 * unit, horizon + h * 0.12 - 260 * unit, 6 * unit, 170 * unit));
    p.setBrush(kRed);
    QPainterPath flag;
    // The flag hangs from the right edge of the pole, which starts at -36 and is 6 wide.
    const QPointF f0(w * 0.5 - 30 * unit, horizon + h * 0.12 - 258 * unit);
    flag.moveTo(f0);
    flag.cubicTo(f0 + QPointF(40 * unit, -14 * unit), f0 + QPointF(80 * unit, 14 * unit), f0 + QPointF(120 * unit, 0));
    flag.lineTo(f0 + QPointF(120 * unit, 60 * unit));
    // Runs back along the lower edge with the upper curve's control points shifted down by 60, so
    // the waving cloth keeps an even height.
    flag.cubicTo(f0 + QPointF(80 * unit, 74 * unit), f0 + QPointF(40 * unit, 46 * unit), f0 + QPointF(0, 60 * unit));
    flag.closeSubpath();
    p.drawPath(flag);
    return img;
}
}

// The chain of && stops at the first failure; pictures written before it stay on disk.
bool ShellPictures::renderAll(const QString &dir, const QString &family)
{
    return save(logo(family), dir + QStringLiteral("/logo.png")) && save(tipText(family), dir + QStringLiteral("/tip_text.png"))
        && save(waiter(), dir + QStringLiteral("/waiter.png"))
        && save(cover(2048, 1152), dir + QStringLiteral("/cover_land.png"))
        && save(cover(1152, 2048), dir + QStringLiteral("/cover_port.png"));
}
