/*
 * Shows a picture that is either given as pixels or kept as a file or encoded bytes and decoded
 * when first needed. Decodes go through two shared caches under one lock, so items and drawing
 * threads reuse each other's pixels. The pixels, tinted if asked, reach the screen through the
 * painted item or, for multiply blending under the software renderer, through a render node. Other
 * threads get them by taking a source from drawSource() and passing it to pixelsOf(). Setters drop
 * what became stale, refit the size where it depends on the change, and then announce the new
 * look.
 */
#include "PictureItem.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QMutex>
#include <QPointer>
#include <QDateTime>
#include <QFileInfo>

#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>

namespace {
// A picture that multiplies what lies below it, drawn by the software renderer's own
// painter (the only renderer whose painter a node can borrow).
class MultiplyNode : public QSGRenderNode
{
public:
    QPointer<QQuickWindow> window;
    QImage image;
    QRectF source, target;
    bool smooth = true;

    // The painter belongs to the renderer, so its state is saved and put back around the drawing.
    // Nothing is drawn when the window is gone or the renderer offers no painter.
    void render(const RenderState *state) override
    {
        QSGRendererInterface *ri = window ? window->rendererInterface() : nullptr;
        auto *p = ri ? static_cast<QPainter *>(ri->getResource(window, QSGRendererInterface::PainterResource)) : nullptr;
        if (!p || image.isNull())
            return;
        p->save();
        // The clip is in the device's pixels: set before the node's own transform.
        if (state && state->clipRegion() && !state->clipRegion()->isEmpty())
            p->setClipRegion(*state->clipRegion(), Qt::ReplaceClip);
        p->setTransform(matrix()->toTransform());
        p->setOpacity(inheritedOpacity());
        p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        p->setCompositionMode(QPainter::CompositionMode_Multiply);
        p->drawImage(target, image, source);
        p->restore();
    }
    StateFlags changedStates() const override { return {}; }
    // Promises the renderer that nothing is painted outside rect(), which holds because the image
    // is drawn exactly into the target.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return target; }
};
} // namespace

PictureItem::PictureItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setSmooth(true);
}

namespace {
// Who needs a decode: a drawing of the map's pieces or an order model's picture (beside the
// game thread; a miss costs a worker), or the game thread itself at once (a movie's strip, a
// window's picture, a tinted copy; a miss stalls the frame). Each has its own share of the
// budget, so the map's tiles passing through never push out a strip the next model needs.
enum class Use { Drawn, Asked };

// Call it with decodesLock() held: neither the caches nor the objects they own may be used by two
// threads at once.
QCache<QString, QImage> &decodes(Use use)
{
    // Cost in KiB of pixels.
    static QCache<QString, QImage> drawn(int((PictureItem::DECODE_BUDGET - PictureItem::ASKED_BUDGET) / 1024));
    static QCache<QString, QImage> asked(int(PictureItem::ASKED_BUDGET / 1024));
    return use == Use::Drawn ? drawn : asked;
}

// Counts cache misses, including decodes that fail; guarded by the same lock.
int g_decodes = 0;

QMutex &decodesLock()
{
    static QMutex lock;
    return lock;
}

// Looks the key up and decodes on a miss. The key alone decides a hit, so it has to stand for the
// content and the scaled size together. Two threads that miss the same key at once both decode it,
// and the later insert replaces the earlier.
QImage cachedDecode(Use use, const QString &key, const QString &file, const QByteArray &bytes,
                    const QSize &scaled = QSize())
{
    {
        QMutexLocker locked(&decodesLock());
        // The image is copied while the lock is held, because the cache may delete its object
        // afterwards; the copy still shares the pixels.
        if (const QImage *hit = decodes(use).object(key))
            return *hit;
        ++g_decodes;
    }
    // Decoded outside the lock: pictures drawn on other threads decode side by side.
    QImage image;
    if (scaled.isValid()) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader;
        if (!bytes.isEmpty())
            reader.setDevice(&buffer);
        else
            reader.setFileName(file);
        // Set before reading, so that formats able to do so decode straight to the smaller size.
        reader.setScaledSize(scaled);
        image = reader.read();
    } else if (!bytes.isEmpty()) {
        image.loadFromData(bytes);
    } else if (!file.isEmpty()) {
        image.load(file);
    }
    // A failed decode is not stored, so the next request tries again.
    if (!image.isNull()) {
        QMutexLocker locked(&decodesLock());
        // The cost is in KiB and at least 1: 1024 by 1024 pixels of 4 bytes cost 4096. The cache
        // deletes an object that exceeds its whole budget, which is why a separate copy is
        // inserted and `image` is returned.
        decodes(use).insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    }
    return image;
}

