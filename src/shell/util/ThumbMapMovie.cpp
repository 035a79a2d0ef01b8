/*
 * Loads a small map into a holder item and finds its parts by object name, so callers work from
 * the root handed to the arrival callback. The lookups accept null and return null, which lets
 * overlay() chain through mainCity() without checks of its own. Colour parsing and the bounding
 * box of markers are separate helpers.
 */
#include "ThumbMapMovie.h"

#include "GlobalConstant.h"
#include "MultiLoader.h"

#include <QPointer>
#include <QQuickItem>

namespace {
// Searches direct children and returns the first match; deeper items are not found.
QQuickItem *childNamed(QQuickItem *parent, const QString &name)
{
    if (!parent)
        return nullptr;
    const QList<QQuickItem *> children = parent->childItems();
    for (QQuickItem *c : children)
        if (c->objectName() == name)
            return c;
    return nullptr;
}
} // namespace

void ThumbMapMovie::load(QQuickItem *holder, const QString &relativePath,
                         std::function<void(QQuickItem *root)> onArrived, QObject *context)
{
    if (!holder)
        return;
    MultiLoader::resetHolder(holder);
    const QString file = relativePath.isEmpty() ? QString() : GlobalConstant::getFilePath2(relativePath + QStringLiteral(".qml"));
    // Read after the reset, so that the number belongs to this load and can be compared when the
    // movie arrives.
    const quint64 generation = MultiLoader::generationOf(holder);
    QPointer<QQuickItem> guard(holder);
    new MultiLoader(file, holder, 0, 0, 0, 0, 1, 0, [guard, generation, onArrived] {
        // A later load into the same holder took over: this one says nothing.
        if (!guard || MultiLoader::generationOf(guard) != generation)
            return;
        if (onArrived)
            onArrived(rootOf(guard));
    }, context);
}

QQuickItem *ThumbMapMovie::rootOf(QQuickItem *holder)
{
    return holder && !holder->childItems().isEmpty() ? holder->childItems().first() : nullptr;
}

QQuickItem *ThumbMapMovie::mainCity(QQuickItem *root)
{
    return childNamed(root, QStringLiteral("MainCity"));
}

QQuickItem *ThumbMapMovie::marker(QQuickItem *root, const QString &cityId)
{
    // An empty ID is refused here because it would match a child without an object name.
    return cityId.isEmpty() ? nullptr : childNamed(root, cityId);
}

QQuickItem *ThumbMapMovie::overlay(QQuickItem *root, const QString &cityId)
{
    // City "12" has its overlay under the name "12a", one level deeper than its marker.
    return cityId.isEmpty() ? nullptr : childNamed(mainCity(root), cityId + QLatin1Char('a'));
}

QRgb ThumbMapMovie::colourOf(const QString &text)
{
    const QString t = text.trimmed();
    qulonglong value = 0;
    int digits = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        for (int i = 2; i < t.size(); ++i, ++digits) {
            const int d = QStringLiteral("0123456789abcdef").indexOf(t.at(i).toLower());
            if (d < 0)
                break;
            // Masking to 32 bits keeps long input from overflowing and leaves the low 24 bits, the
            // ones returned, unchanged.
            value = (value * 16 + qulonglong(d)) & 0xFFFFFFFFull;
        }
        if (digits == 0)
            return 0; // "0x" alone reads as the number 0
    } else {
        // Reading stops at the first non-digit: "255abc" gives 255, and "-1" gives 0.
        for (int i = 0; i < t.size() && t.at(i).isDigit(); ++i)
            value = (value * 10 + qulonglong(t.at(i).digitValue())) & 0xFFFFFFFFull;
    }
    return QRgb(value & 0xFFFFFF);
}

QRectF ThumbMapMovie::cityBox(QQuickItem *root, const QStringList &cityIds)
{
    QRectF box;
    for (const QString &id : cityIds) {
        QQuickItem *m = marker(root, id);
        if (!m)
            continue;
        const QRectF b(m->x(), m->y(), m->width(), m->height());
        // The first box replaces the null one; markers (10, 10, 5, 5) and (30, 20, 5, 5) then give
        // (10, 10, 25, 15).
        box = box.isNull() ? b : box.united(b);
    }
    return box;
}
