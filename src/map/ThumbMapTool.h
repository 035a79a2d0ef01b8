#pragma once

#include <QPointer>
#include "MapWidget.h"

class TapArea;

// The minimap panel in the map's bottom-left corner (skin "swfs/win/thumbmap"): a picture of
// the whole map with a yellow frame over the part on screen, five layer toggles, the zoom
// reset, the slide handle and the buttons of the player's overview windows and the in-game
// menu. A click on the minimap centres the view there.
class ThumbMapTool : public MapWidget
{
    Q_OBJECT
public:
    static const QString URL_SWF;
    explicit ThumbMapTool(QQuickItem *container);

    void setThumbMapPosition();
    void refreshDragControl();
    void getMapPosition();
    void initMapButton();
    void setMode(bool show);
    // Lays the panel out again for the current stage (display-mode change or rotation).
    void setPosition();
    void Dispose();

    // A click on the minimap at a point in the coordinates of `control`.
    void clickMinimap(const QPointF &controlPoint);
    void onToggle(int n);

    QQuickItem *frameRect() const { return m_frame; }
    double nScale = 1;

private:
    void onLoadComplete() override;
    void layout(bool keepShown);
    QQuickItem *toggleTarget(int n) const;
    QPointer<QQuickItem> m_frame;
    QQuickItem *m_picture = nullptr;
    bool m_shown = false;
};
