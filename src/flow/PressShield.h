#pragma once

class QQuickItem;

// Keeps presses on a window's own art away from its backdrop: a transparent item under
// the art's children that takes every press on it and does nothing. Without it a tap on a
// panel (between its buttons, on a list row) would reach the backdrop and close the window.
class PressShield
{
public:
    PressShield() = delete;
    // Covers the item (once) and follows its size; answers the shield.
    static QQuickItem *cover(QQuickItem *item);
};
