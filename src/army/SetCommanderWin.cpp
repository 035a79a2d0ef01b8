/*
 * Lets the player browse candidate heroes and found an army group under the one shown. The
 * constructor fills arrHero once, last and next move nIndex through it, and refreshHero() redraws
 * the whole card from that position. Confirm and intro also go through shownHeroId(), so they act
 * on the hero on screen. Confirm passes that hero to CommanderChoice::found(), then runs the
 * callback, shows the answer and closes.
 */
#include "SetCommanderWin.h"

#include "ArmyPanel.h"
#include "City.h"
#include "Influence.h"
#include "CommanderChoice.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "util/MultiLoader.h"

#include <QPointer>

SetCommanderWin::SetCommanderWin(QQuickItem *container, const QString &cityId, int mode,
                                 std::function<void()> callback)
    : GameWin(container, QStringLiteral("swfs/win/setcommander")), nCityID(cityId), nMode(mode),
      nFunction(std::move(callback))
{
    setObjectName(QStringLiteral("SetCommanderWin"));
    const City city = GlobalConstant::getCity(cityId);
    if (!city || !city.nInfluence()) {
        // deleteLater() is used because the constructor is still running; the object goes once
        // control is back in the event loop. Until then nIndex is -1, so shownHeroId() gives an
        // empty ID.
        deleteLater();
        return;
    }
    arrHero = CommanderChoice::candidates(cityId);
    if (arrHero.isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("我方尚未有合适的组建军团人选。"));
        deleteLater();
        return;
    }
    // The list and the index have to be set before startWindow(), as fillSkin() draws the card
    // from them.
    nIndex = 0;
    startWindow();
}

void SetCommanderWin::fillSkin()
{
    ArmyPanel::blockTaps(skin());
    refreshHero();
}

// Clears the whole card before filling it, so no picture, text or gauge of the previous hero
// remains when the new one has fewer skills or cannot be found.
void SetCommanderWin::refreshHero()
{
    QQuickItem *s = skin();
    if (!s)
        return;
    QQuickItem *icon = ArmyPanel::find(s, QStringLiteral("hero_icon"));
    MultiLoader::resetHolder(icon);
    for (int i = 1; i <= 5; ++i)
        MultiLoader::resetHolder(ArmyPanel::find(s, QStringLiteral("skill%1").arg(i)));
    for (const char *n : {"hero_name", "hero_name2", "offical", "control", "power", "intelligence", "credit", "max_land",
                          "max_navy", "max_air"})
        ArmyPanel::setText(s, QString::fromLatin1(n), QString());
    // The order matters: the gauge at position k shows extra content 2 + k, so tank_level, at 2,
    // reads entry 4.
    static const char *gauges[] = {"soldier_level", "cannon_level", "tank_level", "armor_level", "navy_level", "air_level"};
    for (const char *g : gauges)
        ArmyPanel::setFrame(s, QString::fromLatin1(g), 1);
    const Hero h = GlobalConstant::getHero(shownHeroId());
    if (!h)
        return;
    if (icon)
        h.loadThumbIcon(icon, 0, 0, 250, 293);
    ArmyPanel::setText(s, QStringLiteral("hero_name"), h.FullName());
    ArmyPanel::setText(s, QStringLiteral("hero_name2"), h.Name2());
    ArmyPanel::setText(s, QStringLiteral("offical"), h.getHeroOffical());
    ArmyPanel::setText(s, QStringLiteral("control"), QString::number(h.Control()));
    ArmyPanel::setText(s, QStringLiteral("power"), QString::number(h.Power()));
    ArmyPanel::setText(s, QStringLiteral("intelligence"), QString::number(h.Intelligence()));
    ArmyPanel::setText(s, QStringLiteral("credit"), ArmyPanel::plain(h.Credit()));
    ArmyPanel::setText(s, QStringLiteral("max_land"), QString::number(h.getMaxArmy(0)));
    ArmyPanel::setText(s, QStringLiteral("max_navy"), QString::number(h.getMaxArmy(1)));
    ArmyPanel::setText(s, QStringLiteral("max_air"), QString::number(h.getMaxArmy(2)));
    for (int k = 0; k < 6; ++k) {
        const int level = int(h.getExtraContent(2 + k).toDouble());
        // The first four gauges show level + 1, navy and air the level itself. Level 3 gives frame
        // 4 for tanks but 3 for navy; level 5 for tanks would give 6 and is held at 5.
        ArmyPanel::setFrame(s, QString::fromLatin1(gauges[k]), qBound(1, k < 4 ? level + 1 : level, 5));
    }
    const QStringList skills = h.getHeroSkill();
    // Slots count from 1 while the list counts from 0, so the first skill goes to skill1. Skills
    // after the fifth are not shown.
    for (int i = 0; i < 5 && i < skills.size(); ++i) {
        if (QQuickItem *slot = ArmyPanel::find(s, QStringLiteral("skill%1").arg(i + 1)))
            new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("images/skill/") + skills.at(i) +
                                                         QStringLiteral(".png")),
                            slot, 0, 0, 124, 124, 1, 0, {}, this);
    }
}

void SetCommanderWin::onConfirm()
{
    if (m_done)
        return;
    const QString groupId = CommanderChoice::found(nCityID, nMode, shownHeroId());
    // An empty ID means no group was founded; m_done stays false, so the player may confirm again
    // or pick another hero.
    if (groupId.isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("数据异常。"));
        return;
    }
    m_done = true;
    // The hero's ID is taken before the callback runs, so the closing message still names the hero
    // who was confirmed.
    const QString heroId = shownHeroId();
    const std::function<void()> callback = nFunction;
    if (callback)
        callback();
    GlobalConstant::addInformationWin(1, QStringLiteral("不负所望，使命必达。"), false, heroId);
    Dispose();
}

void SetCommanderWin::initButtonEvent()
{
    wireStepButton(QStringLiteral("last"), [this] {
        if (arrHero.isEmpty())
            return;
        // Browsing wraps round: with 3 heroes, last goes from 0 to 2 and next from 2 to 0. The
        // test for an empty list keeps the index from becoming -1 here.
        nIndex = nIndex - 1 < 0 ? int(arrHero.size()) - 1 : nIndex - 1;
        refreshHero();
    });
    wireStepButton(QStringLiteral("next"), [this] {
        if (arrHero.isEmpty())
            return;
        nIndex = nIndex + 1 >= arrHero.size() ? 0 : nIndex + 1;
        refreshHero();
    });
    wireButton(QStringLiteral("intro"), [this] {
        // A hero that can no longer be found opens no message.
        if (const Hero h = GlobalConstant::getHero(shownHeroId()))
            GlobalConstant::addInformationWin(1, h.Introduction(), false, h.HeroID());
    });
    wireButton(QStringLiteral("confirm"), [this] { onConfirm(); });
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
}