QString fileKey(const QString &file)
{
    const QFileInfo info(file);
    return file + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|')
           + QString::number(info.size());
}
} // namespace

// Records where the picture is and how large it is; the pixels usually wait until they are drawn.
void PictureItem::setSource(const QUrl &url)
{
    if (url == m_source)
        return;
    m_source = url;
    QUrl resolved = url;
    // A relative address is resolved against the QML document the item belongs to.
    if (QQmlContext *ctx = qmlContext(this))
        resolved = ctx->resolvedUrl(url);
    const QString file = QQmlFile::urlToLocalFileOrQrc(resolved);
    m_image = QImage();
    m_bytes.clear();
    m_file = file;
    m_key = file.isEmpty() ? QString() : fileKey(file);
    m_lazySize = QSize();
    if (!file.isEmpty()) {
        // The size from the file's header; the pixels when first needed.
        QImageReader reader(file);
        m_lazySize = reader.size();
        // When the header does not tell the size, the whole picture is decoded to learn it, and
        // the cache keeps that work for the first drawing.
        if (m_lazySize.isEmpty()) {
            const QImage whole = cachedDecode(Use::Asked, m_key, m_file, QByteArray());
            m_lazySize = whole.size();
        }
    }
    // Without a size the picture counts as unreadable, and with no key image() returns null
    // instead of trying to decode.
    if (m_lazySize.isEmpty())
        m_key.clear();
    m_shownMade = false;
    updateImplicitSize();
    update();
    emit sourceChanged();
    emit looksChanged();
}

// The key must be unique to these bytes, since the caches compare nothing else. Unreadable bytes
// return false before a member is touched, so the item keeps its former picture.
bool PictureItem::setEncoded(const QString &key, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    QSize size = reader.size();
    if (size.isEmpty())
        size = cachedDecode(Use::Asked, key, QString(), bytes).size();
    if (size.isEmpty())
        return false;
    m_image = QImage();
    m_file.clear();
    m_key = key;
    m_bytes = bytes;
    m_lazySize = size;
    m_shownMade = false;
    updateImplicitSize();
    update();
    emit looksChanged();
    return true;
}

// Pixels set directly win over a key. Decoded ones are not kept in the item but fetched from the
// cache on each call, and decoded again if they were pushed out.
QImage PictureItem::image() const
{
    if (!m_image.isNull() || m_key.isEmpty())
        return m_image;
    return cachedDecode(Use::Asked, m_key, m_file, m_bytes);
}

// Tinted or directly set pictures are passed on as pixels, as no file holds them in that form.
// Otherwise only the key, file or bytes and size go out, which costs no decode here.
PictureItem::Source PictureItem::drawSource() const
{
    Source out;
    if (m_tinted || !m_image.isNull() || m_key.isEmpty()) {
        out.image = shownImage();
        return out;
    }
    out.key = m_key;
    out.file = m_file;
    out.bytes = m_bytes;
    out.size = m_lazySize;
    return out;
}

// The caches count in KiB, so this is the total to within that rounding.
qsizetype PictureItem::decodedBytes()
{
    QMutexLocker locked(&decodesLock());
    return qsizetype(decodes(Use::Drawn).totalCost() + decodes(Use::Asked).totalCost()) * 1024;
}

