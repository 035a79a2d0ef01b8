#pragma once

#include <QList>
#include <QString>

// The rules of the settings windows over Member's settings and the display mode: what each
// option sets, which option shows as chosen, the display modes of the platform, the map
// music tracks. Every change is stored at once.
class GameSettings
{
public:
    GameSettings() = delete;

    struct Option
    {
        QString part;
        QString caption;
        int value = 0;
    };
    struct Track
    {
        int number = 0;
        QString name;
        QString file;
    };

    static const QList<Option> &speedOptions();    // gamespeed1..3: 快速 0, 正常 1, 慢速 2
    static const QList<Option> &autoSaveOptions(); // autosave1..3: 关闭 0, 5分钟, 10分钟
    // The display-mode options of the running platform (desktops: screen1..3 全屏 0,
    // 大屏 1, 小屏 2; phones and tablets: screen2 竖屏 0, screen3 横屏 1).
    static QList<Option> screenOptions();
    static const QList<Track> &tracks();
    // The name of a track number, "" outside 1..15.
    static QString trackName(int number);

    // Which option of a group shows frame 2: its index, -1 for none.
    static int chosenSpeed(int gameSpeed);
    static int chosenAutoSave(int autoSave);
    static int chosenScreen(double windowMode);

    // A toggle's next value: 1 from 0, 0 from anything else.
    static int toggled(int value);
    // Sets and stores; false (nothing written) when the value was already set.
    static bool setGameSpeed(int value);
    static bool setAutoSave(int value);
    static void setMusicBackground(int value);
    static void setMusicEffect(int value);
    static void setFullView(int value);
    static void setMusicMode(int number);
    // Stores the display mode under `windowmode` (0 included) and applies it; false when
    // it was the mode already.
    static bool setWindowMode(double mode);
    // Applies GlobalConstant::WindowMode to the stage with the start-up's scale rule, then
    // lays every screen out again.
    static void refreshWindowMode();
};
