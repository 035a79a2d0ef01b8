/*
 * Packs a colour and a picture address into one image address, and later unpacks it to load the
 * picture and hand it to PictureItem::tintedCopy(). tintedUrl() and requestImage() must agree on
 * the format, and installInto() has to run on an engine before such addresses resolve there.
 */
#include "TintImageProvider.h"
#include "PictureItem.h"

#include <QQmlEngine>
#include <QQmlFile>

TintImageProvider::TintImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QUrl TintImageProvider::tintedUrl(const QUrl &original, QRgb rgb)
{
    // Alpha is masked off and zeros are padded: 0xFF00FF80 gives "00ff80".
    const QString colour = QStringLiteral("%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    // The URL-safe alphabet has no '/', so the first slash of the id always ends the colour.
    const QByteArray encoded = original.toEncoded().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QUrl(QStringLiteral("image://") + QLatin1String(ID) + QLatin1Char('/') + colour + QLatin1Char('/')
                + QString::fromLatin1(encoded));
}

void TintImageProvider::installInto(QQmlEngine *engine)
{
    // The engine takes ownership of the provider.
    if (engine && !engine->imageProvider(QLatin1String(ID)))
        engine->addImageProvider(QLatin1String(ID), new TintImageProvider());
}

QImage TintImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const int slash = id.indexOf(QLatin1Char('/'));
    if (slash <= 0)
        return {};
    bool ok = false;
    const QRgb rgb = id.left(slash).toUInt(&ok, 16);
    if (!ok)
        return {};
    const QUrl original = QUrl::fromEncoded(QByteArray::fromBase64(id.mid(slash + 1).toLatin1(), QByteArray::Base64UrlEncoding));
    const QString file = QQmlFile::urlToLocalFileOrQrc(original);
    QImage img = file.isEmpty() ? QImage() : QImage(file);
    if (img.isNull())
        return {};
    // Reports the unscaled size, before any resizing below.
    if (size)
        *size = img.size();
    // A dimension of 0 keeps the picture's own: 50x0 on 200x100 gives 50x100.
    if (requestedSize.isValid() && (requestedSize.width() > 0 || requestedSize.height() > 0))
        img = img.scaled(requestedSize.width() > 0 ? requestedSize.width() : img.width(),
                         requestedSize.height() > 0 ? requestedSize.height() : img.height(),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return PictureItem::tintedCopy(img, rgb);
}
