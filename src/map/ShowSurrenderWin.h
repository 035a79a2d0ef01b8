#pragma once

#include "GameWin.h"

// The surrender notice: an influence lost its last city and leaves the game. Shows
// "最后一个城市被攻陷", the influence's name followed by "退出战斗" and its flag (frame 1).
// Closes on a tap on its backdrop.
class ShowSurrenderWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    ShowSurrenderWin(QQuickItem *container, const QString &influenceName, const QString &flagPath);

protected:
    void fillSkin() override;
    void onSkinLoadEnded() override;

private:
    QString nInfluenceName;
    QString nFlagPath;
};
