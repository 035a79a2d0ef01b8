#pragma once

#include <QString>

class GameWin;
class QQuickItem;

// The typed fields of the account windows (TextInput parts of their skins). On phones and
// tablets a field is display-only, so the device keyboard never opens, and its tap area
// "select_<name>" opens the full on-screen keyboard on it; on desktops the field takes
// typing and the tap area is taken out of the skin. A field refuses every character
// outside its character set, typed or pasted.
class AccountField
{
public:
    AccountField() = delete;

    // Letters, digits, the blank and @ . _ ! # $ % & * + , - / = ? { | } ~ ("+-/" is a range).
    static const QString ACCOUNT_PATTERN; // "A-Za-z0-9 o@._!#$%&*+-/=?{|}~"
    static const QString PHONE_PATTERN;   // "0-9"

    // Sets the field of that name up (restriction: a character set as above, "" for none)
    // and, on phones and tablets, wires its tap area to the full keyboard; on desktops it
    // removes the tap area. Safe to call on every layout pass.
    static void setUp(GameWin *win, const QString &name, const QString &restriction);
    // The field's text ("" for a missing field).
    static QString text(GameWin *win, const QString &name);
    static void setText(GameWin *win, const QString &name, const QString &text);
    // Password look on or off.
    static void setMasked(GameWin *win, const QString &name, bool masked);
    static bool isMasked(GameWin *win, const QString &name);
    // Whether the text uses only characters of the set (the rule the field applies).
    static bool accepts(const QString &restriction, const QString &text);
    // The whole-text expression of a character set: "[set]*".
    static QString expressionOf(const QString &restriction);
};
