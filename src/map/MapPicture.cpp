#include "MapPicture.h"

#include "SkinFactory.h"

#include <QQuickItem>
#include <QSize>
#include <QVariant>

#include <cmath>

namespace {
const QByteArray PICTURE_QML =
    QByteArrayLiteral("import QtQuick\nShaderEffectSource { hideSource: true; smooth: false; mipmap: false }");
}

QQuickItem *MapPicture::park(QQuickItem *owner, QQuickItem *content, const QRectF &box, QQuickItem *park,
                             QQuickItem *picture)
{
    if (!owner || !content || !park)
        return nullptr;
    QQuickItem *holder = picture ? picture->property("sourceItem").value<QQuickItem *>() : nullptr;
    if (!holder) {
        holder = new QQuickItem(park);
        holder->setParent(owner); // goes with its owner
        holder->setObjectName(owner->objectName() + QStringLiteral("_look"));
        content->setParentItem(holder);
    }
    if (!picture) {
        picture = SkinFactory::createInline(PICTURE_QML, owner);
        if (!picture)
            return nullptr;
        picture->setObjectName(QStringLiteral("picture"));
        picture->setProperty("sourceItem", QVariant::fromValue<QQuickItem *>(holder));
    }
    holder->setSize(box.size());
    content->setPosition(-box.topLeft());
    picture->setPosition(box.topLeft());
    picture->setSize(box.size());
    return picture;
}

void MapPicture::setPixels(QQuickItem *picture, double pixels)
{
    if (!picture || pixels <= 0)
        return;
    const QSize size(std::max(1, int(std::ceil(picture->width() * pixels))),
                     std::max(1, int(std::ceil(picture->height() * pixels))));
    if (picture->property("textureSize").toSize() != size)
        picture->setProperty("textureSize", size);
}
