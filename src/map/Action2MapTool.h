#pragma once

#include <QPointer>
#include "MapWidget.h"

// The run/pause button of the day clock at the middle of the map's right edge (skin
// "swfs/win/action2map", part `action`: frame 1 running, frame 2 paused).
class Action2MapTool : public MapWidget
{
    Q_OBJECT
public:
    static const QString URL_SWF;
    explicit Action2MapTool(QQuickItem *container);

    void refreshRunningStatus();
    // The tap on `action`: flips the run/pause flag and starts or stops the day clock.
    void onActionTap();
    void setPosition();
    void Dispose();


private:
    void onLoadComplete() override;
};
