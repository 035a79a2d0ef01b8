/*
 * Fills the named parts of an army skin, shared by windows that show an army or a group. Parts are
 * looked up by name on each call, and one that a skin lacks is skipped, so the same calls serve
 * skins with different fields. The panel fillers build on the small setters for text, frames and
 * marks.
 */
#include "ArmyPanel.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "Backdrop.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Movie.h"
#include "util/MultiLoader.h"
#include "util/NumberText.h"

#include <QQuickItem>

QString ArmyPanel::plain(double value)
{
    return NumberText::amount(value);
}

QQuickItem *ArmyPanel::find(QQuickItem *skin, const QString &name)
{
    return skin ? DisplayTree::find(skin, name) : nullptr;
}

// Only text items and text inputs are written; a part of another kind under that name is left
// alone.
void ArmyPanel::setText(QQuickItem *skin, const QString &name, const QString &text)
{
    QQuickItem *f = find(skin, name);
    if (!f)
        return;
    if (f->inherits("QQuickText"))
        GlobalConstant::setText(f, text);
    else if (f->inherits("QQuickTextInput"))
        f->setProperty("text", text); // an editable field (plain text by nature)
}

void ArmyPanel::setFrame(QQuickItem *skin, const QString &name, int frame)
{
    if (auto *m = qobject_cast<Movie *>(find(skin, name)))
        m->gotoAndStop(frame);
}

// Lights one of four marks: value 3 puts the third on frame 2 and the others on frame 1. With 0,
// the answer of markOf() for no mark, all four go to frame 1.
void ArmyPanel::setMarks(QQuickItem *skin, const QString &prefix, int value)
{
    for (int i = 1; i <= 4; ++i)
        setFrame(skin, prefix + QString::number(i), i == value ? 2 : 1);
}

int ArmyPanel::markOf(const Army &army, int index)
{
    const double d = army.getExtraContent(index).toDouble();
    // Only whole numbers from 1 to 4 count: 3 gives 3, while 2.5 and 5 give 0.
    if (d != std::floor(d) || d < 1 || d > 4)
        return 0;
    return int(d);
}

// Empties the texts and the portrait before it looks for the group, so nothing of an army shown
// earlier remains. The answer is true only if the group has a leader; without one the group's own
// fields are still filled.
bool ArmyPanel::fillGroupPanel(QQuickItem *skin, const Army &army)
{
    for (const char *n : {"group_name", "control", "power", "intelligence", "hero_offical", "hero_name", "medel",
                          "max_army", "group_level"})
        setText(skin, QString::fromLatin1(n), QString());
    QQuickItem *icon = find(skin, QStringLiteral("hero_icon"));
    if (icon)
        MultiLoader::resetHolder(icon);
    const ArmyGroup group = army.nArmyGroup();
    if (!group)
        return false;
    setText(skin, QStringLiteral("group_name"), group.Name());
    const Hero leader = group.Leader();
    if (leader) {
        if (icon)
            leader.loadThumbIcon(icon, 0, 0, 322, 377);
        setText(skin, QStringLiteral("control"), QString::number(leader.Control()));
        setText(skin, QStringLiteral("power"), QString::number(leader.Power()));
        setText(skin, QStringLiteral("intelligence"), QString::number(leader.Intelligence()));
        setText(skin, QStringLiteral("hero_offical"), leader.getHeroOffical());
        setText(skin, QStringLiteral("hero_name"), leader.FullName());
    }
    setText(skin, QStringLiteral("medel"), QString::number(army.getArmyMedal().size()));
    // Despite its name, this field shows how many armies the group has now, not the most it can
    // hold.
    setText(skin, QStringLiteral("max_army"), QString::number(group.getArmy2Group().size()));
    setText(skin, QStringLiteral("group_level"), QString::number(group.getArmyGroupLevel()));
    return bool(leader);
}

void ArmyPanel::fillFigures(QQuickItem *skin, const Army &army, bool detail)
{
    // The detail view formats attack and defense with doNumber() and ends with the experience; the
    // other view writes them plainly and ends with the price.
    auto big = [detail](double v) { return detail ? GlobalConstant::doNumber(v, 2) : plain(v); };
    // 兵力: the soldiers, ships or aircraft, the figure the battle counts too.
    setText(skin, QStringLiteral("blood"), plain(army.ArmyCount()));
    setText(skin, QStringLiteral("attack"), big(army.getArmyAttack()));
    setText(skin, QStringLiteral("attack_speed"), plain(army.getArmyAttackSpeed()));
    setText(skin, QStringLiteral("defense"), big(army.getArmyDefense()));
    setText(skin, QStringLiteral("attack_range"), plain(army.getArmyAttackRange()));
    setText(skin, QStringLiteral("hurt"), plain(army.getArmyHurt()));
    if (detail)
        setText(skin, QStringLiteral("experience"), GlobalConstant::doNumber(army.Experience(), 2));
    else
        setText(skin, QStringLiteral("money"), plain(army.getArmyMoney()));
}

void ArmyPanel::blockTaps(QQuickItem *skin)
{
    if (!skin)
        return;
    // A skin gets one blocker, recognised by its name, so the call can be repeated on each fill.
    for (QQuickItem *c : skin->childItems())
        if (c->objectName() == QLatin1String("__panelBlocker"))
            return;
    auto *blocker = new Backdrop(skin);
    blocker->setObjectName(QStringLiteral("__panelBlocker"));
    blocker->setColor(Qt::transparent);
    // The very low z puts it beneath the skin's other children, so it does not cover their
    // buttons.
    blocker->setZ(-1e6);
    // The size is taken once, so the skin must have its size before this call.
    blocker->setSize(QSizeF(skin->width(), skin->height()));
}
