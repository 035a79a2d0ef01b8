/*
 * Shows a modal text editor whose layout is created at run time, so its parts are found by dotted
 * path and may be null. The constructor copies the target's settings and text into the edit field;
 * entering the parent item then connects the buttons and the edit signal. Edits pass through the
 * word filter as they happen, and confirming writes the result back. Closing goes through
 * Dispose(), while leaving the parent item schedules the deletion.
 */
#include "InputKeyboardWin.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "SkinFactory.h"
#include "TapArea.h"
#include "TextFields.h"
#include "util/TextFilter.h"

namespace {
const QString kLayout = QStringLiteral("swfs/main/inputkeyboard");
}

InputKeyboardWin::InputKeyboardWin(QQuickItem *container, QQuickItem *target, const QString &title, Callback callback)
    : mContainer(container), m_target(target), m_title(title), m_callback(std::move(callback))
{
    setObjectName(QStringLiteral("InputKeyboardWin"));
    // Keeps the screen below from being touched; a tap on it does nothing.
    m_blocker = new Backdrop(this);
    m_blocker->setColor(Qt::transparent);
    const QString file = GlobalConstant::getFilePath2(kLayout + QStringLiteral(".qml"));
    if (!file.isEmpty())
        m_skin = SkinFactory::create(file, this);
    if (!m_skin)
        GlobalConstant::Log(QStringLiteral("text-entry layout missing: ") + kLayout);
    mWinBackground = partOf(QStringLiteral("mWinBackground"));
    mInputKeyboardWin = partOf(QStringLiteral("mInputKeyboardWin"));
    GlobalConstant::setText(partOf(QStringLiteral("mInputKeyboardWin.mConfirm.txtContent")), QStringLiteral("确定"));
    GlobalConstant::setText(partOf(QStringLiteral("mInputKeyboardWin.mClose.txtContent")), QStringLiteral("取消"));
    if (QQuickItem *edit = editField()) {
        if (m_target) {
            for (const char *p : {"validator", "maximumLength", "echoMode"}) {
                const QVariant v = m_target->property(p);
                // An invalid QVariant means the target has no such property, and the layout's own
                // setting then stays.
                if (v.isValid())
                    edit->setProperty(p, v);
            }
            edit->setProperty("text", m_target->property("text").toString());
        }
    }
    GlobalConstant::setText(partOf(QStringLiteral("mInputKeyboardWin.title")), m_title);
    setPosition();
    // Attaching comes last because it triggers itemChange(), which looks up the buttons and the
    // edit field in the finished skin.
    if (container)
        setParentItem(container);
}

QQuickItem *InputKeyboardWin::partOf(const QString &dotted) const
{
    return m_skin ? DisplayTree::part(m_skin, dotted) : nullptr;
}

QQuickItem *InputKeyboardWin::editField() const
{
    return partOf(QStringLiteral("mInputKeyboardWin.mContent.txtContent"));
}

QString InputKeyboardWin::text() const
{
    QQuickItem *edit = editField();
    return edit ? edit->property("text").toString() : QString();
}

void InputKeyboardWin::setPosition()
{
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    setTransformOrigin(QQuickItem::TopLeft);
    setScale(scale);
    QQuickItem::setPosition(QPointF(0, 0));
    const double lw = GlobalConstant::myStageWidth / scale, lh = GlobalConstant::myStageHeight / scale;
    if (mInputKeyboardWin) {
        // The panel goes back to scale 1 before it is fitted, so that repeated calls start from
        // the same size.
        DisplayTree::setScale(mInputKeyboardWin, 1);
        GlobalConstant::fixWindow(mInputKeyboardWin, 0.9);
        const QSizeF d = DisplayTree::displayedSize(mInputKeyboardWin);
        // The panel is centred across the logical width and kept 20 units from the top: a
        // displayed width of 600 on a logical 800 gives x = 100.
        mInputKeyboardWin->setPosition(QPointF((lw - d.width()) / 2, 20));
    }
    if (mWinBackground) {
        mWinBackground->setPosition(QPointF(0, 0));
        mWinBackground->setSize(QSizeF(lw, lh));
    }
    m_blocker->setSize(QSizeF(lw, lh));
    setSize(QSizeF(lw, lh));
}

