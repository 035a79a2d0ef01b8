/*
 * Draws a flag from a JSON design of pattern, emblem and colours, as vector shapes scaled to the
 * target rectangle. paint() lays down the pattern and settles where the emblem goes, how big it is
 * and in which colour, then hands it to paintEmblem(). small(), button() and pennant() call
 * paint() on canvases of their own and add the border, gloss or waving cloth. They change no
 * member, so one painter can produce them in any order.
 */
#include "FlagPainter.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

FlagPainter::FlagPainter(const QJsonObject &design)
{
    m_pattern = design.value(QStringLiteral("pattern")).toString();
    m_emblem = design.value(QStringLiteral("emblem")).toString();
    for (const QJsonValue &v : design.value(QStringLiteral("colors")).toArray())
        m_colours << QColor(v.toString());
    // A design without colours gets three greys; this also guarantees that last() below has an
    // element to work from.
    if (m_colours.isEmpty())
        m_colours = {QColor(0xF4F4F0), QColor(0xB8B8B0), QColor(0x808078)};
    // paint() indexes three colours unchecked, so short lists are padded, each new colour being
    // the previous one with its brightness divided by 1.4. A single colour at full brightness is
    // followed by about 71% and 51%.
    while (m_colours.size() < 3)
        m_colours << m_colours.last().darker(140);
}

// Coordinates are fractions of s around the centre c, so the shapes span roughly s. An unknown
// emblem name draws nothing.
void FlagPainter::paintEmblem(QPainter &p, const QPointF &c, double s, const QColor &col) const
{
    p.save();
    p.setPen(QPen(col.darker(170), s * 0.05));
    p.setBrush(col);
    if (m_emblem == QLatin1String("star")) {
        QPolygonF star;
        // Ten points, 36 degrees apart, alternate between the outer radius 0.5 s and the inner 0.2
        // s. The start at -90 degrees points up because y grows downwards: with s = 100 the first
        // point is (0, -50) and the second about (11.8, -16.2) from the centre.
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 ? 0.2 : 0.5) * s, a = -M_PI / 2 + i * M_PI / 5;
            star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        p.drawPolygon(star);
    } else if (m_emblem == QLatin1String("sun")) {
        // Twelve rays, 30 degrees apart, have their base at 0.28 s, just outside the disc of 0.26
        // s; the outlines, 0.05 s wide, bridge the gap.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            QPolygonF ray;
            ray << c + QPointF(std::cos(a - 0.12) * s * 0.28, std::sin(a - 0.12) * s * 0.28)
                << c + QPointF(std::cos(a) * s * 0.5, std::sin(a) * s * 0.5)
                << c + QPointF(std::cos(a + 0.12) * s * 0.28, std::sin(a + 0.12) * s * 0.28);
            p.drawPolygon(ray);
        }
        p.drawEllipse(c, s * 0.26, s * 0.26);
    } else if (m_emblem == QLatin1String("crown")) {
        QPolygonF crown;
        crown << c + QPointF(-0.45 * s, 0.3 * s) << c + QPointF(-0.45 * s, -0.25 * s) << c + QPointF(-0.22 * s, 0.02 * s)
              << c + QPointF(0, -0.38 * s) << c + QPointF(0.22 * s, 0.02 * s) << c + QPointF(0.45 * s, -0.25 * s)
              << c + QPointF(0.45 * s, 0.3 * s);
        p.drawPolygon(crown);
    } else if (m_emblem == QLatin1String("anchor")) {
        // The anchor is made of strokes only, so the pen takes the emblem colour itself instead of
        // the darker outline.
        QPen pen(col, s * 0.1, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawLine(c + QPointF(0, -0.38 * s), c + QPointF(0, 0.38 * s));
        p.drawLine(c + QPointF(-0.22 * s, -0.2 * s), c + QPointF(0.22 * s, -0.2 * s));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise: from 200 degrees
        // through the bottom to 340.
        p.drawArc(QRectF(c.x() - 0.38 * s, c.y() - 0.05 * s, 0.76 * s, 0.45 * s), 200 * 16, 140 * 16);
        p.drawEllipse(c + QPointF(0, -0.44 * s), 0.07 * s, 0.07 * s);
    } else if (m_emblem == QLatin1String("mountain")) {
        QPolygonF m;
        m << c + QPointF(-0.5 * s, 0.32 * s) << c + QPointF(-0.15 * s, -0.3 * s) << c + QPointF(0.02 * s, -0.02 * s)
          << c + QPointF(0.2 * s, -0.38 * s) << c + QPointF(0.5 * s, 0.32 * s);
        p.drawPolygon(m);
    } else if (m_emblem == QLatin1String("circle")) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(col, s * 0.12));
        p.drawEllipse(c, s * 0.32, s * 0.32);
        p.setBrush(col);
        p.drawEllipse(c, s * 0.1, s * 0.1);
    } else if (m_emblem == QLatin1String("tower")) {
        QPainterPath t;
        t.addRect(QRectF(c.x() - 0.22 * s, c.y() - 0.2 * s, 0.44 * s, 0.52 * s));
        for (int i = 0; i < 3; ++i)
            t.addRect(QRectF(c.x() - 0.3 * s + i * 0.23 * s, c.y() - 0.36 * s, 0.14 * s, 0.18 * s));
        // The battlements reach 0.02 s into the body. simplified() merges the rectangles, since
        // the path's default odd-even rule would leave the overlaps unfilled and inner edges would
        // be outlined.
        p.drawPath(t.simplified());
    } else if (m_emblem == QLatin1String("hammer")) {
        p.save();
        p.translate(c);
        p.rotate(-35);
        p.drawRect(QRectF(-0.05 * s, -0.25 * s, 0.1 * s, 0.7 * s));
        p.drawRect(QRectF(-0.28 * s, -0.42 * s, 0.56 * s, 0.2 * s));
        p.restore();
    }
    p.restore();
}

