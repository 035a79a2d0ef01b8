/*
 * Lists the local saves and hands the tapped one to a callback. buildList puts the candidates into
 * arrStory; each timer tick takes one, reads it into arrSave and adds its row, so the interface
 * can respond between files. Taps come through an event filter on the QQuickWindow, which feeds
 * press and release, and rowAt turns the position into an index of arrSave. A new layout pass
 * restarts the build from nothing; leaving the stage stops the timer and removes the filter.
 */
#include "UploadSaveWin.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "util/EasingAction.h"

#include <QMouseEvent>
#include <QQuickWindow>

const QString UploadSaveWin::URL_SWF_PATH = QStringLiteral("swfs/win/uploadsave");

UploadSaveWin::UploadSaveWin(QQuickItem *container, Callback callback)
    : GameWin(container, URL_SWF_PATH), nFunction(std::move(callback))
{
    setObjectName(QStringLiteral("UploadSaveWin"));
    nBackgroundAlpha = 0.6;
    startWindow();
}

UploadSaveWin::~UploadSaveWin()
{
    if (m_window)
        m_window->removeEventFilter(this);
    if (nEasingAction) {
        nEasingAction->Dispose();
        delete nEasingAction;
    }
}

void UploadSaveWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("story")), QStringLiteral("剧情名称"));
    GlobalConstant::setText(part(QStringLiteral("influence")), QStringLiteral("所选国家"));
    GlobalConstant::setText(part(QStringLiteral("gametime")), QStringLiteral("游戏年月"));
    GlobalConstant::setText(part(QStringLiteral("savetime")), QStringLiteral("保存时间"));
    // Every layout pass reads the folder afresh.
    buildList();
    // window() is null until the item is in a scene and may change later, so the filter is
    // installed only on a change and taken off the previous window first.
    if (QQuickWindow *w = window(); w && w != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = w;
        w->installEventFilter(this);
    }
}

void UploadSaveWin::stopTimer()
{
    if (!nTimer)
        return;
    nTimer->stop();
    // onTimerHandle calls this from inside the timer's own signal, where a direct delete would
    // destroy the sender while it is still emitting.
    nTimer->deleteLater();
    nTimer = nullptr;
}

void UploadSaveWin::clearRows()
{
    // A press on the old rows is forgotten, so a release after the rebuild cannot choose a new row
    // that took the same index.
    m_tap.reset();
    m_pressedRow = -1;
    QQuickItem *content = part(QStringLiteral("content"));
    for (const QPointer<QQuickItem> &r : std::as_const(m_rows))
        if (r)
            DisplayTree::remove(r, content);
    m_rows.clear();
    if (!content)
        return;
    // addRow places a row at the content's current height, so this must be 0 again before the
    // first new row.
    content->setHeight(0);
    if (QQuickItem *mask = part(QStringLiteral("contentmask"))) {
        if (nEasingAction)
            nEasingAction->setContentY(mask->y());
        else
            content->setPosition(mask->position());
    }
}

void UploadSaveWin::buildList()
{
    stopTimer();
    clearRows();
    arrSave.clear();
    arrStory = SavePicker::candidates();
    if (arrStory.isEmpty())
        return;
    nTimer = new GameTimer(TICK_MS, false, this);
    connect(nTimer, &GameTimer::timeout, this, &UploadSaveWin::onTimerHandle);
    nTimer->start();
}

void UploadSaveWin::onTimerHandle()
{
    QQuickItem *content = part(QStringLiteral("content"));
    if (!content)
        return;
    if (!arrStory.isEmpty()) {
        const SavePicker::Candidate next = arrStory.takeFirst();
        SavePicker::Entry entry;
        // The index is the count of entries read so far, not the place in the listing: if the
        // second of three candidates does not open, the others get 0 and 1. That keeps it equal to
        // the position in arrSave and m_rows.
        if (SavePicker::read(next, int(arrSave.size()), &entry)) {
            arrSave.append(entry);
            addRow(entry);
        }
    }
    if (arrStory.isEmpty())
        stopTimer();
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    if (!mask)
        return;
    if (!nEasingAction)
        nEasingAction = new EasingAction(content, mask);
    else
        nEasingAction->refreshScrollBar();
}

