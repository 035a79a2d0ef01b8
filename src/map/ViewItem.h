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

    // The tap pop-up: the Click asset loaded into the holder over the look (its part "name",
    // when it has one, shows the landmark's name), drawn at `scale` about the middle of the
    // look's top edge (the map passes 1 / zoom: the plaque keeps its size on the screen).
    // Whether one is open (loaded).
    void showPopup(double scale = 1);
    void closePopup();
    bool hasPopup() const;
    QQuickItem *popup() const;
    // Whether a point (in the landmark's own scene space) lies on its look.
    bool isOnLook(QPointF scenePos) const;

private:
    QPointer<QQuickItem> mContainer;
    RowRecordPtr nObject;
    QQuickItem *nLoader = nullptr;
    QQuickItem *nContainer = nullptr;
    bool m_shown = false;
};
