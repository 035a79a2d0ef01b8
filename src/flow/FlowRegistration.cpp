/*
 * Hands the shell the functions through which it reaches the flow's screens: static hooks for the
 * splash, the title and the return to it, and one factory per window name. Installing builds no
 * screen; each lambda constructs its window when it is called, in the container given at that
 * moment. Windows are looked up by string, so a name registered here has to match the one passed
 * to WindowRegistry::open(), as "LoadGameWin" does on the title screen.
 */
#include "FlowRegistration.h"

#include "FrontCoverWin.h"
#include "GameDescriptionWin.h"
#include "GameFunctionWin.h"
#include "GameSetting2Win.h"
#include "GameSettingWin.h"
#include "GameStarter.h"
#include "GameStatementWin.h"
#include "GlobalConstant.h"
#include "LoadGameWin.h"
#include "NewGameWin.h"
#include "NewStoryWin.h"
#include "SaveGameWin.h"
#include "SetInfluence2GameWin.h"
#include "WindowRegistry.h"
#include "util/CompanyLogo.h"
#include "util/PublicTipsWin.h"

void FlowRegistration::install()
{
    // The pointer can be dropped: the cover parents itself to the container and deletes itself
    // once it loses that parent.
    PublicTipsWin::onShowFrontCover = [](QQuickItem *container) { new FrontCoverWin(container); };
    GlobalConstant::onStartSplash = [] {
        // The container is read when the splash starts, not at installation; while it is null no
        // logo is built.
        if (GlobalConstant::openningContainer)
            new CompanyLogo(GlobalConstant::openningContainer);
    };
    // The return to the title forgets the story the flow opened.
    GlobalConstant::onForgetStory = [] { GameStarter::forgetStory(); };

    using Args = WindowRegistry::Args;
    WindowRegistry::install(QStringLiteral("NewStoryWin"), [](QQuickItem *c, const Args &) { return new NewStoryWin(c); });
    // Arguments go by position: 0 is the text, 1 the continuation. value<>() gives a
    // default-constructed Continuation when the variant holds no such type.
    WindowRegistry::install(QStringLiteral("GameStatementWin"), [](QQuickItem *c, const Args &a) {
        return new GameStatementWin(c, WindowRegistry::arg(a, 0).toString(),
                                    WindowRegistry::arg(a, 1).value<GameStatementWin::Continuation>());
    });
    WindowRegistry::install(QStringLiteral("NewGameWin"), [](QQuickItem *c, const Args &a) {
        return new NewGameWin(c, WindowRegistry::arg(a, 0).toMap());
    });
    WindowRegistry::install(QStringLiteral("SetInfluence2GameWin"), [](QQuickItem *c, const Args &a) {
        return new SetInfluence2GameWin(c, WindowRegistry::arg(a, 0).toString(),
                                        WindowRegistry::arg(a, 1).value<SetInfluence2GameWin::Callback>());
    });
    WindowRegistry::install(QStringLiteral("LoadGameWin"), [](QQuickItem *c, const Args &) { return new LoadGameWin(c); });
    WindowRegistry::install(QStringLiteral("SaveGameWin"), [](QQuickItem *c, const Args &) { return new SaveGameWin(c); });
    WindowRegistry::install(QStringLiteral("GameFunctionWin"), [](QQuickItem *c, const Args &) { return new GameFunctionWin(c); });
    WindowRegistry::install(QStringLiteral("GameDescriptionWin"),
                            [](QQuickItem *c, const Args &) { return new GameDescriptionWin(c); });
    WindowRegistry::install(QStringLiteral("GameSettingWin"), [](QQuickItem *c, const Args &) { return new GameSettingWin(c); });
    WindowRegistry::install(QStringLiteral("GameSetting2Win"),
                            [](QQuickItem *c, const Args &) { return new GameSetting2Win(c); });
}
