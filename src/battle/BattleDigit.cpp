/*
 * Draws a digit as an outlined glyph path. The frame is the state behind it: gotoAndStop() sets
 * it, fits the item's width to the glyph and asks for a repaint, and paint() reads the digit back
 * from it.
 */
#include "BattleDigit.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
QFont digitFont()
{
    QFont f;
    f.setPixelSize(52);
    f.setBold(true);
    return f;
}
} // namespace

BattleDigit::BattleDigit(QQuickItem *container, int digit, int x, int y, const QColor &colour)
    : QQuickPaintedItem(nullptr), m_colour(colour)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAntialiasing(true);
    setPosition(QPointF(x, y));
    gotoAndStop(digit + 1);
    if (container)
        setParentItem(container);
}

void BattleDigit::gotoAndStop(int frame)
{
    m_frame = std::clamp(frame, 1, FRAMES);
    const QFontMetricsF m(digitFont());
    setSize(QSizeF(std::ceil(m.horizontalAdvance(QString::number(digit()))) + 6, HEIGHT));
    update();
}

void BattleDigit::Dispose()
{
    setParentItem(nullptr);
    deleteLater();
}

void BattleDigit::paint(QPainter *painter)
{
    const QFont f = digitFont();
    QPainterPath path;
    const QFontMetricsF m(f);
    path.addText(3, (HEIGHT + m.ascent() - m.descent()) / 2, f, QString::number(digit()));
    painter->setRenderHint(QPainter::Antialiasing);
    // The 6 pixel outline is stroked first and the fill then covers its inner half, so 3 pixels
    // stay visible around the glyph, the same 3 the text is shifted by.
    painter->setPen(QPen(QColor(0x10, 0x0c, 0x08), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
    painter->fillPath(path, m_colour);
}
