/*
 * Shows the cities of one influence as rows drawn by index from arrCity, which is collected once
 * at construction. Sorting reorders arrCity itself and rebuilds the rows, while a return to the
 * window renews the tax and money figures in place and just refills them. Because drawing, sorting
 * and tapping share that one list, a row index means the same city in each of them. A tap opens
 * the city's window and moves the main map, and this list stays open behind it.
 */
#include "InfluenceCityWin.h"

#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "util/RowList.h"

const QString InfluenceCityWin::URL_SWF_PATH = QStringLiteral("swfs/win/influencecity");
const QString InfluenceCityWin::URL_ITEM = QStringLiteral("swfs/item/influencecityitem");

InfluenceCityWin::InfluenceCityWin(QQuickItem *container, const QString &influenceId)
    : GameWin(container, URL_SWF_PATH), m_influenceId(influenceId), arrCity(cityItems(influenceId))
{
    setObjectName(QStringLiteral("InfluenceCityWin"));
    startWindow();
}

QList<QVariantMap> InfluenceCityWin::cityItems(const QString &influenceId)
{
    QList<QVariantMap> out;
    const Influence influence = GlobalConstant::getInfluence(influenceId);
    // An unknown influence or an absent scenario gives an empty list, which fillSkin() turns into
    // zero rows.
    if (!influence || !GlobalConstant::dataStoryInfo)
        return out;
    // Read once, since the loop keeps just the cities of this one influence. onRowTap() later uses
    // the flag to choose between the two city windows.
    const int player = influence.isInfluence2Player() ? 1 : 0;
    for (const RowRecordPtr &row : GlobalConstant::dataStoryInfo->getAllCity()) {
        const City city(row);
        if (city.InfluenceID() != influenceId)
            continue;
        out.append({{QStringLiteral("id"), city.CityID()},
                    {QStringLiteral("name"), city.Name()},
                    {QStringLiteral("tax"), city.getCityTax()},
                    {QStringLiteral("money"), city.getCityMoney()},
                    {QStringLiteral("x"), city.PositionX()},
                    {QStringLiteral("y"), city.PositionY()},
                    {QStringLiteral("player"), player}});
    }
    return out;
}

void InfluenceCityWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("title_name")), QStringLiteral("名称"));
    GlobalConstant::setText(part(QStringLiteral("title_tax")), QStringLiteral("税收"));
    GlobalConstant::setText(part(QStringLiteral("title_money")), QStringLiteral("库金"));
    // The row list and its callbacks are created once; a further fillSkin() keeps them and goes
    // straight to the rebuild.
    if (!m_rows) {
        m_rows = new RowList(part(QStringLiteral("content")), part(QStringLiteral("contentmask")), QSizeF(606, 48),
                             URL_ITEM, this);
        m_rows->onFill = [this](int i, QQuickItem *row) {
            // Guards against a row index that no longer fits arrCity; such a row is left as it is.
            if (i < 0 || i >= arrCity.size())
                return;
            const QVariantMap &item = arrCity.at(i);
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("name")), item.value(QStringLiteral("name")).toString());
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("tax")), column(QStringLiteral("tax")).text(item.value(QStringLiteral("tax")).toDouble()));
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("money")),
                                    column(QStringLiteral("money")).text(item.value(QStringLiteral("money")).toDouble()));
        };
        m_rows->onTap = [this](int i, const QPointF &) { onRowTap(i); };
    }
    refreshCity();
}

// Collects the column's figures from the whole list on each call, so every row gets the same unit
// and the unit follows arrCity after a refresh with no cached value to renew. It runs for each row
// drawn, which makes the cost of a fill grow with the list length times the rows filled.
NumberText::Column InfluenceCityWin::column(const QString &key) const
{
    QList<double> figures;
    figures.reserve(arrCity.size());
    for (const QVariantMap &item : arrCity)
        figures.append(item.value(key).toDouble());
    return NumberText::Column(figures);
}

void InfluenceCityWin::onShownAgain()
{
    // Back from a city's window: its treasury and tax as they are now, the list where it was.
    for (QVariantMap &item : arrCity) {
        // A city that can no longer be found keeps its last figures. Name, position, player flag
        // and the set of cities stay as taken at construction.
        if (const City city = GlobalConstant::getCity(item.value(QStringLiteral("id")).toString())) {
            item.insert(QStringLiteral("tax"), city.getCityTax());
            item.insert(QStringLiteral("money"), city.getCityMoney());
        }
    }
    // The number and order of items are unchanged here, so the rows are refilled and not rebuilt;
    // that is what keeps the list where it was.
    if (m_rows)
        m_rows->refill();
}

void InfluenceCityWin::refreshCity()
{
    if (m_rows)
        m_rows->rebuild(int(arrCity.size()));
}

void InfluenceCityWin::initButtonEvent()
{
    // The headers sort; they play the click sound and show no press feedback.
    GameWin::wireControl(this, part(QStringLiteral("select_name")), [this] { return isOnStage(); },
                         [this] { sortBy(QStringLiteral("name")); });
    GameWin::wireControl(this, part(QStringLiteral("select_tax")), [this] { return isOnStage(); },
                         [this] { sortBy(QStringLiteral("tax")); });
    GameWin::wireControl(this, part(QStringLiteral("select_money")), [this] { return isOnStage(); },
                         [this] { sortBy(QStringLiteral("money")); });
}

void InfluenceCityWin::sortBy(const QString &column)
{
    // The flag is false for the name column and true for the two number columns. The sort works on
    // arrCity directly, so refreshCity() must follow, or the rows on screen would no longer match
    // the items their taps open.
    m_sort.sort(arrCity, column, column != QLatin1String("name"));
    refreshCity();
}

void InfluenceCityWin::onRowTap(int index)
{
    if (index < 0 || index >= arrCity.size())
        return;
    // A copy, so the coordinates read after open() do not depend on arrCity staying unchanged
    // while the city's window is being set up.
    const QVariantMap item = arrCity.at(index);
    const bool player = item.value(QStringLiteral("player")).toInt() == 1;
    WindowRegistry::open(player ? QStringLiteral("CityAffairWin") : QStringLiteral("CityAffair2Win"),
                         {item.value(QStringLiteral("id")).toString()});
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->setMapPosition3(item.value(QStringLiteral("x")).toDouble(),
                                                    item.value(QStringLiteral("y")).toDouble());
}

void InfluenceCityWin::onRemoveFromStage()
{
    // m_rows is null when the window leaves the stage before fillSkin() has run.
    if (m_rows)
        m_rows->clear();
}
