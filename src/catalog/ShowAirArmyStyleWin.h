#pragma once

#include "ArmyStyleWin.h"

// The air army-style catalogue: every air style of the scenario with its figures and model;
// preselected with a style of any kind, it shows that style. Skin "swfs/win/showairarmystyle".
class ShowAirArmyStyleWin : public ArmyStyleWin
{
    Q_OBJECT
public:
    explicit ShowAirArmyStyleWin(QQuickItem *container, const QString &styleId = QString());
};
