#pragma once

#include "GameWin.h"

// The screen the start-up sequence ends on until the title screen exists.
class PlaceholderWin : public GameWin
{
    Q_OBJECT
public:
    explicit PlaceholderWin(QQuickItem *container);

protected:
    void fillSkin() override;
    void onBackgroundClickHandle() override {}
};
