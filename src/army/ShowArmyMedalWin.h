#pragma once

#include "GameWin.h"

// A medal's card: badge, name, level, description and the five factors as stored. It has no
// controls; the backdrop closes it.
class ShowArmyMedalWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    ShowArmyMedalWin(QQuickItem *container, const QString &medalId);

    QString medalId() const { return nMedalID; }

protected:
    void fillSkin() override;

private:
    QString nMedalID;
};
