#pragma once

#include <QString>

// The value of the numeric keypad and its range test. The value is a whole number changed
// by arithmetic, never through its text: a digit d makes v x 10 + d (d alone while v is not
// above 0), delete makes v / 10 cut toward zero. Bounds and start value that are not finite
// count as 0. Every key answers the message to show ("" for none).
class KeypadValue
{
public:
    KeypadValue(double max = 0, double min = 0, double reset = 0);

    double value() const { return m_value; }
    QString text() const;
    double max() const { return m_max; }
    double min() const { return m_min; }
    double reset() const { return m_reset; }

    QString digit(int d);
    QString del();
    QString clear();
    QString toMin();
    QString toMax();
    QString toReset();

    // The range test: below min gives min with "不能小于…。", above max gives max with
    // "不能大于…。", else the value itself.
    QString setContent(double v);

private:
    double m_max = 0;
    double m_min = 0;
    double m_reset = 0;
    double m_value = 0;
};
