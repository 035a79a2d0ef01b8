#pragma once

#include <QQuickItem>

// An invisible layer under every part of a window skin that takes the presses landing on
// the panel between its controls, so they never reach the backdrop below (whose tap closes
// the window). Controls and rows above it keep their own input.
class SkinShield : public QQuickItem
{
    Q_OBJECT
public:
    // Lays a shield under the parts of the skin root (once); null for no skin.
    static SkinShield *cover(QQuickItem *skin);

    explicit SkinShield(QQuickItem *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void follow();
};
