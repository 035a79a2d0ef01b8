/*
 * Keeps the option and track tables and maps stored values to the option that shows as chosen. The
 * setters for the member's settings all pass through store, which changes one field of the global
 * member record and saves the record. The display mode takes another path: it is kept in
 * GlobalConstant, written by Member::writeWindowMode and then applied to the stage. The boolean
 * setters report whether anything changed, so callers can skip needless redraws.
 */
#include "GameSettings.h"

#include "GlobalConstant.h"
#include "Member.h"
#include "StageWindow.h"

#include <algorithm>

const QList<GameSettings::Option> &GameSettings::speedOptions()
{
    // Built once on the first call and shared by reference afterwards. The part names must match
    // the skin's, since the windows use them to find the buttons.
    static const QList<Option> o = {{QStringLiteral("gamespeed1"), QStringLiteral("快速"), 0},
                                    {QStringLiteral("gamespeed2"), QStringLiteral("正常"), 1},
                                    {QStringLiteral("gamespeed3"), QStringLiteral("慢速"), 2}};
    return o;
}

const QList<GameSettings::Option> &GameSettings::autoSaveOptions()
{
    // The values are milliseconds: 5 minutes is 5 * 60 * 1000 = 300000. chosenAutoSave compares
    // against the same numbers, so a changed interval has to be changed there as well.
    static const QList<Option> o = {{QStringLiteral("autosave1"), QStringLiteral("关闭"), 0},
                                    {QStringLiteral("autosave2"), QStringLiteral("5分钟"), 300000},
                                    {QStringLiteral("autosave3"), QStringLiteral("10分钟"), 600000}};
    return o;
}

QList<GameSettings::Option> GameSettings::screenOptions()
{
    // The same part carries another value on each platform: screen2 sets 0 here but 1 on a
    // desktop. A mode number therefore means something only together with the platform.
    if (GlobalConstant::isPhone())
        return {{QStringLiteral("screen2"), QStringLiteral("竖屏"), 0}, {QStringLiteral("screen3"), QStringLiteral("横屏"), 1}};
    return {{QStringLiteral("screen1"), QStringLiteral("全屏"), 0},
            {QStringLiteral("screen2"), QStringLiteral("大屏"), 1},
            {QStringLiteral("screen3"), QStringLiteral("小屏"), 2}};
}

const QList<GameSettings::Track> &GameSettings::tracks()
{
    // The number is what the member record stores as MusicMode, so renumbering a track would make
    // a stored choice point to a different one.
    static const QList<Track> t = {
        {1, QStringLiteral("大战前夕"), QStringLiteral("sound/bgmusic/background_music.mp3")},
        {2, QStringLiteral("中华崛起"), QStringLiteral("sound/bgmusic/C1.AT901.mp3")},
        {3, QStringLiteral("中华盛世"), QStringLiteral("sound/bgmusic/C1.BF900.mp3")},
        {4, QStringLiteral("策马大漠"), QStringLiteral("sound/bgmusic/C2.mp3")},
        {5, QStringLiteral("东洋靡音"), QStringLiteral("sound/bgmusic/C3.mp3")},
        {6, QStringLiteral("天竺梵音"), QStringLiteral("sound/bgmusic/C4.mp3")},
        {7, QStringLiteral("波斯琴音"), QStringLiteral("sound/bgmusic/C5.mp3")},
        {8, QStringLiteral("南美风情"), QStringLiteral("sound/bgmusic/C6.mp3")},
        {9, QStringLiteral("文艺复兴"), QStringLiteral("sound/bgmusic/C7.600.1800.mp3")},
        {10, QStringLiteral("军队进行曲"), QStringLiteral("sound/bgmusic/C7.AT1801.mp3")},
        {11, QStringLiteral("骑士出征"), QStringLiteral("sound/bgmusic/C7.BF600.mp3")},
        {12, QStringLiteral("大国崛起"), QStringLiteral("sound/bgmusic/C8.mp3")},
        {13, QStringLiteral("欧洲宫廷"), QStringLiteral("sound/bgmusic/C10.600.1800.mp3")},
        {14, QStringLiteral("战云密布"), QStringLiteral("sound/bgmusic/C10.AT1801.mp3")},
        {15, QStringLiteral("将士远征"), QStringLiteral("sound/bgmusic/C10.BF600.mp3")},
    };
    return t;
}

