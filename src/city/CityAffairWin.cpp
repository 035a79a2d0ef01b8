/*
 * Shows a city's figures and runs the actions a player can take on it. Drawing goes through
 * refreshCityInfo(), which ends with the automatic tax switch. The tax transfer and the upgrade
 * work in two steps: the click handler asks with the figures of that moment, and the confirm
 * callback looks the city up again, checks once more, changes the model, then refreshes the main
 * game's money and this window. The other buttons open further windows, flip the tax flag or pass
 * the city to the main game as a battle target.
 */
#include "CityAffairWin.h"

#include "City.h"
#include "CityFigures.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "Movie.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"

#include <algorithm>

const QString CityAffairWin::URL_SWF_PATH = QStringLiteral("swfs/win/cityaffair");

// startWindow() comes last, when the city ID that the drawing and wiring methods read is already
// set.
CityAffairWin::CityAffairWin(QQuickItem *container, const QString &cityId)
    : GameWin(container, URL_SWF_PATH), m_cityId(cityId)
{
    setObjectName(QStringLiteral("CityAffairWin"));
    startWindow();
}

// False for a city that is not found, so such a window gets none of the player's buttons.
bool CityAffairWin::isPlayersCity() const
{
    const City city = GlobalConstant::getCity(m_cityId);
    return city && city.isCity2Player();
}

void CityAffairWin::fillSkin() { refreshCityInfo(); }

void CityAffairWin::refreshCityInfo()
{
    const City city = GlobalConstant::getCity(m_cityId);
    if (!skin() || !city)
        return;
    const bool mine = city.isCity2Player();
    const Influence owner = city.nInfluence();

    if (QQuickItem *flag = part(QStringLiteral("flag"))) {
        // The holder is reset before the owner is tested, so the reset also runs for a city
        // without an owner, for which no new flag is loaded.
        MultiLoader::resetHolder(flag);
        if (owner)
            new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("images/influenceflag/") + owner.InfluenceID()
                                                         + QStringLiteral(".png")),
                            flag, 0, 0, 80, 80);
    }
    GlobalConstant::setText(part(QStringLiteral("city_name")), city.Name());
    const int level = city.getCityLevelValue();
    if (auto *badge = qobject_cast<Movie *>(part(QStringLiteral("level")))) {
        // The level doubles as the frame number, so a level of 0 or less has no frame and the
        // badge is hidden instead. The opacity is set back to 1 on the other branch because an
        // earlier drawing may have hidden it.
        if (level > 0) {
            badge->gotoAndStop(level);
            badge->setOpacity(1);
        } else {
            badge->setOpacity(0);
        }
    }
    // Frame 2 stands for a player's city that can still rise, frame 1 for the rest: a player's
    // city at level 6 gets frame 2, at level 7 frame 1. The 7 must agree with the limit in
    // onSetLevelClickHandle().
    if (auto *upgrade = qobject_cast<Movie *>(part(QStringLiteral("set_level"))))
        upgrade->gotoAndStop(mine && level < 7 ? 2 : 1);
    GlobalConstant::setText(part(QStringLiteral("people")), CityFigures::plain(city.People()));
    GlobalConstant::setText(part(QStringLiteral("tax")), CityFigures::plain(city.getCityTax()));
    GlobalConstant::setText(part(QStringLiteral("money")), CityFigures::plain(city.getCityMoney()));
    GlobalConstant::setText(part(QStringLiteral("property")), CityFigures::property(city));
    // The number of armies is shown for the player's own city only; otherwise a "*" takes its
    // place.
    GlobalConstant::setText(part(QStringLiteral("army_action.army_count")),
                            mine ? QString::number(city.getCityArmy().size()) : QStringLiteral("*"));
    refreshAutoTax();
}

void CityAffairWin::refreshAutoTax()
{
    const City city = GlobalConstant::getCity(m_cityId);
    auto *sw = qobject_cast<Movie *>(part(QStringLiteral("auto_tax")));
    if (!sw || !city)
        return;
    // Frame 1 is on and frame 2 is off. A city that is not the player's shows off even when its
    // stored flag is set.
    sw->gotoAndStop(city.isCity2Player() && CityFigures::isAutoTax(city) ? 1 : 2);
}

void CityAffairWin::initButtonEvent()
{
    wireButton(QStringLiteral("nearcity"), [this] { openWindow(QStringLiteral("ShowNearCityWin"), m_cityId); });
    wireButton(QStringLiteral("select_flag"), [this] {
        const City city = GlobalConstant::getCity(m_cityId);
        // A missing city and a city without an owner both end up as an empty Influence, which
        // fails the test, so the click does nothing.
        if (const Influence owner = city ? city.nInfluence() : Influence())
            openWindow(QStringLiteral("InfluenceDetailsWin"), owner.InfluenceID());
    });
    // The city's own actions answer only for a city of the player's at the time of drawing.
    if (!isPlayersCity())
        return;
    m_wiredForPlayer = true;
    wireButton(QStringLiteral("set_tax"), [this] { onSetTaxClickHandle(); });
    wireButton(QStringLiteral("set_level"), [this] { onSetLevelClickHandle(); });
    wireButton(QStringLiteral("auto_tax"), [this] { onAutoTaxClickHandle(); });
    wireButton(QStringLiteral("army_action"), [this] { onArmyActionClickHandle(); });
    wireButton(QStringLiteral("add_army"), [this] { openWindow(QStringLiteral("CityArmyWin"), m_cityId); });
    wireButton(QStringLiteral("set_commander"), [this] { openWindow(QStringLiteral("ArmyGroupWin"), m_cityId); });
    wireButton(QStringLiteral("move_army"), [this] { openWindow(QStringLiteral("MoveArmyWin"), m_cityId); });
}

