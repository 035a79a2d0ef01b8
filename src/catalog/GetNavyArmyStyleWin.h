#pragma once

#include "ArmyStyleWin.h"

// The navy army-style edit tool: the navy styles the influence lacks (neither in its own list
// nor granted by a technology it has); "确认" adds the chosen one at once, without a
// question, and closes. Skin "swfs/win/getnavyarmystyle".
class GetNavyArmyStyleWin : public ArmyStyleWin
{
    Q_OBJECT
public:
    GetNavyArmyStyleWin(QQuickItem *container, const QString &influenceId, Callback callback = {});
};
