/*
 * Creates and fills QML Text items from C++, working on them only through their named properties.
 * A format is merged and applied first, then the text is set, then a single line too wide for its
 * field is shrunk and, if need be, elided, and last the field grows to the text's height. What
 * Text has no property for is kept on the item itself in "kl_" properties: the leading, and the
 * size, elide mode and padding needed to undo a shrink. restoreSize() must therefore run before a
 * shrunk field is given a new format or measured again.
 */
#include "TextFields.h"
#include "SkinFactory.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>

namespace {

// Values of the QML Text enumerations.
constexpr int kPlainText = 0;
constexpr int kStyledText = 4;
constexpr int kNoWrap = 0;
constexpr int kWrap = 4; // at word boundaries, or anywhere for a word longer than a line
constexpr int kFixedHeight = 1;
constexpr int kQtRendering = 0;
constexpr int kElideRight = 1;

int alignValue(TextFormat::Align a)
{
    switch (a) {
    case TextFormat::Align::Center: return Qt::AlignHCenter;
    case TextFormat::Align::Right: return Qt::AlignRight;
    case TextFormat::Align::Justify: return Qt::AlignJustify;
    case TextFormat::Align::Left: break;
    }
    return Qt::AlignLeft;
}

TextFormat::Align alignFrom(int v)
{
    // The value may carry vertical flags as well, so single bits are tested; no known bit means
    // left.
    if (v & Qt::AlignHCenter)
        return TextFormat::Align::Center;
    if (v & Qt::AlignRight)
        return TextFormat::Align::Right;
    if (v & Qt::AlignJustify)
        return TextFormat::Align::Justify;
    return TextFormat::Align::Left;
}

double pixelSizeOf(const QFont &f)
{
    // A font set in points has a pixel size of -1. It is converted at 96 pixels an inch: 12 points
    // give 16 pixels.
    if (f.pixelSize() > 0)
        return f.pixelSize();
    return f.pointSizeF() > 0 ? f.pointSizeF() * 96.0 / 72.0 : TextFields::DEFAULT_SIZE;
}

QFont fontOfSize(QFont f, int pixelSize)
{
    f.setPixelSize(pixelSize);
    return f;
}

} // namespace

bool TextFields::isTextField(const QQuickItem *item)
{
    // Asking by class name avoids Qt's private Text header and also accepts types derived from
    // Text.
    return item && item->inherits("QQuickText");
}

TextFormat TextFields::formatOf(const QQuickItem *field)
{
    TextFormat f;
    if (!isTextField(field))
        return f;
    const QFont font = field->property("font").value<QFont>();
    f.font = font.family();
    // A shrunk field reports the size it was given, not the smaller one it is drawn at, so merging
    // this format doesn't make the shrink permanent.
    const QVariant nominal = field->property("kl_nominalSize");
    f.size = nominal.isValid() ? nominal.toDouble() : pixelSizeOf(font);
    f.bold = font.bold();
    f.color = field->property("color").value<QColor>().rgb() & 0xFFFFFFu;
    f.align = alignFrom(field->property("horizontalAlignment").toInt());
    const QVariant leading = field->property("kl_leading");
    f.leading = leading.isValid() ? leading.toDouble() : 0.0;
    return f;
}

