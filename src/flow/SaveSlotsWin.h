#pragma once

#include "GameWin.h"
#include "SaveSlotList.h"

class EasingAction;
class RowPress;

// The local save slots in a scrolling list (the load and the save window): title
// "本地存档", the buttons `close` and `loadonline`, one row per slot, newest first, one new row
// per 100 ms tick. A release on the pressed row is judged by the slot press rule; what a tap
// or a long press does is the window's own.
class SaveSlotsWin : public GameWin
{
    Q_OBJECT
public:
    static constexpr double ROW_WIDTH = 625, ROW_HEIGHT = 130;

    SaveSlotsWin(QQuickItem *container, const QString &swfPath);
    ~SaveSlotsWin() override;

    SaveSlotList *slotList() const { return m_list; }
    EasingAction *scroller() const { return nEasingAction; }
    RowPress *rowPress() const { return m_rows; }
    // The row of a slot file, or null.
    QQuickItem *row(const QString &fileName) const;
    // "“scenario”的influence" of a shown slot; "“file”（已损坏）" of a damaged one.
    static QString slotText(const SaveSlot &slot);

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onAddedToStage() override;
    void onRemoveFromStage() override;
    virtual void onSlotTap(const SaveSlot &slot) = 0;
    virtual void onSlotLongPress(const SaveSlot &slot) { Q_UNUSED(slot); }
    // Asks question + slotText + "？"; yes hands the slot's file name on (not when the window
    // is gone by then).
    void askAboutSlot(const QString &question, const SaveSlot &slot, std::function<void(const QString &fileName)> onYes);

private:
    void clearRows();
    void addRow(int index);
    void onRowRelease(const QString &pressed, const QString &released, qint64 heldMs, const QPointF &delta);

    SaveSlotList *m_list = nullptr;
    EasingAction *nEasingAction = nullptr;
    RowPress *m_rows = nullptr;
};
