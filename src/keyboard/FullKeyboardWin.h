#pragma once

#include "FullKeyboardEdit.h"

#include <QPointer>
#include <QQuickItem>
#include <functional>

class Backdrop;

// The full on-screen keyboard of the account windows on phones and tablets: it edits a copy
// of a target text field's text (taking over its allowed characters, password look and, from
// a field that takes typing, its maximum length) and hands the text to the callback on
// "确认", then closes. It never writes into the target. The backdrop takes taps but does
// nothing; there is no cancel key; the back key takes it off without a callback. The layout
// is the main layout "swfs/main/fullkeyboard", there from construction; without it the
// backdrop's tap closes the keyboard.
class FullKeyboardWin : public QQuickItem
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &text)>;

    FullKeyboardWin(QQuickItem *container, QQuickItem *target, Callback callback = {});

    Q_INVOKABLE void setPosition();
    void Dispose();

    QQuickItem *panel() const { return mFullKeyboardWin; }
    QQuickItem *background() const { return mWinBackground; }
    QQuickItem *editLine() const;
    // The key of that instance name inside the key block ("mLetterA", "mConfirm").
    QQuickItem *key(const QString &name) const;
    QString text() const { return m_edit.text(); }
    bool isShift() const { return m_edit.isShift(); }
    bool isOnStage() const { return m_onStage; }

    // The 60 key names in the order their listeners go on.
    static const QStringList &keyNames();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void initInstance();
    void setFontStyle();
    void initFullKeyboardWin();
    void refreshLetter();
    void onAddToStageHandle();
    void onRemoveFromStageHandle();
    void onKeyClick(const QString &name);
    void onConfirmClickHandle();
    void showText();
    QQuickItem *partOf(const QString &dotted) const;

    QPointer<QQuickItem> mContainer;
    QPointer<QQuickItem> nTextField;
    Callback nFunction;
    FullKeyboardEdit m_edit;
    Backdrop *m_blocker = nullptr;
    QQuickItem *m_layout = nullptr;
    QQuickItem *mWinBackground = nullptr;
    QQuickItem *mFullKeyboardWin = nullptr;
    bool m_onStage = false;
    bool m_done = false;
};
