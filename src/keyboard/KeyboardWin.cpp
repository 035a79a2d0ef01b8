/*
 * Runs the keypad window on top of GameWin. Key taps arrive in onKey, which lets m_value do the
 * arithmetic and then writes its text, plus any range message, back to the screen. Cancel and a
 * confirm with a callback close the window, and m_closed blocks the taps that come after. The
 * panel rests in the stage's bottom-right corner until its handle is dragged; startDrag, moveDrag
 * and the release share m_dragging and the offset and size taken at the press.
 */
#include "KeyboardWin.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "PressArea.h"

#include <cmath>

// One table drives both captions and wiring, so a key added here gets both; what it does must be
// added in onKey.
const QList<QPair<QString, QString>> &KeyboardWin::keys()
{
    static const QList<QPair<QString, QString>> k = {
        {QStringLiteral("key1"), QStringLiteral("1")}, {QStringLiteral("key2"), QStringLiteral("2")},
        {QStringLiteral("key3"), QStringLiteral("3")}, {QStringLiteral("key4"), QStringLiteral("4")},
        {QStringLiteral("key5"), QStringLiteral("5")}, {QStringLiteral("key6"), QStringLiteral("6")},
        {QStringLiteral("key7"), QStringLiteral("7")}, {QStringLiteral("key8"), QStringLiteral("8")},
        {QStringLiteral("key9"), QStringLiteral("9")}, {QStringLiteral("key0"), QStringLiteral("0")},
        {QStringLiteral("keydel"), QStringLiteral("删除")}, {QStringLiteral("keyclear"), QStringLiteral("清零")},
        {QStringLiteral("keymin"), QStringLiteral("最小")}, {QStringLiteral("keymax"), QStringLiteral("最大")},
        {QStringLiteral("keyreset"), QStringLiteral("重置")}, {QStringLiteral("cancel"), QStringLiteral("取消")},
        {QStringLiteral("confirm"), QStringLiteral("确认")},
    };
    return k;
}

KeyboardWin::KeyboardWin(QQuickItem *container, double max, double min, double reset, Callback callback)
    : GameWin(container, QStringLiteral("swfs/win/keyboard")), m_value(max, min, reset), nFunction(std::move(callback))
{
    setObjectName(QStringLiteral("KeyboardWin"));
    // Backdrop alpha and fill ratio are set before startWindow, so they hold from the opening on.
    nBackgroundAlpha = 0;
    nFillRatio = 0.6;
    startWindow();
}

void KeyboardWin::setPosition()
{
    GameWin::setPosition();
    // After the base call, so that the corner has the last word on the position; onSkinLoadEnded
    // keeps the same order.
    placeInCorner();
}

void KeyboardWin::onSkinLoadEnded()
{
    onLoadComplete();
    placeInCorner();
}

void KeyboardWin::placeInCorner()
{
    QQuickItem *s = skin();
    if (!s || !nLoader)
        return;
    // Ends a drag in progress, whose offset would no longer fit the new place.
    m_dragging = false;
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    // In the window's own units: a stage 1000 wide at scale 2 and a panel 200 wide give x = 1000 /
    // 2 - 200 = 300.
    const QSizeF d = DisplayTree::displayedSize(nLoader);
    nLoader->setPosition(QPointF(GlobalConstant::myStageWidth / scale - d.width(),
                                 GlobalConstant::myStageHeight / scale - d.height()));
}

void KeyboardWin::fillSkin()
{
    // The display and the caption inside each key share the part name "content"; captions are
    // therefore searched within their key.
    GlobalConstant::setText(part(QStringLiteral("content")), m_value.text());
    for (const auto &k : keys())
        GlobalConstant::setText(DisplayTree::find(part(k.first), QStringLiteral("content")), k.second);
}

void KeyboardWin::initButtonEvent()
{
    for (const auto &k : keys()) {
        const QString name = k.first;
        wireButton(name, [this, name] { onKey(name); });
    }
    QQuickItem *handle = part(QStringLiteral("control"));
    // A handle that already has an area is skipped, so a second run does not connect the drag
    // signals twice.
    if (handle && !PressArea::find(handle)) {
        PressArea *area = PressArea::cover(handle);
        connect(area, &PressArea::pressed, this, &KeyboardWin::startDrag);
        connect(area, &PressArea::moved, this, &KeyboardWin::moveDrag);
        // PressArea also emits released when it loses the mouse grab, so an interrupted drag ends
        // here too.
        connect(area, &PressArea::released, this, [this] { m_dragging = false; });
    }
}

void KeyboardWin::onKey(const QString &name)
{
    if (m_closed)
        return;
    if (name == QLatin1String("cancel")) {
        m_closed = true;
        Dispose();
        return;
    }
    if (name == QLatin1String("confirm")) {
        onConfirmClickHandle();
        return;
    }
    // Without the display no key changes the value.
    if (!part(QStringLiteral("content")))
        return;
    QString message;
    // Among the keys only the ten digits have four characters with a digit last: "key7" passes 7.
    if (name.size() == 4 && name.at(3).isDigit())
        message = m_value.digit(name.at(3).digitValue());
    else if (name == QLatin1String("keydel"))
        message = m_value.del();
    else if (name == QLatin1String("keyclear"))
        message = m_value.clear();
    else if (name == QLatin1String("keymin"))
        message = m_value.toMin();
    else if (name == QLatin1String("keymax"))
        message = m_value.toMax();
    else if (name == QLatin1String("keyreset"))
        message = m_value.toReset();
    setContentMessage(message);
}

void KeyboardWin::setContentMessage(const QString &message)
{
    if (!message.isEmpty())
        GlobalConstant::addInformationWin(1, message);
    GlobalConstant::setText(part(QStringLiteral("content")), m_value.text());
}

void KeyboardWin::onConfirmClickHandle()
{
    // Without a callback the keypad has nobody to answer and stays open.
    if (!nFunction)
        return;
    // Set before the callback, so taps arriving while it runs are ignored.
    m_closed = true;
    // The callback may delete this window. Calling a local copy keeps the function alive until it
    // returns, and the guarded pointer tells whether there is still a window to dispose of.
    const Callback f = nFunction;
    const double v = m_value.value();
    QPointer<KeyboardWin> self(this);
    f(v);
    if (self)
        Dispose();
}

void KeyboardWin::startDrag(QPointF scenePos)
{
    if (!nLoader)
        return;
    m_dragging = true;
    // Keeps the grabbed point under the pointer. A press at (350, 220) on a panel at (300, 200)
    // gives the offset (50, 20); moving to (360, 230) then puts the panel at (310, 210).
    m_dragOffset = mapFromScene(scenePos) - nLoader->position();
    m_dragSize = DisplayTree::displayedSize(nLoader);
}

void KeyboardWin::moveDrag(QPointF scenePos)
{
    if (!m_dragging || !nLoader)
        return;
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    const double maxX = std::trunc(GlobalConstant::myStageWidth / scale - m_dragSize.width());
    const double maxY = std::trunc(GlobalConstant::myStageHeight / scale - m_dragSize.height());
    const QPointF p = mapFromScene(scenePos) - m_dragOffset;
    // The inner max holds the upper bound at 0 or more when the panel is larger than the stage,
    // since std::clamp requires a low bound that is not above the high one.
    nLoader->setPosition(QPointF(std::clamp(p.x(), 0.0, std::max(0.0, maxX)), std::clamp(p.y(), 0.0, std::max(0.0, maxY))));
}

void KeyboardWin::onRemoveFromStage()
{
    // The release may not arrive once the window is off the stage.
    m_dragging = false;
}
