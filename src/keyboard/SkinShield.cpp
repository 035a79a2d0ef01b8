/*
 * Keeps one input-taking item at the bottom of a skin, at the skin's size, where presses that no
 * control above has taken come to an end.
 */
#include "SkinShield.h"

#include <QMouseEvent>

SkinShield *SkinShield::cover(QQuickItem *skin)
{
    if (!skin)
        return nullptr;
    // An existing shield is reused, so repeated calls do not stack them.
    for (QQuickItem *c : skin->childItems())
        if (auto *s = qobject_cast<SkinShield *>(c))
            return s;
    return new SkinShield(skin);
}

SkinShield::SkinShield(QQuickItem *parent) : QQuickItem(parent)
{
    setObjectName(QStringLiteral("__skinShield"));
    setAcceptedMouseButtons(Qt::LeftButton);
    // Far below its siblings, so they are offered each press first.
    setZ(-1e6);
    setProperty("mouseEnabled", false); // hit tests look through it
    if (parent) {
        connect(parent, &QQuickItem::widthChanged, this, &SkinShield::follow);
        connect(parent, &QQuickItem::heightChanged, this, &SkinShield::follow);
        follow();
    }
}

void SkinShield::follow()
{
    if (QQuickItem *p = parentItem()) {
        setPosition(QPointF(0, 0));
        setSize(p->size());
    }
}

void SkinShield::mousePressEvent(QMouseEvent *e)
{
    // The default handler ignores a press, which would pass it on to the items beneath.
    e->accept();
}

void SkinShield::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
}
