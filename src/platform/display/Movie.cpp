/*
 * Keeps one current frame number and shows either the Frame child at that place or one cell of a
 * picture strip. The number changes in show(), which navigation, strip changes and pump ticks go
 * through: it clamps, switches the Frame children, moves the strip's clip and then emits
 * frameChanged. The list of Frame children is a cache: a change of the children marks it dirty,
 * and ensureFrames() rebuilds it on use. While playing, the Movie is connected to the shared
 * FramePump, whose ticks advance it through onPumpFrame().
 */
#include "Movie.h"
#include "DisplayTree.h"
#include "FramePump.h"
#include "Frame.h"
#include "PictureItem.h"

#include <QQmlContext>
#include <QQmlFile>

Movie::Movie(QQuickItem *parent) : QQuickItem(parent) {}

Movie::~Movie()
{
    connectPump(false);
}

// ---- frames ----

void Movie::framesDirty()
{
    m_framesDirty = true;
    // Until QML has finished the item, the mark is enough: componentComplete() does the rebuild
    // once the declared children are in.
    if (isComponentComplete()) {
        ensureFrames();
        show(std::clamp(m_current, 1, totalFrames()));
        emit framesChanged();
    }
}

void Movie::ensureFrames() const
{
    if (!m_framesDirty)
        return;
    // Cleared before the scan, because setCurrent() changes visibility and code reacting to that
    // may call back into here.
    m_framesDirty = false;
    m_frames.clear();
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *c : children) {
        if (auto *f = qobject_cast<Frame *>(c))
            m_frames.append(f);
    }
    if (isComponentComplete()) {
        for (int i = 0; i < m_frames.size(); ++i)
            m_frames.at(i)->setCurrent(i + 1 == m_current);
    }
}

QList<Frame *> Movie::frames() const
{
    ensureFrames();
    QList<Frame *> out;
    for (const QPointer<Frame> &f : std::as_const(m_frames)) {
        if (f)
            out.append(f);
    }
    return out;
}

int Movie::stripColumns() const
{
    if (m_stripImage.isNull())
        return 0;
    const int fw = m_frameWidth > 0 ? m_frameWidth : m_stripImage.width();
    // Whole cells only: a picture 200 wide with cells of 64 has 3 columns, and the remaining 8
    // pixels are unused.
    return fw > 0 ? m_stripImage.width() / fw : 0;
}

int Movie::totalFrames() const
{
    ensureFrames();
    if (!m_frames.isEmpty())
        return int(m_frames.size());
    if (!m_stripImage.isNull()) {
        const int fh = m_frameHeight > 0 ? m_frameHeight : m_stripImage.height();
        const int cells = stripColumns() * (fh > 0 ? m_stripImage.height() / fh : 0);
        // frameCount can only lower the number: 256 x 128 with 64 x 64 cells gives 8, so a count
        // of 6 yields 6 and a count of 20 yields 8.
        const int n = m_frameCount > 0 ? std::min(m_frameCount, cells) : cells;
        return std::max(1, n);
    }
    return 1;
}

QString Movie::labelOf(int frame) const
{
    ensureFrames();
    if (!m_frames.isEmpty()) {
        const Frame *f = frame >= 1 && frame <= m_frames.size() ? m_frames.at(frame - 1).data() : nullptr;
        return f ? f->label() : QString();
    }
    return frame >= 1 && frame <= m_stripLabels.size() ? m_stripLabels.at(frame - 1) : QString();
}

QStringList Movie::labels() const
{
    QStringList out;
    const int n = totalFrames();
    for (int i = 1; i <= n; ++i) {
        const QString l = labelOf(i);
        if (!l.isEmpty() && !out.contains(l))
            out.append(l);
    }
    return out;
}

int Movie::frameOfLabel(const QString &label) const
{
    if (label.isEmpty())
        return 0;
    const int n = totalFrames();
    for (int i = 1; i <= n; ++i) {
        if (labelOf(i) == label)
            return i;
    }
    return 0;
}

bool Movie::hasLabel(const QString &label) const
{
    return frameOfLabel(label) > 0;
}

QString Movie::currentLabel() const
{
    // With labels "start", "", "", "hit", frame 3 walks back to "start" while frame 4 answers
    // "hit".
    for (int i = m_current; i >= 1; --i) {
        const QString l = labelOf(i);
        if (!l.isEmpty())
            return l;
    }
    return QString();
}

QString Movie::currentFrameLabel() const
{
    return labelOf(m_current);
}

Frame *Movie::currentFrameItem() const
{
    ensureFrames();
    return m_current >= 1 && m_current <= m_frames.size() ? m_frames.at(m_current - 1).data() : nullptr;
}

void Movie::show(int frame)
{
    const int total = totalFrames();
    frame = std::clamp(frame, 1, total);
    const bool changed = frame != m_current;
    m_current = frame;
    for (int i = 0; i < m_frames.size(); ++i) {
        if (Frame *f = m_frames.at(i))
            f->setCurrent(i + 1 == m_current);
    }
    // Runs even when the number stayed the same, since the strip setters call show() to apply a
    // new picture or cell size.
    updateStrip();
    if (changed)
        emit frameChanged(m_current);
}

// ---- navigation ----

void Movie::gotoAndStop(int frame)
{
    setPlaying(false);
    show(frame);
}

void Movie::gotoAndStop(const QString &label)
{
    const int f = frameOfLabel(label);
    if (f == 0) {
        DisplayTree::reportMissingOnce(this, QStringLiteral("frame label ") + label);
        // An unknown label still stops playback here, whereas gotoAndPlay() leaves the playing
        // state untouched.
        setPlaying(false);
        return;
    }
    gotoAndStop(f);
}

