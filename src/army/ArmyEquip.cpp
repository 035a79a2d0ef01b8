/*
 * Works out what changing an army's style offers and costs, words the messages and makes the
 * change. The functions keep no state: each lookup by ID starts afresh, and apply() repeats the
 * checks on style and money because time may pass between the offer and the confirmation.
 */
#include "ArmyEquip.h"

#include "Army.h"
#include "ArmyPanel.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "StoryInfo.h"

#include <cmath>

const QString ArmyEquip::NOTHING_OFFERED = QStringLiteral("没有可以换装的兵种。");
const QString ArmyEquip::STYLE_CHANGED = QStringLiteral("部队装备已经改变，请重新选择。");

QVariantList ArmyEquip::offeredStyles(const QString &armyId)
{
    QVariantList out;
    const Army army = GlobalConstant::getArmy(armyId);
    const Influence owner = army ? army.nInfluence() : Influence();
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!owner || !story || !story->getArmyStyle(army.ArmyStyle()))
        return out;
    const QString code = army.getArmyTypeID2Style();
    for (const RowRecordPtr &r : owner.getInfluenceArmyStyle()) {
        const QString id = r->text(QStringLiteral("ID"));
        if (id == army.ArmyStyle() || r->text(QStringLiteral("Type")) != code)
            continue;
        out.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("name"), r->text(QStringLiteral("Style"))}});
    }
    return out;
}

// Renaming 3A7 from A to BC gives 3BC7; a second A later in the name would stay.
QString ArmyEquip::renamed(const QString &name, const QString &oldStyleName, const QString &newStyleName)
{
    if (oldStyleName.isEmpty())
        return name;
    const qsizetype at = name.indexOf(oldStyleName);
    if (at < 0)
        return name;
    QString out = name;
    out.replace(at, oldStyleName.size(), newStyleName);
    return out;
}

double ArmyEquip::cost(const Army &army, const QString &styleId)
{
    if (!army)
        return 0;
    // The new style is set on a clone, so asking for the price leaves the army as it is. A cheaper
    // style costs 0 and pays nothing back.
    const Army copy = army.getCloneArmy();
    copy.setArmyStyle(styleId);
    return std::max(0.0, copy.getArmyMoney() - army.getArmyMoney());
}

double ArmyEquip::experienceAfter(double experience)
{
    // Adding 0.5 before the floor rounds halves up: 105 gives 73.5 and so 74, while 101 gives 70.7
    // and so 71.
    return std::floor(experience * 7 / 10 + 0.5);
}

QString ArmyEquip::question(const QString &styleName, const QString &newName, double cost)
{
    return QStringLiteral("将本军装备改成") + styleName + QStringLiteral("，番号改成【") + newName +
           QStringLiteral("】，花费金钱") + ArmyPanel::plain(cost) +
           QStringLiteral("。由于新武器需要慢慢熟悉，部队经验会减少30%，请问是否执行？");
}

QString ArmyEquip::lackMessage(double cost)
{
    return QStringLiteral("金钱不足，本次转换需要金钱") + ArmyPanel::plain(cost);
}

QString ArmyEquip::apply(const QString &armyId, const QString &fromStyle, const QString &toStyle,
                         const QString &newName)
{
    const Army army = GlobalConstant::getArmy(armyId);
    const Influence owner = army ? army.nInfluence() : Influence();
    if (!owner)
        return QStringLiteral("数据异常。");
    if (army.ArmyStyle() != fromStyle)
        return STYLE_CHANGED;
    // The price must be taken before the style is set, since afterwards both sides of the
    // difference would be equal and it would be 0. All refusals come before the first write, so a
    // refused change leaves nothing half done.
    const double price = cost(army, toStyle);
    if (owner.Money() < price)
        return lackMessage(price);
    owner.setMoney(-price);
    army.setArmyStyle(toStyle);
    army.setName(newName);
    army.setExperience(experienceAfter(army.Experience()));
    return QString();
}