int PictureItem::decodesDone()
{
    QMutexLocker locked(&decodesLock());
    return g_decodes;
}

// Touches only the source and the locked caches, so it can be called from a drawing thread.
QImage PictureItem::pixelsOf(const Source &source, int reduction)
{
    if (!source.image.isNull() || source.key.isEmpty())
        return source.image;
    // A reduced decode has its own key, so 1600 by 900 at reduction 4 is stored as 400 by 225
    // beside the full picture. Each side must keep at least 4 pixels: at reduction 4 a picture
    // under 16 pixels on a side is decoded whole.
    if (reduction > 1 && source.size.width() >= 4 * reduction && source.size.height() >= 4 * reduction)
        return cachedDecode(Use::Drawn, source.key + QStringLiteral("|/") + QString::number(reduction), source.file,
                            source.bytes, source.size / reduction);
    return cachedDecode(Use::Drawn, source.key, source.file, source.bytes);
}

QImage PictureItem::shownImage() const
{
    if (!m_tinted)
        return image();
    if (!m_shownMade) {
        const QImage img = image();
        m_shown = img.isNull() ? QImage() : tintedCopy(img, m_tint);
        // Stays false after a failed decode, so the tint is tried again at the next call.
        m_shownMade = !img.isNull();
    }
    return m_shown;
}

QImage PictureItem::loadFor(QObject *item, const QUrl &url)
{
    QUrl resolved = url;
    if (QQmlContext *ctx = qmlContext(item))
        resolved = ctx->resolvedUrl(url);
    // The name is empty for an address that is neither a local file nor a resource, and the result
    // is then a null image.
    const QString file = QQmlFile::urlToLocalFileOrQrc(resolved);
    return file.isEmpty() ? QImage() : decoded(file);
}

QImage PictureItem::decoded(const QString &file)
{
    // Pictures are decoded once and shared (QImage shares its pixels until written): movies
    // opened again, and the many markers and rows that show the same picture, read nothing
    // from storage. The key holds the file's time and size, so a replaced file is read again.
    return cachedDecode(Use::Asked, fileKey(file), file, QByteArray());
}

// Clears the key, file and bytes, so that image() cannot fall back to the former source when a
// null image is set.
void PictureItem::setImage(const QImage &image)
{
    m_image = image;
    m_key.clear();
    m_file.clear();
    m_bytes.clear();
    m_lazySize = QSize();
    rebuildTint();
    updateImplicitSize();
    update();
    emit looksChanged();
}

void PictureItem::setMultiply(bool on)
{
    if (on == m_multiply)
        return;
    m_multiply = on;
    update();
    emit looksChanged();
}

void PictureItem::setSourceRect(const QRectF &r)
{
    if (r == m_sourceRect)
        return;
    m_sourceRect = r;
    // The natural size follows the chosen part, not the whole picture, so it changes along with
    // it.
    updateImplicitSize();
    update();
    emit sourceRectChanged();
    emit looksChanged();
}

// Only the red, green and blue of the value count; the picture keeps its own transparency.
void PictureItem::setTint(QRgb rgb)
{
    m_tinted = true;
    m_tint = rgb;
    rebuildTint();
    update();
    emit looksChanged();
}

void PictureItem::clearTint()
{
    m_tinted = false;
    rebuildTint();
    update();
    emit looksChanged();
}

// Only throws the tinted copy away; shownImage() makes a new one when it is next asked for.
void PictureItem::rebuildTint()
{
    m_shown = QImage();
    m_shownMade = false;
}

void PictureItem::updateImplicitSize()
{
    const QSizeF whole = m_image.isNull() ? QSizeF(m_lazySize) : QSizeF(m_image.size());
    const QSizeF s = m_sourceRect.isEmpty() ? whole : m_sourceRect.size();
    setImplicitSize(s.width(), s.height());
    // The backing depends on the picture's size as well as the item's, so it is fitted again here.
    fitBacking();
}

