#pragma once

#include <QString>
#include <QVariant>

// Numbers as the player reads them in the keypad, the money tool and the style figures:
// plain decimal text, never an exponent, no grouping, no "-0"; a value that is not finite
// reads "0". 99999999999 is written as its eleven digits, 0.35 as "0.35".
class NumberText
{
public:
    NumberText() = delete;
    static QString plain(double value);
    // A stored value: a number as plain decimal text, a text as it stands, nothing as "".
    static QString plain(const QVariant &value);
    // A value that is not finite counts as 0 (so NaN never reaches a rule or a callback).
    static double finiteOrZero(double value);
};
