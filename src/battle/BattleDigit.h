#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// One digit of a floating number, drawn by the game itself: ten frames, frame n + 1 shows
// the digit n. Placed at (x, y) in its container's coordinates and added to it when one is
// given; as wide as its own glyph. RedNumber and GreenNumber are its two colours.
class BattleDigit : public QQuickPaintedItem
{
    Q_OBJECT
public:
    static constexpr int FRAMES = 10;
    static constexpr double HEIGHT = 56;

    int currentFrame() const { return m_frame; }
    int totalFrames() const { return FRAMES; }
    int digit() const { return m_frame - 1; }
    QColor colour() const { return m_colour; }
    void gotoAndStop(int frame);
    // Off its container.
    void Dispose();

    void paint(QPainter *painter) override;

protected:
    BattleDigit(QQuickItem *container, int digit, int x, int y, const QColor &colour);

private:
    int m_frame = 1;
    QColor m_colour;
};
