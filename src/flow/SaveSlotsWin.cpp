/*
 * Shows the slots of a SaveSlotList as scrolling rows and turns presses on them into calls for the
 * derived window. Laying out the skin starts a scan; the list's signals then clear the rows, add
 * them one by one and keep the scroller up to date. RowPress reports releases by row name, which
 * is the slot's file name, and that name is the link between a row, its slot and the questions
 * asked about it. Leaving the stage stops both the listening and the reading.
 */
#include "SaveSlotsWin.h"

#include "GlobalConstant.h"
#include "RowPress.h"
#include "WindowRegistry.h"
#include "util/EasingAction.h"
#include "util/MultiLoader.h"

#include <QPointer>

SaveSlotsWin::SaveSlotsWin(QQuickItem *container, const QString &swfPath) : GameWin(container, swfPath)
{
    nBackgroundAlpha = 0.6;
    m_list = new SaveSlotList(this);
    // Without the content part addRow() would drop the slot and the list would never announce it
    // again, so reading waits for the skin.
    m_list->setReady([this] { return part(QStringLiteral("content")) != nullptr; });
    connect(m_list, &SaveSlotList::cleared, this, &SaveSlotsWin::clearRows);
    connect(m_list, &SaveSlotList::slotAdded, this, &SaveSlotsWin::addRow);
    connect(m_list, &SaveSlotList::tickDone, this, [this] {
        QQuickItem *content = part(QStringLiteral("content"));
        QQuickItem *mask = part(QStringLiteral("contentmask"));
        if (!content || !mask)
            return;
        // The scroller needs both parts, so it is made on the first tick that finds them, by which
        // time the first row may already be there; later ticks only let it take in the new height.
        if (!nEasingAction)
            nEasingAction = new EasingAction(content, mask);
        else
            nEasingAction->refreshScrollBar();
    });
    m_rows = new RowPress(this, [this](const QString &p, const QString &r, qint64 held, const QPointF &d) {
        onRowRelease(p, r, held, d);
    });
}

SaveSlotsWin::~SaveSlotsWin()
{
    delete nEasingAction;
}

QString SaveSlotsWin::slotText(const SaveSlot &slot)
{
    if (slot.damaged)
        return QStringLiteral("“") + slot.path + QStringLiteral("”（已损坏）");
    return QStringLiteral("“") + slot.story_name + QStringLiteral("”的") + slot.influence_name;
}

void SaveSlotsWin::askAboutSlot(const QString &question, const SaveSlot &slot,
                                std::function<void(const QString &fileName)> onYes)
{
    QPointer<SaveSlotsWin> self(this);
    // Only the name and a guarded pointer go into the answer's closure. The slot reference may be
    // long gone when the player answers, and so may the window.
    const QString name = slot.path;
    GlobalConstant::addInformationWin(2, question + slotText(slot) + QStringLiteral("？"), false, QString(),
                                      MessageAction([self, name, onYes] {
                                          if (self && onYes)
                                              onYes(name);
                                      }));
}

QQuickItem *SaveSlotsWin::row(const QString &fileName) const
{
    QQuickItem *content = part(QStringLiteral("content"));
    if (!content)
        return nullptr;
    // Works because addRow() gives each row its file name as object name. Rows removed by
    // clearRows() are no longer children, so they are not found even while their deletion is
    // pending.
    for (QQuickItem *r : content->childItems())
        if (r->objectName() == fileName)
            return r;
    return nullptr;
}

void SaveSlotsWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("title")), QStringLiteral("本地存档"));
    m_rows->setList(part(QStringLiteral("content")), part(QStringLiteral("contentmask")));
    // Every layout reads the folder afresh and starts at the top.
    m_list->scan();
}

void SaveSlotsWin::clearRows()
{
    QQuickItem *content = part(QStringLiteral("content"));
    if (!content)
        return;
    const QList<QQuickItem *> rows = content->childItems();
    for (QQuickItem *r : rows) {
        // Detaching takes the row off the list at once, while the deletion waits for the event
        // loop, so a row that is still handling an event is not destroyed under it.
        r->setParentItem(nullptr);
        r->deleteLater();
    }
    // addRow() uses this height as the position of the next row, so it must return to 0 or the new
    // list would begin below the old one's end.
    content->setHeight(0);
    content->setWidth(ROW_WIDTH);
    // Back to the top (the scroller keeps the list inside the mask once it exists).
    if (QQuickItem *mask = part(QStringLiteral("contentmask"))) {
        // Once a scroller exists the position is set through it, so that its own state and the
        // scroll bar agree with the content; before that the item is moved directly.
        if (nEasingAction) {
            nEasingAction->setContentY(mask->y());
            nEasingAction->refreshScrollBar();
        } else {
            content->setY(mask->y());
        }
    }
}

