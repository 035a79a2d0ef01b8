/*
 * Registers the factory that builds the map screen and stores it in GlobalConstant::myMainGame;
 * without a given container, GlobalConstant::objContainer is used as the parent.
 */
#include "MapRegistration.h"

#include "GlobalConstant.h"
#include "MainGame.h"
#include "WindowRegistry.h"

void MapRegistration::install()
{
    WindowRegistry::install(QStringLiteral("MainGame"), [](QQuickItem *container, const WindowRegistry::Args &) {
        QQuickItem *c = container ? container : GlobalConstant::objContainer.data();
        auto *game = new MainGame(c);
        GlobalConstant::myMainGame = game;
        return static_cast<QQuickItem *>(game);
    });
}
