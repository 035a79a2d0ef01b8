#pragma once

#include "RowRecord.h"

#include <QPointer>
#include <QQuickItem>

// A landmark on the map (a row of the base-info table `view`): a picture or movie at a fixed
// map position. Shown: on its layer with its look loaded; hidden: off the layer, no look.
class ViewItem : public QQuickItem
{
    Q_OBJECT
public:
    ViewItem(QQuickItem *layer, const RowRecordPtr &row);

    QString ViewID() const;
    QString Name() const;
    QString Path() const;
    int PositionX() const;
    int PositionY() const;
    int Probability() const;
    QString Click() const;
    QString Events() const;
    int isShow() const;

    void showItem();
    void hideItem();
    bool isShown() const { return m_shown; }
    void refreshViewLook();
    void clearViewLook();

private:
    QPointer<QQuickItem> mContainer;
    RowRecordPtr nObject;
    QQuickItem *nLoader = nullptr;
    QQuickItem *nContainer = nullptr;
    bool m_shown = false;
};
