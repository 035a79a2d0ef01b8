#pragma once

#include <QString>
#include <QVariantList>

class Army;

// Re-equipping an army with another style of its own type code: what is offered, the new
// name, the cost and the change itself.
class ArmyEquip
{
public:
    ArmyEquip() = delete;

    // The styles of the army's influence whose type code is the army's and whose ID is not
    // its style, as pick items {id, name}; nothing for an army without group, influence or
    // style row.
    static QVariantList offeredStyles(const QString &armyId);
    // The name with the first occurrence of the old style name replaced by the new one; the
    // name stays when the old style name is empty or not in it.
    static QString renamed(const QString &name, const QString &oldStyleName, const QString &newStyleName);
    // max(0, price with the new style - price now), both at the army's present head count.
    static double cost(const Army &army, const QString &styleId);
    // The experience after re-equipping: floor(E x 7 / 10 + 0.5).
    static double experienceAfter(double experience);
    static QString question(const QString &styleName, const QString &newName, double cost);
    static QString lackMessage(double cost);
    // The refusals: no other style to offer, and a style that changed since the offer.
    static const QString NOTHING_OFFERED;  // "没有可以换装的兵种。"
    static const QString STYLE_CHANGED;    // "部队装备已经改变，请重新选择。"


    // The change confirmed by the player. It is made only when the army (looked up by ID)
    // still has the style it had when the choice was offered and the treasury covers the
    // cost computed now; answers "" when made, else the message that names why not.
    static QString apply(const QString &armyId, const QString &fromStyle, const QString &toStyle,
                         const QString &newName);
};
