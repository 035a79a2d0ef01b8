#pragma once

#include <QPointF>
#include <QQuickWindow>

class QQuickItem;

// The five layer containers in an offscreen window of a given stage size, for the battle
// window's tests; taps go through real mouse events on the window.
class BattleStage
{
public:
    BattleStage(const QString &dataRoot, int w, int h);
    ~BattleStage();
    QQuickWindow *window() const { return m_window; }
    // A press and release at the centre of the item, on the stage.
    void click(QQuickItem *item);
    void clickAt(QPointF scenePoint);
    // The message window shown now (kind 1 or 2), or null.
    static QQuickItem *shownMessage();
    // Takes the stage picture, saved as battle_<name>.png in the folder KELVANOR_SHOT_DIR
    // names (not saved when it is unset); false when nothing is drawn.
    bool shot(const QString &name);

private:
    QQuickWindow *m_window = nullptr;
};
