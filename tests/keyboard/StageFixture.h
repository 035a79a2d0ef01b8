#pragma once

#include "TestEnvironment.h"

#include <QPointF>
#include <QQuickWindow>
#include <QStringList>
#include <memory>

class Member;
class QQuickItem;
class StoryInfo;

// A stage for the window tests: the layer containers in a shown offscreen window of a given
// size, a member record, manual time, and optionally a shipped scenario as the running game.
// Messages stay queued (no message layer), so tests read them in order. Pointer helpers send
// real mouse events to the stage window at an item's centre or at a stage point.
class StageFixture
{
public:
    StageFixture(int w = 1680, int h = 1050);
    ~StageFixture();

    QQuickWindow *window() const { return m_window; }
    TestEnvironment &env() { return m_env; }

    // Loads a shipped scenario ("game/s1.sqlite") as the running game with its player
    // influence; false when it is not built or does not load.
    bool loadScenario(const QString &relative = QStringLiteral("game/s1.sqlite"));
    StoryInfo *story() const { return m_story.get(); }
    // Saves the running game and loads the save back as the running game.
    bool saveAndReload();

    void resize(int w, int h);
    // Lets pending asset loads land (the loader calls back on the game clock).
    static void settle(int ms = 20);

    static QPointF centre(QQuickItem *item);
    void click(QQuickItem *item);
    void click(QPointF stagePoint);
    void press(QPointF stagePoint);
    void move(QPointF stagePoint);
    void release(QPointF stagePoint);

    // The queued message texts, oldest first; takeMessages() also empties the queue.
    static QStringList messages();
    static QStringList takeMessages();

    static QQuickItem *topWindow();
    static int windowCount();
    // What the back key does to the topmost window: it is taken off without its Dispose.
    static void backKey();

    // Grabs the stage (false when nothing could be taken); with KELVANOR_SHOT_DIR set the
    // picture is kept there under the name.
    bool shot(const QString &name);

private:
    TestEnvironment m_env;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<Member> m_member;
    std::unique_ptr<StoryInfo> m_story;
};
