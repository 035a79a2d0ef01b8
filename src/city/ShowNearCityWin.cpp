/*
 * Lists the traffic lines that touch one city and the foreign cities its air force can reach. Both
 * line lists are read once in the constructor, and arrCity is the working copy of the tab in view,
 * which the row callback reads by index. Switching tabs or sorting changes arrCity and then calls
 * refreshNearCity, without which the rows on screen would lag behind.
 */
#include "ShowNearCityWin.h"

#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "StoryInfo.h"
#include "util/RowList.h"

#include <cmath>

const QString ShowNearCityWin::URL_SWF_PATH = QStringLiteral("swfs/win/shownearcity");
const QString ShowNearCityWin::URL_ITEM = QStringLiteral("swfs/item/shownearcityitem");

ShowNearCityWin::ShowNearCityWin(QQuickItem *container, const QString &cityId)
    : GameWin(container, URL_SWF_PATH), nCityID(cityId), arrCity2Land(lineRecords(cityId, false)),
      arrCity2Water(lineRecords(cityId, true))
{
    setObjectName(QStringLiteral("ShowNearCityWin"));
    startWindow();
}

QList<QVariantMap> ShowNearCityWin::lineRecords(const QString &cityId, bool water)
{
    QList<QVariantMap> out;
    if (!GlobalConstant::getCity(cityId) || !GlobalConstant::dataStoryInfo)
        return out;
    for (const RowRecordPtr &line : GlobalConstant::dataStoryInfo->getAllTraffic()) {
        const QString c1 = line->value(QStringLiteral("City1")).toString();
        const QString c2 = line->value(QStringLiteral("City2")).toString();
        // A line can name the city at either end, so both are tested and the opposite end becomes
        // the row's city. An end that resolves to no city drops the line.
        if (c1 != cityId && c2 != cityId)
            continue;
        const City other = GlobalConstant::getCity(c1 == cityId ? c2 : c1);
        if (!other)
            continue;
        // A Type above 0 is water and anything else is land, including a value that is no number,
        // since that converts to 0.
        if ((line->value(QStringLiteral("Type")).toDouble() > 0) != water)
            continue;
        const Influence owner = other.nInfluence();
        out.append({{QStringLiteral("influence"), owner ? owner.InfluenceName() : QString()},
                    {QStringLiteral("name"), other.Name()},
                    {QStringLiteral("days"), line->value(QStringLiteral("Value")).toDouble()}});
    }
    return out;
}

QString ShowNearCityWin::airReach(const QString &cityId)
{
    const City city = GlobalConstant::getCity(cityId);
    if (!city || !GlobalConstant::dataStoryInfo)
        return QString();
    const Influence owner = city.nInfluence();
    if (!owner || city.isAir() <= 0)
        return QString();
    // Each technology level adds 300 map units, so level 2 reaches 600 and a city exactly 600 away
    // still counts. The negated test below also turns a NaN away.
    const double reach = std::trunc(owner.getManagementValue(QStringLiteral("tech_lv")) * 300);
    if (!(reach > 0))
        return QString();
    QStringList names;
    for (const RowRecordPtr &row : GlobalConstant::dataStoryInfo->getAllCity()) {
        const City other(row);
        // Leaves out the city itself, cities without an owner and those of the same influence.
        if (other.CityID() == cityId || other.InfluenceID().isEmpty() || other.InfluenceID() == owner.InfluenceID())
            continue;
        const double d = GlobalConstant::getLineDistance(other.PositionX() - city.PositionX(),
                                                         other.PositionY() - city.PositionY());
        if (d <= reach)
            names.append(other.Name());
    }
    return names.join(QLatin1Char(','));
}

void ShowNearCityWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("title")), QStringLiteral("交通线"));
    GlobalConstant::setText(part(QStringLiteral("air_title")), QStringLiteral("本城空军部队可以打击的敌方城市："));
    if (!m_rows) {
        m_rows = new RowList(part(QStringLiteral("content")), part(QStringLiteral("contentmask")), QSizeF(900, 64),
                             URL_ITEM, this);
        m_rows->onFill = [this](int i, QQuickItem *row) {
            if (i < 0 || i >= arrCity.size())
                return;
            const QVariantMap &r = arrCity.at(i);
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("influence")), r.value(QStringLiteral("influence")).toString());
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("name")), r.value(QStringLiteral("name")).toString());
            // Up to 15 significant digits without trailing zeros: 3 days reads "3" and two and a
            // half "2.5".
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("days")),
                                    QString::number(r.value(QStringLiteral("days")).toDouble(), 'g', 15));
        };
    }
    // A copy, so sorting never disturbs the two source lists, and a change of tab brings back the
    // scenario's own order.
    arrCity = nType == 0 ? arrCity2Land : arrCity2Water;
    refreshNearCity();
    GlobalConstant::setText(part(QStringLiteral("air_content")), airReach(nCityID));
}

void ShowNearCityWin::refreshNearCity()
{
    if (m_rows)
        m_rows->rebuild(int(arrCity.size()));
}

void ShowNearCityWin::setType(int type)
{
    // Picking the tab already shown returns early and so keeps the current sort order.
    if (type == nType)
        return;
    nType = type;
    arrCity = nType == 0 ? arrCity2Land : arrCity2Water;
    refreshNearCity();
}

void ShowNearCityWin::sortBy(const QString &column)
{
    // Only "days" sets the last argument, as its values are stored as doubles while the other two
    // columns hold text.
    m_sort.sort(arrCity, column, column == QLatin1String("days"));
    refreshNearCity();
}

void ShowNearCityWin::initButtonEvent()
{
    wireButton(QStringLiteral("land"), [this] { setType(0); });
    wireButton(QStringLiteral("water"), [this] { setType(1); });
    const auto active = [this] { return isOnStage(); };
    GameWin::wireControl(this, part(QStringLiteral("select_influence")), active, [this] { sortBy(QStringLiteral("influence")); });
    GameWin::wireControl(this, part(QStringLiteral("select_city")), active, [this] { sortBy(QStringLiteral("name")); });
    GameWin::wireControl(this, part(QStringLiteral("select_days")), active, [this] { sortBy(QStringLiteral("days")); });
}

void ShowNearCityWin::onRemoveFromStage()
{
    if (m_rows)
        m_rows->clear();
}
