/*
 * Lays out empty row holders, fetches their skins as they come near the mask, and turns the
 * window's mouse events into row taps. rebuild() clears the list, makes the holders and starts the
 * first loads; later ones start when the content's y changes, and an arriving skin sets off a pass
 * that fills the rows now ready. A generation number raised by clear() ties these steps together:
 * late arrivals, loops whose fill rebuilt the list and presses begun earlier compare against it
 * and stop.
 */
#include "RowList.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "InputGuard.h"
#include "util/EasingAction.h"
#include "util/MultiLoader.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

RowList::RowList(QQuickItem *content, QQuickItem *mask, const QSizeF &rowSize, const QString &rowSkinPath,
                 QObject *parent)
    : QObject(parent), m_content(content), m_mask(mask), m_rowSize(rowSize), m_skinPath(rowSkinPath)
{
}

RowList::~RowList()
{
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_scroller) {
        m_scroller->Dispose();
        delete m_scroller;
    }
}

QQuickItem *RowList::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).data() : nullptr;
}

QQuickItem *RowList::rowSkin(int index) const
{
    QQuickItem *holder = row(index);
    if (!holder)
        return nullptr;
    const QList<QQuickItem *> children = holder->childItems();
    // The hit rectangle comes first; the row skin follows it.
    for (QQuickItem *c : children)
        if (c->objectName() != QLatin1String("hit"))
            return c;
    // Null here also means "skin not arrived yet", which onRowSkinArrived() relies on to pass over
    // such rows.
    return nullptr;
}

bool RowList::isFilled(int index) const
{
    return index >= 0 && index < m_filled.size() && m_filled.at(index);
}

void RowList::clear()
{
    // Callbacks of loads still under way carry the old number, so they return without touching the
    // new rows.
    ++m_generation;
    m_tap.reset();
    m_pressedRow = -1;
    for (const QPointer<QQuickItem> &r : std::as_const(m_rows)) {
        if (!r)
            continue;
        // Makes pending loads into this holder stale, so the loader deletes their content instead
        // of placing it.
        MultiLoader::resetHolder(r);
        DisplayTree::remove(r, m_content);
    }
    m_rows.clear();
    m_filled.clear();
    m_requested.clear();
    if (!m_content || !m_mask)
        return;
    m_content->setHeight(0);
    if (m_scroller)
        m_scroller->setContentY(m_mask->y());
    else
        m_content->setPosition(m_mask->position());
}

void RowList::rebuild(int count)
{
    clear();
    if (!m_content || !m_mask)
        return;
    m_skinFile = GlobalConstant::getFilePath2(m_skinPath + QStringLiteral(".qml"));
    for (int i = 0; i < count; ++i) {
        auto *holder = new QQuickItem(m_content);
        holder->setObjectName(QString::number(i));
        holder->setPosition(QPointF(m_rowSize.width() * (i % m_columns), m_rowSize.height() * (i / m_columns)));
        holder->setSize(m_rowSize);
        auto *hit = new Backdrop(holder);
        hit->setObjectName(QStringLiteral("hit"));
        hit->setColor(Qt::transparent);
        hit->setSize(m_rowSize);
        m_rows.append(holder);
        m_filled.append(false);
        m_requested.append(false);
    }
    m_content->setWidth(m_rowSize.width() * m_columns);
    // Rounds up to whole lines: 7 items in 3 columns give (7 + 2) / 3 = 3 lines, and 0 items give
    // 0.
    m_content->setHeight(m_rowSize.height() * ((count + m_columns - 1) / m_columns));
    // The signal is connected only when the scroller is made; connecting on every rebuild would
    // run loadInReach() several times per move.
    if (!m_scroller) {
        m_scroller = new EasingAction(m_content, m_mask);
        connect(m_content, &QQuickItem::yChanged, this, &RowList::loadInReach);
    } else {
        m_scroller->refreshScrollBar();
    }
    // Loads start after every holder exists, so a fill never meets a half-built list.
    loadInReach();
    listen();
}

void RowList::refill()
{
    // onFill may call rebuild(), which replaces the lists this loop walks, so the number is
    // compared after each fill.
    const quint64 generation = m_generation;
    for (int i = 0; i < m_rows.size(); ++i) {
        QQuickItem *skin = m_filled.at(i) ? rowSkin(i) : nullptr;
        if (!skin || !onFill)
            continue;
        onFill(i, skin);
        if (generation != m_generation)
            return; // the fill rebuilt the list
    }
}

