/*
 * Builds a touch keyboard from a layout file and edits a private copy of a text field's content.
 * The constructor creates the backdrop, loads the layout, then places it, captions the keys and
 * seeds m_edit from the target; taking the container as parent comes last and, through itemChange,
 * puts input areas on the keys. A release over a key runs through onKeyClick into m_edit, and
 * showText mirrors the result in the edit line. Confirm hands the text to the callback and closes.
 * Losing the parent drops the key listeners and queues deletion.
 */
#include "FullKeyboardWin.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "PressArea.h"
#include "SkinFactory.h"

#include <QQuickWindow>
#include <QRegularExpression>

namespace {
const QString kLayout = QStringLiteral("swfs/main/fullkeyboard");

// Derives the caption from the part name: "mNumber7" gives "7", and "mSign3" gives the third
// character of SIGNS, as sign keys count from 1. A sign number beyond SIGNS gives an empty
// caption, and onKeyClick then types nothing. Letters get no caption here because theirs depends
// on the shift state.
QString keyCaption(const QString &name)
{
    if (name.startsWith(QLatin1String("mNumber")))
        return name.mid(7);
    if (name.startsWith(QLatin1String("mSign"))) {
        const int i = name.mid(5).toInt();
        return i >= 1 && i <= FullKeyboardEdit::SIGNS.size() ? QString(FullKeyboardEdit::SIGNS.at(i - 1)) : QString();
    }
    if (name == QLatin1String("mDelete"))
        return QStringLiteral("删除");
    if (name == QLatin1String("mBlank"))
        return QStringLiteral("空格");
    if (name == QLatin1String("mShift"))
        return QStringLiteral("切换");
    if (name == QLatin1String("mConfirm"))
        return QStringLiteral("确认");
    return QString();
}

// The allowed-character pattern of a text field: a RegularExpressionValidator's expression,
// or a "restrict" property holding a character set ("0-9", "A-Za-z0-9 o@._").
QRegularExpression patternOf(QQuickItem *field)
{
    const QString restrict = field->property("restrict").toString();
    if (!restrict.isEmpty()) {
        QString set = restrict;
        // Backslashes are escaped first; done after the brackets, this step would double the
        // backslashes just put in front of them.
        set.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("["), QLatin1String("\\["))
            .replace(QLatin1String("]"), QLatin1String("\\]"));
        // A "-" that opens or closes the set is a plain sign.
        if (set.endsWith(QLatin1Char('-')))
            set = QStringLiteral("\\-") + set.chopped(1);
        // The star lets an empty text match as well. A restrict of "0-9-" ends up as "[\-0-9]*".
        return QRegularExpression(QStringLiteral("[") + set + QStringLiteral("]*"));
    }
    // A non-empty restrict wins; the validator is asked only without one.
    if (QObject *validator = field->property("validator").value<QObject *>()) {
        const QVariant re = validator->property("regularExpression");
        if (re.isValid())
            return re.toRegularExpression();
    }
    return QRegularExpression();
}
} // namespace

const QStringList &FullKeyboardWin::keyNames()
{
    // Built on the first call and shared afterwards: 10 digits, 26 letters, 20 signs and 4 command
    // keys make the 60 names.
    static const QStringList names = [] {
        QStringList n;
        for (int i = 1; i <= 9; ++i)
            n << QStringLiteral("mNumber%1").arg(i);
        n << QStringLiteral("mNumber0");
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            n << QStringLiteral("mLetter") + QChar(c);
        for (int i = 1; i <= 20; ++i)
            n << QStringLiteral("mSign%1").arg(i);
        n << QStringLiteral("mDelete") << QStringLiteral("mBlank") << QStringLiteral("mShift") << QStringLiteral("mConfirm");
        return n;
    }();
    return names;
}