// The defaults set here are a plain field in the first colour and a centred emblem in the second,
// and an unknown pattern keeps them. The branches override only what differs.
void FlagPainter::paint(QPainter &p, const QRectF &r) const
{
    p.save();
    // Thick strokes such as those of the saltire and the wave run past the rectangle and are cut
    // off here.
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    const QColor a = m_colours[0], b = m_colours[1], c = m_colours[2];
    p.fillRect(r, a);
    QPointF emblemAt = r.center();
    double emblemSize = r.height() * 0.5;
    QColor emblemColour = b;
    if (m_pattern == QLatin1String("cross")) {
        // The upright sits at 30% of the width. For a 90 x 60 flag t is 12, so it covers x 21 to
        // 33 with a 6 wide inner bar. Both outer bars come before both inner ones, or the second
        // outer bar would cut through the inner cross.
        const double t = r.height() * 0.2;
        p.fillRect(QRectF(r.left() + r.width() * 0.3 - t / 2, r.top(), t, r.height()), b);
        p.fillRect(QRectF(r.left(), r.center().y() - t / 2, r.width(), t), b);
        p.fillRect(QRectF(r.left() + r.width() * 0.3 - t / 4, r.top(), t / 2, r.height()), c);
        p.fillRect(QRectF(r.left(), r.center().y() - t / 4, r.width(), t / 2), c);
        emblemAt = QPointF(r.left() + r.width() * 0.3, r.center().y());
        emblemSize = r.height() * 0.28;
        emblemColour = QColor(0xFFFFFF);
    } else if (m_pattern == QLatin1String("hstripes")) {
        p.fillRect(QRectF(r.left(), r.top() + r.height() / 3, r.width(), r.height() / 3), b);
        p.fillRect(QRectF(r.left(), r.top() + 2 * r.height() / 3, r.width(), r.height() / 3), c);
        // The emblem sits on the middle stripe, which already has the default emblem colour b, so
        // another colour is needed to keep it visible.
        emblemColour = a.darker(110);
    } else if (m_pattern == QLatin1String("vstripes")) {
        p.fillRect(QRectF(r.left() + r.width() / 3, r.top(), r.width() / 3, r.height()), b);
        p.fillRect(QRectF(r.left() + 2 * r.width() / 3, r.top(), r.width() / 3, r.height()), c);
        emblemColour = a;
    } else if (m_pattern == QLatin1String("diagonal")) {
        QPolygonF tri;
        tri << r.bottomLeft() << r.topRight() << r.bottomRight();
        p.setBrush(b);
        p.drawPolygon(tri);
        // Moves the emblem into the upper left half, which keeps the field colour a.
        emblemAt = QPointF(r.left() + r.width() * 0.28, r.top() + r.height() * 0.32);
        emblemSize = r.height() * 0.4;
    } else if (m_pattern == QLatin1String("canton")) {
        p.fillRect(QRectF(r.left(), r.top() + r.height() * 0.5, r.width(), r.height() * 0.5), c);
        // Painted after the lower half because it reaches 5% of the height into it.
        p.fillRect(QRectF(r.left(), r.top(), r.width() * 0.42, r.height() * 0.55), b);
        emblemAt = QPointF(r.left() + r.width() * 0.21, r.top() + r.height() * 0.27);
        emblemSize = r.height() * 0.42;
        emblemColour = a;
    } else if (m_pattern == QLatin1String("wave")) {
        QPainterPath w;
        w.moveTo(r.left(), r.center().y());
        // Two full sine periods in 40 steps, with an amplitude of 7% of the height: 4.2 units on a
        // flag 60 high.
        for (int i = 0; i <= 40; ++i) {
            const double x = r.left() + r.width() * i / 40.0;
            w.lineTo(x, r.center().y() + std::sin(i / 40.0 * 4 * M_PI) * r.height() * 0.07);
        }
        w.lineTo(r.bottomRight());
        w.lineTo(r.bottomLeft());
        w.closeSubpath();
        p.setBrush(c);
        p.drawPath(w);
        p.setPen(QPen(b, r.height() * 0.06));
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
        p.setPen(Qt::NoPen);
        emblemAt = QPointF(r.center().x(), r.top() + r.height() * 0.28);
        emblemSize = r.height() * 0.34;
    } else if (m_pattern == QLatin1String("saltire")) {
        p.setPen(QPen(b, r.height() * 0.18));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.setPen(Qt::NoPen);
        emblemColour = c;
        emblemSize = r.height() * 0.36;
        // A disc in the stripe colour backs the emblem where the diagonals cross. Its radius of
        // 0.62 emblem sizes exceeds the emblem's reach of about half a size.
        p.setBrush(b);
        p.drawEllipse(r.center(), emblemSize * 0.62, emblemSize * 0.62);
    } else if (m_pattern == QLatin1String("chevron")) {
        QPolygonF ch;
        ch << r.topLeft() << QPointF(r.left() + r.width() * 0.45, r.center().y()) << r.bottomLeft();
        p.fillRect(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), b);
        p.setBrush(c);
        p.drawPolygon(ch);
        emblemAt = QPointF(r.left() + r.width() * 0.15, r.center().y());
        emblemSize = r.height() * 0.3;
        emblemColour = b;
    }
    if (!m_emblem.isEmpty())
        paintEmblem(p, emblemAt, emblemSize, emblemColour);
    p.restore();
}

