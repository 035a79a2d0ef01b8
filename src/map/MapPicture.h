#pragma once

#include <QRectF>

class QQuickItem;

// Draws a moving part of the map once into a picture of its own, which later frames only
// copy: the software renderer would otherwise paint every shape, text and scaled image of it
// again in every frame, and walk all of its items whenever it moves. The content moves into a
// holder that stands still in `park` (drawn only into the picture); the owner shows the
// picture over `box` (in the owner's units). The picture follows every change of the content,
// has `pixels` pixels per unit and is copied without smoothing, so at the screen's own pixel
// count it is a plain copy. The holder belongs to the owner and goes with it.
class MapPicture
{
public:
    MapPicture() = delete;

    // Parks content (a child of owner at the owner's origin) and returns the picture item, a
    // child of owner (nullptr without a park).
    static QQuickItem *park(QQuickItem *owner, QQuickItem *content, const QRectF &box, QQuickItem *park);
    // The picture's pixels per unit of its box.
    static void setPixels(QQuickItem *picture, double pixels);
};
