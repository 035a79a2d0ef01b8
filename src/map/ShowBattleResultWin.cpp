/*
 * Fills a notice with a city name and two flags, and closes it by a timer that starts only once a
 * skin is there. Flags arrive later than the skin: loadFlag() places each one in a callback. It is
 * static and works on the holder it is given, so other windows can use it too.
 */
#include "ShowBattleResultWin.h"

#include "DisplayTree.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "util/MultiLoader.h"

ShowBattleResultWin::ShowBattleResultWin(QQuickItem *container, const QString &attackerFlag,
                                         const QString &defenderFlag, const QString &cityName)
    : GameWin(container, QStringLiteral("swfs/win/showbattleresult")), nAttackFlag(attackerFlag),
      nDefenseFlag(defenderFlag), nCityName(cityName)
{
    setObjectName(QStringLiteral("ShowBattleResultWin"));
    // Made before startWindow(), because the skin and stage handlers use the timer without a null
    // check.
    nCloseTimer = new GameTimer(CLOSE_TIME, true, this);
    connect(nCloseTimer, &GameTimer::timeout, this, [this] {
        if (isOnStage())
            Dispose();
    });
    startWindow();
}

bool ShowBattleResultWin::isCloseTimerRunning() const
{
    return nCloseTimer && nCloseTimer->isActive();
}

void ShowBattleResultWin::loadFlag(QQuickItem *holder, const QString &path, int frame, double size, QObject *context)
{
    if (!holder)
        return;
    // Emptied before the path is looked at, so an empty path also clears an earlier flag.
    MultiLoader::resetHolder(holder);
    if (path.isEmpty())
        return;
    // The holder may be destroyed while the asset loads; the guard is null then and the callback
    // leaves.
    const QPointer<QQuickItem> guard(holder);
    new MultiLoader(GlobalConstant::getFilePath2(path), holder, 0, 0, 0, 0, 1, 0, [guard, frame, size] {
        if (!guard || guard->childItems().isEmpty())
            return;
        QQuickItem *flag = guard->childItems().last();
        DisplayTree::fitInto(flag, size, size, 1.0);
        // Centred in its box on the side that does not fill it.
        const QSizeF shown = DisplayTree::displayedSize(flag);
        // With size 134, a flag shown as 134 x 90 lands at (0, 22).
        flag->setPosition(QPointF((size - shown.width()) / 2, (size - shown.height()) / 2));
        // The asset may be a movie itself or only contain one; a flag with neither stays as
        // loaded.
        if (auto *movie = qobject_cast<Movie *>(flag))
            movie->gotoAndStop(frame);
        else if (auto *inner = flag->findChild<Movie *>())
            inner->gotoAndStop(frame);
    }, context);
}

void ShowBattleResultWin::fillSkin()
{
    if (!nCityName.isEmpty()) {
        GlobalConstant::setText(part(QStringLiteral("target_city")), nCityName);
        GlobalConstant::setText(part(QStringLiteral("result")), QStringLiteral("被攻陷"));
    }
}

void ShowBattleResultWin::onSkinLoadEnded()
{
    GameWin::onSkinLoadEnded();
    if (!skin())
        return; // only the backdrop: it still closes the notice, nothing closes it by itself
    loadFlag(part(QStringLiteral("attack_influence")), nAttackFlag, 2, FLAG_SIZE, this);
    loadFlag(part(QStringLiteral("target_influence")), nDefenseFlag, 1, FLAG_SIZE, this);
    nCloseTimer->start();
}

void ShowBattleResultWin::onRemoveFromStage()
{
    nCloseTimer->stop();
}
