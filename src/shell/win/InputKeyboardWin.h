#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>

class Backdrop;

// The text-entry dialog: edits a copy of a target text field's text (with its length limit,
// allowed characters and password look) with the device's own text input; the word filter
// rewrites the text on every change once it has more than one character. "确定" writes the
// text into the target and hands it to the callback; "取消" closes without a word. The
// backdrop has no tap action. The layout is the main layout "swfs/main/inputkeyboard".
class InputKeyboardWin : public QQuickItem
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &text)>;

    InputKeyboardWin(QQuickItem *container, QQuickItem *target, const QString &title = QStringLiteral("请输入..."),
                     Callback callback = {});

    Q_INVOKABLE void setPosition();
    void Dispose();

    QQuickItem *panel() const { return mInputKeyboardWin; }
    QQuickItem *editField() const;
    QString text() const;
    // Acts as the player's own change of the edit field (typing, deleting, pasting).
    void typeText(const QString &text);

    void onConfirmClickHandle();
    void onCloseClickHandle();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private slots:
    void onEditSignal() { onTextEdited(); }

private:
    void onTextEdited();
    void wire(const QString &path, void (InputKeyboardWin::*handler)());
    QQuickItem *partOf(const QString &dotted) const;

    QPointer<QQuickItem> mContainer;
    QPointer<QQuickItem> m_target;
    QString m_title;
    Callback m_callback;
    Backdrop *m_blocker = nullptr;
    QQuickItem *m_skin = nullptr;
    QQuickItem *mWinBackground = nullptr;
    QQuickItem *mInputKeyboardWin = nullptr;
    bool m_onStage = false;
    bool m_done = false;
};
