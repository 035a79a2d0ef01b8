/*
 * Puts one transparent item beneath an item's children, found again by its object name so that
 * repeated calls do not stack a second.
 */
#include "PressShield.h"

#include "Backdrop.h"

#include <QQuickItem>

QQuickItem *PressShield::cover(QQuickItem *item)
{
    if (!item)
        return nullptr;
    for (QQuickItem *c : item->childItems())
        if (c->objectName() == QLatin1String("pressShield"))
            return c;
    auto *shield = new Backdrop(item);
    shield->setObjectName(QStringLiteral("pressShield"));
    shield->setColor(Qt::transparent);
    shield->setZ(-1000);
    shield->setProperty("mouseEnabled", false); // hit tests look through it
    shield->setSize(item->size());
    // The shield is the context object, so both connections end with it.
    QObject::connect(item, &QQuickItem::widthChanged, shield, [shield, item] { shield->setWidth(item->width()); });
    QObject::connect(item, &QQuickItem::heightChanged, shield, [shield, item] { shield->setHeight(item->height()); });
    return shield;
}
