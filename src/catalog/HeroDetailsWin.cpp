/*
 * Shows one hero of an ordered list and opens the windows that change or explain what is on the
 * card. nIndex selects the hero, and refreshHero rebuilds the whole card from the live record,
 * whether called by fillSkin, by a step or by a tool that has finished. It also rebuilds m_slots,
 * which onSlotTap later reads to decide what a tap on a skill slot opens. Child windows report
 * back through guarded pointers, because the card may be gone by then.
 */
#include "HeroDetailsWin.h"

#include "DisplayTree.h"
#include "GetHeroSkillWin.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "HeroSkillPanel.h"
#include "Influence.h"
#include "Movie.h"
#include "util/NumberText.h"
#include "SetHeroOfficalWin.h"
#include "ShowHeroSkillWin.h"
#include "TapArea.h"
#include "util/MultiLoader.h"

// The order matters: the position plus 2 is both the extra-content index and the index given to
// HeroCard::gaugeFrame. So navy_level, at position 4, reads index 6. Moving a name would show
// another troop kind's level on that gauge.
const QStringList HeroDetailsWin::GAUGES = {QStringLiteral("soldier_level"), QStringLiteral("cannon_level"),
                                            QStringLiteral("tank_level"),    QStringLiteral("armor_level"),
                                            QStringLiteral("navy_level"),    QStringLiteral("air_level")};

HeroDetailsWin::HeroDetailsWin(QQuickItem *container, const QStringList &heroIds, const QString &influenceId, int start)
    : GameWin(container, QStringLiteral("swfs/win/herodetails")), arrHero(HeroCard::ordered(heroIds)),
      nInfluenceID(influenceId)
{
    setObjectName(QStringLiteral("HeroDetailsWin"));
    // Applies to the ordered list. A start outside it is ignored and leaves the card on position
    // 0; with an empty list heroId() is empty.
    if (start >= 0 && start < arrHero.size())
        nIndex = start;
    startWindow();
}

// Depends on the influence the card was opened for, not on the hero shown; an influence that is
// not found counts as not the player's.
bool HeroDetailsWin::isPlayerCard() const
{
    const Influence i = GlobalConstant::getInfluence(nInfluenceID);
    return i && i.isInfluence2Player();
}

void HeroDetailsWin::fillSkin()
{
    // With one hero or none there is nothing to step to; initButtonEvent leaves the two buttons
    // unwired under the same condition.
    if (arrHero.size() <= 1) {
        DisplayTree::setVisible(part(QStringLiteral("last")), false);
        DisplayTree::setVisible(part(QStringLiteral("next")), false);
    }
    const Hero first = GlobalConstant::getHero(heroId());
    QQuickItem *offical = part(QStringLiteral("offical"));
    // The same test decides in initButtonEvent whether set_offical is wired. Keep the two alike,
    // or the button could be visible without a handler. Where the button is hidden, the post text
    // gets the wider field, 250 instead of 215.
    if (first && first.isHero2Player()) {
        if (offical)
            offical->setWidth(215);
    } else {
        if (offical)
            offical->setWidth(250);
        DisplayTree::setVisible(part(QStringLiteral("set_offical")), false);
    }
    refreshHero();
}

