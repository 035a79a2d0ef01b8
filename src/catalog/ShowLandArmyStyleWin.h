#pragma once

#include "ArmyStyleWin.h"

// The land army-style catalogue: every land style of the scenario with its figures and model;
// preselected with a style of any kind, it shows that style. Skin "swfs/win/showlandarmystyle".
class ShowLandArmyStyleWin : public ArmyStyleWin
{
    Q_OBJECT
public:
    explicit ShowLandArmyStyleWin(QQuickItem *container, const QString &styleId = QString());
};
