#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

// A picture on the stage, drawn from a QImage held in C++: the content that the asset
// loader puts in a holder for a decoded picture, and the cells of a Movie's picture strip.
// Its natural (implicit) size is the picture's, or the source rectangle's when one is set;
// a width and height given to it stretch the picture. A tint paints every visible pixel in
// one colour keeping its alpha; the tinted copy is made once when the tint or the picture
// changes. In QML it is "Picture" with a local file as source.
class PictureItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QRectF sourceRect READ sourceRect WRITE setSourceRect NOTIFY sourceRectChanged)
public:
    // The picture a QML item names by url (relative to the item's QML file); null when missing.
    static QImage loadFor(QObject *item, const QUrl &url);

    explicit PictureItem(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    // Loads a local file (or qrc) at once; a file that does not load leaves no picture.
    void setSource(const QUrl &url);

    void setImage(const QImage &image);
    QImage image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }

    // The part of the picture shown (all of it when empty).
    QRectF sourceRect() const { return m_sourceRect; }
    void setSourceRect(const QRectF &r);

    void setTint(QRgb rgb);
    void clearTint();
    bool isTinted() const { return m_tinted; }
    QRgb tint() const { return m_tint; }

    void paint(QPainter *painter) override;

    // The decoded picture of a local file, from a cache of recent decodes.
    static QImage decoded(const QString &file);

    // A copy of image with every pixel's colour replaced by rgb and its alpha kept.
    static QImage tintedCopy(const QImage &image, QRgb rgb);

signals:
    void sourceChanged();
    void sourceRectChanged();

private:
    void updateImplicitSize();
    void rebuildTint();

    QUrl m_source;
    QImage m_image;
    QImage m_shown;
    QRectF m_sourceRect;
    bool m_tinted = false;
    QRgb m_tint = 0;
};
