#pragma once

#include "GameSettings.h"
#include "GameWin.h"

// The settings window of the title screen: background music, sound effects and full view
// (toggles, frame 1 on, 2 off), game speed, auto-save interval and display mode (options,
// frame 2 chosen), the log upload and the help pages. Every change is stored at once.
class GameSettingWin : public GameWin
{
    Q_OBJECT
public:
    explicit GameSettingWin(QQuickItem *container);

    // Redraws of the controls from the settings (nothing while the skin is not there).
    void setBackgroundMusic();
    void setMusicEffect();
    void setFullView();
    void setAutoSave();
    void setGameSpeed();
    void setWindowMode();

    void onMusicBackgroundClickHandle();
    void onMusicEffectClickHandle();
    void onFullViewClickHandle();
    void onGameSpeedClickHandle(int option);
    void onAutoSaveClickHandle(int option);
    void onScreenClickHandle(const QString &part);

protected:
    GameSettingWin(QQuickItem *container, const QString &swfPath);
    void fillSkin() override;
    void initButtonEvent() override;
    // The music that turning the music on starts (0 the opening music).
    virtual int musicType() const { return 0; }
    virtual void onHelpClickHandle();
    virtual void afterAutoSaveChange() {}
    virtual void redrawExtra() {}

private:
    void showFrame(const QString &part, int frame);
    void showChosen(const QList<GameSettings::Option> &options, int chosen);
};
