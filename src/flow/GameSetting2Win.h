#pragma once

#include "GameSettingWin.h"

// The settings window of a running game: the settings window with the choice of the map
// music track (`set_music`, its name in `music`), the map music instead of the opening
// music, and an auto-save interval that counts from the moment it is changed. Its help
// button opens the help pages, as in the title's settings window.
class GameSetting2Win : public GameSettingWin
{
    Q_OBJECT
public:
    explicit GameSetting2Win(QQuickItem *container);

    void setBackgroundMusicMode();
    void onSetMusicClickHandle();
    // The pick of a track from the list.
    void pickTrack(int number);

protected:
    void initButtonEvent() override;
    int musicType() const override { return 2; }
    void afterAutoSaveChange() override;
    void redrawExtra() override { setBackgroundMusicMode(); }
};
