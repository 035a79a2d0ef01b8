/*
 * Builds the rows of a list and turns mouse presses and releases on the whole window into a chosen
 * row index. rebuild() replaces the rows, sizes the content, makes or refreshes the scroller and
 * starts listening; eventFilter() then pairs a press with a release and passes the row found by
 * rowAt() to onChosen. Rows, owner, content and mask are held by QPointer, because the scene may
 * delete them first.
 */
#include "RowTapList.h"

#include "DisplayTree.h"
#include "InputGuard.h"
#include "util/EasingAction.h"

#include <QMouseEvent>
#include <QQuickWindow>

RowTapList::RowTapList(QQuickItem *owner) : QObject(owner), m_owner(owner) {}

RowTapList::~RowTapList()
{
    listen(false);
    delete m_scroller;
}

QPointF RowTapList::cellPosition(int index, QSizeF cell, int columns)
{
    columns = std::max(1, columns);
    return QPointF((index % columns) * cell.width(), (index / columns) * cell.height());
}

void RowTapList::clear()
{
    for (const QPointer<QQuickItem> &r : m_rows) {
        // deleteLater() frees the row only when the event loop gets to it, so it is detached first
        // and leaves the scene at once.
        if (r) {
            r->setParentItem(nullptr);
            r->deleteLater();
        }
    }
    m_rows.clear();
    m_tap.reset();
}

void RowTapList::rebuild(QQuickItem *content, QQuickItem *mask, int count, QSizeF cell, int columns, const Builder &builder)
{
    clear();
    m_content = content;
    m_mask = mask;
    if (!content)
        return;
    // Back to the top of the list.
    if (m_scroller && mask)
        m_scroller->setContentY(mask->y());
    else if (mask)
        content->setY(mask->y());
    // At least one column is needed, since the line count below divides by it.
    columns = std::max(1, columns);
    for (int i = 0; i < count; ++i) {
        auto *holder = new QQuickItem(content);
        holder->setObjectName(QString::number(i));
        holder->setProperty("klFilled", 0);
        holder->setPosition(cellPosition(i, cell, columns));
        holder->setSize(cell);
        auto *background = new QQuickItem(holder);
        background->setObjectName(QStringLiteral("background"));
        background->setSize(cell);
        // The holder is listed before the builder runs, so row(i) already finds it there.
        m_rows.append(holder);
        if (builder)
            builder(holder, i);
    }
    // Rounds up, so a part-filled last line counts: 5 rows in 2 columns give (5 + 1) / 2 = 3
    // lines.
    const int lines = (count + columns - 1) / columns;
    content->setSize(QSizeF(columns * cell.width(), lines * cell.height()));
    if (mask) {
        if (!m_scroller)
            m_scroller = new EasingAction(content, mask);
        else
            m_scroller->refreshScrollBar();
    }
    // Called at each rebuild, so the filter follows the owner if it now stands in another window.
    listen(true);
}

void RowTapList::dispose()
{
    listen(false);
    clear();
    if (m_scroller)
        m_scroller->Dispose();
}

QQuickItem *RowTapList::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).data() : nullptr;
}

void RowTapList::listen(bool on)
{
    if (m_listening) {
        m_listening->removeEventFilter(this);
        m_listening = nullptr;
    }
    if (on && m_owner && m_owner->window()) {
        m_listening = m_owner->window();
        m_listening->installEventFilter(this);
    }
}

int RowTapList::rowAt(const QPointF &scenePos) const
{
    if (!m_content || !m_owner || !m_owner->window())
        return -1;
    // Rows scrolled out of the mask still exist in the content, so a point outside the mask is
    // turned down first. The right and bottom edges count as outside.
    if (m_mask) {
        const QPointF inMask = m_mask->mapFromScene(scenePos);
        if (inMask.x() < 0 || inMask.y() < 0 || inMask.x() >= m_mask->width() || inMask.y() >= m_mask->height())
            return -1;
    }
    // Only a row that is the topmost thing under the pointer: a message or a window above
    // the list keeps its taps.
    QQuickItem *hit = DisplayTree::hitTest(m_owner->window()->contentItem(), scenePos);
    // The topmost item is often a child deep in a row's skin, so the row is found through its
    // descendants too.
    for (int i = 0; i < m_rows.size(); ++i) {
        QQuickItem *r = m_rows.at(i);
        if (r && hit && (hit == r || DisplayTree::isAncestorOf(r, hit)))
            return i;
    }
    return -1;
}

bool RowTapList::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (event->type() == QEvent::MouseButtonPress) {
        const QPointF p = static_cast<QMouseEvent *>(event)->scenePosition();
        if (rowAt(p) >= 0)
            m_tap.press(p);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (!m_tap.isPressed())
            return false;
        const QPointF p = static_cast<QMouseEvent *>(event)->scenePosition();
        const bool tap = m_tap.isTap(p);
        // The press is forgotten before onChosen runs, so a handler that rebuilds the list starts
        // from a clean state.
        m_tap.reset();
        if (!tap)
            return false;
        const int i = rowAt(p);
        if (i < 0)
            return false;
        InputGuard::noteAction(); // the rest of this gesture is ignored
        if (onChosen)
            onChosen(i);
    }
    // False on each path lets the window handle the event as well.
    return false;
}
