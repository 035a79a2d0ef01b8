/*
 * Drives a battle without a player: run() starts the model on the given view, then loops, letting
 * the view work off what is pending and pressing the button the current phase waits for. The
 * round-1 deployment is filled and ended, and the player's first turn is handed to auto battle.
 */
#include "BattleAutoPlay.h"

#include "BattleModel.h"
#include "BattleSlots.h"
#include "Clock.h"
#include "HeadlessBattleView.h"

void BattleAutoPlay::deploy(BattleModel &b)
{
    if (b.nSceneMode != BattleModel::Deployment)
        return;
    // Traps are filled before autoLayout() because that call leaves trap units where they stand
    // and spreads the remaining arrived reserve over the grid.
    for (int k : b.markerSlots()) {
        if (!BattleSlots::isTrap(k))
            continue;
        for (const BattleUnitPtr &u : b.placementList(k))
            if (!u->is_defense && u->days == 0) {
                b.placePicked(k, 0, u);
                break;
            }
    }
    b.autoLayout(1);
}

int BattleAutoPlay::run(BattleModel &b, HeadlessBattleView &view, Mode mode)
{
    b.setView(&view);
    b.start();
    for (int guard = 0; guard < 5000000 && b.result == 0; ++guard) {
        const bool turn = b.nSceneMode == BattleModel::AttackerTurn || b.nSceneMode == BattleModel::DefenderTurn;
        view.run();
        if (b.result != 0)
            break;
        if (b.nSceneMode == BattleModel::Deployment && mode == Quick && !b.isQuickGame) {
            deploy(b);
            b.startQuickGame();
            // The quick battle's exchanges run on its 2 ms timer.
            Clock::instance().advanceUntil([&b] { return b.result != 0; }, 600000, 2);
        } else if (b.nSceneMode == BattleModel::Deployment) {
            if (b.nRound == 1)
                deploy(b);
            b.onGameAction();
        } else if (b.isPlayerTurn && !b.isAutoBattle && turn) {
            b.onAutoBattle();
        } else if (view.run() == 0) {
            break;
        }
    }
    view.run();
    return b.result;
}
