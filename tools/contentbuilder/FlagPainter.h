#pragma once

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QRectF>
#include <QStringList>

class QPainter;

// Flags of the influences, painted from a design of the influence file: a pattern
// ("cross", "hstripes", "vstripes", "diagonal", "canton", "wave", "saltire", "chevron"),
// its colours and an emblem ("star", "sun", "crown", "anchor", "mountain", "circle",
// "tower", "hammer"). An empty design gives the white flag of cities without an owner.
class FlagPainter
{
public:
    explicit FlagPainter(const QJsonObject &design = QJsonObject());

    // The flat flag in a rectangle.
    void paint(QPainter &p, const QRectF &r) const;
    // 128 x 128: the flag waving on a pole (the city markers draw it at 50 x 50).
    QImage pennant() const;
    // 300 x 200: the framed flag of choice screens and notices.
    QImage button() const;
    // 96 x 64: the plain flag of the overview maps.
    QImage small() const;

private:
    void paintEmblem(QPainter &p, const QPointF &c, double size, const QColor &colour) const;
    QString m_pattern, m_emblem;
    QList<QColor> m_colours;
};
