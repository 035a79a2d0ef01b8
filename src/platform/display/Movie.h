#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>

class Frame;
class PictureItem;

// A part with numbered (from 1) and labelled frames, for skins and animations:
//
//   Movie {                                   Movie {
//       objectName: "state"                       objectName: "fire"
//       Frame { label: "off"; Image {...} }       source: "fire.png"   // picture strip
//       Frame { label: "on";  Image {...} }       frameWidth: 64; frameHeight: 64
//       Text { ... }   // always shown            frameCount: 8        // 0: every cell
//   }                                             frameLabels: ["start", "", "", "hit"]
//                                                 playing: true
//                                             }
//
// Frames are the Movie's Frame children in their order; only the current one is shown,
// every other child always shows. Without Frame children the frames are the cells of the
// picture strip (row by row, frameWidth x frameHeight each; a size of 0 takes the whole
// picture's width or height), shown by clipping; without either there is one frame.
// A playing Movie moves one frame on every FramePump frame; at the last frame it goes back
// to frame 1 when `loops` (the default), otherwise it stops there and emits completed().
// A Movie starts stopped at frame 1 unless `playing: true` is given.
class Movie : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY frameChanged)
    Q_PROPERTY(int totalFrames READ totalFrames NOTIFY framesChanged)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY frameChanged)
    Q_PROPERTY(QString currentFrameLabel READ currentFrameLabel NOTIFY frameChanged)
    Q_PROPERTY(bool playing READ isPlaying WRITE setPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool loops READ loops WRITE setLoops NOTIFY loopsChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY framesChanged)
    Q_PROPERTY(int frameWidth READ frameWidth WRITE setFrameWidth NOTIFY framesChanged)
    Q_PROPERTY(int frameHeight READ frameHeight WRITE setFrameHeight NOTIFY framesChanged)
    Q_PROPERTY(int frameCount READ frameCount WRITE setFrameCount NOTIFY framesChanged)
    Q_PROPERTY(QStringList frameLabels READ frameLabels WRITE setFrameLabels NOTIFY framesChanged)
public:
    explicit Movie(QQuickItem *parent = nullptr);
    ~Movie() override;

    // Frame numbers count from 1 and are kept within 1 .. totalFrames. A label that the
    // Movie does not have leaves it where it is (and is reported once).
    Q_INVOKABLE void gotoAndStop(int frame);
    Q_INVOKABLE void gotoAndStop(const QString &label);
    Q_INVOKABLE void gotoAndPlay(int frame);
    Q_INVOKABLE void gotoAndPlay(const QString &label);
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void nextFrame();
    Q_INVOKABLE void prevFrame();
    // Distinct labels in frame order.
    Q_INVOKABLE QStringList labels() const;
    Q_INVOKABLE bool hasLabel(const QString &label) const;
    // The first frame with that label, 0 when none.
    Q_INVOKABLE int frameOfLabel(const QString &label) const;

    int currentFrame() const { return m_current; }
    int totalFrames() const;
    // The label of the current frame or, when it has none, of the nearest labelled frame
    // before it ("" when none), like the label under which the frame lies.
    QString currentLabel() const;
    // The label of the current frame itself ("" when it has none).
    QString currentFrameLabel() const;
    // The Frame child shown now (nullptr for strips).
    Frame *currentFrameItem() const;
    QList<Frame *> frames() const;

    bool isPlaying() const { return m_playing; }
    void setPlaying(bool playing);
    bool loops() const { return m_loops; }
    void setLoops(bool loops);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &url);
    // Gives the strip's picture directly (a picture decoded by the asset loader).
    void setStripImage(const QImage &image);
    int frameWidth() const { return m_frameWidth; }
    void setFrameWidth(int w);
    int frameHeight() const { return m_frameHeight; }
    void setFrameHeight(int h);
    int frameCount() const { return m_frameCount; }
    void setFrameCount(int n);
    QStringList frameLabels() const { return m_stripLabels; }
    void setFrameLabels(const QStringList &labels);
    // The strip's picture item (nullptr without a strip); DisplayTree tints it.
    PictureItem *stripPicture() const { return m_strip; }

signals:
    void frameChanged(int frame);
    void framesChanged();
    void playingChanged();
    void loopsChanged();
    // A Movie that does not loop has played to its last frame.
    void completed();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    friend class Frame;
    void framesDirty();
    void ensureFrames() const;
    QString labelOf(int frame) const;
    void show(int frame);
    void onPumpFrame();
    void connectPump(bool on);
    void ensureStrip();
    void updateStrip();
    int stripColumns() const;

    mutable QList<QPointer<Frame>> m_frames;
    mutable bool m_framesDirty = true;
    int m_current = 1;
    bool m_playing = false;
    bool m_loops = true;
    bool m_pumpConnected = false;

    QUrl m_source;
    QImage m_stripImage;
    PictureItem *m_strip = nullptr;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_frameCount = 0;
    QStringList m_stripLabels;
};
