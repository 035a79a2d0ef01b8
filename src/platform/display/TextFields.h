#pragma once

#include "TextFormat.h"

#include <QQuickItem>
#include <QString>

// Display-only text fields: QML Text items made and filled from C++, for the hub's
// addNewText and setText (which choose the font by the game's font rule and pass it in the
// format). A field is plain text or the simple HTML subset (Text.StyledText: <font face
// color size>, <b>, <i>, <u>, <br>, <p>, ...), never editable or selectable, and lets taps
// through (property mouseEnabled false).
class TextFields
{
public:
    TextFields() = delete;

    static constexpr double DEFAULT_SIZE = 12;

    // A new field at (x, y) of width x height, words wrapped onto several lines exactly
    // when multiline. Its height then grows (never shrinks): multiline to at least the text
    // height + half the font size, single-line to at least 1.2 times the text height.
    static QQuickItem *create(const QString &text, double width, double height, double x, double y,
                              const TextFormat &format, bool html, bool multiline,
                              QQuickItem *parent = nullptr);
    // Lays format over the field's own format, sets the text (html: StyledText) and grows
    // the field to at least 1.2 times the text height. Nothing for a missing field.
    static void fill(QQuickItem *field, const QString &text, const TextFormat &format, bool html);

    // The field's format as it stands (font, size, colour, alignment, leading, bold).
    static TextFormat formatOf(const QQuickItem *field);
    static void applyFormat(QQuickItem *field, const TextFormat &format);

    // A single-line field keeps its text inside its width: a text wider than the field is
    // drawn smaller, down to FIT_SHARE of its size, on the baseline it had, and only beyond
    // that shortened with an ellipsis (the field's `truncated` then tells). The next fill
    // starts from the field's own size again, and formatOf() answers that size. A field
    // without a width of its own grows with its text instead; wrapped fields are left alone.
    // create() and fill() apply it.
    static constexpr double FIT_SHARE = 0.7;
    static void keepInWidth(QQuickItem *field);

    // The laid-out text's size.
    static double textHeight(const QQuickItem *field);
    static double textWidth(const QQuickItem *field);
    // height = max(height, minimum).
    static void growTo(QQuickItem *field, double minimumHeight);

    // "<font face='family' color='#rgb'>text</font>", rgb in lower-case hexadecimal without
    // leading zeros; "" for an empty text.
    static QString fontTag(const QString &text, const QString &family, QRgb rgb);
    static bool isTextField(const QQuickItem *item);

private:
    // Puts back the size, padding and elision a fit changed.
    static void restoreSize(QQuickItem *field);
};
