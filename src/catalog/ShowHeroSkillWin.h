#pragma once

#include "HeroSkillGridWin.h"

// The hero skill catalogue: every skill of the scenario in a grid of six to a line, with the
// panel of the chosen skill (the preselected one at first). It only shows. Skin
// "swfs/win/showheroskill".
class ShowHeroSkillWin : public HeroSkillGridWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    ShowHeroSkillWin(QQuickItem *container, const QString &skillId = QString());
};
