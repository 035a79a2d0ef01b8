#pragma once

#include "ArmyStyleWin.h"

// The air army-style edit tool: the air styles the influence lacks (neither in its own list
// nor granted by a technology it has); "确认" adds the chosen one at once, without a
// question, and closes. Skin "swfs/win/getairarmystyle".
class GetAirArmyStyleWin : public ArmyStyleWin
{
    Q_OBJECT
public:
    GetAirArmyStyleWin(QQuickItem *container, const QString &influenceId, Callback callback = {});
};
