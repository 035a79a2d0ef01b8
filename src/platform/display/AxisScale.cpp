/*
 * Scales an item by separate x and y factors through a transform kept as its direct QObject child,
 * which is how of() finds it again instead of attaching a second one.
 */
#include "AxisScale.h"

#include <QMatrix4x4>

AxisScale::AxisScale(QObject *parent) : QQuickTransform(parent) {}

void AxisScale::setScales(double sx, double sy)
{
    if (sx == m_sx && sy == m_sy)
        return;
    m_sx = sx;
    m_sy = sy;
    update();
}

void AxisScale::applyTo(QMatrix4x4 *matrix) const
{
    matrix->scale(float(m_sx), float(m_sy));
}

AxisScale *AxisScale::of(QQuickItem *item, bool create)
{
    if (!item)
        return nullptr;
    auto *s = item->findChild<AxisScale *>(QString(), Qt::FindDirectChildrenOnly);
    if (!s && create) {
        s = new AxisScale(item);
        s->appendToItem(item);
    }
    return s;
}
