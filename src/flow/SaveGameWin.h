#pragma once

#include "SaveSlotsWin.h"

class SaveGameWriter;

// The save window: the local slots (a tap asks to overwrite one) and `addsave`, a new save
// under a scenario name the player types. Every save ends in one message: "保存成功！"
// (then the list is read again, the new slot first) or "保存失败！".
class SaveGameWin : public SaveSlotsWin
{
    Q_OBJECT
public:
    explicit SaveGameWin(QQuickItem *container);

    // Overwrites the slot stored in the file of the save folder.
    void saveGame(const QString &fileName);
    // A new save; a non-empty name becomes the running game's scenario name first.
    void saveNew(const QString &typedName);
    void saveGameSuc();
    void saveGameFail(const QString &message = QString());
    SaveGameWriter *writer() const { return m_writer; }

protected:
    void initButtonEvent() override;
    void onSlotTap(const SaveSlot &slot) override;

private:
    void onAddSaveClickHandle();
    void write(const QString &overwriteFileName);

    SaveGameWriter *m_writer = nullptr;
    bool m_wasReading = false;
};
