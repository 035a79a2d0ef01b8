#pragma once

#include <QString>
#include <QVariantList>

// The pick list "拥有兵种" of the army styles an influence may raise: land styles first, then
// navy, then air, each by name; a pick opens the catalogue of its kind with the style shown.
class ArmyStylePick
{
public:
    ArmyStylePick() = delete;
    // One pick item {name: Style, id: ID, order} per style: order 2 air, 1 navy, 0 land.
    static QVariantList items(const QString &influenceId);
    // The catalogue window that shows a style of that order.
    static QString catalogueFor(int order);
    // Opens the pick list in the window layer; nothing for an influence that does not exist.
    static void open(const QString &influenceId);
};
