/*
 * Scrolls a content item inside a clipping mask, by finger on a phone and by wheel or scroll bar
 * elsewhere. Window events reach eventFilter(), which turns them into press, move, release and
 * wheel calls; a move just stores the pointer position, and onFrameStep() applies it once per
 * frame while a drag is active. Positions are reckoned in the coordinates of m_list, the content's
 * first parent, with contentY() and setContentY() converting to the mask's. At rest the content's
 * top lies between maskY() - range() and maskY(), and snapBack() returns it there after an
 * overscroll.
 */
#include "EasingAction.h"

#include "FramePump.h"
#include "GlobalConstant.h"
#include "SkinFactory.h"
#include "Tween.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QWheelEvent>
#include <cmath>

// m_list must be read in the initializer list, before the content is moved into the mask and gets
// that as its parent. A content at y 120 with a mask at y 100 lands at local y 20, so contentY()
// still gives 120. The content must already be in a window, or no event filter is installed.
EasingAction::EasingAction(QQuickItem *content, QQuickItem *mask)
    : m_content(content), m_mask(mask), m_list(content ? content->parentItem() : nullptr)
{
    m_overscroll = int(GlobalConstant::myStageHeight / 6);
    m_phone = GlobalConstant::isPhone();
    if (m_content && m_mask) {
        // The mask clips the content: the content moves into it, keeping its place.
        const double y = m_content->y(), x = m_content->x();
        m_mask->setClip(true);
        m_content->setParentItem(m_mask);
        m_content->setPosition(QPointF(x - m_mask->x(), y - m_mask->y()));
        m_mask->setProperty("klScrollMask", true);
    }
    m_scrollable = range() > 0;
    placeBar();
    listenToWindow(true);
}

EasingAction::~EasingAction()
{
    Dispose();
    delete m_bar;
}

double EasingAction::maskY() const { return m_mask ? m_mask->y() : 0; }
double EasingAction::maskH() const { return m_mask ? m_mask->height() : 0; }

// A content without a height of its own is measured by its children. The result is zero or
// negative when everything fits, which means no scrolling.
double EasingAction::range() const
{
    if (!m_content || !m_mask)
        return 0;
    double h = m_content->height();
    if (h <= 0)
        h = m_content->childrenRect().bottom();
    return h - maskH();
}

double EasingAction::contentY() const
{
    return m_content ? maskY() + m_content->y() : 0;
}

void EasingAction::setContentY(double y)
{
    if (m_content)
        m_content->setY(y - maskY());
}

// Needed after the content's height changes, as m_scrollable is cached. Resetting m_reference
// drops pointer movement not yet applied, so a running drag does not jump.
void EasingAction::refreshScrollBar()
{
    m_scrollable = range() > 0;
    m_reference = m_pointerY;
    placeBar();
}

void EasingAction::placeBar()
{
    if (!m_list || !m_mask || m_disposed)
        return;
    if (!m_scrollable) {
        if (m_bar)
            m_bar->setParentItem(nullptr);
        return;
    }
    if (!m_bar) {
        m_bar = SkinFactory::createInline(QByteArrayLiteral("import QtQuick\nRectangle { radius: 10 }\n"));
        if (!m_bar)
            return;
        m_bar->setObjectName(QStringLiteral("scrollBar"));
        m_bar->setProperty("color", QColor(255, 255, 255));
        m_bar->setOpacity(0.4);
        m_bar->setSize(QSizeF(30, 80));
    }
    m_bar->setParentItem(m_list);
    m_bar->setZ(1e6);
    const double R = range();
    // Maps scroll to bar travel: with maskY() 0, maskH() 480 and R 400, a contentY() of -200 puts
    // the 80-high bar at 200, halfway along its travel. The clamp below holds the bar in the mask
    // during an overscroll.
    double y = maskY() + (maskH() - 80) / R * (maskY() - contentY());
    y = std::clamp(y, maskY(), maskY() + std::max(0.0, maskH() - 80));
    m_bar->setPosition(QPointF(m_mask->x() + m_mask->width() - 30, y));
}

void EasingAction::pressContent(double pointerY)
{
    if (!m_phone || m_disposed)
        return;
    m_pointerY = m_reference = pointerY;
    // Connects only when no drag runs; a second connection would run the step twice a frame.
    if (m_drag == Drag::None)
        connect(&FramePump::instance(), &FramePump::frame, this, &EasingAction::onFrameStep);
    m_drag = Drag::Finger;
}

void EasingAction::movePointer(double pointerY)
{
    m_pointerY = pointerY;
}

