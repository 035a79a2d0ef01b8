#pragma once

#include "GameWin.h"

// The menu of a running game: save, load, help, settings and back to the title. The windows
// it opens go above it; closing them returns to the menu.
class GameFunctionWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    explicit GameFunctionWin(QQuickItem *container);

    static const QString EXIT_QUESTION;

protected:
    void fillSkin() override;
    void initButtonEvent() override;
};
