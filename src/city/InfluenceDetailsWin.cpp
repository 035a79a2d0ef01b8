/*
 * Fills the profile of one influence and frames its cities on a mini-map. fillSkin() writes the
 * texts at once and then requests the map, whose arrival calls onThumbMapArrived() to tint the
 * influence's own markers and to scale and place the movie with fitBox(). The window keeps just
 * the influence id and looks the influence up again at each step, so the late map callback and the
 * hero and city buttons do nothing if it has ceased to exist.
 */
#include "InfluenceDetailsWin.h"

#include "City.h"
#include "ArmyStylePick.h"
#include "CityFigures.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "StoryInfo.h"
#include "util/ThumbMapMovie.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"

#include <algorithm>
#include <cmath>

const QString InfluenceDetailsWin::URL_SWF_PATH = QStringLiteral("swfs/win/influencedetails");

InfluenceDetailsWin::InfluenceDetailsWin(QQuickItem *container, const QString &influenceId)
    : GameWin(container, URL_SWF_PATH), m_influenceId(influenceId)
{
    setObjectName(QStringLiteral("InfluenceDetailsWin"));
    startWindow();
}

// Box 100..300 by 50..150 is 200 x 100. The ratios are 491/200 = 2.455 and 295/100 = 2.95; the
// smaller one times 0.9 gives scale 2.2095. The box then measures 441.9 x 220.95, and the margins
// of 24.55 and 37.025 lead to x = -196.4 and y = -73.45.
InfluenceDetailsWin::Fit InfluenceDetailsWin::fitBox(double left, double top, double right, double bottom)
{
    Fit f;
    // The size is cut to whole units, so a side shorter than 1 becomes 0. Scale 1 is used then,
    // which avoids a division by zero and still centres the box.
    const double w = std::trunc(right - left), h = std::trunc(bottom - top);
    f.scale = w > 0 && h > 0 ? 0.9 * std::min(MAP_WIDTH / w, MAP_HEIGHT / h) : 1;
    f.x = -left * f.scale + (MAP_WIDTH - w * f.scale) / 2;
    f.y = -top * f.scale + (MAP_HEIGHT - h * f.scale) / 2;
    return f;
}

void InfluenceDetailsWin::fillSkin()
{
    const Influence influence = GlobalConstant::getInfluence(m_influenceId);
    if (!influence)
        return;
    GlobalConstant::setText(part(QStringLiteral("influence_name")), influence.InfluenceName());
    // Without a leader the portrait and the hero name stay as the skin has them, and the remaining
    // figures are still filled.
    if (const Hero leader = influence.Leader()) {
        if (QQuickItem *icon = part(QStringLiteral("icon"))) {
            MultiLoader::resetHolder(icon);
            leader.loadThumbIcon(icon, 0, 0, 230, 276);
        }
        GlobalConstant::setText(part(QStringLiteral("hero_name")), leader.FullName());
    }
    GlobalConstant::setText(part(QStringLiteral("city")), QString::number(influence.getInfluenceCity().size()));
    GlobalConstant::setText(part(QStringLiteral("hero")), QString::number(influence.getInfluenceHero().size()));
    GlobalConstant::setText(part(QStringLiteral("money")), CityFigures::plain(influence.Money()));
    GlobalConstant::setText(part(QStringLiteral("people")), CityFigures::plain(influence.getPeopleCount()));
    // The level is cut to a whole number and shown as at least 1: 3.7 gives level 3, 0.4 gives
    // level 1.
    const double tech = std::max(1.0, std::trunc(influence.getManagementValue(QStringLiteral("tech_lv"))));
    GlobalConstant::setText(part(QStringLiteral("technology")), QStringLiteral("lv") + CityFigures::plain(tech));
    GlobalConstant::setText(part(QStringLiteral("armystyle")), QString::number(influence.getInfluenceArmyStyle().size()));
    GlobalConstant::setText(part(QStringLiteral("intro")), influence.Introduction());
    loadThumbMap();
}

QQuickItem *InfluenceDetailsWin::thumbMap() const { return ThumbMapMovie::rootOf(part(QStringLiteral("content"))); }

