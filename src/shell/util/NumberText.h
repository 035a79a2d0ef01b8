#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Numbers as the player reads them: the one place that decides how a figure is written, so
// the same figure reads the same on every screen.
//
// - amount(): whole digits with thousands separators ("85,374", "-1,200"); a fraction keeps
//   up to two decimals ("0.35", "1,234.5").
// - compact(): the hub's number display (GlobalConstant::doNumber) for narrow fields: above
//   100 000 in units of 万 with one decimal, above 10^9 of 亿, above 10^13 of 万亿 (cut down
//   to whole 万亿); up to 100 000 as amount().
// - Column: the figures of one column of a list or notice in one unit, the unit its largest
//   figure takes, so "85,374" never stands beside "11.8万".
// - plain(): no grouping, for fields the player edits (the keypad) and stored values: plain
//   decimal text, never an exponent, no "-0"; 99999999999 is its eleven digits.
// A value that is not finite reads "0" everywhere.
class NumberText
{
public:
    NumberText() = delete;

    enum Unit { Ones, Wan, Yi, WanYi };

    static QString amount(double value);
    static QString compact(double value);
    // The unit compact() writes a figure in, and a figure written in a given unit.
    static Unit unitOf(double value);
    static QString inUnit(double value, Unit unit);

    class Column
    {
    public:
        explicit Column(const QList<double> &figures = {});
        QString text(double value) const { return inUnit(value, m_unit); }
        Unit unit() const { return m_unit; }

    private:
        Unit m_unit = Ones;
    };

    static QString plain(double value);
    // A stored value: a number as plain decimal text, a text as it stands, nothing as "".
    static QString plain(const QVariant &value);
    // A value that is not finite counts as 0 (so NaN never reaches a rule or a callback).
    static double finiteOrZero(double value);
};