void CityAffairWin::openWindow(const QString &name, const QVariant &arg)
{
    WindowRegistry::open(name, {arg});
}

void CityAffairWin::onSetTaxClickHandle()
{
    const City city = GlobalConstant::getCity(m_cityId);
    if (!city || !city.nInfluence())
        return;
    // This amount is what the question shows, and it is also the upper limit of what the
    // confirmation may move.
    const double amount = city.getCityMoney();
    if (amount <= 0) {
        GlobalConstant::addInformationWin(1, QStringLiteral("城市金库尚无金钱可转入势力金库。"));
        return;
    }
    // The answer may come after this window is gone. The callback therefore carries the ID by
    // value and reaches the window only through a QPointer, which becomes null on destruction; the
    // transfer still takes place then, and only the redraw is skipped.
    const QString id = m_cityId;
    QPointer<CityAffairWin> self(this);
    GlobalConstant::addInformationWin(
        2, QStringLiteral("是否将城市金库【") + CityFigures::plain(amount) + QStringLiteral("】全部转入势力金库？"), false,
        QString(), [self, id, amount] {
            const City c = GlobalConstant::getCity(id);
            const Influence owner = c ? c.nInfluence() : Influence();
            if (!owner)
                return;
            // Money never vanishes at the treasury's cap: what does not fit stays in the city.
            const double moved = std::min(amount, CityFigures::roomFor(owner.Money(), c.getCityMoney()));
            if (moved <= 0) {
                GlobalConstant::addInformationWin(1, QStringLiteral("势力金库已满，无法转入。"));
                return;
            }
            // Both setters take a change, not a new balance, so the same figure is added on one
            // side and subtracted on the other, and the sum of the two stays the same.
            owner.setMoney(moved);
            c.setCityMoney(-moved);
            if (moved < amount)
                GlobalConstant::addInformationWin(1, QStringLiteral("势力金库已满，已转入【") + CityFigures::plain(moved)
                                                         + QStringLiteral("】，其余留在城市金库。"));
            if (GlobalConstant::myMainGame)
                GlobalConstant::myMainGame->refreshInfluenceMoney();
            if (self)
                self->refreshCityInfo();
        });
}

void CityAffairWin::onSetLevelClickHandle()
{
    const City city = GlobalConstant::getCity(m_cityId);
    if (!city)
        return;
    if (city.getCityLevelValue() >= 7) {
        GlobalConstant::addInformationWin(1, city.Name() + QStringLiteral("已经是最高级了。"));
        return;
    }
    // Cost and people are captured here, so the confirmation checks and charges the figures the
    // player was shown, even if the city would now give others.
    const double cost = city.getMoney2UpgradeLevel();
    const double people = city.getPeople2UpgradeLevel();
    const QString id = m_cityId;
    QPointer<CityAffairWin> self(this);
    GlobalConstant::addInformationWin(
        2, QStringLiteral("升级需要人口") + CityFigures::plain(people) + QStringLiteral("，金钱") + CityFigures::plain(cost)
               + QStringLiteral("，升级后税收会增加，请问是否执行？"),
        false, QString(), [self, id, cost, people] {
            const City c = GlobalConstant::getCity(id);
            if (!c)
                return;
            const Influence owner = c.nInfluence();
            // The state may have changed while the question was open, so level, people and money
            // are all tested before anything is written. A refusal at any of these steps leaves
            // treasury and city as they were.
            if (!c.canUpgradeLevel()) {
                GlobalConstant::addInformationWin(1, QStringLiteral("数据异常。"));
                return;
            }
            if (c.People() < people) {
                GlobalConstant::addInformationWin(1, QStringLiteral("人口不足。"));
                return;
            }
            if (!owner || owner.Money() < cost) {
                GlobalConstant::addInformationWin(1, QStringLiteral("金钱不足。"));
                return;
            }
            owner.setMoney(-cost);
            c.upgradeCityLevel();
            if (GlobalConstant::myMainGame)
                GlobalConstant::myMainGame->refreshInfluenceMoney();
            if (self)
                self->refreshCityInfo();
        });
}

void CityAffairWin::onAutoTaxClickHandle()
{
    const City city = GlobalConstant::getCity(m_cityId);
    if (!city)
        return;
    // Slot 2 of the extra content holds the flag that CityFigures::isAutoTax() reads. The new
    // value is the opposite of the stored one, and only the switch is redrawn, as no other figure
    // here depends on it.
    city.addExtraContent(2, CityFigures::isAutoTax(city) ? 0 : 1);
    refreshAutoTax();
}

void CityAffairWin::onArmyActionClickHandle()
{
    const City city = GlobalConstant::getCity(m_cityId);
    if (!city)
        return;
    // Only a front-line city is passed on as a battle target; another city gets the notice below.
    if (city.isBattleCity() && GlobalConstant::myMainGame) {
        GlobalConstant::myMainGame->resetBattleTarget(m_cityId);
        return;
    }
    GlobalConstant::addInformationWin(1, QStringLiteral("本城不为前线城市，暂无可攻击的敌方城市。"));
}
