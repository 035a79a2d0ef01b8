#pragma once

#include "ArmyStyleWin.h"

// The navy army-style catalogue: every navy style of the scenario with its figures and model;
// preselected with a style of any kind, it shows that style. Skin "swfs/win/shownavyarmystyle".
class ShowNavyArmyStyleWin : public ArmyStyleWin
{
    Q_OBJECT
public:
    explicit ShowNavyArmyStyleWin(QQuickItem *container, const QString &styleId = QString());
};