void RowList::loadInReach()
{
    if (!m_content || !m_mask || m_rowSize.height() <= 0 || m_rows.isEmpty())
        return;
    // The content's top in the mask's coordinates (the scroller puts it inside the mask).
    const double top = m_content->parentItem() == m_mask ? -m_content->y() : m_mask->y() - m_content->y();
    const double reach = m_mask->height();
    // Example with one column, rows 100 high, a mask of 300 and top at 500: first is (500 - 300) /
    // 100 = 2 and last is 11 + 1 - 1 = 11. That covers one mask height either way plus a spare
    // line, cut to the rows that exist.
    const int first = std::max(0, int(std::floor((top - reach) / m_rowSize.height())) * m_columns);
    const int last = std::min(int(m_rows.size()) - 1,
                              (int(std::ceil((top + 2 * reach) / m_rowSize.height())) + 1) * m_columns - 1);
    const quint64 generation = m_generation;
    for (int i = first; i <= last; ++i) {
        if (m_requested.at(i) || !m_rows.at(i))
            continue;
        // Stays set until the next clear(), so a skin that fails to load is not asked for again on
        // every scroll step.
        m_requested[i] = true;
        new MultiLoader(m_skinFile, m_rows.at(i), 0, 0, m_rowSize.width(), m_rowSize.height(), 1, 0,
                        [this, generation] { onRowSkinArrived(generation); }, this);
    }
}

// Also runs after a failed load, which simply leaves that row without a skin and unfilled.
void RowList::onRowSkinArrived(quint64 generation)
{
    if (generation != m_generation)
        return;
    // Fill every row whose skin is there and that is not filled yet, in list order.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_filled.at(i))
            continue;
        QQuickItem *skin = rowSkin(i);
        if (!skin)
            continue;
        // Marked before onFill runs, so a nested pass cannot fill the row twice. Without a handler
        // the row still counts as filled, and refill() can reach it once one is set.
        m_filled[i] = true;
        if (onFill)
            onFill(i, skin);
        if (generation != m_generation)
            return; // the fill rebuilt the list
    }
}

// Moves the event filter along when the content sits in another window. This is checked on rebuild
// only; content without a window gets no mouse events from here.
void RowList::listen()
{
    QQuickWindow *w = m_content ? m_content->window() : nullptr;
    if (w == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = w;
    if (w)
        w->installEventFilter(this);
}

bool RowList::hits(QQuickItem *part, const QPointF &scenePos)
{
    return part && part->isVisible() && DisplayTree::hitTestPoint(part, scenePos);
}

int RowList::rowAt(const QPointF &scenePos) const
{
    if (!m_content || !m_mask || !m_mask->isVisible() || m_rowSize.height() <= 0)
        return -1;
    const QPointF inMask = m_mask->mapFromScene(scenePos);
    if (inMask.x() < 0 || inMask.y() < 0 || inMask.x() >= m_mask->width() || inMask.y() >= m_mask->height())
        return -1;
    const QPointF p = m_content->mapFromScene(scenePos);
    // The right edge matters in a grid: with 3 columns of 100, x = 350 would give column 3, which
    // is the first cell of the next line.
    if (p.x() < 0 || p.x() >= m_rowSize.width() * m_columns || p.y() < 0 || m_rowSize.width() <= 0)
        return -1;
    // Cells of 100 x 50 in 3 columns: the point (250, 120) gives 2 * 3 + 2 = 8. An index past the
    // last item finds no holder and yields -1.
    const int i = int(p.y() / m_rowSize.height()) * m_columns + int(p.x() / m_rowSize.width());
    QQuickItem *holder = row(i);
    if (!holder)
        return -1;
    // Not when something above (a dialog, a message) covers the row.
    if (QQuickWindow *w = m_content->window()) {
        QQuickItem *top = DisplayTree::hitTest(w->contentItem(), scenePos);
        if (top && !DisplayTree::isAncestorOf(holder, top))
            return -1;
    }
    return i;
}

void RowList::press(const QPointF &scenePos)
{
    const int i = rowAt(scenePos);
    if (i < 0)
        return;
    m_pressedRow = i;
    m_pressGeneration = m_generation;
    m_tap.press(scenePos);
}

void RowList::release(const QPointF &scenePos)
{
    if (!m_tap.isPressed())
        return;
    // The verdict and the row are read before the reset, which happens on every release so that a
    // failed tap leaves no press behind.
    const bool tap = m_tap.isTap(scenePos);
    const int pressed = m_pressedRow;
    m_tap.reset();
    m_pressedRow = -1;
    // The index alone is not enough: after a rebuild the same number can stand for a different
    // item.
    if (!tap || m_pressGeneration != m_generation || pressed < 0 || rowAt(scenePos) != pressed)
        return;
    InputGuard::noteAction(); // the rest of this gesture is ignored
    if (onTap)
        onTap(pressed, scenePos);
}

bool RowList::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (event->type() == QEvent::MouseButtonPress) {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            press(e->scenePosition());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            release(e->scenePosition());
    }
    // The list only watches; returning false lets the window handle the event as usual.
    return false;
}

void RowList::onTapParts(const QList<QPair<QString, std::function<void(int index)>>> &actions)
{
    // The actions are captured by value, so the handler does not depend on the caller's list
    // staying alive.
    onTap = [this, actions](int i, const QPointF &at) {
        QQuickItem *row = rowSkin(i);
        if (!row)
            return;
        for (const auto &[name, action] : actions) {
            if (hits(DisplayTree::find(row, name), at)) {
                if (action)
                    action(i);
                // The first part hit ends the search even if its action is empty, so overlapping
                // parts must be listed in order of priority.
                return;
            }
        }
    };
}
