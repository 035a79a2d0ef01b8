#pragma once

#include "FullStageWin.h"

#include <QStringList>
#include <QVariantMap>

// The influence choice: opens the scenario as the running game's story at once and shows
// the flags of the influences the player may take, each with its name, four to a row. A tap opens the
// influence preview; its confirmation starts the new game on the map. Full stage.
class NewGameWin : public FullStageWin
{
    Q_OBJECT
public:
    // A cell: the flag in its own 3:2 shape at the top, the influence's name under it.
    static constexpr double CELL = 200, FLAG_OFFSET = 10, FLAG_SIZE = 180, FLAG_HEIGHT = 120;
    static constexpr double NAME_Y = 138, NAME_HEIGHT = 52, NAME_SIZE = 34;

    NewGameWin(QQuickItem *container, const QVariantMap &story);

    const QStringList &influences() const { return arrInfluence; }
    int lastTapped() const { return nIndex; }
    // The offered influences of the running story: shown and selectable, sorted by ID as
    // text ignoring case.
    static QStringList offeredInfluences();
    // The start callback of the preview.
    void startGame(const QString &influenceId);

protected:
    void rebuildRows(QQuickItem *content) override;
    void onRowTap(int index) override;

private:
    void onFlagArrived();

    QStringList arrInfluence; // IDs: windows keep IDs, never wrappers
    int nIndex = -1;
};
