#include "ViewItem.h"

#include "GlobalConstant.h"
#include "util/MultiLoader.h"

ViewItem::ViewItem(QQuickItem *layer, const RowRecordPtr &row) : mContainer(layer), nObject(row)
{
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
}

void ViewItem::refreshViewLook()
{
    if (!m_shown)
        return;
    clearViewLook();
    QString path = Path();
    if (path.isEmpty())
        return;
    if (MultiLoader::kindOf(path) == MultiLoader::Kind::None)
        path += QStringLiteral(".qml");
    new MultiLoader(GlobalConstant::getFilePath2(path), nLoader, 0, 0, 0, 0, 1, 0, {}, this);
}

void ViewItem::clearViewLook()
{
    MultiLoader::resetHolder(nLoader);
}
