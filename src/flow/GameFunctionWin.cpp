/*
 * Connects the buttons of the in-game menu to the window registry, which opens each chosen window
 * by its registered name. The handlers capture nothing, so none of them depends on this menu still
 * being there. Leaving the game takes one step more: the exit button only raises a question, and
 * the return to the title is the action handed to that question.
 */
#include "GameFunctionWin.h"

#include "GlobalConstant.h"
#include "Movie.h"
#include "WindowRegistry.h"

const QString GameFunctionWin::EXIT_QUESTION = QStringLiteral("主公，你将要退出征途，返回到开场画面？");

GameFunctionWin::GameFunctionWin(QQuickItem *container) : GameWin(container, QStringLiteral("swfs/win/gamefunction"))
{
    setObjectName(QStringLiteral("GameFunctionWin"));
    nBackgroundAlpha = 0.8;
    startWindow();
}

void GameFunctionWin::fillSkin()
{
    // A part that is absent or is not a Movie casts to null, and the button's frame is then left
    // alone.
    if (auto *load = qobject_cast<Movie *>(part(QStringLiteral("loadgame"))))
        load->gotoAndStop(1);
}

void GameFunctionWin::initButtonEvent()
{
    wireButton(QStringLiteral("savegame"), [] { WindowRegistry::open(QStringLiteral("SaveGameWin")); });
    wireButton(QStringLiteral("loadgame"), [] { WindowRegistry::open(QStringLiteral("LoadGameWin")); });
    wireButton(QStringLiteral("help"), [] { WindowRegistry::open(QStringLiteral("GameDescriptionWin")); });
    wireButton(QStringLiteral("setting"), [] { WindowRegistry::open(QStringLiteral("GameSetting2Win")); });
    // Nothing is saved on the way back; the slots and the auto save stay as last written.
    wireButton(QStringLiteral("exit"), [] {
        GlobalConstant::addInformationWin(2, EXIT_QUESTION, false, QString(),
                                          MessageAction([] { GlobalConstant::gotoBeginning(); }));
    });
}