void EasingAction::onFrameStep()
{
    if (!m_content)
        return;
    if (m_drag == Drag::Finger) {
        if (!m_scrollable)
            return;
        const double d = m_pointerY - m_reference;
        // The reference moves on every frame, so steps of 10 or less are dropped and do not add
        // up.
        m_reference = m_pointerY;
        if (std::fabs(d) <= 10)
            return;
        const double R = range();
        // The content moves at least 3 times as far as the finger: a step of 20 gives 60. The
        // factor exceeds 3 only when R is more than 15 times maskH().
        const double k = std::max(3.0, R / maskH() * 0.2);
        const double y = std::clamp(contentY() + d * k, maskY() - R - m_overscroll, maskY() + m_overscroll);
        setContentY(y);
        placeBar();
    } else if (m_drag == Drag::Bar && m_bar) {
        const double top = maskY(), bottom = maskY() + maskH() - 80;
        const double by = std::clamp(m_pointerY - m_barGrab, top, bottom);
        m_bar->setY(by);
        const double Rc = std::ceil(range());
        const double span = maskH() - 80;
        // The reverse of the mapping in placeBar(): with Rc 400, span 400 and maskY() 0, a bar at
        // 100 gives -100.
        const double y = span > 0 ? maskY() - Rc / span * (by - top) : maskY();
        setContentY(std::clamp(y, maskY() - Rc, maskY()));
    }
}

void EasingAction::release()
{
    if (m_drag == Drag::None)
        return;
    const Drag was = m_drag;
    m_drag = Drag::None;
    disconnect(&FramePump::instance(), &FramePump::frame, this, &EasingAction::onFrameStep);
    if (was == Drag::Finger)
        snapBack();
}

void EasingAction::snapBack()
{
    if (!m_scrollable || !m_content)
        return;
    const double Rt = std::trunc(range());
    double target;
    if (contentY() >= maskY())
        target = maskY();
    else if (contentY() <= maskY() - Rt)
        target = maskY() - Rt;
    else
        return;
    // The tween drives the item's own y, which is relative to the mask, hence the subtraction.
    Tween::to(m_content, 0.2, {{QStringLiteral("y"), target - maskY()}}, QEasingCurve(QEasingCurve::InOutCirc));
}

void EasingAction::wheel(double delta)
{
    if (m_phone || m_disposed || !m_scrollable)
        return;
    const double Rc = std::ceil(range());
    const double lo = maskY() - Rc - m_overscroll, hi = maskY() + m_overscroll;
    if (contentY() < lo || contentY() > hi)
        return;
    setContentY(std::clamp(contentY() + delta * 40, lo, hi));
    snapBack();
    placeBar();
}

void EasingAction::pressBar(double pointerY)
{
    if (m_phone || m_disposed || !isBarShown())
        return;
    m_pointerY = pointerY;
    // Keeps the grip point: a press at 230 on a bar at 200 stores 30, so the bar follows the
    // pointer without a jump.
    m_barGrab = pointerY - m_bar->y();
    if (m_drag == Drag::None)
        connect(&FramePump::instance(), &FramePump::frame, this, &EasingAction::onFrameStep);
    m_drag = Drag::Bar;
}

void EasingAction::Dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_bar)
        m_bar->setParentItem(nullptr);
    listenToWindow(false);
    // A drag in progress still ends at the next release; then nothing listens any more.
    if (m_drag == Drag::None)
        disconnect(&FramePump::instance(), &FramePump::frame, this, &EasingAction::onFrameStep);
}

void EasingAction::listenToWindow(bool on)
{
    if (on) {
        m_window = m_content ? m_content->window() : nullptr;
        if (m_window)
            m_window->installEventFilter(this);
    } else if (m_window) {
        m_window->removeEventFilter(this);
    }
}

bool EasingAction::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (!m_list || !m_mask)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        const QPointF p = m_list->mapFromScene(e->scenePosition());
        const QRectF maskRect(m_mask->x(), m_mask->y(), m_mask->width(), m_mask->height());
        // The bar is tested first because it lies within the mask's right edge, where both tests
        // would match.
        if (isBarShown() && QRectF(m_bar->position(), m_bar->size()).contains(p))
            pressBar(p.y());
        else if (maskRect.contains(p))
            pressContent(p.y());
        break;
    }
    case QEvent::MouseMove:
        movePointer(m_list->mapFromScene(static_cast<QMouseEvent *>(event)->scenePosition()).y());
        break;
    case QEvent::MouseButtonRelease:
        release();
        break;
    case QEvent::Wheel: {
        auto *e = static_cast<QWheelEvent *>(event);
        const QPointF p = m_list->mapFromScene(e->scenePosition());
        if (QRectF(m_mask->x(), m_mask->y(), m_mask->width(), m_mask->height()).contains(p))
            wheel(e->angleDelta().y() / 40.0);
        break;
    }
    default:
        break;
    }
    return false;
}
