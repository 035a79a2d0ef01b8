#pragma once

#include <QPointer>
#include "MapWidget.h"

// The date bar at the top centre of the map: the game date, the player's treasury and the
// two edit buttons (add money, add a land army style). Skin "swfs/win/datetime".
class DateTimeTool : public MapWidget
{
    Q_OBJECT
public:
    // The bar's bottom edge on the map screen (logical units); 0 before its skin is there.
    double bottom() const;
    static const QString URL_SWF;
    static const QString NO_PLAYER; // "请先选择玩家势力。"
    explicit DateTimeTool(QQuickItem *container);

    void refreshDateTime();
    void refreshInfluenceMoney();
    // Lays the skin out for the current stage (also after a display-mode change).
    void setPosition();
    void Dispose();


private:
    void onLoadComplete() override;
    void openEdit(const QString &className);
signals:
    // The bar was laid out (its skin arrived, or the stage changed).
    void laidOut();
};
