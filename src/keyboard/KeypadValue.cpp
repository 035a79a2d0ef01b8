/*
 * Does the keypad's arithmetic: each key works out a candidate number and passes it to setContent,
 * which stores it or the bound it crossed and answers the message.
 */
#include "KeypadValue.h"

#include "util/NumberText.h"

#include <cmath>

// m_value copies m_reset, which works because m_reset is declared before it.
KeypadValue::KeypadValue(double max, double min, double reset)
    : m_max(NumberText::finiteOrZero(max)), m_min(NumberText::finiteOrZero(min)),
      m_reset(NumberText::finiteOrZero(reset)), m_value(m_reset)
{
}

QString KeypadValue::text() const
{
    return NumberText::plain(m_value);
}

QString KeypadValue::setContent(double v)
{
    v = NumberText::finiteOrZero(v);
    if (v < m_min) {
        m_value = m_min;
        return QStringLiteral("不能小于") + NumberText::plain(m_min) + QStringLiteral("。");
    }
    if (v > m_max) {
        m_value = m_max;
        return QStringLiteral("不能大于") + NumberText::plain(m_max) + QStringLiteral("。");
    }
    // Turns -0 into 0: deleting from -5 gives trunc(-0.5), which is -0.
    m_value = v == 0 ? 0.0 : v;
    return QString();
}

// With max 100 and 12 on display, the digit 5 makes 125; setContent stores 100 and answers its
// message.
QString KeypadValue::digit(int d)
{
    if (d < 0 || d > 9)
        return QString();
    // Above the largest double the product is infinite, which the range test clamps to max.
    return setContent(m_value > 0 ? m_value * 10 + d : double(d));
}

QString KeypadValue::del()
{
    return setContent(std::trunc(m_value / 10));
}

QString KeypadValue::clear()
{
    return setContent(0);
}

QString KeypadValue::toMin()
{
    return setContent(m_min);
}

QString KeypadValue::toMax()
{
    return setContent(m_max);
}

QString KeypadValue::toReset()
{
    return setContent(m_reset);
}
