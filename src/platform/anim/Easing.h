#pragma once

#include <QEasingCurve>
#include <QString>

// The easing curves of the game's tweens, by the names the screens use.
//
// A name is a family and a mode, written in any of the usual ways; case, blanks, dots and
// hyphens do not matter:
//   family: linear / none, quad / quadratic / regular, cubic, quart / quartic,
//           quint / quintic / strong, sine / sinusoidal, expo / exponential,
//           circ / circular, elastic, back, bounce
//   mode:   easeIn / in, easeOut / out, easeInOut / inOut, easeOutIn / outIn
// Examples: "Circ.easeInOut", "circular ease-in-out", "Elastic.easeOut", "elastic ease-out",
// "Linear.easeNone", "linear". A mode without a family ("ease-in") is quadratic; a family
// without a mode is its ease-out, except linear.
class Easing
{
public:
    // The curve for a name; ok (when given) is false for a name that is not understood,
    // which then gives the linear curve.
    static QEasingCurve byName(const QString &name, bool *ok = nullptr);
};
