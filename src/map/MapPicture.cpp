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

QQuickItem *MapPicture::park(QQuickItem *owner, QQuickItem *content, const QRectF &box, QQuickItem *park)
{
    if (!owner || !content || !park)
        return nullptr;
    QQuickItem *picture = SkinFactory::createInline(PICTURE_QML, owner);
    if (!picture)
        return nullptr;
    auto *holder = new QQuickItem(park);
    holder->setParent(owner); // goes with its owner
    holder->setObjectName(owner->objectName() + QStringLiteral("_look"));
    holder->setSize(box.size());
    content->setParentItem(holder);
    content->setPosition(-box.topLeft());
    picture->setObjectName(QStringLiteral("picture"));
    picture->setProperty("sourceItem", QVariant::fromValue<QQuickItem *>(holder));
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
