/*
 * Turns the mouse events of a window into press and release reports for list rows. The event
 * filter finds the row under a left press and remembers it with place, time and screen generation;
 * the next left release is reported against that. One press is tracked at a time. Nothing is
 * reported until setList has named the list and listen has attached the filter.
 */
#include "RowPress.h"

#include "Clock.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "InputGuard.h"

#include <QMouseEvent>
#include <QQuickWindow>

RowPress::RowPress(QQuickItem *owner, Release onRelease, Press onPress)
    : QObject(owner), m_owner(owner), m_onRelease(std::move(onRelease)), m_onPress(std::move(onPress))
{
}

RowPress::~RowPress()
{
    stopListening();
}

void RowPress::setList(QQuickItem *content, QQuickItem *mask)
{
    m_content = content;
    m_mask = mask;
}

void RowPress::listen(QQuickWindow *stage)
{
    // Listening again to the same window must not drop a press in progress, which stopListening
    // would do.
    if (stage == m_stage)
        return;
    stopListening();
    m_stage = stage;
    if (m_stage)
        m_stage->installEventFilter(this);
}

void RowPress::stopListening()
{
    if (m_stage)
        m_stage->removeEventFilter(this);
    m_stage = nullptr;
    m_pressed = false;
}

QString RowPress::rowAt(const QPointF &scenePos) const
{
    if (!m_content)
        return QString();
    if (m_mask) {
        const QPointF m = m_mask->mapFromScene(scenePos);
        // The far edges are outside, here and for rows below, so two touching rows never both
        // claim a point.
        if (m.x() < 0 || m.y() < 0 || m.x() >= m_mask->width() || m.y() >= m_mask->height())
            return QString();
    }
    // Only what is on top counts: the topmost item under the point must belong to the row.
    QQuickItem *top = GlobalConstant::mainContainer ? DisplayTree::hitTest(GlobalConstant::mainContainer, scenePos)
                                                    : nullptr;
    const QList<QQuickItem *> rows = m_content->childItems();
    // Walked from the last child back, as later siblings are drawn over earlier ones of the same
    // z.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        QQuickItem *row = *it;
        if (!row->isVisible())
            continue;
        const QPointF p = row->mapFromScene(scenePos);
        if (p.x() < 0 || p.y() < 0 || p.x() >= row->width() || p.y() >= row->height())
            continue;
        // Gives up instead of trying the next row: something foreign covers this point. With no
        // top item found, this check is skipped.
        if (top && top != row && !DisplayTree::isAncestorOf(row, top))
            return QString();
        return row->objectName();
    }
    return QString();
}

void RowPress::press(const QString &row, const QPointF &scenePos)
{
    if (row.isEmpty())
        return;
    // The press is stored in full before m_onPress runs, so the callback can already ask
    // pressedRow().
    m_row = row;
    m_pos = scenePos;
    m_time = Clock::instance().now();
    m_screen = InputGuard::screenGeneration();
    m_pressed = true;
    if (m_onPress)
        m_onPress(row);
}

void RowPress::release(const QPointF &scenePos)
{
    if (!m_pressed)
        return;
    // Cleared before the callback, so a release arriving from within it is not reported twice.
    m_pressed = false;
    // A window, message or overlay that came or went meanwhile: the release is on no row.
    const QString released = m_screen == InputGuard::screenGeneration() ? rowAt(scenePos) : QString();
    const qint64 held = Clock::instance().now() - m_time;
    if (m_onRelease)
        m_onRelease(m_row, released, held, scenePos - m_pos);
}

bool RowPress::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (event->type() == QEvent::MouseButtonPress) {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            press(rowAt(e->scenePosition()), e->scenePosition());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            release(e->scenePosition());
    }
    // Events are only watched; returning true would keep them from the window and its items.
    return false;
}
