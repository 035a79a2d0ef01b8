#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include <memory>

class PaintedTree;
class QSGTexture;

// Shows a moving part of the map (an order model's look) as a picture of its own, drawn in
// C++ (on a worker thread) once and again only when the look changes or the screen's pixel
// count for it does; a slide then moves one picture. The look is taken off the window into a holder of the owner's
// (no scene-graph node, no backing picture of its own): the picture follows every change of
// it. The picture covers `box` (in the owner's units) with `pixels` pixels per unit, copied
// without smoothing, so at the screen's own pixel count it is a plain copy.
class MapPicture : public QQuickItem
{
    Q_OBJECT
public:
    // content: a child of owner at the owner's origin; it moves into the picture's holder.
    MapPicture(QQuickItem *owner, QQuickItem *content, const QRectF &box);
    ~MapPicture() override;

    void setPixels(double pixels);
    double pixels() const { return m_pixels; }
    // Where the look stands (off the window).
    QQuickItem *holder() const { return m_holder; }
    // Pictures drawn so far (tests).
    int drawn() const { return m_drawn; }

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QPointer<QQuickItem> m_holder;
    std::unique_ptr<PaintedTree> m_tree;
    QImage m_image; // drawn and not yet on the screen
    double m_pixels = 0;
    double m_drawnAt = 0;
    bool m_stale = true;
    bool m_drawing = false;
    int m_drawn = 0;
};