// The flag is inset by one pixel so that the 2 pixel border, centred on its edge, fits wholly
// inside the image.
QImage FlagPainter::small() const
{
    QImage img(96, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, QRectF(1, 1, 94, 62));
    p.setPen(QPen(QColor(40, 40, 40, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 94, 62));
    return img;
}

QImage FlagPainter::button() const
{
    QImage img(300, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(10, 10, 280, 180);
    QPainterPath frame;
    frame.addRoundedRect(r, 14, 14);
    p.setClipPath(frame);
    paint(p, r);
    // The gloss fades from white at the top to nothing at the middle, then darkens towards the
    // bottom.
    QLinearGradient gloss(r.topLeft(), r.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 20));
    gloss.setColorAt(0.5, QColor(0, 0, 0, 0));
    gloss.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(r, gloss);
    // With the clip still on, the outer half of the 6 pixel frame stroke would be lost.
    p.setClipping(false);
    p.setPen(QPen(QColor(0xD9B45A), 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    p.setPen(QPen(QColor(60, 40, 10, 200), 2));
    p.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 16, 16);
    return img;
}

// Paints the flag flat first, then copies it to the final image one pixel column at a time, each
// moved vertically and shaded, which gives the waving cloth.
QImage FlagPainter::pennant() const
{
    QImage flat(100, 66, QImage::Format_ARGB32_Premultiplied);
    flat.fill(Qt::transparent);
    {
        QPainter p(&flat);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, QRectF(0, 0, 100, 66));
    }
    QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the cloth, waving: each column shifted (smoothly) and shaded
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int x = 0; x < flat.width(); ++x) {
        const double t = x / double(flat.width());
        // The factor t holds the cloth still at the pole and lets the wave grow towards the free
        // end: about 1.7 pixels down at x = 25 and 4.7 up at x = 75.
        const double shift = std::sin(t * 2 * M_PI * 0.9) * 7 * t;
        // Ranges from 0.70 to 1.02. Below 1 the column gets a black overlay, of alpha about 76 at
        // the darkest, and above 1 a faint white one.
        const double light = 0.86 + 0.16 * std::cos(t * 2 * M_PI * 0.9 + 0.6);
        QImage column = flat.copy(x, 0, 1, flat.height());
        QPainter cp(&column);
        // Tints only where the column has paint, so transparent pixels stay transparent.
        cp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        cp.fillRect(column.rect(), light < 1 ? QColor(0, 0, 0, int((1 - light) * 255)) : QColor(255, 255, 255, int((light - 1) * 255)));
        cp.end();
        p.drawImage(QRectF(20 + x, 22 + shift, 1.0, flat.height()), column);
    }
    p.setPen(QPen(QColor(30, 30, 30, 160), 1.5));
    QPainterPath edge;
    // The outline repeats the shift formula and the offsets 20 and 22 of the columns, so they must
    // change together. It runs along the top, then back along the bottom at 88, which is 22 plus
    // the cloth height of 66.
    for (int x = 0; x <= 100; x += 2) {
        const double t = x / 100.0;
        const double y = 22 + std::sin(t * 2 * M_PI * 0.9) * 7 * t;
        if (x == 0) edge.moveTo(20 + x, y); else edge.lineTo(20 + x, y);
    }
    for (int x = 100; x >= 0; x -= 2) {
        const double t = x / 100.0;
        edge.lineTo(20 + x, 88 + std::sin(t * 2 * M_PI * 0.9) * 7 * t);
    }
    edge.closeSubpath();
    p.setBrush(Qt::NoBrush);
    p.drawPath(edge);
    // the pole
    QLinearGradient pole(12, 0, 20, 0);
    pole.setColorAt(0, QColor(0x5A4A3A));
    pole.setColorAt(0.5, QColor(0xC8B8A0));
    pole.setColorAt(1, QColor(0x4A3A2A));
    p.setPen(Qt::NoPen);
    p.setBrush(pole);
    // Drawn after the cloth, ending at x = 20 where the cloth begins, so it covers the inner part
    // of the outline there.
    p.drawRoundedRect(QRectF(13, 14, 7, 112), 3, 3);
    // The highlight lies up and to the left of the ball's centre, which is on the pole's axis at x
    // = 16.5.
    QRadialGradient ball(QPointF(15, 11), 7);
    ball.setColorAt(0, QColor(0xFFF2B0));
    ball.setColorAt(1, QColor(0xB8860B));
    p.setBrush(ball);
    p.drawEllipse(QPointF(16.5, 12), 6.5, 6.5);
    return img;
}
