/*
 * Translates one skill row into the texts and icon path of the detail panel, without touching the
 * screen; a null row gives an empty panel.
 */
#include "HeroSkillPanel.h"

#include "util/NumberText.h"
#include "RowWrapper.h"

QString HeroSkillPanel::iconPath(const QString &skillId)
{
    return QStringLiteral("images/skill/") + skillId + QStringLiteral(".png");
}

HeroSkillPanel HeroSkillPanel::of(const RowRecordPtr &row)
{
    HeroSkillPanel p;
    if (!row)
        return p;
    p.id = row->text(QStringLiteral("ID"));
    p.icon = iconPath(p.id);
    if (RowWrapper::has(row, QStringLiteral("HitRange")))
        p.hitRange = row->text(QStringLiteral("HitRange"));
    // A row without this column leaves the scene blank, which differs from a value of 0: that
    // gives "布局", and 1 gives "战斗".
    if (RowWrapper::has(row, QStringLiteral("isBattle")))
        p.scene = RowWrapper::numberOf(row, QStringLiteral("isBattle")) > 0 ? QStringLiteral("战斗") : QStringLiteral("布局");
    if (RowWrapper::has(row, QStringLiteral("Cost")))
        p.cost = NumberText::plain(row->value(QStringLiteral("Cost")));
    // These three flags are read without a test for the column, so for a given row the panel shows
    // one of the two words in each field and never a blank.
    p.navy = RowWrapper::numberOf(row, QStringLiteral("isNavy")) > 0 ? QStringLiteral("是") : QStringLiteral("否");
    p.land = RowWrapper::numberOf(row, QStringLiteral("isLand")) > 0 ? QStringLiteral("是") : QStringLiteral("否");
    p.target = RowWrapper::numberOf(row, QStringLiteral("isAttack")) > 0 ? QStringLiteral("敌方") : QStringLiteral("我方");
    if (RowWrapper::has(row, QStringLiteral("Description")))
        p.description = row->text(QStringLiteral("Description"));
    return p;
}
