#include "MapPicture.h"

#include <QQuickItem>
#include <QSize>
#include <QVariant>

#include <cmath>

QQuickItem *MapPicture::wrap(QQuickItem *owner, QQuickItem *content, const QRectF &box, const char *name)
{
    if (!owner || !content)
        return nullptr;
    QQuickItem *holder = content->parentItem();
    if (!holder || holder == owner || holder->parentItem() != owner) {
        holder = new QQuickItem(owner);
        holder->setObjectName(QLatin1String(name));
        content->setParentItem(holder);
        if (QObject *layer = holder->property("layer").value<QObject *>())
            layer->setProperty("enabled", true);
    }
    holder->setPosition(box.topLeft());
    holder->setSize(box.size());
    content->setPosition(-box.topLeft());
    return holder;
}

void MapPicture::setPixels(QQuickItem *holder, double pixels, bool smooth)
{
    if (!holder || pixels <= 0)
        return;
    QObject *layer = holder->property("layer").value<QObject *>();
    if (!layer)
        return;
    const QSize size(std::max(1, int(std::ceil(holder->width() * pixels))),
                     std::max(1, int(std::ceil(holder->height() * pixels))));
    if (layer->property("textureSize").toSize() != size)
        layer->setProperty("textureSize", size);
    if (layer->property("smooth").toBool() != smooth)
        layer->setProperty("smooth", smooth);
}