FullKeyboardWin::FullKeyboardWin(QQuickItem *container, QQuickItem *target, Callback callback)
    : mContainer(container), nTextField(target), nFunction(std::move(callback))
{
    setObjectName(QStringLiteral("FullKeyboardWin"));
    // Keeps every tap off the screens below; a tap on it does nothing.
    m_blocker = new Backdrop(this);
    m_blocker->setColor(Qt::transparent);
    const QString file = GlobalConstant::getFilePath2(kLayout + QStringLiteral(".qml"));
    if (!file.isEmpty())
        m_layout = SkinFactory::create(file, this);
    if (!m_layout)
        GlobalConstant::Log(QStringLiteral("全键盘界面文件缺失：") + kLayout);
    // Both parts must be known before initInstance, whose setPosition scales and centres them.
    mWinBackground = partOf(QStringLiteral("mWinBackground"));
    mFullKeyboardWin = partOf(QStringLiteral("mFullKeyboardWin"));
    // Without its layout it has no key to close it: then a tap on the backdrop does, so it
    // never holds the game.
    connect(m_blocker, &Backdrop::tapped, this, [this] {
        if (!m_layout && m_onStage)
            Dispose();
    });
    initInstance();
}

QQuickItem *FullKeyboardWin::partOf(const QString &dotted) const
{
    return m_layout ? DisplayTree::part(m_layout, dotted) : nullptr;
}

QQuickItem *FullKeyboardWin::editLine() const
{
    return partOf(QStringLiteral("mFullKeyboardWin.mContent.txtContent"));
}

QQuickItem *FullKeyboardWin::key(const QString &name) const
{
    return partOf(QStringLiteral("mFullKeyboardWin.mKeyMode.") + name);
}

// Parenting comes last because setParentItem triggers itemChange, which attaches the key listeners
// and marks the window as on stage; by then the layout is placed and the text is loaded.
void FullKeyboardWin::initInstance()
{
    setPosition();
    setFontStyle();
    initFullKeyboardWin();
    if (mContainer)
        setParentItem(mContainer);
}

void FullKeyboardWin::setFontStyle()
{
    for (const QString &name : keyNames()) {
        // Letter captions follow the shift state, so refreshLetter sets them after the loop.
        if (!name.startsWith(QLatin1String("mLetter")))
            GlobalConstant::setText(DisplayTree::find(key(name), QStringLiteral("txtContent")), keyCaption(name));
    }
    refreshLetter();
}

void FullKeyboardWin::refreshLetter()
{
    for (int i = 0; i < 26; ++i) {
        const QString name = QStringLiteral("mLetter") + QChar(char16_t(u'A' + i));
        GlobalConstant::setText(DisplayTree::find(key(name), QStringLiteral("txtContent")), QString(m_edit.letter(i)));
    }
}

void FullKeyboardWin::initFullKeyboardWin()
{
    QQuickItem *edit = editLine();
    if (!nTextField) {
        // Without a target the edit line keeps the layout's own text and settings.
        if (edit)
            m_edit.setText(edit->property("text").toString());
        return;
    }
    m_edit.setPattern(patternOf(nTextField));
    // A target without an echoMode property yields an invalid variant, and the edit line then
    // keeps its own mode.
    const QVariant echo = nTextField->property("echoMode");
    if (edit && echo.isValid())
        edit->setProperty("echoMode", echo);
    // Only a field that takes typing passes its maximum length.
    const QVariant readOnly = nTextField->property("readOnly");
    const QVariant max = nTextField->property("maximumLength");
    if (readOnly.isValid() && !readOnly.toBool() && max.isValid())
        m_edit.setMaxLength(max.toInt());
    m_edit.setText(nTextField->property("text").toString());
    showText();
}

void FullKeyboardWin::showText()
{
    QQuickItem *edit = editLine();
    if (!edit)
        return;
    // The edit line takes what the keys build, whatever its own limits.
    edit->setProperty("maximumLength", 32767);
    GlobalConstant::setText(edit, m_edit.text());
    // Writes the property directly if setText left anything else in the line, so what the player
    // sees is what confirm hands over.
    if (edit->property("text").toString() != m_edit.text())
        edit->setProperty("text", m_edit.text());
}

