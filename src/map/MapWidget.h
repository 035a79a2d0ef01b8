#pragma once

#include <QPointer>
#include <QQuickItem>

// A widget of the map screen that is not a window (date bar, run/pause button, minimap
// panel): its skin "swfs/win/<name>" loads into a holder without backdrop, scale or fit, and
// onLoadComplete() runs when the load has ended (with or without a skin). The widget adds
// itself to its container.
class MapWidget : public QQuickItem
{
    Q_OBJECT
public:
    QQuickItem *skin() const;
    QQuickItem *part(const QString &name) const;
    bool isSkinLoadEnded() const { return m_loadEnded; }

protected:
    MapWidget(QQuickItem *container, const QString &swfPath, const QString &name);
    virtual void onLoadComplete() {}

    QPointer<QQuickItem> mContainer;
    QQuickItem *nLoader = nullptr;

private:
    bool m_loadEnded = false;
};
