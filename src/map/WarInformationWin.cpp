/*
 * Shows a WarInformation on the land or sea skin and passes the player's choices back to it.
 * fillSkin() recounts the forces, writes them into the skin's named parts and ends with
 * refreshHero(), which draws the chosen commander. Picking another hero changes nInformation first
 * and then redraws only the hero parts. Confirming hands over to addAttackOrder(), and the window
 * closes only if the order was added.
 */
#include "WarInformationWin.h"

#include "City.h"
#include "Influence.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Movie.h"
#include "TapArea.h"
#include "util/MultiLoader.h"
#include "win/SelectItem2MapWin.h"

WarInformationWin::WarInformationWin(QQuickItem *container, const QString &attackCityId,
                                     const QString &targetCityId, int mode)
    : GameWin(container, WarInformation::kindOf(mode).skin), nInformation(attackCityId, targetCityId, mode)
{
}

void WarInformationWin::fillSkin()
{
    const WarInformation::Kind &kind = nInformation.kind();
    GlobalConstant::setText(part(QStringLiteral("battle_type")), kind.battleType);
    const City attack = GlobalConstant::getCity(nInformation.nAttack);
    if (QQuickItem *flag = part(QStringLiteral("flag"))) {
        // The holder is emptied first, so filling the skin again does not stack flags, and an
        // attacking city without an influence shows none.
        MultiLoader::resetHolder(flag);
        if (attack.nInfluence())
            new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("images/influenceflag/") + attack.InfluenceID()
                                                         + QStringLiteral(".png")),
                            flag, 0, 0, FLAG_SIZE, FLAG_SIZE, 1, 0, {}, this);
    }
    const City target = GlobalConstant::getCity(nInformation.nTarget);
    // With an unknown target the flag is already updated, but the name, counters and hero parts
    // keep what they had.
    if (!target)
        return;
    GlobalConstant::setText(part(QStringLiteral("city_name")), target.Name());
    // Recounting also selects the first commander again, so a pick made before a refill is lost.
    // It has to precede the reads below and refreshHero().
    nInformation.refresh();
    for (int i = 0; i < kind.attackCounters.size(); ++i)
        GlobalConstant::setText(part(kind.attackCounters.at(i)), QString::number(nInformation.attackCounts.value(i)));
    for (int i = 0; i < kind.reinforceCounters.size(); ++i)
        GlobalConstant::setText(part(kind.reinforceCounters.at(i)),
                                QString::number(nInformation.reinforceCounts.value(i)));
    GlobalConstant::setText(part(QStringLiteral("reinforce_days")), QString::number(nInformation.reinforceDays));
    if (auto *bomber = qobject_cast<Movie *>(part(QStringLiteral("bomber"))))
        bomber->gotoAndStop(nInformation.bombers > 0 ? 2 : 1);
    if (auto *fighter = qobject_cast<Movie *>(part(QStringLiteral("fighter"))))
        fighter->gotoAndStop(nInformation.fighters > 0 ? 2 : 1);
    refreshHero();
}

// Icon, skills and name are cleared before the hero is looked up, so having no commander leaves
// these parts blank and a hero with fewer skills shows none of the previous one's.
void WarInformationWin::refreshHero()
{
    QQuickItem *icon = part(QStringLiteral("hero_icon"));
    if (icon)
        MultiLoader::resetHolder(icon);
    QQuickItem *root = skin();
    for (int n = 1; n <= SKILL_PARTS; ++n) {
        if (QQuickItem *s = DisplayTree::find(root, QStringLiteral("skill%1").arg(n)))
            MultiLoader::resetHolder(s);
    }
    GlobalConstant::setText(part(QStringLiteral("hero_name")), QString());
    const Hero hero = GlobalConstant::getHero(nInformation.nHero);
    if (!hero)
        return;
    if (icon)
        hero.loadThumbIcon(icon, 0, 0, ICON_WIDTH, ICON_HEIGHT);
    GlobalConstant::setText(part(QStringLiteral("hero_name")), hero.FullName());
    const QStringList skills = hero.getHeroSkill();
    // Parts are numbered from 1 and the list from 0: two skills fill "skill1" and "skill2", and
    // the remaining parts stay empty. Skills beyond SKILL_PARTS are not drawn.
    for (int n = 1; n <= std::min<int>(SKILL_PARTS, int(skills.size())); ++n) {
        QQuickItem *s = DisplayTree::find(root, QStringLiteral("skill%1").arg(n));
        if (!s)
            continue;
        new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("images/skill/") + skills.at(n - 1)
                                                     + QStringLiteral(".png")),
                        s, 0, 0, SKILL_SIZE, SKILL_SIZE, 1, 0, {}, this);
    }
}

void WarInformationWin::initButtonEvent()
{
    // The commander button plays the click sound but gives no press feedback.
    if (QQuickItem *select = part(QStringLiteral("select_hero")); select && !TapArea::find(select)) {
        connect(TapArea::cover(select), &TapArea::tapped, this, [this] {
            if (!isOnStage())
                return;
            GlobalConstant::clickMusicEffect();
            onSelectHeroClickHandle();
        });
    }
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
    wireButton(QStringLiteral("confirm"), [this] { onConfirmClickHandle(); });
}

void WarInformationWin::onSelectHeroClickHandle()
{
    // While m_heroList is set, another tap does not open a second list.
    if (m_heroList || !GlobalConstant::winContainer)
        return;
    // The list lives in winContainer, not in this window, so its callback may arrive after the
    // window is gone.
    const QPointer<WarInformationWin> self(this);
    m_heroList = new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择主帅"), nInformation.arrHero,
                                       [self](const QVariantList &picked) {
                                           if (!self || picked.isEmpty())
                                               return;
                                           // The pick is drawn only if setHero() accepts it; an
                                           // empty selection or an unknown ID keeps the current
                                           // commander.
                                           if (self->nInformation.setHero(
                                                   picked.first().toMap().value(QStringLiteral("id")).toString()))
                                               self->refreshHero();
                                       });
}

// Every result but Added leaves the window open, so the player can choose another commander or
// cancel. NoCity returns without a message.
void WarInformationWin::onConfirmClickHandle()
{
    QString id;
    switch (nInformation.addAttackOrder(&id)) {
    case WarInformation::Result::NoHero:
        GlobalConstant::addInformationWin(1, WarInformation::TEXT_NO_HERO);
        return;
    case WarInformation::Result::NoRoute:
        GlobalConstant::addInformationWin(1, WarInformation::TEXT_NO_ROUTE);
        return;
    case WarInformation::Result::NoCity:
        return;
    case WarInformation::Result::Failed:
        GlobalConstant::addInformationWin(1, WarInformation::TEXT_FAILED);
        return;
    case WarInformation::Result::Added:
        // The commander's ID goes along with the departure message, and Dispose() follows once
        // nInformation has been read.
        GlobalConstant::addInformationWin(1, WarInformation::TEXT_DEPARTED, false, nInformation.nHero);
        Dispose();
        return;
    }
}
