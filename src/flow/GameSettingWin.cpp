/*
 * Draws the settings controls from the member record and turns clicks into changes of it. A click
 * handler typically asks GameSettings to store the new value and then calls the matching redraw,
 * which reads the record again, so a control shows what is held and not what was clicked. fillSkin
 * writes the captions and runs all the redraws once. Subclasses join in through musicType,
 * redrawExtra and afterAutoSaveChange.
 */
#include "GameSettingWin.h"

#include "DisplayTree.h"
#include "GameSettings.h"
#include "GlobalConstant.h"
#include "LogUpload.h"
#include "Member.h"
#include "Movie.h"
#include "WindowRegistry.h"

GameSettingWin::GameSettingWin(QQuickItem *container) : GameSettingWin(container, QStringLiteral("swfs/win/setting"))
{
    setObjectName(QStringLiteral("GameSettingWin"));
    startWindow();
}

GameSettingWin::GameSettingWin(QQuickItem *container, const QString &swfPath) : GameWin(container, swfPath)
{
    // startWindow is not called here: a subclass calls it at the end of its own constructor, when
    // its overrides are in effect.
    nBackgroundAlpha = 0.6;
}

void GameSettingWin::showFrame(const QString &name, int frame)
{
    if (auto *m = qobject_cast<Movie *>(part(name)))
        m->gotoAndStop(frame);
}

void GameSettingWin::fillSkin()
{
    for (const GameSettings::Option &o : GameSettings::speedOptions())
        GlobalConstant::setText(part(o.part + QStringLiteral(".content")), o.caption);
    for (const GameSettings::Option &o : GameSettings::autoSaveOptions())
        GlobalConstant::setText(part(o.part + QStringLiteral(".content")), o.caption);
    if (GlobalConstant::isPhone()) {
        // The phone's option list has no screen1, so its button would otherwise stay without a
        // caption or a handler.
        DisplayTree::removePart(DisplayTree::find(skin(), QStringLiteral("screen1")));
    }
    for (const GameSettings::Option &o : GameSettings::screenOptions())
        GlobalConstant::setText(part(o.part + QStringLiteral(".content")), o.caption);
    setBackgroundMusic();
    redrawExtra();
    setMusicEffect();
    setFullView();
    setAutoSave();
    setGameSpeed();
    setWindowMode();
}

void GameSettingWin::setBackgroundMusic()
{
    // Without a member record the toggle keeps the frame it has; any value other than 0 counts as
    // on.
    if (const Member *m = GlobalConstant::myMember)
        showFrame(QStringLiteral("music_background"), m->MusicBackground != 0 ? 1 : 2);
}

void GameSettingWin::setMusicEffect()
{
    if (const Member *m = GlobalConstant::myMember)
        showFrame(QStringLiteral("music_effect"), m->MusicEffect != 0 ? 1 : 2);
}

void GameSettingWin::setFullView()
{
    if (const Member *m = GlobalConstant::myMember)
        showFrame(QStringLiteral("full_view"), m->FullView != 0 ? 1 : 2);
}

void GameSettingWin::showChosen(const QList<GameSettings::Option> &options, int chosen)
{
    // Every option of the group is set, so the one chosen before falls back to frame 1. A chosen
    // index of -1 puts the whole group on frame 1.
    for (int i = 0; i < options.size(); ++i)
        showFrame(options.at(i).part, i == chosen ? 2 : 1);
}

void GameSettingWin::setAutoSave()
{
    const Member *m = GlobalConstant::myMember;
    showChosen(GameSettings::autoSaveOptions(), m ? GameSettings::chosenAutoSave(m->AutoSave) : -1);
}

void GameSettingWin::setGameSpeed()
{
    const Member *m = GlobalConstant::myMember;
    showChosen(GameSettings::speedOptions(), m ? GameSettings::chosenSpeed(m->GameSpeed) : -1);
}

