#pragma once

#include <QMetaType>
#include <QString>
#include <QtGui/qrgb.h>
#include <optional>

// A text format: every attribute optional, so a format laid over another replaces only
// what it gives. Sizes are in pixels (logical units of the skin).
struct TextFormat
{
    enum class Align { Left, Center, Right, Justify };

    std::optional<QString> font;
    std::optional<double> size;
    std::optional<QRgb> color;
    std::optional<Align> align;
    std::optional<double> leading; // extra pixels between lines
    std::optional<bool> bold;

    // This format with every attribute that `over` gives replaced.
    TextFormat mergedWith(const TextFormat &over) const
    {
        TextFormat r = *this;
        if (over.font) r.font = over.font;
        if (over.size) r.size = over.size;
        if (over.color) r.color = over.color;
        if (over.align) r.align = over.align;
        if (over.leading) r.leading = over.leading;
        if (over.bold) r.bold = over.bold;
        return r;
    }
    bool operator==(const TextFormat &o) const = default;
};
Q_DECLARE_METATYPE(TextFormat)
