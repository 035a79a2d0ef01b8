/*
 * Prepares a window's text fields, found by part name, and reads or writes their text and masking.
 * A restriction such as 0-9 becomes one regular expression, used both by the field's validator and
 * by the separate check. On phones the field is read-only and a tap area opens a keyboard window
 * that returns the text through a callback; on desktops the user types into the field.
 */
#include "AccountField.h"

#include "DisplayTree.h"

#include "GameWin.h"
#include "GlobalConstant.h"
#include "WindowRegistry.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

// The part +-/ works as a range from + to /, which takes in the hyphen itself.
const QString AccountField::ACCOUNT_PATTERN = QStringLiteral("A-Za-z0-9 o@._!#$%&*+-/=?{|}~");
const QString AccountField::PHONE_PATTERN = QStringLiteral("0-9");

namespace {
constexpr int kEchoNormal = 0;
constexpr int kEchoPassword = 2;
}

// Hyphens between characters stay ranges, so 0-9 gives [0-9]*. Callers handle an empty restriction
// first, because [] is not a complete class.
QString AccountField::expressionOf(const QString &restriction)
{
    QString set = restriction;
    // Backslashes come first, or the ones added for the other characters would be doubled.
    set.replace(QLatin1String("\\"), QLatin1String("\\\\"))
        .replace(QLatin1String("["), QLatin1String("\\["))
        .replace(QLatin1String("]"), QLatin1String("\\]"))
        .replace(QLatin1String("^"), QLatin1String("\\^"));
    // A trailing hyphen is literal and moves to the front, escaped: a-z- gives [\-a-z]*.
    if (set.endsWith(QLatin1Char('-')))
        set = QStringLiteral("\\-") + set.chopped(1);
    return QStringLiteral("[") + set + QStringLiteral("]*");
}

bool AccountField::accepts(const QString &restriction, const QString &text)
{
    if (restriction.isEmpty())
        return true;
    // Without anchoring, the star would match an empty stretch of any text. With 0-9, 12a fails
    // and an empty text passes.
    const QRegularExpression re(QRegularExpression::anchoredPattern(expressionOf(restriction)));
    return re.match(text).hasMatch();
}

void AccountField::setUp(GameWin *win, const QString &name, const QString &restriction)
{
    if (!win)
        return;
    QQuickItem *field = win->part(name);
    QQuickItem *area = DisplayTree::find(win->skin(), QStringLiteral("select_") + name);
    const bool phone = GlobalConstant::isPhone();
    if (field) {
        // Comparing first keeps a repeated call from adding another validator. The field is its
        // parent and deletes it.
        if (!restriction.isEmpty() && field->property("restrict").toString() != restriction) {
            // The full keyboard reads "restrict"; typed and pasted text meets the validator.
            field->setProperty("restrict", restriction);
            auto *validator = new QRegularExpressionValidator(
                QRegularExpression(QRegularExpression::anchoredPattern(expressionOf(restriction))), field);
            field->setProperty("validator", QVariant::fromValue(static_cast<QValidator *>(validator)));
        }
        field->setProperty("readOnly", phone);
        field->setProperty("activeFocusOnPress", !phone);
        field->setProperty("selectByMouse", !phone);
    }
    if (!area)
        return;
    if (!phone) {
        // Desktops type into the field itself: the keyboard's tap area goes for good.
        DisplayTree::removePart(area);
        return;
    }
    // Weak pointers let the handlers notice when the window or field has been destroyed.
    QPointer<QQuickItem> target(field);
    GameWin::wireControl(win, area, [w = QPointer<GameWin>(win)] { return w && w->isOnStage(); },
        [target] {
            if (!target)
                return;
            // QVariant stores the exact type, so the callback is a std::function and not a bare
            // lambda. It checks the field again, which may vanish while the keyboard is open.
            const std::function<void(const QString &)> confirmed = [target](const QString &text) {
                if (target)
                    target->setProperty("text", text);
            };
            WindowRegistry::open(QStringLiteral("FullKeyboardWin"),
                                 {QVariant::fromValue<QObject *>(target.data()), QVariant::fromValue(confirmed)});
        });
}

// A missing window or field gives an empty string, just as an empty field does.
QString AccountField::text(GameWin *win, const QString &name)
{
    QQuickItem *field = win ? win->part(name) : nullptr;
    return field ? field->property("text").toString() : QString();
}

void AccountField::setText(GameWin *win, const QString &name, const QString &text)
{
    if (QQuickItem *field = win ? win->part(name) : nullptr)
        field->setProperty("text", text);
}

// Changes only how the text is shown; text() still returns what was entered.
void AccountField::setMasked(GameWin *win, const QString &name, bool masked)
{
    if (QQuickItem *field = win ? win->part(name) : nullptr)
        field->setProperty("echoMode", masked ? kEchoPassword : kEchoNormal);
}

bool AccountField::isMasked(GameWin *win, const QString &name)
{
    QQuickItem *field = win ? win->part(name) : nullptr;
    return field && field->property("echoMode").toInt() == kEchoPassword;
}
