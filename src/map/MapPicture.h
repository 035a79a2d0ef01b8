#pragma once

#include <QRectF>

class QQuickItem;

// Draws a part of the map once into a picture of its own, which later frames only copy: the
// software renderer would otherwise paint every shape, text and scaled image of it again in
// every frame. The content is moved into a holder over `box` (in the owner's units); the
// picture has `pixels` pixels per unit and is copied without smoothing, so at the screen's own
// pixel count it is a plain copy.
class MapPicture
{
public:
    MapPicture() = delete;

    // Wraps content (a child of owner at the owner's origin) once; a later call moves the
    // holder over the new box. Returns the holder.
    static QQuickItem *wrap(QQuickItem *owner, QQuickItem *content, const QRectF &box, const char *name);
    // The picture's pixels per unit of the holder; smooth for pictures not made at screen size.
    static void setPixels(QQuickItem *holder, double pixels, bool smooth);
};
