#include "MultiLoader.h"

#include "AppPaths.h"
#include "DisplayTree.h"
#include "GameTimer.h"
#include "PictureItem.h"
#include "SkinFactory.h"
#include "Tween.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include <utility>

namespace {
std::optional<QHash<QString, QByteArray>> g_cache;
qint64 g_reads = 0;
int g_pending = 0;
const char *kGeneration = "klLoadGeneration";
}

MultiLoader::MultiLoader(const QString &path, QQuickItem *holder, double x, double y, double width,
                         double height, double opacity, double fadeTime, Callback onDone, QObject *context)
    : m_path(path), m_holder(holder), m_generation(generationOf(holder)), m_x(x), m_y(y), m_width(width),
      m_height(height), m_fade(fadeTime), m_onDone(std::move(onDone)), m_context(context),
      m_hasContext(context != nullptr)
{
    Q_UNUSED(opacity); // the content keeps its opacity as decoded
    ++g_pending;
    m_kind = path.isEmpty() ? Kind::None : kindOf(path);
    // A layout is code: one outside the application folder is never run (a missing asset).
    if (m_kind == Kind::Layout && !AppPaths::isInsideAppDir(path))
        m_kind = Kind::None;
    if (m_kind != Kind::None) {
        if (g_cache && g_cache->contains(path)) {
            m_bytes = g_cache->value(path);
            m_ok = true;
        } else if (QFileInfo(path).isFile()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                ++g_reads;
                m_bytes = f.readAll();
                m_ok = f.error() == QFileDevice::NoError;
                if (m_ok && g_cache)
                    g_cache->insert(path, m_bytes);
            }
        }
    }
    // Decoding (or the failure) ends later, never during this call: the loads of a moment
    // wait in one queue that one timer works off, in the order they were asked for.
    queued().append(this);
    if (queued().size() == 1)
        GameTimer::singleShot(0, queueOwner(), [] { workOffQueue(); });
}

QList<QPointer<MultiLoader>> &MultiLoader::queued()
{
    static QList<QPointer<MultiLoader>> loads;
    return loads;
}

QObject *MultiLoader::queueOwner()
{
    static QObject owner;
    return &owner;
}

void MultiLoader::workOffQueue()
{
    // Loads asked for while these decode wait for the next turn of the clock.
    const QList<QPointer<MultiLoader>> now = std::exchange(queued(), {});
    for (const QPointer<MultiLoader> &l : now)
        if (l)
            l->decode();
}

void MultiLoader::finishQueued()
{
    // (the timer already set finds the queue empty, or holds later loads)
    workOffQueue();
}

MultiLoader::Kind MultiLoader::kindOf(const QString &path)
{
    const int dot = int(path.lastIndexOf('.'));
    const QString ext = dot >= 0 ? path.mid(dot) : path.right(1);
    if (ext == QLatin1String(".qml"))
        return Kind::Layout;
    if (ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg") || ext == QLatin1String(".png")
        || ext == QLatin1String(".gif"))
        return Kind::Picture;
    return Kind::None;
}

void MultiLoader::decode()
{
    QQuickItem *content = nullptr;
    if (m_ok) {
        if (m_kind == Kind::Layout) {
            content = SkinFactory::createFromData(m_bytes, QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()));
        } else if (m_kind == Kind::Picture) {
            // The pixels are decoded when the picture is first drawn (once for every holder
            // of the same file, through the pictures' shared cache).
            auto *picture = new PictureItem();
            if (picture->setEncoded(m_path + QLatin1Char('|') + QString::number(m_bytes.size()), m_bytes)) {
                content = new QQuickItem();
                content->setObjectName(QStringLiteral("container"));
                picture->setParentItem(content);
                picture->setParent(content);
                const QSizeF size(picture->implicitWidth(), picture->implicitHeight());
                picture->setSize(size);
                content->setSize(size);
            } else {
                delete picture;
            }
        }
    }
    m_bytes.clear();
    const bool stale = !m_holder || generationOf(m_holder) != m_generation;
    if (content && stale) {
        delete content;
        content = nullptr;
    }
    if (!content) {
        finish();
        return;
    }
    content->setParentItem(m_holder);
    content->setParent(m_holder.data());
    content->setPosition(QPointF(m_x, m_y));
    if (m_width > 0 || m_height > 0)
        DisplayTree::setDisplayedSize(content, m_width, m_height);
    if (m_fade > 0) {
        content->setOpacity(0);
        QPointer<MultiLoader> self(this);
        Tween::to(content, m_fade, {{QStringLiteral("opacity"), 1.0}}, QEasingCurve(QEasingCurve::Linear), 0,
                  [self] {
                      if (self)
                          self->finish();
                  });
        // A content destroyed during its fade still ends the load.
        connect(content, &QObject::destroyed, this, [this] { finish(); });
        return;
    }
    finish();
}

void MultiLoader::finish()
{
    if (m_done)
        return;
    m_done = true;
    --g_pending;
    const Callback cb = std::move(m_onDone);
    const bool callable = !m_hasContext || m_context;
    deleteLater();
    if (cb && callable)
        cb();
}

void MultiLoader::beginGameCache() { g_cache = QHash<QString, QByteArray>(); }
void MultiLoader::endGameCache() { g_cache.reset(); }
bool MultiLoader::hasGameCache() { return g_cache.has_value(); }
int MultiLoader::cacheEntryCount() { return g_cache ? int(g_cache->size()) : 0; }
bool MultiLoader::isCached(const QString &path) { return g_cache && g_cache->contains(path); }
qint64 MultiLoader::storageReads() { return g_reads; }
int MultiLoader::pendingCount() { return g_pending; }

void MultiLoader::resetHolder(QQuickItem *holder)
{
    if (!holder)
        return;
    holder->setProperty(kGeneration, generationOf(holder) + 1);
    const QList<QQuickItem *> children = holder->childItems();
    for (QQuickItem *c : children)
        DisplayTree::remove(c, holder);
}

quint64 MultiLoader::generationOf(const QQuickItem *holder)
{
    return holder ? holder->property(kGeneration).toULongLong() : 0;
}