void Movie::gotoAndPlay(int frame)
{
    show(frame);
    setPlaying(true);
}

void Movie::gotoAndPlay(const QString &label)
{
    const int f = frameOfLabel(label);
    if (f == 0) {
        DisplayTree::reportMissingOnce(this, QStringLiteral("frame label ") + label);
        return;
    }
    gotoAndPlay(f);
}

void Movie::play()
{
    setPlaying(true);
}

void Movie::stop()
{
    setPlaying(false);
}

void Movie::nextFrame()
{
    setPlaying(false);
    show(m_current + 1);
}

void Movie::prevFrame()
{
    setPlaying(false);
    show(m_current - 1);
}

void Movie::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    connectPump(playing);
    emit playingChanged();
}

void Movie::setLoops(bool loops)
{
    if (loops == m_loops)
        return;
    m_loops = loops;
    emit loopsChanged();
}

void Movie::connectPump(bool on)
{
    // Guards against a second connection, which would advance the Movie two frames per tick.
    if (on == m_pumpConnected)
        return;
    m_pumpConnected = on;
    if (on)
        connect(&FramePump::instance(), &FramePump::frame, this, &Movie::onPumpFrame);
    else
        disconnect(&FramePump::instance(), &FramePump::frame, this, &Movie::onPumpFrame);
}

void Movie::onPumpFrame()
{
    if (!m_playing)
        return;
    const int total = totalFrames();
    if (m_current < total) {
        show(m_current + 1);
        // Without looping, completion comes in the same tick that shows the last frame. m_current
        // is read again because a frameChanged handler may have moved the Movie meanwhile.
        if (m_current == total && !m_loops) {
            setPlaying(false);
            emit completed();
        }
        return;
    }
    if (m_loops) {
        show(1);
        return;
    }
    // Reached when a Movie that does not loop was started on its last frame, or has just one: it
    // completes on the next tick.
    setPlaying(false);
    emit completed();
}

// ---- picture strip ----

void Movie::setSource(const QUrl &url)
{
    if (url == m_source)
        return;
    m_source = url;
    QImage img = PictureItem::loadFor(this, url);
    if (img.isNull() && !url.isEmpty())
        DisplayTree::reportMissingOnce(this, QStringLiteral("picture ") + url.toString());
    setStripImage(img);
}

void Movie::setStripImage(const QImage &image)
{
    m_stripImage = image;
    if (!image.isNull())
        ensureStrip();
    if (m_strip)
        m_strip->setImage(image);
    // Clamps to the new picture's frame count: on frame 8, a strip of 4 cells moves the Movie to
    // frame 4, with frameChanged emitted before framesChanged.
    show(m_current);
    emit framesChanged();
}

void Movie::setFrameWidth(int w)
{
    if (w == m_frameWidth)
        return;
    m_frameWidth = std::max(0, w);
    show(m_current);
    emit framesChanged();
}

void Movie::setFrameHeight(int h)
{
    if (h == m_frameHeight)
        return;
    m_frameHeight = std::max(0, h);
    show(m_current);
    emit framesChanged();
}

void Movie::setFrameCount(int n)
{
    if (n == m_frameCount)
        return;
    m_frameCount = std::max(0, n);
    show(m_current);
    emit framesChanged();
}

void Movie::setFrameLabels(const QStringList &labels)
{
    if (labels == m_stripLabels)
        return;
    m_stripLabels = labels;
    emit framesChanged();
}

void Movie::ensureStrip()
{
    if (m_strip)
        return;
    m_strip = new PictureItem(this);
    m_strip->setZ(-1); // below the Movie's own children
    m_strip->setSize(size());
}

void Movie::updateStrip()
{
    if (!m_strip)
        return;
    ensureFrames();
    // Frame children take precedence over the strip, so adding one hides the picture.
    if (m_stripImage.isNull() || !m_frames.isEmpty()) {
        m_strip->setVisible(false);
        return;
    }
    const int fw = m_frameWidth > 0 ? m_frameWidth : m_stripImage.width();
    const int fh = m_frameHeight > 0 ? m_frameHeight : m_stripImage.height();
    // At least 1, because a cell wider than the picture gives 0 columns and the divisions below
    // would fail.
    const int cols = std::max(1, stripColumns());
    const int i = m_current - 1;
    // Frame 6 in 4 columns of 64 x 64 cells: i is 5, so column 1 and row 1, and the clip starts at
    // (64, 64).
    m_strip->setSourceRect(QRectF((i % cols) * fw, (i / cols) * fh, fw, fh));
    m_strip->setVisible(true);
    setImplicitSize(fw, fh);
    m_strip->setSize(QSizeF(width() > 0 ? width() : fw, height() > 0 ? height() : fh));
}

// ---- item hooks ----

void Movie::componentComplete()
{
    // The base call comes first: it makes isComponentComplete() true, without which ensureFrames()
    // would not apply visibility to the frames.
    QQuickItem::componentComplete();
    m_framesDirty = true;
    show(m_current);
    emit framesChanged();
}

void Movie::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange && qobject_cast<Frame *>(value.item))
        framesDirty();
    else if (change == ItemChildRemovedChange)
        m_framesDirty = true; // the child may be half destroyed: look again on next use
    QQuickItem::itemChange(change, value);
}

void Movie::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_strip && newGeometry.size() != oldGeometry.size())
        m_strip->setSize(newGeometry.size());
}
