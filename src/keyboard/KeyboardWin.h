#pragma once

#include "GameWin.h"
#include "KeypadValue.h"

#include <functional>

// The numeric keypad: sets one whole number within the opener's bounds by digit and command
// keys and hands it to the callback on "确认". It sits in the bottom-right corner over a fully
// transparent backdrop (a tap on it closes the keypad, as "取消" does) and can be dragged by
// its handle `control` within the stage. A resize puts it back in the corner. Skin
// "swfs/win/keyboard".
class KeyboardWin : public GameWin
{
    Q_OBJECT
public:
    using Callback = std::function<void(double value)>;

    KeyboardWin(QQuickItem *container, double max = 0, double min = 0, double reset = 0, Callback callback = {});

    Q_INVOKABLE void setPosition();

    double value() const { return m_value.value(); }
    const KeypadValue &keypad() const { return m_value; }
    bool isDragging() const { return m_dragging; }

    // Key part names and their captions.
    static const QList<QPair<QString, QString>> &keys();

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onSkinLoadEnded() override;
    void onRemoveFromStage() override;

private:
    void placeInCorner();
    void onKey(const QString &name);
    void setContentMessage(const QString &message);
    void onConfirmClickHandle();
    void startDrag(QPointF scenePos);
    void moveDrag(QPointF scenePos);

    KeypadValue m_value;
    Callback nFunction;
    bool m_dragging = false;
    QPointF m_dragOffset;
    QSizeF m_dragSize;
    bool m_closed = false;
};
