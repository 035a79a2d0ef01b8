#pragma once

#include "HeroSkillGridWin.h"

#include <functional>

// The hero skill tool: the skills the hero lacks in the catalogue's grid and panel; "确认"
// adds the chosen one at once, says so, calls back and closes. A skill that cannot be added
// (six already, a repeat, a missing row or name) says "增加技能失败。" and the tool stays.
// Skin "swfs/win/getheroskill".
class GetHeroSkillWin : public HeroSkillGridWin
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    GetHeroSkillWin(QQuickItem *container, const QString &heroId, Callback callback = {});

    QString heroId() const { return nHeroID; }
    void onConfirmClickHandle();

protected:
    void initButtonEvent() override;
    bool fillsChosenOnLayout() const override { return m_chosenByTap; }

private:
    QString nHeroID;
    Callback nFunction;
    bool m_chosenByTap = false;
    bool m_done = false;
};
