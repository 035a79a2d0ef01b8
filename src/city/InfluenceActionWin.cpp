/*
 * Offers orders that act on a whole influence at once, one row for each. A tap turns the row
 * number into an action ID, runAction() carries it out on the model and returns a message, and the
 * tap handler then refreshes the money display and shows that message. An empty message means that
 * nothing was done.
 */
#include "InfluenceActionWin.h"

#include "Army.h"
#include "City.h"
#include "CityFigures.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "util/RowList.h"

#include <cmath>

const QString InfluenceActionWin::URL_SWF_PATH = QStringLiteral("swfs/win/influenceaction");
const QString InfluenceActionWin::URL_ITEM = QStringLiteral("swfs/item/influenceactionitem");

// The position in this list is the row number on screen, while runAction() goes by the ID; entries
// can change places without touching the actions, but a new ID needs a branch there.
const QList<InfluenceActionWin::Entry> &InfluenceActionWin::ARRAY_ACTION()
{
    static const QList<Entry> entries = {
        {"A1", QStringLiteral("将全国各城市的库存金钱转入国库")},
        {"A2", QStringLiteral("关闭全国所有城市的自动上缴税收")},
        {"A3", QStringLiteral("开启全国所有城市的自动上缴税收")},
        {"A4", QStringLiteral("给国家全部军队补充至满员")},
    };
    return entries;
}

InfluenceActionWin::InfluenceActionWin(QQuickItem *container, const QString &influenceId)
    : GameWin(container, URL_SWF_PATH), nInfluenceID(influenceId)
{
    setObjectName(QStringLiteral("InfluenceActionWin"));
    startWindow();
}

// Static and free of the skin, so it can run without an open window. An unknown influence or
// action ID gives an empty string; a refusal for lack of money gives a text.
QString InfluenceActionWin::runAction(const QString &actionId, const QString &influenceId)
{
    const Influence influence = GlobalConstant::getInfluence(influenceId);
    if (!influence)
        return QString();
    if (actionId == QLatin1String("A1")) {
        // Money never vanishes at the treasury's cap: what does not fit stays in the cities.
        double total = 0;
        for (const City &city : influence.getInfluenceCity()) {
            // The treasury is credited only after the loop, so what was already collected is added
            // here by hand. With a cap of 100, a treasury of 90 and cities holding 6 and 8, the
            // first gives 6, the second sees 96 and gives 4, and 4 stays behind.
            const double money = CityFigures::roomFor(influence.Money() + total, city.getCityMoney());
            if (money <= 0)
                continue;
            total += money;
            city.setCityMoney(-money);
        }
        if (total > 0)
            influence.setMoney(total);
        return QStringLiteral("已将全国各城市的库存金钱") + GlobalConstant::doNumber(total, 2) + QStringLiteral("转入国库");
    }
    if (actionId == QLatin1String("A2") || actionId == QLatin1String("A3")) {
        const bool on = actionId == QLatin1String("A3");
        // Writes the same slot 2 that CityFigures::isAutoTax() reads, so the switch in a city's
        // own window follows this order.
        for (const City &city : influence.getInfluenceCity())
            city.addExtraContent(2, on ? 1 : 0);
        return on ? QStringLiteral("开启全国所有城市的自动上缴税收") : QStringLiteral("已关闭全国所有城市的自动上缴税收");
    }
    if (actionId == QLatin1String("A4")) {
        const QList<Army> armies = influence.getInfluenceArmy();
        double cost = 0;
        for (const Army &army : armies) {
            const double full = army.getMaxArmyCount();
            if (!army.hasStyleRows() || !(army.ArmyCount() < full))
                continue;
            // The full strength is priced on a clone, leaving the army itself unchanged while the
            // cost is still being added up. Both prices are rounded up before subtracting: 100.2
            // at full strength and 60.5 now cost 101 - 61 = 40.
            Army whole = army.getCloneArmy();
            whole.setArmyCount(full);
            cost += std::ceil(whole.getArmyMoney()) - std::ceil(army.getArmyMoney());
        }
        // The refusal says what the refill costs and what the treasury holds.
        if (influence.Money() < cost)
            return QStringLiteral("金钱不足，不能给国家全部军队补充至满员：需要金钱") + CityFigures::plain(cost)
                   + QStringLiteral("，国库现有") + CityFigures::plain(influence.Money()) + QStringLiteral("。");
        for (const Army &army : armies)
            if (army.hasStyleRows())
                army.setArmyCount(army.getMaxArmyCount());
        influence.setMoney(-cost);
        return QStringLiteral("已花费金钱") + CityFigures::plain(cost) + QStringLiteral("，实现国家全部军队补充至满员。");
    }
    return QString();
}

void InfluenceActionWin::fillSkin()
{
    // The row list and its callbacks are set up on the first drawing only; later drawings reuse
    // them and just rebuild the rows.
    if (!m_rows) {
        m_rows = new RowList(part(QStringLiteral("content")), part(QStringLiteral("contentmask")), QSizeF(760, 80),
                             URL_ITEM, this);
        m_rows->onFill = [](int i, QQuickItem *row) {
            if (i >= 0 && i < ARRAY_ACTION().size())
                GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("content")), ARRAY_ACTION().at(i).content);
        };
        m_rows->onTapParts({{QStringLiteral("action"), [this](int i) {
                                 if (i < 0 || i >= ARRAY_ACTION().size())
                                     return;
                                 const QString message = runAction(QString::fromLatin1(ARRAY_ACTION().at(i).id), nInfluenceID);
                                 // An empty result ends the tap without a notice. A refusal
                                 // carries a text, so it is shown like a success.
                                 if (message.isEmpty())
                                     return;
                                 if (GlobalConstant::myMainGame)
                                     GlobalConstant::myMainGame->refreshInfluenceMoney();
                                 GlobalConstant::addInformationWin(1, message);
                             }}});
    }
    m_rows->rebuild(int(ARRAY_ACTION().size()));
}

void InfluenceActionWin::onRemoveFromStage()
{
    // The list does not exist if the skin was never filled. Clearing keeps the RowList object, so
    // a later fillSkin() can rebuild its rows.
    if (m_rows)
        m_rows->clear();
}
