#pragma once

#include "SaveSlotsWin.h"

// The load window: every local save slot (a tap asks to load it, a long press asks to delete
// it; a tap on a damaged slot says it cannot be read), the auto save (`loadautosave`) and the
// way to the cloud saves (`loadonline`).
class LoadGameWin : public SaveSlotsWin
{
    Q_OBJECT
public:
    static const QString DAMAGED; // "这个存档已损坏，无法读取。长按可以删除它。"

    explicit LoadGameWin(QQuickItem *container);

    // Starts the game of the save at a native path; a save that does not load keeps the
    // current screen ("读取存档失败。").
    bool loadGame(const QString &path);
    void doAutoSave();
    // Deletes the slot file, when it is still a slot; then the list is read again.
    bool deleteGame(const QString &fileName);
    static QString autoSavePath();

protected:
    void initButtonEvent() override;
    void onSlotTap(const SaveSlot &slot) override;
    void onSlotLongPress(const SaveSlot &slot) override;
};
