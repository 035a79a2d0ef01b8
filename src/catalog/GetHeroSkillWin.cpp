/*
 * Offers the skills a hero does not have and adds the chosen one on confirmation. The list is
 * taken once, in the constructor; a tap stores the skill in nChosenSkill through setSkillChosen,
 * and onConfirmClickHandle looks the hero and the skill row up again before adding.
 */
#include "GetHeroSkillWin.h"

#include "GlobalConstant.h"
#include "Hero.h"
#include "RowTapList.h"
#include "StoryInfo.h"

namespace {
// An unknown hero gives no skills to leave out, so the grid shows the whole catalogue and the
// confirmation reports the missing hero.
QStringList skillsOf(const QString &heroId)
{
    const Hero h = GlobalConstant::getHero(heroId);
    return h ? h.getHeroSkill() : QStringList();
}
} // namespace

GetHeroSkillWin::GetHeroSkillWin(QQuickItem *container, const QString &heroId, Callback callback)
    : HeroSkillGridWin(container, QStringLiteral("swfs/win/getheroskill"), QStringLiteral("attack_target"),
                       catalogue(skillsOf(heroId)), QString()),
      nHeroID(heroId), nFunction(std::move(callback))
{
    setObjectName(QStringLiteral("GetHeroSkillWin"));
    // Replaces the handler set by the base constructor, to record the tap as well:
    // fillsChosenOnLayout then lets a later fillSkin restore the panel.
    list()->onChosen = [this](int i) {
        if (i < 0 || i >= arrHeroSkill.size())
            return;
        m_chosenByTap = true;
        setSkillChosen(arrHeroSkill.at(i));
    };
    startWindow();
}

void GetHeroSkillWin::initButtonEvent()
{
    wireButton(QStringLiteral("confirm"), [this] { onConfirmClickHandle(); });
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
}

void GetHeroSkillWin::onConfirmClickHandle()
{
    if (m_done)
        return;
    const Hero h = GlobalConstant::getHero(nHeroID);
    if (!h) {
        GlobalConstant::addInformationWin(1, QStringLiteral("人物数据异常。"));
        return;
    }
    if (nChosenSkill.isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请选择技能。"));
        return;
    }
    const RowRecordPtr row = GlobalConstant::dataStoryInfo ? GlobalConstant::dataStoryInfo->getHeroSkill(nChosenSkill) : RowRecordPtr();
    const QString name = row ? row->text(QStringLiteral("Name")) : QString();
    // The name is tested first, so a skill without one is never added.
    if (name.isEmpty() || !h.addHeroSkill(nChosenSkill)) {
        GlobalConstant::addInformationWin(1, QStringLiteral("增加技能失败。"));
        return;
    }
    // Set before the message and the callback, so that a confirmation arriving during either does
    // nothing.
    m_done = true;
    GlobalConstant::addInformationWin(1, QStringLiteral("成功增加技能【") + name + QStringLiteral("】。"));
    QPointer<GetHeroSkillWin> self(this);
    if (nFunction)
        nFunction();
    if (self)
        Dispose();
}
