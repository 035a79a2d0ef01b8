/*
 * Turns a written easing name into a Qt curve by reducing it to lower-case letters and cutting it
 * into family and mode. The family table gives the four curves of each family, and the mode is the
 * index into its row. Names that leave an unknown rest give the linear curve with ok false.
 */
#include "Easing.h"

#include <array>

namespace {

struct Family
{
    const char *name;
    // In, Out, InOut, OutIn
    std::array<QEasingCurve::Type, 4> types;
};

using T = QEasingCurve;

// Longer names first where one is the beginning of another ("quintic" before "quint").
const Family kFamilies[] = {
    {"linear", {T::Linear, T::Linear, T::Linear, T::Linear}},
    {"none", {T::Linear, T::Linear, T::Linear, T::Linear}},
    {"quadratic", {T::InQuad, T::OutQuad, T::InOutQuad, T::OutInQuad}},
    {"quad", {T::InQuad, T::OutQuad, T::InOutQuad, T::OutInQuad}},
    {"regular", {T::InQuad, T::OutQuad, T::InOutQuad, T::OutInQuad}},
    {"cubic", {T::InCubic, T::OutCubic, T::InOutCubic, T::OutInCubic}},
    {"quartic", {T::InQuart, T::OutQuart, T::InOutQuart, T::OutInQuart}},
    {"quart", {T::InQuart, T::OutQuart, T::InOutQuart, T::OutInQuart}},
    {"quintic", {T::InQuint, T::OutQuint, T::InOutQuint, T::OutInQuint}},
    {"quint", {T::InQuint, T::OutQuint, T::InOutQuint, T::OutInQuint}},
    {"strong", {T::InQuint, T::OutQuint, T::InOutQuint, T::OutInQuint}},
    {"sinusoidal", {T::InSine, T::OutSine, T::InOutSine, T::OutInSine}},
    {"sine", {T::InSine, T::OutSine, T::InOutSine, T::OutInSine}},
    {"exponential", {T::InExpo, T::OutExpo, T::InOutExpo, T::OutInExpo}},
    {"expo", {T::InExpo, T::OutExpo, T::InOutExpo, T::OutInExpo}},
    {"circular", {T::InCirc, T::OutCirc, T::InOutCirc, T::OutInCirc}},
    {"circ", {T::InCirc, T::OutCirc, T::InOutCirc, T::OutInCirc}},
    {"elastic", {T::InElastic, T::OutElastic, T::InOutElastic, T::OutInElastic}},
    {"back", {T::InBack, T::OutBack, T::InOutBack, T::OutInBack}},
    {"bounce", {T::InBounce, T::OutBounce, T::InOutBounce, T::OutInBounce}},
};

} // namespace

QEasingCurve Easing::byName(const QString &name, bool *ok)
{
    // Keeping letters only makes the spellings equal: "Circ.easeInOut" becomes "circeaseinout",
    // the family "circ" is cut off, then "ease", and "inout" gives mode 2.
    QString s;
    for (QChar c : name) {
        if (c.isLetter())
            s.append(c.toLower());
    }
    if (ok)
        *ok = false;

    const Family *family = nullptr;
    // The first row that fits wins, so with "quint" ahead of "quintic" the rest would be "ic" and
    // no mode would match.
    for (const Family &f : kFamilies) {
        const QLatin1String n(f.name);
        if (s.startsWith(n)) {
            family = &f;
            s = s.mid(n.size());
            break;
        }
    }
    if (s.startsWith(QLatin1String("ease")))
        s = s.mid(4);

    int mode = -1;
    // A family alone takes Out (1); an empty rest without a family, as from "" or "ease", stays
    // unknown.
    if (s.isEmpty())
        mode = family ? 1 : -1;
    else if (s == QLatin1String("in"))
        mode = 0;
    else if (s == QLatin1String("out"))
        mode = 1;
    else if (s == QLatin1String("inout"))
        mode = 2;
    else if (s == QLatin1String("outin"))
        mode = 3;
    else if (s == QLatin1String("none") && family && family->types[0] == T::Linear)
        mode = 0;
    if (mode < 0)
        return QEasingCurve(T::Linear);

    // The index is tied to the row order of the table: row 2 must stay a quadratic one.
    if (!family)
        family = &kFamilies[2]; // a bare "ease-in": quadratic
    if (ok)
        *ok = true;
    return QEasingCurve(family->types[size_t(mode)]);
}
