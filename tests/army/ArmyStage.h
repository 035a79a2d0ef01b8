#pragma once

#include "Action.h"
#include "Army.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <memory>

class ModelFixture;
class QQuickItem;
class QQuickWindow;
class RecordingMainGame;
class StoryInfo;
class TestEnvironment;

// A stage for the army screens' tests: the five layer containers in a shown offscreen window,
// a member record, the display types and the portrait loader, and a running game (the shipped
// scenario or the small story of ModelFixture) with a recording map. Taps are real mouse
// events on the stage window; messages are answered through their own buttons.
class ArmyStage
{
public:
    explicit ArmyStage(TestEnvironment &env, int w = 1680, int h = 1050);
    ~ArmyStage();

    // The shipped scenario (false when it is not built or does not load).
    bool loadShipped(const QString &scenario = QStringLiteral("game/s1.sqlite"));
    // The small story of ModelFixture, after the test changed its tables.
    ModelFixture &model();
    bool loadModel();
    bool saveAndReload();
    StoryInfo *story() const;

    QQuickWindow *window() const { return m_window; }
    RecordingMainGame &map() { return *m_map; }
    void resize(int w, int h);

    // Lets loads and zero timers run.
    static void settle();
    // A left click at the centre of an item (or at a scene point) on the stage window.
    void click(QQuickItem *item);
    void clickAt(const QPointF &scenePos);
    // A drag from one scene point to another, pressed for ms.
    void drag(const QPointF &from, const QPointF &to, int ms = 100);
    // The running game's first army of a name, the ID of an influence's group of a name, and
    // the move orders (style "R1") in the story.
    static Army armyNamed(const QString &name);
    static QString groupNamed(const QString &name, const QString &influenceId = QStringLiteral("C1"));
    static QList<Action> moveOrders();
    // The part of the topmost window in winContainer (dotted path), or null.
    static QQuickItem *part(const QString &path);
    static QQuickItem *topWindow();
    static int windowCount();

    // The pick list shown on top: its item names in list order, and a click on the row of a
    // name (false when there is no such row); closing it without a pick.
    static QStringList pickNames();
    bool pick(const QString &name);
    void closePick();
    // The text entry on top: types the text and confirms (or cancels).
    bool type(const QString &text, bool confirm = true);

    // The message shown now ("" when none), and answering it: yes taps confirm, no cancel.
    static QString message();
    void answer(bool yes = true);
    // Every message text shown from now until none is left, answering each with yes.
    QStringList drainMessages();

    bool grab(const QString &path);

private:
    TestEnvironment &m_env;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<StoryInfo> m_shipped;
    std::unique_ptr<ModelFixture> m_model;
    std::unique_ptr<RecordingMainGame> m_map;
};
