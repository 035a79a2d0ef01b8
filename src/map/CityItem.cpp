/*
 * Shows one city on the map with its name plate, flag and level picture. The item keeps the city's
 * ID and looks the city up again for each refresh, so a refresh picks up a new owner or level.
 * Refreshes that come before the skin do nothing, and onLoadComplete runs them once it is there.
 */
#include "CityItem.h"

#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "util/MultiLoader.h"

const QString CityItem::URL_SWF = QStringLiteral("swfs/win/cityitem");

// The item starts hidden and disabled and stays so after loading, until showItem is called.
CityItem::CityItem(QQuickItem *container, const QString &cityId) : nCityID(cityId), mContainer(container)
{
    setObjectName(QStringLiteral("CityItem_") + cityId);
    nLoader = new QQuickItem(this);
    nLoader->setObjectName(QStringLiteral("nLoader"));
    setOpacity(0);
    setVisible(false);
    setEnabled(false);
    new MultiLoader(GlobalConstant::getFilePath2(URL_SWF + QStringLiteral(".qml")), nLoader, 0, 0, 0, 0, 1, 0,
                    [this] {
                        m_loadEnded = true;
                        onLoadComplete();
                    },
                    this);
    setPosition();
    if (container)
        setParentItem(container);
}

City CityItem::nCity() const
{
    return GlobalConstant::getCity(nCityID);
}

QQuickItem *CityItem::skin() const
{
    return nLoader->childItems().isEmpty() ? nullptr : nLoader->childItems().first();
}

void CityItem::onLoadComplete()
{
    QQuickItem *root = skin();
    if (!root)
        return;
    const City city = nCity();
    // The frame must fit the city's look: frame 2 for look 6, frame 1 for the others.
    if (auto *movie = qobject_cast<Movie *>(root))
        movie->gotoAndStop(city.isMatchCityLook(6) ? 2 : 1);
    if (QQuickItem *plate = DisplayTree::find(root, QStringLiteral("city_name"))) {
        GlobalConstant::setText(DisplayTree::find(plate, QStringLiteral("content")), city.Name());
        // Applies a showName or hideName that came before the skin, when there was no plate to
        // change.
        plate->setOpacity(m_nameShown ? 1 : 0);
    }
    refreshCityFlag();
    refreshCityLevel();
}

void CityItem::refreshCityFlag()
{
    QQuickItem *root = skin();
    QQuickItem *flag = root ? DisplayTree::find(root, QStringLiteral("flag")) : nullptr;
    if (!flag)
        return;
    const City city = nCity();
    // The holder is reset before each load because this method runs again on the same flag part.
    MultiLoader::resetHolder(flag);
    // A city without owner takes the flag picture C0.
    const QString owner = city.InfluenceID();
    const QString path = QStringLiteral("images/influenceflag/") + (owner.isEmpty() ? QStringLiteral("C0") : owner)
                         + QStringLiteral(".png");
    const double side = city.isMatchCityLook(6) ? 40 : 50;
    new MultiLoader(GlobalConstant::getFilePath2(path), flag, 0, 0, side, side, 1, 0, {}, this);
}

void CityItem::refreshCityLevel()
{
    QQuickItem *root = skin();
    auto *level = root ? qobject_cast<Movie *>(DisplayTree::find(root, QStringLiteral("level"))) : nullptr;
    if (!level)
        return;
    const QString id = nCity().LevelID();
    // The level ID doubles as a frame label, and an ID without its own label falls back to frame
    // 1.
    if (level->hasLabel(id))
        level->gotoAndStop(id);
    else
        level->gotoAndStop(1);
}

void CityItem::showName()
{
    // Remembered even without a skin, so that the plate comes up right once loaded.
    m_nameShown = true;
    if (QQuickItem *root = skin())
        if (QQuickItem *plate = DisplayTree::find(root, QStringLiteral("city_name")))
            plate->setOpacity(1);
}

void CityItem::hideName()
{
    m_nameShown = false;
    if (QQuickItem *root = skin())
        if (QQuickItem *plate = DisplayTree::find(root, QStringLiteral("city_name")))
            plate->setOpacity(0);
}

void CityItem::showItem()
{
    setOpacity(1);
    setVisible(true);
    setEnabled(true);
}

// Undoes all three settings of showItem. The name plate keeps its own state for the next showing.
void CityItem::hideItem()
{
    setOpacity(0);
    setVisible(false);
    setEnabled(false);
}

void CityItem::setPosition()
{
    const City city = nCity();
    // The base class must be named, since this class's setPosition without arguments hides the
    // inherited one. An unknown city puts the item at 0, 0.
    QQuickItem::setPosition(city ? QPointF(city.PositionX(), city.PositionY()) : QPointF(0, 0));
}

void CityItem::Dispose()
{
    DisplayTree::remove(this, mContainer);
}
