#pragma once

#include "GameWin.h"

#include <functional>

class EasingAction;

// The statement page of a scenario in a scrolling area, with a confirm button. Confirming
// runs the continuation (the influence choice) and closes; a tap beside the window closes
// it without the continuation. It shows whatever movie path it is given.
class GameStatementWin : public GameWin
{
    Q_OBJECT
public:
    using Continuation = std::function<void()>;

    GameStatementWin(QQuickItem *container, const QString &url, Continuation onConfirm = {});
    ~GameStatementWin() override;

    QString url() const { return nURL; }
    EasingAction *scroller() const { return nEasingAction; }
    // The page arrived into the content area (one copy, however often it was laid out).
    QQuickItem *page() const;

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    void onConfirmClickHandle();

    QString nURL;
    Continuation nFunction;
    EasingAction *nEasingAction = nullptr;
    bool m_confirmed = false;
};
