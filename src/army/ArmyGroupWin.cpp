/*
 * Lists the army groups of a city's owner and opens further windows from the rows and the founding
 * buttons. The window holds only group IDs; a RowList asks for each row's content through
 * onRowFill() and reports taps through onRowTap(), and both look the group up again. After a
 * founding the IDs are read first and the rows rebuilt second, since the row count comes from the
 * ID list.
 */
#include "ArmyGroupWin.h"

#include "ArmyGroup.h"
#include "ArmyGroupList.h"
#include "ArmyPanel.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "SetCommanderWin.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"
#include "util/RowList.h"

ArmyGroupWin::ArmyGroupWin(QQuickItem *container, const QString &cityId)
    : GameWin(container, QStringLiteral("swfs/win/armygroup")), nCityID(cityId)
{
    setObjectName(QStringLiteral("ArmyGroupWin"));
    // The IDs are read before the window starts, because filling the skin builds as many rows as
    // the list has entries.
    getArmyGroup2City();
    startWindow();
}

void ArmyGroupWin::getArmyGroup2City()
{
    arrGroup = ArmyGroupList::groupIds(nCityID);
}

void ArmyGroupWin::fillSkin()
{
    ArmyPanel::blockTaps(skin());
    if (QQuickItem *flag = part(QStringLiteral("flag"))) {
        // The holder is emptied first, so filling again does not stack flags, and a city without
        // an influence shows none.
        MultiLoader::resetHolder(flag);
        const City city = GlobalConstant::getCity(nCityID);
        if (city && !city.InfluenceID().isEmpty())
            new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("images/influenceflag/") + city.InfluenceID() +
                                                         QStringLiteral(".png")),
                            flag, 0, 0, 74, 74, 1, 0, {}, this);
    }
    refreshArmyGroup();
}

void ArmyGroupWin::refreshArmyGroup()
{
    // The row list is made once, when the skin has both content and mask, and is then kept with
    // its two callbacks; later calls only rebuild the rows.
    if (!nRows) {
        QQuickItem *content = part(QStringLiteral("content"));
        QQuickItem *mask = part(QStringLiteral("contentmask"));
        if (!content || !mask)
            return;
        nRows = new RowList(content, mask, QSizeF(781, 302), QStringLiteral("swfs/item/armygroupitem"), this);
        nRows->onFill = [this](int i, QQuickItem *s) { onRowFill(i, s); };
        nRows->onTap = [this](int i, const QPointF &p) { onRowTap(i, p); };
    }
    nRows->rebuild(int(arrGroup.size()));
}

void ArmyGroupWin::onRowFill(int index, QQuickItem *rowSkin)
{
    // An index outside the list gives an empty ID and, like a group that no longer exists, an
    // empty row, which leaves the row's skin untouched.
    const ArmyGroupList::Row r = ArmyGroupList::rowOf(arrGroup.value(index));
    if (r.groupId.isEmpty())
        return;
    // Without a leader the portrait, name and level keep what the row's skin shows by itself.
    if (!r.leaderId.isEmpty()) {
        if (QQuickItem *icon = ArmyPanel::find(rowSkin, QStringLiteral("hero_icon"))) {
            MultiLoader::resetHolder(icon);
            GlobalConstant::getHero(r.leaderId).loadThumbIcon(icon, 0, 0, 250, 292);
        }
        ArmyPanel::setText(rowSkin, QStringLiteral("hero_name"), r.heroName);
        ArmyPanel::setFrame(rowSkin, QStringLiteral("level"), r.levelFrame);
    }
    ArmyPanel::setText(rowSkin, QStringLiteral("group_name"), r.groupName);
    ArmyPanel::setText(rowSkin, QStringLiteral("count"), r.count);
    ArmyPanel::setFrame(rowSkin, QStringLiteral("group_type"), r.typeFrame);
}

void ArmyGroupWin::onRowTap(int index, const QPointF &scenePos)
{
    if (!isOnStage())
        return;
    QQuickItem *rowSkin = nRows->rowSkin(index);
    const QString groupId = arrGroup.value(index);
    const ArmyGroup group = GlobalConstant::getArmyGroup(groupId);
    if (!rowSkin || !group)
        return;
    // The row gets the tap as a scene point, so the parts are tested one by one. A tap on neither
    // of the two does nothing.
    if (RowList::hits(ArmyPanel::find(rowSkin, QStringLiteral("hero_details")), scenePos)) {
        if (const Hero h = group.Leader())
            WindowRegistry::open(QStringLiteral("HeroDetailsWin"),
                                 {QStringList{h.HeroID()}, group.InfluenceID(), 0});
    } else if (RowList::hits(ArmyPanel::find(rowSkin, QStringLiteral("army_group_city")), scenePos)) {
        WindowRegistry::open(QStringLiteral("InfluenceMap2ArmyGroupWin"), {groupId});
    }
}

void ArmyGroupWin::openFounding(int mode)
{
    if (!GlobalConstant::getCity(nCityID))
        return;
    // This window may be closed before the founding is done, so the callback tests the guarded
    // pointer first.
    QPointer<ArmyGroupWin> self(this);
    new SetCommanderWin(GlobalConstant::winContainer, nCityID, mode, [self] {
        if (!self)
            return;
        self->getArmyGroup2City();
        self->refreshArmyGroup();
    });
}

void ArmyGroupWin::initButtonEvent()
{
    // The numbers are army modes: 0 land, 1 navy and 2 air.
    wireButton(QStringLiteral("set_land"), [this] { openFounding(0); });
    wireButton(QStringLiteral("set_navy"), [this] { openFounding(1); });
    wireButton(QStringLiteral("set_air"), [this] { openFounding(2); });
}
