/*
 * Lays skill rows out as a grid of tappable cells and shows the details of the chosen one in a
 * panel. arrHeroSkill is the link between the two: the grid is built from it, and a tapped cell's
 * index is looked up in it again, so its order must not change while the grid stands. Choices
 * reach the panel through setSkillChosen, which also stores the ID that derived windows use.
 * Derived constructors call startWindow themselves, when their own overrides are in force.
 */
#include "HeroSkillGridWin.h"

#include "ArmyStyleFilter.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "HeroSkillPanel.h"
#include "Movie.h"
#include "RowTapList.h"
#include "StoryInfo.h"
#include "util/MultiLoader.h"

const QString HeroSkillGridWin::CELL_FRAME = QStringLiteral("images/item/getheroskillitem.png");

HeroSkillGridWin::HeroSkillGridWin(QQuickItem *container, const QString &swf, const QString &targetPart,
                                   QList<RowRecordPtr> skills, const QString &chosen)
    : GameWin(container, swf), arrHeroSkill(std::move(skills)), nChosenSkill(chosen), m_targetPart(targetPart)
{
    // Created here so that a derived constructor can already replace onChosen through list().
    m_list = new RowTapList(this);
    m_list->onChosen = [this](int i) {
        if (i >= 0 && i < arrHeroSkill.size())
            setSkillChosen(arrHeroSkill.at(i));
    };
}

// Without loaded data the result is empty. Null rows are dropped, which lets fillSkin use each
// entry unchecked. The excluded IDs are compared with case, unlike the sorting.
QList<RowRecordPtr> HeroSkillGridWin::catalogue(const QStringList &without)
{
    QList<RowRecordPtr> out;
    if (!GlobalConstant::dataStoryInfo)
        return out;
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllHeroSkill())
        if (r && !without.contains(r->text(QStringLiteral("ID"))))
            out.append(r);
    ArmyStyleFilter::sortById(out);
    return out;
}

QQuickItem *HeroSkillGridWin::cell(int index) const
{
    return m_list->row(index);
}

void HeroSkillGridWin::fillSkin()
{
    DisplayTree::setAlpha(part(QStringLiteral("hit_range")), 0);
    DisplayTree::setVisible(part(QStringLiteral("hit_range")), false);
    // The row comes from the full data, not from arrHeroSkill, so a preselected skill fills the
    // panel even when the grid does not hold it. An ID without a row leaves the panel empty.
    if (fillsChosenOnLayout() && !nChosenSkill.isEmpty() && GlobalConstant::dataStoryInfo)
        setSkillChosen(GlobalConstant::dataStoryInfo->getHeroSkill(nChosenSkill));
    m_list->rebuild(part(QStringLiteral("content")), part(QStringLiteral("contentmask")), int(arrHeroSkill.size()),
                    QSizeF(CELL, CELL), COLUMNS, [this](QQuickItem *holder, int i) {
                        QQuickItem *background = DisplayTree::find(holder, QStringLiteral("background"));
                        new MultiLoader(GlobalConstant::getFilePath2(CELL_FRAME), background, 0, 0, CELL, CELL, 1, 0, {}, this);
                        // Added after the background and therefore drawn above it. At offset 1
                        // with 124 a side, the icon leaves a border of 1 in the 126 cell.
                        auto *icon = new QQuickItem(holder);
                        icon->setObjectName(QStringLiteral("icon"));
                        const QString id = arrHeroSkill.at(i)->text(QStringLiteral("ID"));
                        new MultiLoader(GlobalConstant::getFilePath2(HeroSkillPanel::iconPath(id)), icon, 1, 1, 124, 124, 1, 0,
                                        {}, this);
                    });
}

// Empties the panel first, so that a skill with fewer details does not keep texts or a range
// picture from the one before.
void HeroSkillGridWin::setSkillChosen(const RowRecordPtr &row)
{
    QQuickItem *icon = part(QStringLiteral("icon"));
    MultiLoader::resetHolder(icon);
    auto *hit = qobject_cast<Movie *>(part(QStringLiteral("hit_range")));
    DisplayTree::setAlpha(hit, 0);
    DisplayTree::setVisible(hit, false);
    for (const QString &t : {QStringLiteral("scene"), QStringLiteral("navy"), QStringLiteral("land"), m_targetPart,
                             QStringLiteral("cost"), QStringLiteral("description")})
        GlobalConstant::setText(part(t), QString());
    if (!row)
        return;
    const HeroSkillPanel p = HeroSkillPanel::of(row);
    if (icon)
        new MultiLoader(GlobalConstant::getFilePath2(p.icon), icon, 0, 0, 124, 124, 1, 0, {}, this);
    nChosenSkill = p.id;
    // The range picture appears only if the row names a frame the movie really has; otherwise it
    // stays hidden. The frame is set before the picture is shown, so no other range is seen first.
    if (hit && !p.hitRange.isEmpty() && GlobalConstant::isFrameLabel(hit, p.hitRange)) {
        hit->gotoAndStop(p.hitRange);
        DisplayTree::setVisible(hit, true);
        DisplayTree::setAlpha(hit, 1);
    }
    GlobalConstant::setText(part(QStringLiteral("scene")), p.scene);
    GlobalConstant::setText(part(QStringLiteral("cost")), p.cost);
    GlobalConstant::setText(part(QStringLiteral("navy")), p.navy);
    GlobalConstant::setText(part(QStringLiteral("land")), p.land);
    GlobalConstant::setText(part(m_targetPart), p.target);
    GlobalConstant::setText(part(QStringLiteral("description")), p.description);
}

void HeroSkillGridWin::onRemoveFromStage()
{
    m_list->dispose();
}
