/*
 * Lets the player load or delete a save from the slot list, or load the auto save. Each of these
 * is asked about first, and the answer calls loadGame or deleteGame. Reading of the slot list is
 * halted while a load is tried and taken up again if it fails; a deletion ends with a fresh scan.
 */
#include "LoadGameWin.h"

#include "FileOperation.h"
#include "GameStarter.h"
#include "GlobalConstant.h"

#include <QFileInfo>
#include <QPointer>

const QString LoadGameWin::DAMAGED = QStringLiteral("这个存档已损坏，无法读取。长按可以删除它。");

LoadGameWin::LoadGameWin(QQuickItem *container) : SaveSlotsWin(container, QStringLiteral("swfs/win/loadgame"))
{
    setObjectName(QStringLiteral("LoadGameWin"));
    startWindow();
}

QString LoadGameWin::autoSavePath()
{
    return GlobalConstant::myDatabasePath + QLatin1Char('/') + GlobalConstant::myAutoGame;
}

void LoadGameWin::initButtonEvent()
{
    SaveSlotsWin::initButtonEvent();
    wireButton(QStringLiteral("loadautosave"), [this] {
        // The question can be answered after the window is gone; the guarded pointer is then null
        // and nothing happens.
        QPointer<LoadGameWin> self(this);
        GlobalConstant::addInformationWin(2, QStringLiteral("即将读取最近的自动存档，是否执行？"), false, QString(),
                                          MessageAction([self] {
                                              if (self)
                                                  self->doAutoSave();
                                          }));
    });
}

void LoadGameWin::onSlotTap(const SaveSlot &slot)
{
    if (slot.damaged) {
        GlobalConstant::addInformationWin(1, DAMAGED);
        return;
    }
    askAboutSlot(QStringLiteral("是否读取存档"), slot,
                 [this](const QString &name) { loadGame(GlobalConstant::getSavePath(name)); });
}

// Damaged slots are not turned away here, since DAMAGED tells the player to delete them by a long
// press.
void LoadGameWin::onSlotLongPress(const SaveSlot &slot)
{
    askAboutSlot(QStringLiteral("是否删除存档"), slot, [this](const QString &name) { deleteGame(name); });
}

bool LoadGameWin::loadGame(const QString &path)
{
    // Asked before stop(), because the state before it decides whether a failed load resumes the
    // reading.
    const bool wasReading = slotList()->isReading();
    slotList()->stop();
    if (GameStarter::loadGame(path))
        return true;
    if (wasReading)
        slotList()->resume();
    return false;
}

void LoadGameWin::doAutoSave()
{
    const QString path = autoSavePath();
    // Checked ahead of loadGame, so an absent file gets its own message and the slot reading is
    // not interrupted.
    if (!QFileInfo(path).isFile()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("自动存档已损坏或者不存在。"));
        return;
    }
    loadGame(path);
}

bool LoadGameWin::deleteGame(const QString &fileName)
{
    // Only a file that is still a slot of the folder goes.
    const QFileInfo f(SaveSlotList::folder() + QLatin1Char('/') + fileName);
    // "a.sqlite" passes; "../a.sqlite" fails on the slash, ".a.sqlite" on the leading dot and
    // "a.sqlite.bak" on its suffix. The suffix test is case-sensitive.
    const bool isSlot = !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) && f.isFile() && !f.isHidden()
                        && !fileName.startsWith(QLatin1Char('.')) && f.suffix() == QLatin1String("sqlite");
    if (!isSlot) {
        GlobalConstant::addInformationWin(1, QStringLiteral("删除失败"));
        return false;
    }
    GlobalConstant::setLoadingText(QStringLiteral("正在删除存档..."));
    const bool ok = FileOperation::DeleteFile(GlobalConstant::myDatabasePath, GlobalConstant::mySaveFolderPath + fileName);
    // Closed before the result is looked at, so that both outcomes take the loading text down.
    GlobalConstant::closeLoading();
    if (!ok) {
        GlobalConstant::addInformationWin(1, QStringLiteral("删除失败"));
        return false;
    }
    slotList()->scan();
    GlobalConstant::addInformationWin(1, QStringLiteral("删除成功"));
    return true;
}