void SaveSlotsWin::addRow(int index)
{
    QQuickItem *content = part(QStringLiteral("content"));
    if (!content || index < 0 || index >= m_list->shown().size())
        return;
    const SaveSlot &s = m_list->shown().at(index);
    auto *r = new QQuickItem(content);
    r->setObjectName(s.path);
    r->setProperty("index", index);
    // The content's height so far is the new row's top: with two rows it is 260, so the third sits
    // at y 260 and the height then grows to 390.
    r->setPosition(QPointF(0, content->height()));
    r->setSize(QSizeF(ROW_WIDTH, ROW_HEIGHT));
    auto *hit = new QQuickItem(r);
    hit->setObjectName(QStringLiteral("background"));
    hit->setSize(QSizeF(ROW_WIDTH, ROW_HEIGHT));
    auto *bg = new QQuickItem(r);
    bg->setObjectName(QStringLiteral("bg"));
    bg->setProperty("mouseEnabled", false);
    new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("images/item/savegameitem.png")), bg, 0, 7, ROW_WIDTH,
                    116, 1, 0, {}, this);
    auto text = [r](const QString &t, double x, double y, double w, int size, int colour, const QString &name = QString()) {
        if (QQuickItem *f = GlobalConstant::addNewText(t, w, 36, x, y,
                                                       {{QStringLiteral("size"), size}, {QStringLiteral("color"), colour}}, r)) {
            f->setProperty("mouseEnabled", false);
            f->setObjectName(name);
        }
    };
    // Two columns of a label and its value; a value wider than its place is drawn smaller
    // (the load and delete questions name the slot in full).
    const int cyan = 0x66FFFF, white = 0xFFFFFF;
    text(QStringLiteral("剧情"), 20, 24, 70, 28, cyan);
    text(QStringLiteral("年代"), 350, 24, 70, 28, cyan);
    text(QStringLiteral("国家"), 20, 72, 70, 28, cyan);
    text(QStringLiteral("时间"), 350, 72, 70, 28, cyan);
    // A damaged slot reaches this point with empty story, influence and date texts and shows only
    // its labels and "0.00.00"; its file name appears in slotText().
    text(s.story_name, 90, 24, 250, 28, white, QStringLiteral("story_name"));
    text(s.game_time, 420, 24, 195, 28, white, QStringLiteral("game_time"));
    text(s.influence_name, 90, 72, 250, 28, white, QStringLiteral("influence_name"));
    text(s.date, 420, 78, 195, 20, white, QStringLiteral("date"));
    content->setHeight(content->height() + ROW_HEIGHT);
}

void SaveSlotsWin::onRowRelease(const QString &pressed, const QString &released, qint64 heldMs, const QPointF &delta)
{
    // A release can still be delivered once the window has left the stage; it must not open a
    // question then.
    if (!isOnStage())
        return;
    const SaveSlotList::Press kind =
        SaveSlotList::classifyPress(heldMs, delta.x(), delta.y(), !pressed.isEmpty() && pressed == released);
    // The slot is named by its file, captured now: a rebuilt list cannot shift it.
    const SaveSlot *slot = m_list->slotOf(pressed);
    if (!slot || kind == SaveSlotList::Press::None)
        return;
    // The handlers get a copy because they may cause a rescan, which empties the list that the
    // pointer leads into.
    const SaveSlot copy = *slot;
    if (kind == SaveSlotList::Press::Tap)
        onSlotTap(copy);
    else
        onSlotLongPress(copy);
}

void SaveSlotsWin::initButtonEvent()
{
    wireButton(QStringLiteral("close"), [this] { Dispose(); });
    wireButton(QStringLiteral("loadonline"), [this] {
        WindowRegistry::open(QStringLiteral("OnlineSaveWin"));
        Dispose();
    });
}

// Done here and not in the constructor, because window() is null until the item belongs to a
// scene.
void SaveSlotsWin::onAddedToStage()
{
    m_rows->listen(window());
}

// Stopping the list keeps later ticks from adding rows to a window that is off the stage. Only the
// rows are removed here; the slots already read and the pending names stay in the list until the
// next scan().
void SaveSlotsWin::onRemoveFromStage()
{
    m_rows->stopListening();
    m_list->stop();
    clearRows();
    if (nEasingAction)
        nEasingAction->Dispose();
}
