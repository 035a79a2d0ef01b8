#pragma once

#include "FlowStage.h"
#include "MainGameBase.h"
#include "TestEnvironment.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <memory>

class GameWin;

// A stand-in for the map screen: records what it found when it was opened and what the
// flow asked of it.
class StandInMap : public QQuickItem, public MainGameBase
{
    Q_OBJECT
public:
    explicit StandInMap(QQuickItem *container);
    ~StandInMap() override;

    static int opened;            // map screens opened since the last reset
    static QString openedFor;     // GlobalConstant::InfluenceID when opened
    static bool openedNew;        // GlobalConstant::isNewGame when opened
    static QString openedStory;   // the story's file when opened
    int saveDataCalls = 0;
    int autoSaveRearms = 0;

    void addMapModel(const Action &) override {}
    void refreshMapModel(const Action &) override {}
    void addAttackInfo(const QString &, const QString &, const QString &) override {}
    void refreshCityFlag(const QString &) override {}
    void refreshCityLevel(const QString &) override {}
    void setCity2Influence(const City &) override {}
    void refreshInfluenceMoney() override {}
    void showMoney2ArmyWin(const QVariantMap &) override {}
    void showSurrenderWin(const QString &, const QString &) override {}
    void saveMainGameData() override { ++saveDataCalls; }
    void setSaveRunningTimer() override { ++autoSaveRearms; }
    Q_INVOKABLE void setPosition() {}

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
};

// One test's world for the flow windows: its own folders and manual clock, the layers in a
// shown offscreen stage, the flow installed in the window registry with a stand-in map,
// and real pointer input on the stage.
class FlowWorld
{
public:
    explicit FlowWorld(int w = 1680, int h = 1050);
    ~FlowWorld();

    TestEnvironment env;
    std::unique_ptr<FlowStage> stage;
    QQuickWindow *window() const { return stage->window(); }

    // The topmost child of a layer, or null.
    static QQuickItem *top(QQuickItem *layer);
    template<typename T>
    static T *topAs(QQuickItem *layer) { return qobject_cast<T *>(top(layer)); }
    static int count(QQuickItem *layer);

    // Lets loads, timers and deferred deletions run (manual clock advanced by ms).
    static void settle(int ms = 20);
    // The scene centre of an item.
    static QPoint centre(QQuickItem *item);
    // A real click, press or release on the stage window.
    void click(QQuickItem *item);
    void click(const QPoint &scenePos);
    void press(const QPoint &scenePos);
    void release(const QPoint &scenePos);
    // A press on a point held for ms (manual clock), then a release moved by (dx, dy).
    void hold(const QPoint &scenePos, int ms, int dx = 0, int dy = 0);
    // Real key events carrying the text, one per character, to the focused item.
    void typeText(const QString &text);

    // The message shown now: its text ("" for none) and whether it is a confirmation.
    static QString message();
    static bool isQuestion();
    // Answers the confirmation shown (yes or no) or closes the alert shown, by a click.
    void answer(bool yes = true);
    // Closes every message queued, alerts by a click; confirmations are answered no.
    QStringList drainMessages();

    // Saves the running game into the save folder under a name (waits for the writer).
    static bool writeSave(const QString &fileName);
    // The data folder's save folder.
    QString saveFolder() const;
    // Sets a file's time.
    static void setTime(const QString &path, const QDateTime &when);
};
