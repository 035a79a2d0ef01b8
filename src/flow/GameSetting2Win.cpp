/*
 * Extends the base settings window with a choice of music track, mostly by filling in hooks that
 * the base calls. The base's fillSkin reaches redrawExtra, which writes the track name, and its
 * auto-save handler reaches afterAutoSaveChange. A picked track is stored first, then shown, then
 * played as music type 2.
 */
#include "GameSetting2Win.h"

#include "GameSettings.h"
#include "GlobalConstant.h"
#include "MainGameBase.h"
#include "Member.h"
#include "win/SelectItem2MapWin.h"

#include <QPointer>

GameSetting2Win::GameSetting2Win(QQuickItem *container) : GameSettingWin(container, QStringLiteral("swfs/win/setting2"))
{
    setObjectName(QStringLiteral("GameSetting2Win"));
    // The protected base constructor leaves this call to the subclass, because during base
    // construction the overrides here would not yet be in effect.
    startWindow();
}

void GameSetting2Win::setBackgroundMusicMode()
{
    QQuickItem *music = part(QStringLiteral("music"));
    if (!music)
        return;
    GlobalConstant::setText(music, QString());
    if (const Member *m = GlobalConstant::myMember)
        GlobalConstant::setText(music, GameSettings::trackName(m->MusicMode));
}

void GameSetting2Win::initButtonEvent()
{
    GameSettingWin::initButtonEvent();
    wireButton(QStringLiteral("set_music"), [this] { onSetMusicClickHandle(); });
}

void GameSetting2Win::onSetMusicClickHandle()
{
    QVariantList items;
    for (const GameSettings::Track &t : GameSettings::tracks())
        items.append(QVariantMap{{QStringLiteral("order"), t.number}, {QStringLiteral("name"), t.name}});
    // The list may answer after this window is deleted. The guard is then null, and the track is
    // still stored and played, only without the redraw.
    QPointer<GameSetting2Win> self(this);
    new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择音乐"), items,
                          [self](const QVariantList &picked) {
                              if (picked.isEmpty())
                                  return;
                              const int number = picked.first().toMap().value(QStringLiteral("order")).toInt();
                              if (self)
                                  self->pickTrack(number);
                              else {
                                  GameSettings::setMusicMode(number);
                                  GlobalConstant::setGameMusic(2);
                              }
                          });
}

void GameSetting2Win::pickTrack(int number)
{
    // Stored before the redraw, which reads the number back from the member record.
    GameSettings::setMusicMode(number);
    setBackgroundMusicMode();
    GlobalConstant::setGameMusic(2);
}

void GameSetting2Win::afterAutoSaveChange()
{
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->setSaveRunningTimer();
}
