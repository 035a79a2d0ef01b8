#pragma once

#include "ArmyStyleWin.h"

// The land army-style edit tool: the land styles the influence lacks (neither in its own list
// nor granted by a technology it has); "确认" adds the chosen one at once, without a
// question, and closes. Skin "swfs/win/getlandarmystyle".
class GetLandArmyStyleWin : public ArmyStyleWin
{
    Q_OBJECT
public:
    GetLandArmyStyleWin(QQuickItem *container, const QString &influenceId, Callback callback = {});
};
