#pragma once

#include "GameWin.h"

#include <QPointer>

class EasingAction;
class RowPress;

// A window of the road into a new game that covers the whole stage in physical pixels
// (not scaled by myScale): a black backdrop at alpha 0.9 that closes it, the cover art
// `tank` (frame 1 landscape, frame 2 portrait) masked to the stage and scaled until it
// covers it, and the panel `tool` with the list `tool.content` under `tool.contentmask` and
// the close button `tool.close`. Landscape: the panel is 0.9 x the stage height high;
// portrait: its height is 0.8 x the stage width. Every layout rebuilds the list.
class FullStageWin : public GameWin
{
    Q_OBJECT
public:
    FullStageWin(QQuickItem *container, const QString &swfPath);
    ~FullStageWin() override;

    Q_INVOKABLE void setPosition();
    EasingAction *scroller() const { return nEasingAction; }
    RowPress *rowPress() const { return m_rows; }

    // The layout of the cover art over a W x H stage (shared with every full-stage screen).
    static void layoutCoverArt(QQuickItem *tank, QQuickItem *&mask, double W, double H);

protected:
    void onSkinLoadEnded() override { layoutStage(); }
    void initButtonEvent() override;
    void onAddedToStage() override;
    void onRemoveFromStage() override;
    // Builds the rows into content (emptied and back at the top already).
    virtual void rebuildRows(QQuickItem *content) = 0;
    // A release after a press on a row.
    virtual void onRowRelease(const QString &pressed, const QString &released, qint64 heldMs, const QPointF &delta);
    virtual void onRowTap(int index) = 0;

    void layoutStage();

private:
    EasingAction *nEasingAction = nullptr;
    RowPress *m_rows = nullptr;
    QQuickItem *m_mask = nullptr;
};
