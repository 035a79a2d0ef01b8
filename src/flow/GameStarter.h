#pragma once

#include <QPointer>
#include <QString>
#include <QVariantMap>

class StoryInfo;

// The hand-over from the flow windows to the map screen, and the owner of the running
// game's story (GlobalConstant::dataStoryInfo while the flow made it).
//
// A new game starts on the scenario that the influence choice opened; a saved game is read
// into a new story first and the screen is torn down only when that story is playable, so
// a broken file never costs the player the screen in front of him.
class GameStarter
{
public:
    GameStarter() = delete;

    // The class name under which the map screen is installed in the window registry.
    static const QString MAIN_GAME;
    static const QString LOAD_FAILED; // "读取存档失败。"

    // Makes the story the running one (GlobalConstant::dataStoryInfo); the story held before
    // is deleted once control returns to the event loop.
    static void adopt(StoryInfo *story);
    // Opens a scenario database with everything loaded as the running story (none for an
    // empty path). Answers the story, which may be empty when the file did not open.
    static StoryInfo *openScenario(const QString &databasePath);
    // Opens the scenario of a scenario-list row (its DatabasePath) as the running story, and
    // answers what the player is told when it cannot be played, naming the scenario and its
    // file: missing (the database layer is not asked to look) or damaged; "" when it opened.
    static QString openScenarioRow(const QVariantMap &row);
    static const QString SCENARIO_MISSING; // "找不到剧本“%1”的数据文件（%2），请重新安装游戏。"
    static const QString SCENARIO_DAMAGED; // "剧本“%1”的数据文件（%2）已损坏，无法开始游戏。"
    // Deletes the story held (the return to the title forgets the running game).
    static void forgetStory();
    static StoryInfo *ownedStory();

    // Whether a fully loaded save can run: it opened, has its config row, a player
    // influence that its influence table holds, and at least one city.
    static bool isPlayable(const StoryInfo &story);

    // Whether a game can start (the map screen is installed); otherwise the player is told
    // and nothing is torn down.
    static bool canStart();
    // The new-game start for the running scenario: empties the layers, shows the loading
    // overlay, makes the influence the player's, marks the game as new and opens the map.
    // Nothing happens for an empty ID or without a running scenario.
    static bool startNewGame(const QString &influenceId);
    // The start of a saved game from a native path: read whole first; when it is not
    // playable a kind-1 "读取存档失败。" and nothing else changes.
    static bool loadGame(const QString &path);
};