// Picks the smallest backing that loses no picture detail; an empty size means the item's own. At
// ratio 2, a 120-pixel square picture in a 100-point item gets 60 by 60, one of 40 pixels gets the
// lower limit of 50 by 50, and one of 300 pixels reaches 100 and returns empty. The early return
// for ratios up to 1 also keeps the clamp's limits in order.
QSize PictureItem::backingFor(const QSizeF &picture, const QSizeF &item, double ratio)
{
    if (picture.isEmpty() || item.isEmpty() || ratio <= 1)
        return QSize();
    // Per side: the picture's pixels in points, between the item's size in points and its
    // size in pixels.
    auto side = [ratio](double pixels, double points) { return std::clamp(pixels / ratio, points / ratio, points); };
    const QSizeF want(side(picture.width(), item.width()), side(picture.height(), item.height()));
    if (want.width() > item.width() - 0.5 && want.height() > item.height() - 0.5)
        return QSize(); // the item's own size
    // The tiny subtraction keeps a rounding error such as 60.0000001 from becoming 61.
    return QSize(std::max(1, int(std::ceil(want.width() - 1e-6))), std::max(1, int(std::ceil(want.height() - 1e-6))));
}

void PictureItem::fitBacking()
{
    const QSizeF whole = m_image.isNull() ? QSizeF(m_lazySize) : QSizeF(m_image.size());
    const QSizeF picture = m_sourceRect.isEmpty() ? whole : m_sourceRect.size();
    // Without a window the ratio is taken as 1, which selects the item's own size until
    // itemChange() reports a scene.
    const QSize backing = backingFor(picture, size(), window() ? window()->effectiveDevicePixelRatio() : 1.0);
    if (backing == textureSize())
        return;
    setTextureSize(backing);
    update();
}

void PictureItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        fitBacking();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    // A new window or a new pixel ratio changes the backing although the item's size stays the
    // same.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        fitBacking();
}

void PictureItem::paint(QPainter *painter)
{
    drawInto(painter);
}

void PictureItem::drawInto(QPainter *painter) const
{
    if (width() <= 0 || height() <= 0 || !hasImage())
        return;
    const QImage shown = shownImage();
    if (shown.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    // An empty source rectangle stands for the whole picture.
    const QRectF src = m_sourceRect.isEmpty() ? QRectF(shown.rect()) : m_sourceRect;
    painter->drawImage(QRectF(0, 0, width(), height()), shown, src);
}

// The item can switch between two node types as the multiply setting changes. A node of the wrong
// type is deleted before the other path takes over, since the base class expects its own type
// back.
QSGNode *PictureItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    const QSGRendererInterface *ri = window() ? window()->rendererInterface() : nullptr;
    const bool multiply = m_multiply && ri && ri->graphicsApi() == QSGRendererInterface::Software;
    auto *node = dynamic_cast<MultiplyNode *>(oldNode);
    if (!multiply) {
        if (node) {
            delete node;
            oldNode = nullptr;
        }
        return QQuickPaintedItem::updatePaintNode(oldNode, data);
    }
    if (!node) {
        delete oldNode;
        node = new MultiplyNode;
    }
    node->window = window();
    // The node takes the image, rectangles and smoothing with it, so render() does not have to
    // reach back into the item.
    node->image = shownImage();
    node->source = m_sourceRect.isEmpty() ? QRectF(node->image.rect()) : m_sourceRect;
    node->target = QRectF(0, 0, width(), height());
    node->smooth = smooth();
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

// Replaces the colour of each pixel and keeps its alpha: 0x80123456 tinted with 0xFF00FF00 becomes
// 0x8000FF00.
QImage PictureItem::tintedCopy(const QImage &image, QRgb rgb)
{
    // In this format the colour is not multiplied by alpha, so the bits can be swapped without
    // scaling. If the conversion returns shared pixels, scanLine() detaches them, and the source
    // image stays as it was.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = rgb & 0xFFFFFFu;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = (line[x] & 0xFF000000u) | colour;
    }
    return out;
}