// Works in unscaled units: the item is scaled from its top left corner, so the stage size is
// divided by the same factor. A stage 1000 wide at scale 2 gives lw = 500, which is displayed as
// 1000 again. A scale of 0 or less counts as 1, which keeps the divisions defined.
void FullKeyboardWin::setPosition()
{
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    setTransformOrigin(QQuickItem::TopLeft);
    setScale(scale);
    // Qualified because this class's own setPosition() without arguments hides the base setter.
    QQuickItem::setPosition(QPointF(0, 0));
    const double lw = GlobalConstant::myStageWidth / scale, lh = GlobalConstant::myStageHeight / scale;
    if (mFullKeyboardWin) {
        // Back to scale 1 first, so a repeated call does not fit on top of the previous fit.
        DisplayTree::setScale(mFullKeyboardWin, 1);
        GlobalConstant::fixWindow(mFullKeyboardWin, 0.9);
        // Measured after fitting, since centring needs the displayed size: lw 500 and a width of
        // 400 put the left edge at 50.
        const QSizeF d = DisplayTree::displayedSize(mFullKeyboardWin);
        mFullKeyboardWin->setPosition(QPointF((lw - d.width()) / 2, (lh - d.height()) / 2));
    }
    if (mWinBackground) {
        mWinBackground->setPosition(QPointF(0, 0));
        mWinBackground->setSize(QSizeF(lw, lh));
    }
    m_blocker->setSize(QSizeF(lw, lh));
    setSize(QSizeF(lw, lh));
}

// Connects each key's area with this window as the receiver, which lets onRemoveFromStageHandle
// drop the connections in one call. A key the layout lacks gets no area and is skipped.
void FullKeyboardWin::onAddToStageHandle()
{
    for (const QString &name : keyNames()) {
        QQuickItem *k = key(name);
        PressArea *area = PressArea::cover(k);
        if (!area)
            continue;
        // Becomes null if the key is destroyed while its handlers are still connected.
        QPointer<QQuickItem> guard(k);
        connect(area, &PressArea::pressed, this, [this, guard] {
            GlobalConstant::setButtonMouseDown(guard);
            if (window())
                window()->update();
        });
        connect(area, &PressArea::released, this, [this, guard, name](QPointF, bool inside) {
            GlobalConstant::setButtonMouseUp(guard);
            // Sliding off the key before lifting cancels it, though the button's mouse-up handling
            // above has run either way.
            if (inside && m_onStage)
                onKeyClick(name);
            if (window())
                window()->update();
        });
    }
}

void FullKeyboardWin::onRemoveFromStageHandle()
{
    for (const QString &name : keyNames()) {
        if (PressArea *area = PressArea::find(key(name))) {
            // Disconnected at once because deleteLater leaves the area alive until the event loop
            // runs, and it could still emit until then.
            area->disconnect(this);
            // Deferred because the removal may run inside this area's own released signal, as when
            // the confirm key closes the keyboard.
            area->deleteLater();
        }
    }
}

void FullKeyboardWin::onKeyClick(const QString &name)
{
    GlobalConstant::clickMusicEffect();
    if (name == QLatin1String("mConfirm")) {
        onConfirmClickHandle();
        return;
    }
    if (name == QLatin1String("mDelete")) {
        m_edit.del();
    } else if (name == QLatin1String("mShift")) {
        m_edit.toggleShift();
        refreshLetter();
        return;
    } else if (name == QLatin1String("mBlank")) {
        m_edit.add(QLatin1Char(' '));
    } else if (name.startsWith(QLatin1String("mLetter"))) {
        // Index 7 is the character after "mLetter": "mLetterC" gives 'C' - 'A' = 2, and letter(2)
        // supplies the character for the present shift state.
        m_edit.add(m_edit.letter(name.at(7).unicode() - u'A'));
    } else {
        // Digits and signs type the first character of their own caption.
        const QString c = keyCaption(name);
        if (!c.isEmpty())
            m_edit.add(c.at(0));
    }
    showText();
}

void FullKeyboardWin::onConfirmClickHandle()
{
    if (m_done)
        return;
    // Set before the callback, so a second confirm, even one arriving while the callback runs,
    // does not call it again. A target that has been destroyed in the meantime means closing
    // without a call.
    m_done = true;
    if (nTextField && nFunction)
        nFunction(m_edit.text());
    Dispose();
}

void FullKeyboardWin::Dispose()
{
    if (mContainer)
        GlobalConstant::closeMovieClip(this, mContainer);
}

// Parent changes serve as the stage events. m_onStage keeps both sides paired: moving straight
// from one parent to another does not connect the keys twice. Deletion is deferred because the
// parent change is still in progress here.
void FullKeyboardWin::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    if (value.item && !m_onStage) {
        m_onStage = true;
        onAddToStageHandle();
    } else if (!value.item && m_onStage) {
        m_onStage = false;
        onRemoveFromStageHandle();
        deleteLater();
    }
}
