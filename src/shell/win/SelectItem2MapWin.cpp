/*
 * Fills a scrolling list from sorted items and recognises picks itself, by watching the window's
 * mouse events rather than giving rows their own handlers. A press and its release are turned into
 * row indexes by rowAt(), and the tap tracker decides whether the pair is a tap or a drag. Row
 * indexes are positions in arrSource, so the list has to be sorted before rows are built. A pick
 * and a plain close share m_called, which keeps the callback from running twice.
 */
#include "SelectItem2MapWin.h"

#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "util/EasingAction.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <algorithm>

SelectItem2MapWin::SelectItem2MapWin(QQuickItem *container, const QString &title, const QVariantList &items,
                                     Callback callback, bool closable)
    : GameWin(container, QStringLiteral("swfs/win/selectitem2map")), nTitle(title), arrSource(items),
      nFunction(std::move(callback)), m_closeEnabled(closable)
{
    setObjectName(QStringLiteral("SelectItem2MapWin"));
    sortItems(arrSource);
    // Nothing to pick and no way to close would freeze the game.
    if (!m_closeEnabled) {
        const bool anyRow = std::any_of(arrSource.cbegin(), arrSource.cend(), [](const QVariant &v) {
            return !v.toMap().value(QStringLiteral("name")).isNull();
        });
        if (!anyRow)
            m_closeEnabled = true;
    }
    // Started last, when the list is sorted and the final value of m_closeEnabled is known.
    startWindow();
}

SelectItem2MapWin::~SelectItem2MapWin()
{
    // The scroller is created without this dialog as its parent, so it is freed here; deleting
    // null is harmless.
    delete nEasingAction;
}

void SelectItem2MapWin::sortItems(QVariantList &items)
{
    std::stable_sort(items.begin(), items.end(), [](const QVariant &a, const QVariant &b) {
        const QVariantMap ma = a.toMap(), mb = b.toMap();
        const double oa = ma.value(QStringLiteral("order")).toDouble();
        const double ob = mb.value(QStringLiteral("order")).toDouble();
        // Numbers are compared, not texts: "9" comes before "10", which a text comparison would
        // reverse. Text that is no number counts as 0.
        if (oa != ob)
            return oa < ob;
        const QString na = ma.value(QStringLiteral("name")).toString().toLower();
        const QString nb = mb.value(QStringLiteral("name")).toString().toLower();
        return QStringView(na).compare(QStringView(nb), Qt::CaseSensitive) < 0;
    });
}

QQuickItem *SelectItem2MapWin::row(int i) const
{
    for (QQuickItem *r : m_rows)
        if (r && r->property("klRow").toInt() == i)
            return r;
    return nullptr;
}

int SelectItem2MapWin::rowCount() const
{
    return int(m_rows.size());
}

void SelectItem2MapWin::clearRows()
{
    for (QQuickItem *r : m_rows) {
        if (r) {
            // Detaching takes the row off the display at once, while deleteLater() keeps it alive
            // until control is back in the event loop, as this can run during a mouse event.
            r->setParentItem(nullptr);
            r->deleteLater();
        }
    }
    m_rows.clear();
}

void SelectItem2MapWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("title")), nTitle);
    QQuickItem *content = part(QStringLiteral("content"));
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    if (!content || !mask)
        return;
    // Old rows go first, so that filling again does not double the list.
    clearRows();
    for (int i = 0; i < arrSource.size(); ++i) {
        const QVariant name = arrSource.at(i).toMap().value(QStringLiteral("name"));
        if (name.isNull())
            continue;
        auto *holder = new QQuickItem(content);
        holder->setObjectName(QStringLiteral("row%1").arg(i));
        holder->setProperty("klRow", i);
        // Placed by item index, so a nameless item leaves a gap: item 2 sits at y = 140 even when
        // item 1 has no row. rowAt() relies on this spacing.
        holder->setPosition(QPointF(0, i * ROW_HEIGHT));
        holder->setSize(QSizeF(ROW_WIDTH, ROW_HEIGHT));
        auto *background = new QQuickItem(holder);
        background->setObjectName(QStringLiteral("background"));
        background->setSize(QSizeF(ROW_WIDTH, ROW_HEIGHT));
        QQuickItem *text = GlobalConstant::addNewText(name.toString(), ROW_WIDTH, 55, 0, 14,
                                                      {{QStringLiteral("size"), 48},
                                                       {QStringLiteral("color"), 0xffffff},
                                                       {QStringLiteral("align"), QStringLiteral("center")}},
                                                      holder);
        if (text)
            text->setProperty("mouseEnabled", false);
        m_rows.append(holder);
    }
    // Counts the gaps too: 5 items give a height of 350, whatever number of rows was built.
    content->setHeight(arrSource.size() * ROW_HEIGHT);
    if (!nEasingAction) {
        nEasingAction = new EasingAction(content, mask);
        if (window())
            window()->installEventFilter(this);
    } else {
        // A refill keeps the existing scroller, moves the list back to the top of the mask and
        // updates the bar for the new height.
        nEasingAction->setContentY(mask->y());
        nEasingAction->refreshScrollBar();
    }
}

