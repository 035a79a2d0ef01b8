#pragma once

#include <QQuickImageProvider>
#include <QUrl>

// Tinted copies of pictures for Image items: "image://kltint/<rrggbb>/<original url in
// base64url>" gives the original picture with every pixel in that colour and its alpha
// kept. Made once per colour and picture (the engine caches images by address).
class TintImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *ID = "kltint";

    TintImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    static QUrl tintedUrl(const QUrl &original, QRgb rgb);
    // Adds the provider to engine when it lacks it.
    static void installInto(QQmlEngine *engine);
};
