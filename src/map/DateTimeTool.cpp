/*
 * Fills, places and wires the date bar. onLoadComplete() lays the skin out, writes both texts and
 * connects the edit buttons, each of which opens its window with the player's influence ID. The
 * refreshes read the global state anew on each call, so whoever changes the date or the money has
 * to call them. setPosition() ends with laidOut(), on which MainGame moves the attack banners
 * below bottom().
 */
#include "DateTimeTool.h"

#include "DisplayTree.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"
#include "util/NumberText.h"

const QString DateTimeTool::URL_SWF = QStringLiteral("swfs/win/datetime");
const QString DateTimeTool::NO_PLAYER = QStringLiteral("请先选择玩家势力。");

DateTimeTool::DateTimeTool(QQuickItem *container) : MapWidget(container, URL_SWF, QStringLiteral("DateTimeTool"))
{
    if (container)
        setParentItem(container);
}

void DateTimeTool::onLoadComplete()
{
    QQuickItem *root = skin();
    if (!root)
        return;
    setPosition();
    refreshDateTime();
    refreshInfluenceMoney();
    for (const QString &name : {QStringLiteral("edit_money"), QStringLiteral("edit_armystyle")}) {
        if (auto *m = qobject_cast<Movie *>(part(name)))
            m->gotoAndStop(2);
    }
    GameWin::wireControl(this, part(QStringLiteral("edit_money")), {}, [this] { openEdit(QStringLiteral("EditMoneyWin")); });
    GameWin::wireControl(this, part(QStringLiteral("edit_armystyle")), {},
                         [this] { openEdit(QStringLiteral("GetLandArmyStyleWin")); });
}

void DateTimeTool::openEdit(const QString &className)
{
    if (!GlobalConstant::getInfluence(GlobalConstant::InfluenceID)) {
        GlobalConstant::addInformationWin(1, NO_PLAYER);
        return;
    }
    WindowRegistry::open(className, {GlobalConstant::InfluenceID});
}

void DateTimeTool::setPosition()
{
    QQuickItem *root = skin();
    if (!root || GlobalConstant::myScale <= 0)
        return;
    // Logical units: a stage 1600 wide at scale 2 gives 800. The bar takes half of that on a wide
    // stage, 0.8 on an upright one.
    const double sw = GlobalConstant::myStageWidth / GlobalConstant::myScale;
    const double factor = GlobalConstant::myStageWidth > GlobalConstant::myStageHeight ? 0.5 : 0.8;
    const QSizeF natural(root->width(), root->height());
    if (natural.width() <= 0)
        return;
    // With sw 800, factor 0.5 and a skin 200 wide, k is 2 and the bar starts at x = (800 - 400) /
    // 2 = 200.
    const double k = sw * factor / natural.width();
    DisplayTree::setScale(nLoader, k);
    QQuickItem::setPosition(QPointF((sw - natural.width() * k) / 2, 0));
    emit laidOut();
}

double DateTimeTool::bottom() const
{
    QQuickItem *root = skin();
    return root && nLoader ? y() + root->height() * nLoader->scale() : 0;
}

void DateTimeTool::refreshDateTime()
{
    if (StoryInfo *story = GlobalConstant::dataStoryInfo)
        GlobalConstant::setText(part(QStringLiteral("datetime")), story->GameTime());
}

void DateTimeTool::refreshInfluenceMoney()
{
    QQuickItem *money = part(QStringLiteral("money"));
    if (!money)
        return;
    // Stands when no player influence is found; otherwise the fraction is cut off, so 1999.9 is
    // shown as 1999.
    QString text = QStringLiteral("$0");
    if (const Influence inf = GlobalConstant::getInfluence(GlobalConstant::InfluenceID))
        text = QStringLiteral("$") + NumberText::amount(std::trunc(inf.Money()));
    GlobalConstant::setText(money, text);
}

void DateTimeTool::Dispose()
{
    DisplayTree::remove(this, mContainer);
}
