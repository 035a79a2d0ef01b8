#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>

class MainGame;
class Member;
class QQuickWindow;
class StoryInfo;
class TestEnvironment;

// A running game on its map for the map tests: the five layer containers in an offscreen
// stage of a given size, a member record, a story (a shipped scenario or a story file) as the
// running game with the player's influence, and the map screen built through the registry.
// Everything is taken down at the end.
class MapFixture
{
public:
    MapFixture(TestEnvironment &env, int stageWidth = 1680, int stageHeight = 1050);
    ~MapFixture();

    // Loads a story (a path relative to the asset folders, e.g. "game/s2.sqlite").
    bool loadStory(const QString &path, bool newGame = true, const QString &influenceId = QString());
    // Builds the map screen in objContainer; with finish, runs the loading to its end.
    MainGame *openMap(bool finish = true);
    // A shipped scenario's new game on its loaded map, every window closed (nullptr when the
    // story does not load).
    MainGame *openScenario(const QString &path);
    // Advances the manual clock until the map has loaded (false when it did not in 60 s).
    bool finishLoading();
    void resize(int w, int h);
    // Drops the map screen the way the shell does when it leaves a game.
    void closeMap();

    QQuickWindow *window() const { return m_window; }
    MainGame *game() const { return m_game; }
    StoryInfo *story() const { return m_story.get(); }
    Member *member() const { return m_member.get(); }

    // The logical-stage point of a map point at the current view, in stage pixels.
    QPointF stagePointOf(double mapX, double mapY) const;
    // Real pointer input on the stage window.
    void click(QPointF stagePos, int holdMs = 50);
    void drag(QPointF from, QPointF to, int steps = 5);
    void wheel(QPointF stagePos, int angleDelta);
    void key(int qtKey);
    void hover(QPointF stagePos);
    // Closes every window and message (tests that open them and want the loop to go on).
    static void closeAllWindows();
    static int childCount(const char *layer);
    static QStringList messageTexts();

private:
    TestEnvironment &m_env;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<Member> m_member;
    std::unique_ptr<StoryInfo> m_story;
    MainGame *m_game = nullptr;
};
