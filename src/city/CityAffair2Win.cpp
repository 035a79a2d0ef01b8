/*
 * Draws a city's figures followed by those of its owner, and wires the buttons that lead on to
 * other windows. Drawing and clicks both start from the stored city ID and look the city and its
 * owner up again, so no model object is held between them. A city without an owner gets a shorter
 * drawing and fewer live buttons.
 */
#include "CityAffair2Win.h"

#include "ArmyStylePick.h"
#include "City.h"
#include "CityFigures.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "Movie.h"
#include "WindowRegistry.h"

#include <algorithm>
#include <cmath>

const QString CityAffair2Win::URL_SWF_PATH = QStringLiteral("swfs/win/cityaffair2");

CityAffair2Win::CityAffair2Win(QQuickItem *container, const QString &cityId)
    : GameWin(container, URL_SWF_PATH), m_cityId(cityId)
{
    setObjectName(QStringLiteral("CityAffair2Win"));
    startWindow();
}

// Gives an empty string both when the city is not found and when it has no owner; callers test for
// that single case.
QString CityAffair2Win::ownerId() const
{
    const City city = GlobalConstant::getCity(m_cityId);
    const Influence owner = city ? city.nInfluence() : Influence();
    return owner ? owner.InfluenceID() : QString();
}

void CityAffair2Win::fillSkin() { refreshCityInfo(); }

void CityAffair2Win::refreshCityInfo()
{
    const City city = GlobalConstant::getCity(m_cityId);
    // This method is public and may be called without a skin to write to, so the skin is checked
    // along with the city.
    if (!skin() || !city)
        return;
    GlobalConstant::setText(part(QStringLiteral("city_name")), city.Name());
    if (auto *level = qobject_cast<Movie *>(part(QStringLiteral("set_level"))))
        level->gotoAndStop(2);
    GlobalConstant::setText(part(QStringLiteral("people")), CityFigures::plain(city.People()));
    GlobalConstant::setText(part(QStringLiteral("tax")), CityFigures::plain(city.getCityTax()));
    GlobalConstant::setText(part(QStringLiteral("property")), CityFigures::property(city));
    const Influence owner = city.nInfluence();
    // The fields below belong to the owner. Without one they are not written at all, so they keep
    // the text they already show.
    if (!owner)
        return;
    GlobalConstant::setText(part(QStringLiteral("money")), QStringLiteral("国家金库：") + CityFigures::plain(owner.Money()));
    GlobalConstant::setText(part(QStringLiteral("city")), QString::number(owner.getInfluenceCity().size()));
    GlobalConstant::setText(part(QStringLiteral("hero")), QString::number(owner.getInfluenceHero().size()));
    // The level is cut to a whole number and never shown below 1: a stored 2.7 reads "lv2", and 0
    // reads "lv1".
    const double tech = std::max(1.0, std::trunc(owner.getManagementValue(QStringLiteral("tech_lv"))));
    GlobalConstant::setText(part(QStringLiteral("technology")), QStringLiteral("lv") + CityFigures::plain(tech));
    GlobalConstant::setText(part(QStringLiteral("armystyle")), QString::number(owner.getInfluenceArmyStyle().size()));
}

void CityAffair2Win::initButtonEvent()
{
    wireButton(QStringLiteral("nearcity"), [this] { WindowRegistry::open(QStringLiteral("ShowNearCityWin"), {m_cityId}); });
    wireButton(QStringLiteral("influence"), [this] {
        const QString owner = ownerId();
        if (!owner.isEmpty())
            WindowRegistry::open(QStringLiteral("InfluenceDetailsWin"), {owner});
    });
    // Ownership is tested when the buttons are wired: in a city that has no owner at that moment,
    // the hero and army style buttons get no handler.
    if (ownerId().isEmpty())
        return;
    wireButton(QStringLiteral("hero_details"), [this] {
        // The owner is looked up again at the click, since it may have changed after the wiring;
        // the list then holds the heroes of the present owner.
        const Influence owner = GlobalConstant::getInfluence(ownerId());
        if (!owner)
            return;
        QStringList heroes;
        for (const Hero &h : owner.getInfluenceHero())
            heroes.append(h.HeroID());
        WindowRegistry::open(QStringLiteral("HeroDetailsWin"), {heroes, owner.InfluenceID()});
    });
    wireButton(QStringLiteral("armystyle_details"), [this] { onArmystyleDetailsClickHandle(); });
}

void CityAffair2Win::onArmystyleDetailsClickHandle() { ArmyStylePick::open(ownerId()); }