// Clearing comes before the hero lookup, so nothing of the previous hero stays on the card when
// the new one has fewer skills or no record at all.
void HeroDetailsWin::refreshHero()
{
    if (!skin())
        return;
    // Clear.
    MultiLoader::resetHolder(part(QStringLiteral("hero_icon")));
    for (int k = 1; k <= 5; ++k) {
        MultiLoader::resetHolder(part(QStringLiteral("skill%1").arg(k)));
        DisplayTree::setAlpha(part(QStringLiteral("set_skill%1").arg(k)), 0);
    }
    for (const QString &t : {QStringLiteral("hero_name"), QStringLiteral("hero_name2"), QStringLiteral("offical"),
                             QStringLiteral("control"), QStringLiteral("power"), QStringLiteral("intelligence"),
                             QStringLiteral("credit"), QStringLiteral("max_land"), QStringLiteral("max_navy"),
                             QStringLiteral("max_air")})
        GlobalConstant::setText(part(t), QString());
    for (const QString &g : GAUGES)
        if (auto *m = qobject_cast<Movie *>(part(g)))
            m->gotoAndStop(1);
    // Emptied along with the pictures: if the hero is gone, onSlotTap finds no slot in range and
    // ignores the tap.
    m_slots.clear();
    const Hero h = GlobalConstant::getHero(heroId());
    if (!h)
        return;
    h.loadThumbIcon(part(QStringLiteral("hero_icon")), 0, 0, 250, 293);
    GlobalConstant::setText(part(QStringLiteral("hero_name")), h.FullName());
    GlobalConstant::setText(part(QStringLiteral("hero_name2")), h.Name2());
    GlobalConstant::setText(part(QStringLiteral("offical")), h.getHeroOffical());
    GlobalConstant::setText(part(QStringLiteral("control")), NumberText::plain(double(h.Control())));
    GlobalConstant::setText(part(QStringLiteral("power")), NumberText::plain(double(h.Power())));
    GlobalConstant::setText(part(QStringLiteral("intelligence")), NumberText::plain(double(h.Intelligence())));
    GlobalConstant::setText(part(QStringLiteral("credit")), NumberText::plain(h.Credit()));
    GlobalConstant::setText(part(QStringLiteral("max_land")), NumberText::plain(double(h.getMaxArmy(0))));
    GlobalConstant::setText(part(QStringLiteral("max_navy")), NumberText::plain(double(h.getMaxArmy(1))));
    GlobalConstant::setText(part(QStringLiteral("max_air")), NumberText::plain(double(h.getMaxArmy(2))));
    for (int g = 0; g < GAUGES.size(); ++g)
        if (auto *m = qobject_cast<Movie *>(part(GAUGES.at(g))))
            m->gotoAndStop(HeroCard::gaugeFrame(g + 2, h.getExtraContent(g + 2).toDouble()));
    // Only the first five skills get a slot. A hero with two skills fills slots 0 and 1, and on a
    // player's card slots 2 to 4 show the add marker through set_skill3 to set_skill5.
    m_slots = HeroCard::skillSlots(h.getHeroSkill(), isPlayerCard());
    for (int k = 0; k < m_slots.size(); ++k) {
        const HeroCard::Slot &s = m_slots.at(k);
        if (!s.skill.isEmpty()) {
            if (QQuickItem *holder = part(QStringLiteral("skill%1").arg(k + 1)))
                new MultiLoader(GlobalConstant::getFilePath2(HeroSkillPanel::iconPath(s.skill)), holder, 0, 0, 124, 124, 1, 0, {}, this);
        } else if (!s.carried.isNull()) {
            DisplayTree::setAlpha(part(QStringLiteral("set_skill%1").arg(k + 1)), 1);
        }
    }
}

void HeroDetailsWin::showAt(int index)
{
    nIndex = index;
    refreshHero();
}

void HeroDetailsWin::initButtonEvent()
{
    if (arrHero.size() > 1) {
        // The position is computed at the tap, from the current nIndex, and wraps: with three
        // heroes, previous from 0 shows 2.
        wireStepButton(QStringLiteral("last"), [this] { showAt(HeroCard::step(nIndex, -1, int(arrHero.size()))); });
        wireStepButton(QStringLiteral("next"), [this] { showAt(HeroCard::step(nIndex, 1, int(arrHero.size()))); });
    }
    const Hero first = GlobalConstant::getHero(heroId());
    if (first && first.isHero2Player()) {
        wireButton(QStringLiteral("set_offical"), [this] {
            // Looked up at the tap, so the tool gets the hero now shown rather than the one shown
            // when the button was wired.
            const Hero h = GlobalConstant::getHero(heroId());
            if (!h)
                return;
            QPointer<HeroDetailsWin> self(this);
            new SetHeroOfficalWin(GlobalConstant::winContainer, h.InfluenceID(), h.HeroID(), [self] {
                if (self)
                    self->refreshHero();
            });
        });
    }
    wireButton(QStringLiteral("intro"), [this] {
        if (const Hero h = GlobalConstant::getHero(heroId()))
            GlobalConstant::addInformationWin(1, h.Introduction(), false, h.HeroID());
    });
    // Beyond this point only slot taps are wired, so on other influences' cards filled slots show
    // their icon but do not react.
    if (!isPlayerCard())
        return;
    for (int k = 1; k <= 5; ++k) {
        QQuickItem *area = part(QStringLiteral("set_skill%1").arg(k));
        // An area that already has a TapArea is skipped; otherwise a second pass would open two
        // windows for one tap.
        if (!area || TapArea::find(area))
            continue;
        // The slots answer as a whole, without press feedback.
        for (QQuickItem *c : area->childItems())
            c->setProperty("mouseEnabled", false);
        connect(TapArea::cover(area), &TapArea::tapped, this, [this, k] {
            if (!isOnStage())
                return;
            GlobalConstant::clickMusicEffect();
            // Part names count from 1, m_slots from 0.
            onSlotTap(k - 1);
        });
    }
}

void HeroDetailsWin::onSlotTap(int k)
{
    if (k < 0 || k >= m_slots.size())
        return;
    // A copy, so it stays valid even if refreshHero rebuilds m_slots.
    const HeroCard::Slot s = m_slots.at(k);
    // The null test must come first, because isEmpty() is also true for a null text, and a slot
    // that should not react would open the skill tool.
    if (s.carried.isNull())
        return;
    if (!s.carried.isEmpty()) {
        new ShowHeroSkillWin(GlobalConstant::winContainer, s.carried);
        return;
    }
    const Hero h = GlobalConstant::getHero(heroId());
    if (!h)
        return;
    QPointer<HeroDetailsWin> self(this);
    new GetHeroSkillWin(GlobalConstant::winContainer, h.HeroID(), [self] {
        if (self)
            self->refreshHero();
    });
}
