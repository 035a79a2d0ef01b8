#pragma once

#include "GameWin.h"

#include <QPointer>
#include <QRectF>

// The profile of one influence: name, leader, figures, introduction and a mini-map of the
// scenario zoomed onto its territory, with the ways to its heroes, cities and army styles.
// Changes nothing in the game.
class InfluenceDetailsWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/influencedetails"
    static constexpr double MAP_WIDTH = 491;
    static constexpr double MAP_HEIGHT = 295;

    InfluenceDetailsWin(QQuickItem *container, const QString &influenceId);

    QString influenceId() const { return m_influenceId; }
    // The mini-map movie now in `content`, or null.
    QQuickItem *thumbMap() const;

    // Where the territory box lands: the scale and position that put the box (in the movie's
    // own units) in the middle of the area, filling 90 % of its limiting side.
    struct Fit
    {
        double scale = 1, x = 0, y = 0;
    };
    static Fit fitBox(double left, double top, double right, double bottom);

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    void loadThumbMap();
    void onThumbMapArrived(QQuickItem *movie);
    QString m_influenceId;
};