void UploadSaveWin::addRow(const SavePicker::Entry &entry)
{
    QQuickItem *content = part(QStringLiteral("content"));
    auto *holder = new QQuickItem(content);
    holder->setObjectName(QString::number(entry.index));
    holder->setProperty("index", entry.index);
    // Rows stack on the height reached so far: with ROW_HEIGHT 60 the third row lands at y 120 and
    // leaves the content 180 high.
    holder->setPosition(QPointF(0, content->height()));
    holder->setSize(QSizeF(ROW_WIDTH, ROW_HEIGHT));
    auto *hit = new Backdrop(holder);
    hit->setObjectName(QStringLiteral("background"));
    hit->setColor(QColor(255, 255, 255, 51));
    hit->setSize(QSizeF(ROW_WIDTH, ROW_HEIGHT));
    hit->setOpacity(0);
    const QVariantMap cell{{QStringLiteral("size"), 32}, {QStringLiteral("color"), 0xffffff},
                           {QStringLiteral("align"), QStringLiteral("center")}};
    // The story column is the widest: it carries the longest names and the "(自动)" mark; a
    // cell still too narrow draws its text smaller.
    const struct
    {
        QString text;
        double x, width;
        const char *name;
    } cells[] = {{entry.storyCell(), 0, 420, "story_name"}, {entry.influence_name, 420, 260, "influence_name"},
                 {entry.game_time, 680, 220, "game_time"}, {entry.date, 900, 350, "date"}};
    // The columns meet without gaps, 420 + 260 + 220 + 350 = 1250, which is ROW_WIDTH; widening
    // one means moving those to its right and narrowing another.
    for (const auto &c : cells)
        if (QQuickItem *t = GlobalConstant::addNewText(c.text, c.width, 40, c.x, 12, cell, holder))
            t->setObjectName(QLatin1String(c.name));
    m_rows.append(holder);
    content->setWidth(ROW_WIDTH);
    content->setHeight(content->height() + ROW_HEIGHT);
}

QQuickItem *UploadSaveWin::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).data() : nullptr;
}

int UploadSaveWin::rowAt(const QPointF &scenePos) const
{
    QQuickItem *content = part(QStringLiteral("content"));
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    if (!content || !mask || !isOnStage())
        return -1;
    // Rows scrolled out of the mask keep their geometry, so without this test a tap beside the
    // visible list could hit a hidden row.
    const QPointF inMask = mask->mapFromScene(scenePos);
    if (inMask.x() < 0 || inMask.y() < 0 || inMask.x() >= mask->width() || inMask.y() >= mask->height())
        return -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        QQuickItem *r = m_rows.at(i);
        if (!r)
            continue;
        const QPointF p = r->mapFromScene(scenePos);
        if (p.x() < 0 || p.y() < 0 || p.x() >= ROW_WIDTH || p.y() >= ROW_HEIGHT)
            continue;
        // Not when a window or message above covers the row.
        if (QQuickWindow *w = r->window()) {
            QQuickItem *top = DisplayTree::hitTest(w->contentItem(), scenePos);
            if (top && !DisplayTree::isAncestorOf(r, top))
                return -1;
        }
        return r->property("index").toInt();
    }
    return -1;
}

void UploadSaveWin::press(const QPointF &scenePos)
{
    const int i = rowAt(scenePos);
    if (i < 0)
        return;
    m_pressedRow = i;
    m_tap.press(scenePos);
    if (QQuickItem *r = row(i))
        DisplayTree::setAlpha(DisplayTree::find(r, QStringLiteral("background")), 1);
}

void UploadSaveWin::release(const QPointF &scenePos)
{
    if (!m_tap.isPressed())
        return;
    // The verdict and the pressed row are read before the reset clears them; the highlight then
    // goes off for a drag as well as for a tap.
    const bool tap = m_tap.isTap(scenePos);
    const int pressed = m_pressedRow;
    m_tap.reset();
    m_pressedRow = -1;
    if (QQuickItem *r = row(pressed))
        DisplayTree::setAlpha(DisplayTree::find(r, QStringLiteral("background")), 0);
    const int at = rowAt(scenePos);
    if (!tap || at < 0 || at >= arrSave.size() || m_chosen)
        return;
    // Set before the callback runs, so a second release arriving during it hands over nothing.
    m_chosen = true;
    const SavePicker::Entry entry = arrSave.at(at);
    const Callback callback = nFunction;
    // The callback may bring down this window, so the entry and the function are copies and
    // Dispose is called only if the window still exists.
    QPointer<UploadSaveWin> self(this);
    if (callback)
        callback(entry.path, entry.summary());
    if (self)
        Dispose();
}

bool UploadSaveWin::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (!isOnStage())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            press(e->scenePosition());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            release(e->scenePosition());
    }
    // False lets the window deliver the event as usual; the filter only watches.
    return false;
}

void UploadSaveWin::onRemoveFromStage()
{
    stopTimer();
    arrStory.clear();
    if (m_window)
        m_window->removeEventFilter(this);
    // Forgetting the window makes the next fillSkin see a change and install the filter again.
    m_window = nullptr;
    if (nEasingAction) {
        nEasingAction->Dispose();
        delete nEasingAction;
        // The destructor disposes and deletes the action too, so the pointer must be null here to
        // avoid a second delete.
        nEasingAction = nullptr;
    }
}
