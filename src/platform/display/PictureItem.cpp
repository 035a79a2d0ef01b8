#include "PictureItem.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>

#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>

PictureItem::PictureItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setSmooth(true);
}

void PictureItem::setSource(const QUrl &url)
{
    if (url == m_source)
        return;
    m_source = url;
    setImage(loadFor(this, url));
    emit sourceChanged();
}

QImage PictureItem::loadFor(QObject *item, const QUrl &url)
{
    QUrl resolved = url;
    if (QQmlContext *ctx = qmlContext(item))
        resolved = ctx->resolvedUrl(url);
    const QString file = QQmlFile::urlToLocalFileOrQrc(resolved);
    return file.isEmpty() ? QImage() : decoded(file);
}

QImage PictureItem::decoded(const QString &file)
{
    // Pictures are decoded once and shared (QImage shares its pixels until written): movies
    // opened again, and the many markers and rows that show the same picture, read nothing
    // from storage. The key holds the file's time and size, so a replaced file is read again.
    static QCache<QString, QImage> cache(64 * 1024); // cost in KiB: 64 MiB of pixels
    const QFileInfo info(file);
    const QString key = file + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch())
                        + QLatin1Char('|') + QString::number(info.size());
    if (const QImage *hit = cache.object(key))
        return *hit;
    QImage image(file);
    if (!image.isNull())
        cache.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

void PictureItem::setImage(const QImage &image)
{
    m_image = image;
    rebuildTint();
    updateImplicitSize();
    update();
}

void PictureItem::setSourceRect(const QRectF &r)
{
    if (r == m_sourceRect)
        return;
    m_sourceRect = r;
    updateImplicitSize();
    update();
    emit sourceRectChanged();
}

void PictureItem::setTint(QRgb rgb)
{
    m_tinted = true;
    m_tint = rgb;
    rebuildTint();
    update();
}

void PictureItem::clearTint()
{
    m_tinted = false;
    rebuildTint();
    update();
}

void PictureItem::rebuildTint()
{
    m_shown = m_tinted && !m_image.isNull() ? tintedCopy(m_image, m_tint) : m_image;
}

void PictureItem::updateImplicitSize()
{
    const QSizeF s = m_sourceRect.isEmpty() ? QSizeF(m_image.size()) : m_sourceRect.size();
    setImplicitSize(s.width(), s.height());
}

void PictureItem::paint(QPainter *painter)
{
    if (m_shown.isNull() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    const QRectF src = m_sourceRect.isEmpty() ? QRectF(m_shown.rect()) : m_sourceRect;
    painter->drawImage(QRectF(0, 0, width(), height()), m_shown, src);
}

QImage PictureItem::tintedCopy(const QImage &image, QRgb rgb)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = rgb & 0xFFFFFFu;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = (line[x] & 0xFF000000u) | colour;
    }
    return out;
}