int SelectItem2MapWin::rowAt(const QPointF &scenePos) const
{
    QQuickItem *content = part(QStringLiteral("content"));
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    if (!content || !mask)
        return -1;
    // Checked against the mask first, because rows scrolled out of view still exist and must not
    // be hit.
    const QPointF inMask = mask->mapFromScene(scenePos);
    if (inMask.x() < 0 || inMask.y() < 0 || inMask.x() >= mask->width() || inMask.y() >= mask->height())
        return -1;
    // The scroll bar lies over the rows' right ends: a press or release on it is never a row.
    if (nEasingAction && nEasingAction->isBarShown()) {
        QQuickItem *bar = nEasingAction->scrollBar();
        if (QRectF(QPointF(0, 0), bar->size()).contains(bar->mapFromScene(scenePos)))
            return -1;
    }
    const QPointF p = content->mapFromScene(scenePos);
    if (p.x() < 0 || p.x() >= ROW_WIDTH || p.y() < 0)
        return -1;
    // A point at y = 150 gives 150 / 70 = 2, so item 2; if that item has no row, the result is -1.
    const int i = int(p.y() / ROW_HEIGHT);
    return row(i) ? i : -1;
}

void SelectItem2MapWin::onRowPress(int i, const QPointF &screenPos)
{
    if (!isOnStage() || i < 0)
        return;
    m_pressedRow = i;
    m_tap.press(screenPos);
}

void SelectItem2MapWin::onRowRelease(int i, const QPointF &screenPos)
{
    if (!m_tap.isPressed())
        return;
    // Judged before reset() clears the press it is compared with.
    const bool tap = m_tap.isTap(screenPos);
    m_tap.reset();
    m_pressedRow = -1;
    if (!tap || m_selected || i < 0 || i >= arrSource.size() || !row(i))
        return;
    m_selected = true;
    // Set before the callback, so that a removal caused by it or by Dispose() does not report an
    // empty pick as well.
    m_called = true;
    if (nFunction)
        nFunction(QVariantList{arrSource.at(i)});
    Dispose();
}

bool SelectItem2MapWin::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (!isOnStage())
        return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *e = static_cast<QMouseEvent *>(event);
    if (e->button() != Qt::LeftButton) // the right button is the back key, never a pick
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const int i = rowAt(e->scenePosition());
        if (i >= 0)
            onRowPress(i, e->scenePosition());
    } else {
        // Passed on even when the result is -1, so that a press is ended wherever the button is
        // let go.
        onRowRelease(rowAt(e->scenePosition()), e->scenePosition());
    }
    // The event is never consumed, so the window goes on to deliver it to its items.
    return false;
}

void SelectItem2MapWin::onBackgroundClickHandle()
{
    if (!m_closeEnabled)
        return;
    GlobalConstant::clickMusicEffect();
    Dispose();
}

void SelectItem2MapWin::onRemoveFromStage()
{
    if (window())
        window()->removeEventFilter(this);
    // Reached without a pick, the dialog reports an empty list here, whichever way it was closed.
    // The flag is again set before the call.
    if (!m_called) {
        m_called = true;
        if (nFunction)
            nFunction(QVariantList{});
    }
    clearRows();
    if (nEasingAction)
        nEasingAction->Dispose();
}
