#pragma once

#include <QQuickItem>

// A scale of each axis on its own about an item's top-left corner (the item's own `scale`
// is uniform and about its transform origin). Used by DisplayTree::setScaleXY.
class AxisScale : public QQuickTransform
{
    Q_OBJECT
public:
    explicit AxisScale(QObject *parent = nullptr);

    void setScales(double sx, double sy);
    double sx() const { return m_sx; }
    double sy() const { return m_sy; }

    void applyTo(QMatrix4x4 *matrix) const override;

    // The item's AxisScale, made and attached when create is true.
    static AxisScale *of(QQuickItem *item, bool create);

private:
    double m_sx = 1;
    double m_sy = 1;
};