void InfluenceDetailsWin::loadThumbMap()
{
    QQuickItem *content = part(QStringLiteral("content"));
    if (!content || !GlobalConstant::dataStoryInfo)
        return;
    if (QQuickItem *mask = part(QStringLiteral("contentmask"))) {
        // The mask clips: the mini-map holder lies under the mask and is cut to it.
        mask->setClip(true);
        // The reparenting happens once. On a later call the position is already relative to the
        // mask, and subtracting the mask's position again would shift the map.
        if (content->parentItem() != mask) {
            // Converted to the mask's coordinates before the move so the holder keeps its place on
            // screen: content at (120, 80) under a mask at (100, 60) becomes (20, 20).
            const QPointF at = content->position() - mask->position();
            content->setParentItem(mask);
            content->setPosition(at);
        }
    }
    ThumbMapMovie::load(content, GlobalConstant::dataStoryInfo->nCityThumbMap,
                        [this](QQuickItem *movie) { onThumbMapArrived(movie); }, this);
}

void InfluenceDetailsWin::onThumbMapArrived(QQuickItem *movie)
{
    const Influence influence = GlobalConstant::getInfluence(m_influenceId);
    if (!movie || !ThumbMapMovie::mainCity(movie) || !influence || !GlobalConstant::dataStoryInfo)
        return;
    // The top byte is the alpha; setting it to ff makes the tint opaque.
    const QRgb colour = 0xff000000u | ThumbMapMovie::colourOf(influence.Color());
    QStringList own;
    for (const RowRecordPtr &row : GlobalConstant::dataStoryInfo->getAllCity()) {
        const City city(row);
        // The overlays of all cities are hidden, whoever owns them, and the markers below are
        // disabled, so the mini-map is a picture that takes no input on its cities.
        if (QQuickItem *overlay = ThumbMapMovie::overlay(movie, city.CityID())) {
            overlay->setVisible(false);
            overlay->setOpacity(0);
            overlay->setEnabled(false);
        }
        QQuickItem *marker = ThumbMapMovie::marker(movie, city.CityID());
        if (!marker)
            continue;
        marker->setEnabled(false);
        // Markers of other influences keep the colour they have in the movie and stay out of the
        // box that decides the zoom.
        if (city.InfluenceID() != m_influenceId)
            continue;
        GlobalConstant::setMovieColor(marker, colour);
        own.append(city.CityID());
    }
    // Without a marker of the influence the whole movie is fitted.
    const QRectF box = ThumbMapMovie::cityBox(movie, own);
    const Fit f = box.isNull() ? fitBox(0, 0, movie->width(), movie->height())
                               : fitBox(box.left(), box.top(), box.right(), box.bottom());
    // The position from fitBox() assumes the movie is scaled from its top left corner.
    DisplayTree::setScale(movie, f.scale);
    movie->setPosition(QPointF(f.x, f.y));
}

void InfluenceDetailsWin::initButtonEvent()
{
    wireButton(QStringLiteral("show_hero"), [this] {
        const Influence influence = GlobalConstant::getInfluence(m_influenceId);
        if (!influence)
            return;
        // The ids are collected at the tap, so the hero window gets the influence's heroes as they
        // are then and not as they were when the profile opened.
        QStringList heroes;
        for (const Hero &h : influence.getInfluenceHero())
            heroes.append(h.HeroID());
        WindowRegistry::open(QStringLiteral("HeroDetailsWin"), {heroes, m_influenceId});
    });
    wireButton(QStringLiteral("show_city"), [this] {
        // The influence is checked first so that the profile is not closed in favour of a list
        // with no influence behind it. Unlike the hero button, this one disposes of the profile
        // after opening the next window.
        if (!GlobalConstant::getInfluence(m_influenceId))
            return;
        WindowRegistry::open(QStringLiteral("InfluenceCityWin"), {m_influenceId});
        Dispose();
    });
    wireButton(QStringLiteral("show_armystyle"), [this] { ArmyStylePick::open(m_influenceId); });
}
