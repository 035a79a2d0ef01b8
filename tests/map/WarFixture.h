#pragma once

#include "ModelFixture.h"
#include "RecordingMainGame.h"
#include "TestEnvironment.h"

#include <QPointF>
#include <QQuickWindow>
#include <QVariantList>

#include <memory>

class GameWin;
class Member;
class StoryInfo;

// A running game on a stage for the map's attack windows and notices: its own folders,
// manual time and a seeded random source, the five layer containers in an offscreen window,
// a member record, the recording map stand-in as GlobalConstant::myMainGame, and a battle
// window stand-in that records the arguments it is opened with. The game is either the small
// story of ModelFixture (changed through `model` before loadModel()) or a shipped scenario.
class WarFixture
{
public:
    explicit WarFixture(int stageWidth = 1680, int stageHeight = 1050, quint64 seed = 12345);
    ~WarFixture();

    TestEnvironment env;
    ModelFixture model{env};
    RecordingMainGame map;
    QList<QVariantList> battles; // arguments of every BattleActionWin opened

    bool loadModel();
    // A shipped scenario ("game/s1.sqlite"); the player is its first shown influence.
    bool loadShipped(const QString &scenario = QStringLiteral("game/s1.sqlite"));
    // Sets one cell of a table of the small story (before loadModel); adds the row when the
    // ID is new (other cells empty).
    void setCell(const QString &table, const QString &id, const QString &column, const QVariant &value);
    void setBaseCell(const QString &table, const QString &id, const QString &column, const QVariant &value);
    // Cells given as "table|id|column|value" ("base:" before the table for a rule table).
    void setCells(const QStringList &cells);

    QQuickWindow *window() const { return m_window; }
    void resize(int w, int h);
    // Lets the game clock run (skins arrive, timers and tweens run).
    static void settle(int ms = 20);

    // A real left click on the stage at a scene point / the centre of an item.
    void clickAt(const QPointF &scenePoint);
    void click(QQuickItem *item);
    // The centre of an item in scene coordinates.
    static QPointF centreOf(QQuickItem *item);

    // The message window on screen: its text ("" for none) and speaker's name.
    static QString messageText();
    static QString messageSpeaker();
    static bool isConfirmation();
    // Answers the confirmation on screen by clicking its yes or no button.
    bool answer(bool yes);
    // Closes the alert on screen by a click on it.
    bool closeAlert();
    // The topmost window of the window layer, or null.
    static GameWin *topWindow();
    template<typename T>
    static T *top() { return qobject_cast<T *>(topWindow()); }
    static int windowCount();

    // Saves a picture of the stage into KELVANOR_SHOT_DIR (nothing when it is unset); the path.
    QString grab(const QString &name);

private:
    QQuickWindow *m_window = nullptr;
    Member *m_member = nullptr;
    std::unique_ptr<StoryInfo> m_shipped;
};
