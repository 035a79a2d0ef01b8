#pragma once

#include <QRegularExpression>
#include <QString>

// What the full keyboard's edit line holds and which keys it takes: the text, the shift
// lock, and the target's allowed characters and maximum length. A key whose character the
// pattern refuses, or that would pass the maximum length, changes nothing.
class FullKeyboardEdit
{
public:
    // The 20 signs of the sign keys 1 to 20, in key order.
    static const QString SIGNS;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    bool isShift() const { return m_shift; }
    void toggleShift() { m_shift = !m_shift; }

    // The allowed text: a regular expression the whole text must match (empty: any text).
    void setPattern(const QRegularExpression &pattern);
    // At most this many characters (0 or less: no limit).
    void setMaxLength(int max) { m_maxLength = max; }
    int maxLength() const { return m_maxLength; }

    // The character a letter key adds now ('a' + index, upper case while shift is on).
    QChar letter(int index) const;
    // Adds one character; false (nothing changed) when the pattern or the length refuse it.
    bool add(QChar c);
    bool accepts(QChar c) const;
    // Drops the last character; an empty text stays empty.
    void del();

private:
    QString m_text;
    bool m_shift = false;
    QRegularExpression m_pattern;
    bool m_hasPattern = false;
    int m_maxLength = 0;
};