// Writes only the values that the format has set; the rest of the field stays as it was.
void TextFields::applyFormat(QQuickItem *field, const TextFormat &format)
{
    if (!isTextField(field))
        return;
    QFont font = field->property("font").value<QFont>();
    if (format.font)
        font.setFamily(*format.font);
    if (format.size && *format.size > 0)
        font.setPixelSize(qMax(1, qRound(*format.size)));
    if (format.bold)
        font.setBold(*format.bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    field->setProperty("font", font);
    if (format.color)
        field->setProperty("color", QColor::fromRgb(*format.color & 0xFFFFFFu));
    if (format.align)
        field->setProperty("horizontalAlignment", alignValue(*format.align));
    if (format.leading)
        field->setProperty("kl_leading", *format.leading);
    const QVariant leading = field->property("kl_leading");
    if (leading.isValid()) {
        // Lines stand the font's height plus the leading apart.
        field->setProperty("lineHeightMode", kFixedHeight);
        field->setProperty("lineHeight", QFontMetricsF(font).height() + leading.toDouble());
    }
}

QQuickItem *TextFields::create(const QString &text, double width, double height, double x, double y,
                               const TextFormat &format, bool html, bool multiline, QQuickItem *parent)
{
    QQuickItem *field = SkinFactory::createInline(QByteArrayLiteral("import QtQuick\nText {}\n"), parent);
    if (!field)
        return nullptr;
    field->setProperty("mouseEnabled", false);
    field->setPosition(QPointF(x, y));
    field->setSize(QSizeF(width, height));
    field->setProperty("renderType", kQtRendering);
    field->setProperty("wrapMode", multiline ? kWrap : kNoWrap);
    field->setProperty("textFormat", html ? kStyledText : kPlainText);
    // Gives a new field definite values for what the caller's format leaves open. The leading of 0
    // also switches the field to fixed line heights.
    TextFormat base;
    base.size = DEFAULT_SIZE;
    base.color = 0x000000;
    base.align = TextFormat::Align::Left;
    base.leading = 0;
    base.bold = false;
    applyFormat(field, base.mergedWith(format));
    field->setProperty("text", text);
    keepInWidth(field);
    const double size = pixelSizeOf(field->property("font").value<QFont>());
    // A single line of height 20 gets a field of at least 24; two such lines at size 16 get at
    // least 40 + 8 = 48.
    growTo(field, multiline ? textHeight(field) + size / 2 : 1.2 * textHeight(field));
    return field;
}

void TextFields::fill(QQuickItem *field, const QString &text, const TextFormat &format, bool html)
{
    if (!isTextField(field))
        return;
    // A shrink left from the former text is undone first. Otherwise keepInWidth() would later
    // restore the old nominal size over a new one from the format.
    restoreSize(field);
    applyFormat(field, formatOf(field).mergedWith(format));
    field->setProperty("textFormat", html ? kStyledText : kPlainText);
    field->setProperty("text", text);
    keepInWidth(field);
    growTo(field, 1.2 * textHeight(field));
}

void TextFields::keepInWidth(QQuickItem *field)
{
    if (!isTextField(field))
        return;
    // Measures from the full size each time, so repeated calls don't shrink the text further and a
    // shorter text regains its size.
    restoreSize(field);
    // Wrapping text breaks into lines instead, and a field without a width gives nothing to fit
    // into.
    if (field->property("wrapMode").toInt() != kNoWrap || field->width() <= 0)
        return;
    const double natural = field->implicitWidth();
    const double width = field->width();
    if (natural <= width + 0.5)
        return;
    QFont font = field->property("font").value<QFont>();
    const int nominal = qRound(pixelSizeOf(font));
    const int smallest = qMax(1, qRound(nominal * FIT_SHARE));
    field->setProperty("kl_nominalSize", nominal);
    field->setProperty("kl_nominalElide", field->property("elide"));
    // Text widths follow the size closely: start from the share that fits, then step down
    // while the last pixel still runs over.
    int size = qBound(smallest, int(nominal * width / natural), nominal);
    // At nominal size 20, a width of 100 and a natural width of 130 give 15.38, so the search
    // starts at 15, or at the smallest size if that is larger. It ends at the latest there,
    // fitting or not.
    for (;;) {
        font.setPixelSize(size);
        field->setProperty("font", font);
        if (field->implicitWidth() <= width + 0.5 || size <= smallest)
            break;
        --size;
    }
    // The smaller text keeps the baseline of the line it stands in.
    const double drop = QFontMetricsF(fontOfSize(font, nominal)).ascent() - QFontMetricsF(font).ascent();
    // Kept apart from the item's own top padding so that restoreSize() can subtract exactly what
    // was added.
    field->setProperty("kl_fitPadding", drop);
    field->setProperty("topPadding", field->property("topPadding").toDouble() + drop);
    // Still too wide at the smallest size: the end is cut with an ellipsis.
    if (field->implicitWidth() > width + 0.5)
        field->setProperty("elide", kElideRight);
}

void TextFields::restoreSize(QQuickItem *field)
{
    const QVariant nominal = field->property("kl_nominalSize");
    // The nominal size exists only while a field is shrunk, so calling this on an unshrunk field
    // changes nothing. The field must not be null; both callers here check that.
    if (!nominal.isValid())
        return;
    QFont font = field->property("font").value<QFont>();
    font.setPixelSize(nominal.toInt());
    field->setProperty("font", font);
    field->setProperty("topPadding", field->property("topPadding").toDouble() - field->property("kl_fitPadding").toDouble());
    field->setProperty("elide", field->property("kl_nominalElide"));
    // Writing an invalid value removes a dynamic property, which marks the field as unshrunk
    // again.
    field->setProperty("kl_nominalSize", QVariant());
    field->setProperty("kl_fitPadding", QVariant());
}

double TextFields::textHeight(const QQuickItem *field)
{
    return isTextField(field) ? field->property("contentHeight").toDouble() : 0.0;
}

double TextFields::textWidth(const QQuickItem *field)
{
    return isTextField(field) ? field->property("contentWidth").toDouble() : 0.0;
}

void TextFields::growTo(QQuickItem *field, double minimumHeight)
{
    // Only ever grows: a field made taller for a long text keeps that height when a shorter one
    // follows.
    if (field && field->height() < minimumHeight)
        field->setHeight(minimumHeight);
}

QString TextFields::fontTag(const QString &text, const QString &family, QRgb rgb)
{
    // No text gives no tag at all, so a caller joining pieces gets nothing added.
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<font face='") + family + QStringLiteral("' color='#")
           + QString::number(rgb & 0xFFFFFFu, 16) + QStringLiteral("'>") + text + QStringLiteral("</font>");
}
