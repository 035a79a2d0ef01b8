/*
 * Saves the running game to a new slot or over an existing one. Both ways meet in write(), which
 * halts the slot reading, has the main game store its data and starts the writer. The outcome
 * comes back through a callback to saveGameSuc or saveGameFail, which take down the loading text.
 * While the writer is busy, further requests are dropped.
 */
#include "SaveGameWin.h"

#include "GlobalConstant.h"
#include "MainGameBase.h"
#include "SaveGameWriter.h"
#include "StoryInfo.h"
#include "win/InputKeyboardWin.h"

#include <QPointer>

SaveGameWin::SaveGameWin(QQuickItem *container) : SaveSlotsWin(container, QStringLiteral("swfs/win/savegame"))
{
    setObjectName(QStringLiteral("SaveGameWin"));
    // Created before startWindow(), so that handlers wired up from there on find a writer.
    m_writer = new SaveGameWriter(this);
    startWindow();
}

void SaveGameWin::initButtonEvent()
{
    SaveSlotsWin::initButtonEvent();
    wireButton(QStringLiteral("addsave"), [this] { onAddSaveClickHandle(); });
}

void SaveGameWin::onAddSaveClickHandle()
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story || m_writer->isWriting())
        return;
    // The dialog edits a copy of the scenario name; the typed text is data, never a path.
    QQuickItem *target = GlobalConstant::addNewText(story->nStoryName, 10, 10, 0, 0, {}, this);
    if (target)
        target->setVisible(false);
    // The dialog sits in the window container, not in this window, so it may answer after this
    // window is gone.
    QPointer<SaveGameWin> self(this);
    new InputKeyboardWin(GlobalConstant::winContainer, target, QStringLiteral("请输入剧情名称"),
                         [self](const QString &text) {
                             if (self)
                                 self->saveNew(text);
                         });
}

void SaveGameWin::onSlotTap(const SaveSlot &slot)
{
    askAboutSlot(QStringLiteral("确定覆盖存档"), slot, [this](const QString &name) { saveGame(name); });
}

void SaveGameWin::saveNew(const QString &typedName)
{
    if (StoryInfo *story = GlobalConstant::dataStoryInfo) {
        // Empty input keeps the current name. A typed one goes into the story itself and so also
        // serves later saves.
        if (!typedName.isEmpty())
            story->nStoryName = typedName;
    }
    // An empty file name is the sign for a new slot; saveGame passes a real one to overwrite.
    write(QString());
}

void SaveGameWin::saveGame(const QString &fileName)
{
    write(fileName);
}

void SaveGameWin::write(const QString &overwriteFileName)
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    // Tested again although onAddSaveClickHandle did so: the story or the writer can have changed
    // while a dialog was open.
    if (!story || m_writer->isWriting())
        return;
    // Taken before stop() and kept in a member, because saveGameFail may need it long after this
    // method returned.
    m_wasReading = slotList()->isReading();
    slotList()->stop();
    // Must come before the writer starts, or the save would lack what the main game has not yet
    // stored.
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->saveMainGameData();
    GlobalConstant::setLoadingText(QStringLiteral("正在保存数据..."));
    QPointer<SaveGameWin> self(this);
    auto done = [self](bool ok) {
        if (!self)
            return;
        if (ok)
            self->saveGameSuc();
        else
            self->saveGameFail();
    };
    const bool started = overwriteFileName.isEmpty() ? m_writer->saveNew(story, done)
                                                     : m_writer->overwrite(story, overwriteFileName, done);
    // The writer did not begin, so the clean-up happens here; the result of a write that did begin
    // arrives through done.
    if (!started) {
        GlobalConstant::closeLoading();
        if (m_wasReading)
            slotList()->resume();
        if (!overwriteFileName.isEmpty())
            GlobalConstant::addInformationWin(1, QStringLiteral("覆盖失败") + GlobalConstant::mySaveFolderPath
                                                     + overwriteFileName);
        else
            GlobalConstant::addInformationWin(1, QStringLiteral("保存失败！"));
    }
}

void SaveGameWin::saveGameSuc()
{
    // The reading is not resumed after a success, since the folder has changed; a full scan
    // follows once the message is answered.
    slotList()->stop();
    GlobalConstant::closeLoading();
    QPointer<SaveGameWin> self(this);
    GlobalConstant::addInformationWin(1, QStringLiteral("保存成功！"), false, QString(), MessageAction([self] {
                                          if (self)
                                              self->slotList()->scan();
                                      }));
}

void SaveGameWin::saveGameFail(const QString &message)
{
    Q_UNUSED(message);
    // Resumes only a reading that write() interrupted; a list that was already complete is left
    // alone.
    if (m_wasReading)
        slotList()->resume();
    GlobalConstant::closeLoading();
    GlobalConstant::addInformationWin(1, QStringLiteral("保存失败！"));
}
