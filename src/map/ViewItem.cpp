/*
 * Keeps a landmark's item in step with its table row through two holders, nLoader for the look and
 * nContainer for the pop-up. Showing attaches the item to its layer and loads the look; hiding
 * detaches it and empties both holders. m_shown gates the look, the pop-up and hit testing, so a
 * pop-up can open only after showItem().
 */
#include "ViewItem.h"

#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "util/MultiLoader.h"

#include <QPointer>

ViewItem::ViewItem(QQuickItem *layer, const RowRecordPtr &row) : mContainer(layer), nObject(row)
{
    // The layer owns the item as QObject parent from the start, because the visual parent is
    // absent while hidden. Detaching in hideItem() therefore leaves ownership unchanged.
    QObject::setParent(layer);
    setObjectName(QStringLiteral("ViewItem_") + ViewID());
    nLoader = new QQuickItem(this);
    nLoader->setObjectName(QStringLiteral("nLoader"));
    nContainer = new QQuickItem(this);
    nContainer->setObjectName(QStringLiteral("nContainer"));
    setOpacity(0);
    setVisible(false);
    setEnabled(false);
    QQuickItem::setPosition(QPointF(PositionX(), PositionY()));
}

QString ViewItem::ViewID() const { return nObject ? nObject->text(QStringLiteral("ID")) : QString(); }
QString ViewItem::Name() const { return nObject ? nObject->text(QStringLiteral("Name")) : QString(); }
QString ViewItem::Path() const { return nObject ? nObject->text(QStringLiteral("Path")) : QString(); }
int ViewItem::PositionX() const { return nObject ? int(nObject->value(QStringLiteral("PositionX")).toDouble()) : 0; }
int ViewItem::PositionY() const { return nObject ? int(nObject->value(QStringLiteral("PositionY")).toDouble()) : 0; }
int ViewItem::Probability() const
{
    return nObject ? int(nObject->value(QStringLiteral("Probability")).toDouble()) : 0;
}
QString ViewItem::Click() const { return nObject ? nObject->text(QStringLiteral("Click")) : QString(); }
QString ViewItem::Events() const { return nObject ? nObject->text(QStringLiteral("Events")) : QString(); }
int ViewItem::isShow() const { return nObject ? int(nObject->value(QStringLiteral("isShow")).toDouble()) : 0; }

void ViewItem::showItem()
{
    if (m_shown)
        return;
    m_shown = true;
    if (mContainer)
        setParentItem(mContainer);
    setOpacity(1);
    setVisible(true);
    setEnabled(true);
    refreshViewLook();
}

void ViewItem::hideItem()
{
    if (!m_shown)
        return;
    m_shown = false;
    setParentItem(nullptr);
    setOpacity(0);
    setVisible(false);
    setEnabled(false);
    clearViewLook();
    closePopup();
}

void ViewItem::refreshViewLook()
{
    if (!m_shown)
        return;
    // The old look goes first, so a repeated call replaces it, and a row with an empty Path ends
    // up with no look.
    clearViewLook();
    QString path = Path();
    if (path.isEmpty())
        return;
    // A path whose kind MultiLoader does not recognise is taken as a QML asset.
    if (MultiLoader::kindOf(path) == MultiLoader::Kind::None)
        path += QStringLiteral(".qml");
    new MultiLoader(GlobalConstant::getFilePath2(path), nLoader, 0, 0, 0, 0, 1, 0, {}, this);
}

void ViewItem::clearViewLook()
{
    MultiLoader::resetHolder(nLoader);
}

void ViewItem::showPopup(double scale)
{
    QString path = Click();
    if (!m_shown || path.isEmpty())
        return;
    closePopup();
    const QQuickItem *look = nLoader->childItems().isEmpty() ? nullptr : nLoader->childItems().first();
    // Half the look's width is the fixed point of the scaling, or 64 while no look with a width is
    // loaded.
    const double anchor = look && look->width() > 0 ? look->width() / 2 : 64;
    const double k = scale > 0 ? scale : 1;
    nContainer->setTransformOrigin(QQuickItem::TopLeft);
    nContainer->setScale(k);
    // Scaling from the top left would shift the middle, so the holder moves to compensate. With a
    // look 200 wide and k = 0.5, x is 50, and the point at 100 lands on 50 + 100 * 0.5 = 100
    // again.
    nContainer->setPosition(QPointF(anchor * (1 - k), 0));
    if (MultiLoader::kindOf(path) == MultiLoader::Kind::None)
        path += QStringLiteral(".qml");
    // The callback may run after the landmark is gone, so it goes through a guarded pointer.
    QPointer<ViewItem> self(this);
    new MultiLoader(GlobalConstant::getFilePath2(path), nContainer, 0, 0, 0, 0, 1, 0, [self] {
        if (QQuickItem *p = self ? self->popup() : nullptr)
            if (QQuickItem *name = DisplayTree::find(p, QStringLiteral("name")))
                GlobalConstant::setText(name, self->Name());
    }, this);
}

void ViewItem::closePopup()
{
    MultiLoader::resetHolder(nContainer);
}

QQuickItem *ViewItem::popup() const
{
    return nContainer->childItems().isEmpty() ? nullptr : nContainer->childItems().first();
}

bool ViewItem::hasPopup() const
{
    return popup() != nullptr;
}

bool ViewItem::isOnLook(QPointF scenePos) const
{
    return m_shown && DisplayTree::hitTestPoint(nLoader, scenePos);
}
