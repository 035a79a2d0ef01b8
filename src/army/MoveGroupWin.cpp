/*
 * Puts a GroupGathering on screen: that object supplies the rows, the refusal and the writing of
 * orders, while the code here fills the skin and answers the buttons. Confirm and move_army share
 * m_closing, so that only the first of them to go through takes effect.
 */
#include "MoveGroupWin.h"

#include "ArmyPanel.h"
#include "GlobalConstant.h"
#include "MoveArmyWin.h"
#include "util/RowList.h"

MoveGroupWin::MoveGroupWin(QQuickItem *container, const QString &cityId, const QString &groupId)
    : GameWin(container, QStringLiteral("swfs/win/movegroup")), nCityID(cityId), m_gathering(cityId, groupId)
{
    setObjectName(QStringLiteral("MoveGroupWin"));
    startWindow();
}

void MoveGroupWin::fillSkin()
{
    ArmyPanel::blockTaps(skin());
    refreshArmy();
}

void MoveGroupWin::refreshArmy()
{
    // The list is built once. If a skin part is missing, nRows stays null and the next call tries
    // again.
    if (!nRows) {
        QQuickItem *content = part(QStringLiteral("content"));
        QQuickItem *mask = part(QStringLiteral("contentmask"));
        if (!content || !mask)
            return;
        nRows = new RowList(content, mask, QSizeF(700, 100), QStringLiteral("swfs/item/movegroupitem"), this);
        nRows->onFill = [this](int i, QQuickItem *s) { onRowFill(i, s); };
    }
    nRows->rebuild(int(m_gathering.entries().size()));
}

void MoveGroupWin::onRowFill(int index, QQuickItem *rowSkin)
{
    const GroupGathering::Entry e = m_gathering.entries().value(index);
    // Frames count from 1: mode 2 shows frame 3, and a mode out of range is clamped first.
    ArmyPanel::setFrame(rowSkin, QStringLiteral("army_mode"), qBound(0, m_gathering.groupMode(), 2) + 1);
    ArmyPanel::setText(rowSkin, QStringLiteral("group_name"), m_gathering.groupName());
    ArmyPanel::setText(rowSkin, QStringLiteral("army_name"), e.name);
    // Repeats the star once for each medal, so 3 gives three stars and 0 an empty text.
    ArmyPanel::setText(rowSkin, QStringLiteral("medel"), QString(e.medals, QChar(0x2605)));
    ArmyPanel::setText(rowSkin, QStringLiteral("days"), e.days > 0 ? QString::number(e.days) : QStringLiteral("x"));
}

void MoveGroupWin::onConfirm()
{
    if (m_closing)
        return;
    // A refusal leaves m_closing unset and the window open, so the player can confirm again.
    if (const QString refusal = m_gathering.refusal(); !refusal.isEmpty()) {
        GlobalConstant::addInformationWin(1, refusal);
        return;
    }
    // Set before the orders are written, so a second tap cannot write them twice.
    m_closing = true;
    const int stored = m_gathering.doAction();
    GlobalConstant::addInformationWin(1, stored > 0 ? QStringLiteral("军队马上安排。") : QStringLiteral("数据异常。"));
    Dispose();
}

void MoveGroupWin::initButtonEvent()
{
    wireButton(QStringLiteral("move_army"), [this] {
        if (m_closing)
            return;
        m_closing = true;
        new MoveArmyWin(GlobalConstant::winContainer, nCityID);
        Dispose();
    });
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
    wireButton(QStringLiteral("confirm"), [this] { onConfirm(); });
}