void InputKeyboardWin::typeText(const QString &text)
{
    if (QQuickItem *edit = editField()) {
        edit->setProperty("text", text);
        // A TextInput does not emit textEdited when its text is set by code, so the handler is
        // called directly.
        onTextEdited();
    }
}

void InputKeyboardWin::onTextEdited()
{
    QQuickItem *edit = editField();
    if (!edit)
        return;
    const QString now = edit->property("text").toString();
    if (now.size() <= 1)
        return;
    const QString filtered = TextFilter::useTextFilter(now, GlobalConstant::DEFAULT_TEXT_FILTER);
    // Unchanged text is left alone, as writing it again could disturb the cursor or an ongoing
    // edit.
    if (filtered == now)
        return;
    // The length limit and the allowed characters restrain only what the player types: the
    // replacement is written in full.
    const int max = edit->property("maximumLength").toInt();
    // With a limit of 6 and a filtered text of 8 characters, the limit is raised to 8 before the
    // write; otherwise the text would be cut.
    if (max > 0 && filtered.size() > max)
        edit->setProperty("maximumLength", int(filtered.size()));
    const QVariant validator = edit->property("validator");
    // The validator is taken off just for the write and put back after it, so the replacement may
    // hold characters the player could not type.
    edit->setProperty("validator", QVariant::fromValue<QObject *>(nullptr));
    edit->setProperty("text", filtered);
    edit->setProperty("validator", validator);
}

void InputKeyboardWin::wire(const QString &path, void (InputKeyboardWin::*handler)())
{
    // The handlers play the button sound themselves.
    GameWin::wireControl(this, partOf(path), [this] { return m_onStage; }, [this, handler] { (this->*handler)(); },
                         false);
}

void InputKeyboardWin::onConfirmClickHandle()
{
    if (m_done)
        return;
    // Set before the target and the callback are touched, so a second tap, or a close from inside
    // the callback, does nothing more.
    m_done = true;
    GlobalConstant::clickMusicEffect();
    const QString t = text();
    // The target is held by a QPointer and may be gone by now; the callback still gets the text.
    if (m_target) {
        if (TextFields::isTextField(m_target))
            GlobalConstant::setText(m_target, t);
        else
            m_target->setProperty("text", t);
    }
    // Runs after the target has been written, so the callback can already read the new text there.
    if (m_callback)
        m_callback(t);
    Dispose();
}

void InputKeyboardWin::onCloseClickHandle()
{
    if (m_done)
        return;
    // Shares the flag with the confirm handler, so whichever button comes first decides; here
    // neither the target nor the callback is touched.
    m_done = true;
    GlobalConstant::clickMusicEffect();
    Dispose();
}

void InputKeyboardWin::Dispose()
{
    GlobalConstant::closeMovieClip(this, mContainer);
}

void InputKeyboardWin::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    // The m_onStage test keeps a move from one parent to another from connecting everything twice.
    if (value.item && !m_onStage) {
        m_onStage = true;
        wire(QStringLiteral("mInputKeyboardWin.mConfirm"), &InputKeyboardWin::onConfirmClickHandle);
        wire(QStringLiteral("mInputKeyboardWin.mClose"), &InputKeyboardWin::onCloseClickHandle);
        if (QQuickItem *edit = editField()) {
            // The string form of connect is used because the field is known here just as a
            // QQuickItem, whose class does not declare textEdited.
            connect(edit, SIGNAL(textEdited()), this, SLOT(onEditSignal()));
            edit->forceActiveFocus();
        }
    } else if (!value.item && m_onStage) {
        m_onStage = false;
        // Deletion is deferred to the event loop, so the connection is cut now to keep late edits
        // from reaching a closed dialog.
        if (QQuickItem *edit = editField())
            edit->disconnect(this);
        deleteLater();
    }
}
