#include "FullKeyboardEdit.h"

const QString FullKeyboardEdit::SIGNS = QStringLiteral(".@,~!#$%&*^+-_?/|={}");

void FullKeyboardEdit::setPattern(const QRegularExpression &pattern)
{
    m_hasPattern = pattern.isValid() && !pattern.pattern().isEmpty();
    if (m_hasPattern)
        m_pattern = QRegularExpression(QRegularExpression::anchoredPattern(pattern.pattern()), pattern.patternOptions());
}

QChar FullKeyboardEdit::letter(int index) const
{
    const QChar c(char16_t(u'a' + index));
    return m_shift ? c.toUpper() : c;
}

bool FullKeyboardEdit::accepts(QChar c) const
{
    if (m_maxLength > 0 && m_text.size() >= m_maxLength)
        return false;
    // The text with the character must match; a start text the pattern already refuses is
    // kept, and then the character is tested on its own.
    if (m_hasPattern && !m_pattern.match(m_text + c).hasMatch()
        && (m_pattern.match(m_text).hasMatch() || !m_pattern.match(QString(c)).hasMatch()))
        return false;
    return true;
}

bool FullKeyboardEdit::add(QChar c)
{
    if (!accepts(c))
        return false;
    m_text.append(c);
    return true;
}

void FullKeyboardEdit::del()
{
    if (!m_text.isEmpty())
        m_text.chop(1);
}
