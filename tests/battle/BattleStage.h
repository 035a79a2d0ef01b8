#pragma once

#include "GlobalConstant.h"

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>

class BattleActionWin;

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
    // Closes the message shown now by a tap on it (a question: on its confirm button).
    bool answer();
    // Taps the first row of the pick list shown now.
    bool pickFirst();
    // Lets the phase banner shown now play to its end.
    static bool waitBanner();
    // Deploys by taps: the marker of the front slot of row 1, then the picker's layout button.
    bool deployByTaps(BattleActionWin *win, const char *layout = "attack_range");
    // The newest window of that class on the window layer, or null.
    template<class W> static W *shown()
    {
        W *found = nullptr;
        for (QQuickItem *c : GlobalConstant::winContainer->childItems())
            if (auto *w = qobject_cast<W *>(c))
                found = w;
        return found;
    }
    // Takes the stage picture, saved as battle_<name>.png in the folder KELVANOR_SHOT_DIR
    // names (not saved when it is unset); false when nothing is drawn.
    bool shot(const QString &name);

private:
    QQuickWindow *m_window = nullptr;
};
