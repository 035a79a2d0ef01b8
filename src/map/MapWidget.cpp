/*
 * Puts a skin into the holder nLoader and lets subclasses look up its named parts. While the
 * holder is empty, before the skin arrives or when none came, both lookups give null, so callers
 * check the result.
 */
#include "MapWidget.h"

#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "util/MultiLoader.h"

MapWidget::MapWidget(QQuickItem *container, const QString &swfPath, const QString &name) : mContainer(container)
{
    setObjectName(name);
    nLoader = new QQuickItem(this);
    nLoader->setObjectName(QStringLiteral("nLoader"));
    // The loader calls back later, never inside this constructor: the widget is whole by then.
    new MultiLoader(GlobalConstant::getFilePath2(swfPath + QStringLiteral(".qml")), nLoader, 0, 0, 0, 0, 1, 0,
                    [this] {
                        // Set first, so code run from onLoadComplete() already sees the load as
                        // ended.
                        m_loadEnded = true;
                        onLoadComplete();
                    },
                    this);
}

QQuickItem *MapWidget::skin() const
{
    return nLoader->childItems().isEmpty() ? nullptr : nLoader->childItems().first();
}

QQuickItem *MapWidget::part(const QString &name) const
{
    QQuickItem *root = skin();
    return root ? DisplayTree::find(root, name) : nullptr;
}
