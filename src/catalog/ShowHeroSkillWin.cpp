/*
 * Hands the shared skill grid its catalogue() and the preselected skill, then starts it.
 */
#include "ShowHeroSkillWin.h"

ShowHeroSkillWin::ShowHeroSkillWin(QQuickItem *container, const QString &skillId)
    : HeroSkillGridWin(container, QStringLiteral("swfs/win/showheroskill"), QStringLiteral("target"), catalogue(), skillId)
{
    setObjectName(QStringLiteral("ShowHeroSkillWin"));
    startWindow();
}
