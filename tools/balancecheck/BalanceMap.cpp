/*
 * Counts attack and move orders as they are placed, and takes a path point from an order on
 * placing and on each refresh.
 */
#include "BalanceMap.h"

#include "Action.h"

void BalanceMap::addMapModel(const Action &order)
{
    if (order.Style() == QLatin1String("R2")) {
        ++attackOrders;
        attackDays += order.Days();
    }
    else if (order.Style() == QLatin1String("R1"))
        ++moveOrders;
    order.takePathPoint(); // the model stands on the origin
}

void BalanceMap::refreshMapModel(const Action &order)
{
    order.takePathPoint();
}
