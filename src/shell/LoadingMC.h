#pragma once

#include <QPointer>
#include <QQuickItem>

class Backdrop;

// The one modal loading overlay in ctrlContainer: a translucent background over the whole
// logical stage and a panel in the middle with the text txtInfo. Reached only through
// GlobalConstant::setLoadingText and GlobalConstant::closeLoading.
class LoadingMC : public QQuickItem
{
    Q_OBJECT
public:
    explicit LoadingMC(QQuickItem *container, const QString &text = QStringLiteral("数据加载中"));

    void setLoadingText(const QString &text);
    QString loadingText() const { return m_text; }
    Q_INVOKABLE void setPosition();
    void Dispose();

    QQuickItem *panel() const { return mLoading; }

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QPointer<QQuickItem> mContainer;
    Backdrop *mAlphaBackground = nullptr;
    QQuickItem *mLoading = nullptr;
    QString m_text;
};