QString GameSettings::trackName(int number)
{
    for (const Track &t : tracks())
        if (t.number == number)
            return t.name;
    return QString();
}

int GameSettings::chosenSpeed(int gameSpeed)
{
    const QList<Option> &o = speedOptions();
    for (int i = 0; i < o.size(); ++i)
        if (o.at(i).value == gameSpeed)
            return i;
    // A value outside the table, such as 3, lights no option at all.
    return -1;
}

int GameSettings::chosenAutoSave(int autoSave)
{
    if (autoSave == 300000)
        return 1;
    if (autoSave == 600000)
        return 2;
    // Unlike the speed, an unknown interval shows as an option: 60000 gives index 0, the same as
    // off.
    return 0;
}

int GameSettings::chosenScreen(double windowMode)
{
    const QList<Option> o = screenOptions();
    // The option values are small whole numbers, which a double holds exactly, so the equality
    // test is reliable. A mode of 1.5 would match nothing and give -1.
    for (int i = 0; i < o.size(); ++i)
        if (double(o.at(i).value) == windowMode)
            return i;
    return -1;
}

int GameSettings::toggled(int value)
{
    return value == 0 ? 1 : 0;
}

namespace {
// Sets one setting of the record and stores the record; with onlyChange, a value already
// held writes nothing (false).
bool store(int Member::*field, int value, bool onlyChange)
{
    Member *m = GlobalConstant::myMember;
    // A missing record and an unchanged value give the same answer, false, and in both cases
    // nothing is saved.
    if (!m || (onlyChange && m->*field == value))
        return false;
    m->*field = value;
    m->saveShareObject();
    return true;
}
} // namespace

bool GameSettings::setGameSpeed(int value) { return store(&Member::GameSpeed, value, true); }
bool GameSettings::setAutoSave(int value) { return store(&Member::AutoSave, value, true); }
// This setter and the three below save even an equal value. The background music handler relies on
// that, as it has put the new value into the record before calling.
void GameSettings::setMusicBackground(int value) { store(&Member::MusicBackground, value, false); }
void GameSettings::setMusicEffect(int value) { store(&Member::MusicEffect, value, false); }
void GameSettings::setFullView(int value) { store(&Member::FullView, value, false); }
void GameSettings::setMusicMode(int number) { store(&Member::MusicMode, number, false); }

bool GameSettings::setWindowMode(double mode)
{
    if (GlobalConstant::WindowMode == mode)
        return false;
    // Set before the refresh, which takes the mode from this global and not from a parameter.
    GlobalConstant::WindowMode = mode;
    Member::writeWindowMode(mode);
    refreshWindowMode();
    return true;
}

void GameSettings::refreshWindowMode()
{
    const double mode = GlobalConstant::WindowMode;
    if (GlobalConstant::isPhone()) {
        // The stage turns at once: landscape takes the larger visible side as its width.
        // The scale follows the one rule of the start-up.
        StageWindow *stage = GlobalConstant::myStage;
        if (stage) {
            const QSize v = stage->screenVisibleSize();
            // For a visible size of 800 by 1280, big is 1280 and small is 800: mode 1 gives a
            // stage of 1280 by 800, and mode 0 one of 800 by 1280. How the device is held at the
            // moment does not matter.
            const int big = std::max(v.width(), v.height()), small = std::min(v.width(), v.height());
            const int w = mode > 0 ? big : small, h = mode > 0 ? small : big;
            stage->resize(w, h);
            GlobalConstant::applyStageSize(w, h);
        }
    } else if (mode == 1) {
        GlobalConstant::setBigWindow();
    } else if (mode == 2) {
        GlobalConstant::setSmallWindow();
    } else {
        // Mode 0 and any value other than 1 and 2 end up here, so an unknown mode still gives a
        // defined window.
        GlobalConstant::setFullScreen();
    }
    // Comes last on every path, so that the screens are laid out for the new size and not the old
    // one.
    GlobalConstant::refreshWindowsSize();
}
