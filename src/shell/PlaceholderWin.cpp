/*
 * Shows a placeholder window with the game version; the constructor sets background and fill ratio
 * before startWindow(), and a skin without a version part is accepted.
 */
#include "PlaceholderWin.h"

#include "GlobalConstant.h"

PlaceholderWin::PlaceholderWin(QQuickItem *container) : GameWin(container, QStringLiteral("swfs/main/placeholder"))
{
    setObjectName(QStringLiteral("PlaceholderWin"));
    nBackgroundAlpha = 1.0;
    nFillRatio = 0.9;
    startWindow();
}

void PlaceholderWin::fillSkin()
{
    if (QQuickItem *version = part(QStringLiteral("version")))
        version->setProperty("text", QStringLiteral("版本 ") + GlobalConstant::getGameVersion());
}
