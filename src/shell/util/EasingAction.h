#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

// Scrolls a skin's list: the clip `content` moves up and down under `contentmask` (its
// sibling; only what lies under the mask shows). Phones and tablets drag the rows (gain at
// least 3, pulled at most O = stage height / 6 past either end, springing back in 0.2 s);
// desktops use the mouse wheel (40 units a step) and a draggable scroll bar 30 x 80 at the
// mask's right edge. Every position is in the coordinates of the list's parent.
class EasingAction : public QObject
{
    Q_OBJECT
public:
    EasingAction(QQuickItem *content, QQuickItem *mask);
    ~EasingAction() override;

    void refreshScrollBar();
    void Dispose();

    // The content's y in the list parent's coordinates.
    double contentY() const;
    void setContentY(double y);
    bool isScrollable() const { return m_scrollable; }
    bool isPhoneMode() const { return m_phone; }
    int overscroll() const { return m_overscroll; }
    QQuickItem *scrollBar() const { return m_bar; }
    bool isBarShown() const { return m_bar && m_bar->parentItem(); }

    // Input, in list parent coordinates (the stage's events arrive here too).
    void pressContent(double pointerY);
    void movePointer(double pointerY);
    void release();
    void wheel(double delta);
    void pressBar(double pointerY);
    // One displayed frame of a drag in progress.
    void onFrameStep();
    void snapBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double maskY() const;
    double maskH() const;
    double range() const;
    void placeBar();
    void listenToWindow(bool on);

    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_mask;
    QPointer<QQuickItem> m_list;
    QQuickItem *m_bar = nullptr;
    QPointer<QQuickWindow> m_window;
    bool m_phone = false;
    bool m_scrollable = false;
    bool m_disposed = false;
    int m_overscroll = 0;
    enum class Drag { None, Finger, Bar } m_drag = Drag::None;
    double m_pointerY = 0;
    double m_reference = 0;
    double m_barGrab = 0;
};
