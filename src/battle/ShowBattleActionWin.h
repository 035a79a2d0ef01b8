#pragma once

#include "GameWin.h"
#include "Movie.h"

#include <QPointer>

#include <functional>


// The phase banner laid over the battle: frame 1 the deployment, 2 a turn of the player's
// side, 3 a turn of the enemy. It plays that frame's `action` clip once and closes itself at
// its last frame; its transparent backdrop takes every tap meanwhile. Whenever it leaves the
// stage (its end, the back key, the window layer emptied) it calls its continuation once.
// A missing movie, or a frame without `action`, closes it on the next frame.
class ShowBattleActionWin : public GameWin
{
    Q_OBJECT
public:
    static const QString URL_SWF; // "swfs/win/battleaction"

    ShowBattleActionWin(QQuickItem *container, int frame = 1, std::function<void()> onDone = {});

    int frame() const { return nFrame; }
    Movie *action() const { return m_action; }

protected:
    void onSkinLoadEnded() override;
    void fillSkin() override;
    void onRemoveFromStage() override;
    void onBackgroundClickHandle() override {}

private:
    void onFrame();
    void layout();

    int nFrame = 1;
    std::function<void()> nFunction;
    QPointer<Movie> m_action;
    bool m_missing = false;
    bool m_layoutDirty = false;
};