void GameSettingWin::setWindowMode()
{
    // The display mode is a global and not a field of the member record, so this group is drawn
    // even without a member.
    showChosen(GameSettings::screenOptions(), GameSettings::chosenScreen(GlobalConstant::WindowMode));
}

void GameSettingWin::onMusicBackgroundClickHandle()
{
    Member *m = GlobalConstant::myMember;
    if (!m)
        return;
    const int next = GameSettings::toggled(m->MusicBackground);
    m->MusicBackground = next;
    if (next > 0)
        GlobalConstant::setGameMusic(musicType());
    else
        GlobalConstant::closeGameMusic();
    // The record already holds this value from the assignment above, so the store must not skip
    // equal values, or the change would never be saved.
    GameSettings::setMusicBackground(next);
    setBackgroundMusic();
}

void GameSettingWin::onMusicEffectClickHandle()
{
    if (Member *m = GlobalConstant::myMember) {
        // This updates the record that the redraw on the next line reads.
        GameSettings::setMusicEffect(GameSettings::toggled(m->MusicEffect));
        setMusicEffect();
    }
}

void GameSettingWin::onFullViewClickHandle()
{
    if (Member *m = GlobalConstant::myMember) {
        GameSettings::setFullView(GameSettings::toggled(m->FullView));
        setFullView();
    }
}

void GameSettingWin::onGameSpeedClickHandle(int option)
{
    // The index must be within the option list, 0 to 2. Clicking the speed already chosen returns
    // false and nothing is redrawn.
    if (GameSettings::setGameSpeed(GameSettings::speedOptions().at(option).value))
        setGameSpeed();
}

void GameSettingWin::onAutoSaveClickHandle(int option)
{
    // Choosing the interval already set changes nothing, so the subclass hook does not run and a
    // running interval is not started over.
    if (GameSettings::setAutoSave(GameSettings::autoSaveOptions().at(option).value)) {
        setAutoSave();
        afterAutoSaveChange();
    }
}

void GameSettingWin::onScreenClickHandle(const QString &name)
{
    // Matched by part name because positions differ by platform: screen2 is at index 0 on a phone
    // but at index 1 on a desktop.
    for (const GameSettings::Option &o : GameSettings::screenOptions()) {
        if (o.part != name)
            continue;
        // The re-layout of every screen redraws this window too.
        if (GameSettings::setWindowMode(o.value))
            setWindowMode();
        return;
    }
}

void GameSettingWin::onHelpClickHandle()
{
    WindowRegistry::open(QStringLiteral("GameDescriptionWin"));
}

void GameSettingWin::initButtonEvent()
{
    wireButton(QStringLiteral("close"), [this] { Dispose(); });
    wireButton(QStringLiteral("log"), [] { LogUpload::onUploadLogClickHandle(); });
    wireButton(QStringLiteral("help"), [this] { onHelpClickHandle(); });
    // The click sounds before the change: turning effects on is silent, turning them off clicks.
    wireButton(QStringLiteral("music_background"), [this] { onMusicBackgroundClickHandle(); });
    wireButton(QStringLiteral("music_effect"), [this] { onMusicEffectClickHandle(); });
    wireButton(QStringLiteral("full_view"), [this] { onFullViewClickHandle(); });
    // Both lists hold exactly three options, and at() needs a valid index. Adding or removing an
    // option means changing this bound too. The index is captured by value, so each button keeps
    // its own.
    for (int i = 0; i < 3; ++i) {
        wireButton(GameSettings::speedOptions().at(i).part, [this, i] { onGameSpeedClickHandle(i); });
        wireButton(GameSettings::autoSaveOptions().at(i).part, [this, i] { onAutoSaveClickHandle(i); });
    }
    for (const GameSettings::Option &o : GameSettings::screenOptions()) {
        // The list returned by screenOptions lives only as long as this loop, so the handler
        // captures its own copy of the name.
        const QString name = o.part;
        wireButton(name, [this, name] { onScreenClickHandle(name); });
    }
}
