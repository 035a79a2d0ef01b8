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
    // Leaving the game (the shell empties the map layer): the screen goes with it.
    GlobalConstant::onForgetMainGame = [] {
        if (auto *game = dynamic_cast<MainGame *>(GlobalConstant::myMainGame)) {
            GlobalConstant::myMainGame = nullptr;
            game->deleteLater();
        }
    };
}
