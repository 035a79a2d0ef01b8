#pragma once

#include "GameWin.h"

#include <QPointer>

class GameTimer;

// The fallen-city notice: a city changed owner without a battle. Shows the city's name with
// "被攻陷", the attacker's flag (stopped at its frame 2) and the defender's (frame 1); an
// empty flag path shows no flag. Closes on a tap on its backdrop, or by itself 3000 ms after
// its skin has arrived (a notice without skin stays until tapped).
class ShowBattleResultWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static constexpr int CLOSE_TIME = 3000;
    static constexpr double FLAG_SIZE = 134;

    ShowBattleResultWin(QQuickItem *container, const QString &attackerFlag, const QString &defenderFlag,
                        const QString &cityName);

    bool isCloseTimerRunning() const;

    // Empties the holder and, for a non-empty path, loads the flag asset into it at (0, 0)
    // fitted into size x size (centred in it); once it has arrived a flag with frames stops at the given frame.
    static void loadFlag(QQuickItem *holder, const QString &path, int frame, double size, QObject *context);

protected:
    void fillSkin() override;
    void onSkinLoadEnded() override;
    void onRemoveFromStage() override;

private:
    QString nAttackFlag;
    QString nDefenseFlag;
    QString nCityName;
    GameTimer *nCloseTimer = nullptr;
};
