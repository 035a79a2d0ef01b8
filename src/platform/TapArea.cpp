#include "TapArea.h"

#include "Clock.h"
#include "TapTracker.h"

#include <QMouseEvent>
#include <QtMath>

TapArea::TapArea(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setObjectName(QStringLiteral("__tapArea"));
    if (parent) {
        connect(parent, &QQuickItem::widthChanged, this, &TapArea::follow);
        connect(parent, &QQuickItem::heightChanged, this, &TapArea::follow);
        follow();
    }
    setZ(1e6);
}

void TapArea::follow()
{
    if (QQuickItem *p = parentItem()) {
        setPosition(QPointF(0, 0));
        setSize(p->size());
    }
}

TapArea *TapArea::find(QQuickItem *target)
{
    if (!target)
        return nullptr;
    for (QQuickItem *c : target->childItems()) {
        if (auto *a = qobject_cast<TapArea *>(c))
            return a;
    }
    return nullptr;
}

TapArea *TapArea::cover(QQuickItem *target)
{
    if (!target)
        return nullptr;
    if (TapArea *a = find(target))
        return a;
    return new TapArea(target);
}

bool TapArea::isTap(qint64 pressMs, QPointF pressPos, qint64 releaseMs, QPointF releasePos)
{
    return TapTracker::isTap(pressMs, pressPos, releaseMs, releasePos);
}

bool TapArea::isLongPress(qint64 pressMs, qint64 releaseMs)
{
    return releaseMs - pressMs > TapTracker::CLICK_TIME_LONG;
}

void TapArea::simulateTap()
{
    emit pressed();
    emit released();
    emit tapped();
}

void TapArea::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    m_pressTime = Clock::instance().now();
    m_pressPos = e->scenePosition();
    emit pressed();
}

void TapArea::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    const qint64 now = Clock::instance().now();
    const bool wasPressed = m_pressTime >= 0;
    const bool tap = wasPressed && isTap(m_pressTime, m_pressPos, now, e->scenePosition());
    const bool longPress = wasPressed && isLongPress(m_pressTime, now);
    m_pressTime = -1;
    emit released();
    if (tap)
        emit tapped();
    else if (longPress)
        emit longPressed();
}

void TapArea::mouseUngrabEvent()
{
    if (m_pressTime >= 0) {
        m_pressTime = -1;
        emit released();
    }
}
