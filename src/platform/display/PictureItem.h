#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

// A picture on the stage, drawn from a QImage held in C++: the content that the asset
// loader puts in a holder for a picture, and the cells of a Movie's picture strip. A picture
// of a file (`source`) or of encoded bytes (the asset loader's) is decoded when it is first
// drawn or asked for, through one cache of recent decodes shared by every picture of the
// same file, so pictures that are not drawn hold no pixels and a picture shown many times
// is decoded once.
// Its natural (implicit) size is the picture's, or the source rectangle's when one is set;
// a width and height given to it stretch the picture. A tint paints every visible pixel in
// one colour keeping its alpha; the tinted copy is made once when the tint or the picture
// changes. In QML it is "Picture" with a local file as source.
//
// On a screen of 2 or 3 pixels a point its backing picture holds no more pixels than the
// picture itself (and no fewer than its size in points): a picture shown at its own size there
// is stretched by the scene from its own pixels, not kept stretched in a backing picture 4 or 9
// times its size (the minimap's picture held 12 MB at 2 pixels a point, 27 MB at 3).
//
// With `multiply` on, the picture multiplies what lies below it (each colour channel of the
// pixels below times the picture's, at the item's opacity) instead of covering it: on the
// software renderer it is drawn by the scene's own painter in that mode; other renderers draw
// it as an ordinary translucent picture.
class PictureItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QRectF sourceRect READ sourceRect WRITE setSourceRect NOTIFY sourceRectChanged)
    Q_PROPERTY(bool multiply READ isMultiply WRITE setMultiply NOTIFY looksChanged)
public:
    // The picture a QML item names by url (relative to the item's QML file); null when missing.
    static QImage loadFor(QObject *item, const QUrl &url);

    explicit PictureItem(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    // Shows a local file (or qrc); a file that does not load leaves no picture.
    void setSource(const QUrl &url);

    void setImage(const QImage &image);
    // Shows encoded picture bytes (decoded when needed); key names them in the decode cache.
    // False, and no picture, when they are no picture.
    bool setEncoded(const QString &key, const QByteArray &bytes);
    QImage image() const;
    bool hasImage() const { return !m_image.isNull() || !m_lazySize.isEmpty(); }

    // The part of the picture shown (all of it when empty).
    QRectF sourceRect() const { return m_sourceRect; }
    void setSourceRect(const QRectF &r);

    void setTint(QRgb rgb);
    void clearTint();
    bool isTinted() const { return m_tinted; }
    QRgb tint() const { return m_tint; }

    bool isMultiply() const { return m_multiply; }
    void setMultiply(bool on);
    // The picture as shown (tinted when a tint is set).
    QImage shownImage() const;

    void paint(QPainter *painter) override;
    // Draws the picture as it shows into a painter whose transform maps this item's units.
    void drawInto(QPainter *painter) const;

    // The decoded picture of a local file, from the cache of recent decodes.
    static QImage decoded(const QString &file);
    // What a picture shows, to be decoded (and drawn) elsewhere, also on another thread:
    // its pixels, or where they come from.
    struct Source
    {
        QImage image;
        QString key, file;
        QByteArray bytes;
        QSize size; // of the whole picture
    };
    Source drawSource() const;
    // The pixels of a source, through the shared cache; safe on any thread. With a reduction
    // above 1 a picture to be decoded comes at that fraction of its size (a JPEG decodes so
    // much faster), for drawing it that small.
    static QImage pixelsOf(const Source &source, int reduction = 1);
    // The cache's budget of decoded pixels (bytes); the least recently used go first. Of it,
    // the pictures the game thread asks for to use at once (image(), decoded(): movie strips,
    // window pictures) keep a share of their own, apart from those decoded for drawing beside
    // the game thread (pixelsOf(): the map's tiles), so the tiles never push them out.
    static constexpr qsizetype DECODE_BUDGET = 48 * 1024 * 1024;
    static constexpr qsizetype ASKED_BUDGET = 16 * 1024 * 1024;
    // The decoded pixels the cache holds now (bytes).
    static qsizetype decodedBytes();
    // Decodes done since start, cache misses (tests).
    static int decodesDone();

    // The backing picture's size in points (0 x 0: the item's size), as the rule above gives
    // for a picture of `picture` pixels shown at `item` points on a screen of `ratio` pixels a
    // point.
    static QSize backingFor(const QSizeF &picture, const QSizeF &item, double ratio);

    // A copy of image with every pixel's colour replaced by rgb and its alpha kept.
    static QImage tintedCopy(const QImage &image, QRgb rgb);

signals:
    void sourceChanged();
    void sourceRectChanged();
    // The picture, its part shown, its tint or its blending changed.
    void looksChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void updateImplicitSize();
    void fitBacking();
    void rebuildTint();

    QUrl m_source;
    QImage m_image;        // given pixels
    QString m_key, m_file; // a picture decoded when needed: its cache key, file or bytes
    QByteArray m_bytes;
    QSize m_lazySize;
    mutable QImage m_shown; // the tinted copy
    mutable bool m_shownMade = false;
    QRectF m_sourceRect;
    bool m_tinted = false;
    bool m_multiply = false;
    QRgb m_tint = 0;
};
