/*
 * Fills a notice with a fixed title and the influence's name, and borrows the flag loader and flag
 * size of ShowBattleResultWin. An empty name leaves the skin's own texts in place.
 */
#include "ShowSurrenderWin.h"

#include "GlobalConstant.h"
#include "ShowBattleResultWin.h"

ShowSurrenderWin::ShowSurrenderWin(QQuickItem *container, const QString &influenceName, const QString &flagPath)
    : GameWin(container, QStringLiteral("swfs/win/showsurrender")), nInfluenceName(influenceName),
      nFlagPath(flagPath)
{
    setObjectName(QStringLiteral("ShowSurrenderWin"));
    startWindow();
}

void ShowSurrenderWin::fillSkin()
{
    if (!nInfluenceName.isEmpty()) {
        GlobalConstant::setText(part(QStringLiteral("title")), QStringLiteral("最后一个城市被攻陷"));
        GlobalConstant::setText(part(QStringLiteral("influence")), nInfluenceName + QStringLiteral("退出战斗"));
    }
}

void ShowSurrenderWin::onSkinLoadEnded()
{
    GameWin::onSkinLoadEnded();
    // The flag's holder is a part of the skin, so without a skin there is nothing to load into.
    if (skin())
        ShowBattleResultWin::loadFlag(part(QStringLiteral("flag")), nFlagPath, 1, ShowBattleResultWin::FLAG_SIZE, this);
}
