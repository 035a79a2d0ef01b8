#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <optional>

// Loads one asset file (a window skin ".qml" or a picture ".jpg" ".jpeg" ".png" ".gif")
// from a local path into a holder, places and sizes it there and calls back.
//
//   new MultiLoader(path, holder, 0, 0, 0, 0, 1, 0, [this] { onLoadComplete(); }, this);
//
// Rules:
// - Every load calls back exactly once, never inside the constructor: also for an empty
//   path, an unknown extension (compared case-sensitively), a missing or unreadable file
//   and bytes that do not decode; then nothing is placed.
// - The bytes are read whole and synchronously in the constructor; while the per-game
//   cache exists (beginGameCache .. endGameCache) they are kept under the exact path and
//   later loads of that path never touch storage. Decoding happens later.
// - width/height > 0 set the content's displayed width/height each on its own.
// - A fade time > 0 fades the content in from alpha 0 and calls back after the fade.
// - A holder that was emptied with resetHolder() after the load started never receives
//   the content (load generations); the callback still runs.
// - When a context object is given and is gone by then, nothing is called back; a holder
//   that is gone drops the content.
class MultiLoader : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    enum class Kind { None, Layout, Picture };

    MultiLoader(const QString &path, QQuickItem *holder, double x = 0, double y = 0, double width = 0,
                double height = 0, double opacity = 1, double fadeTime = 0, Callback onDone = {},
                QObject *context = nullptr);

    static Kind kindOf(const QString &path);

    // The per-game byte cache: exists while a map game runs.
    static void beginGameCache();
    static void endGameCache();
    static bool hasGameCache();
    static int cacheEntryCount();
    static bool isCached(const QString &path);

    // Empties a holder and makes every load into it that has not arrived yet stale.
    static void resetHolder(QQuickItem *holder);
    static quint64 generationOf(const QQuickItem *holder);

    // Storage reads done by the loader since the process started (tests, benchmark).
    static qint64 storageReads();
    // Loads not yet ended.
    static int pendingCount();
    // Ends now the loads that wait for the next turn of the clock (a screen that must show
    // them in its next frame); their callbacks run inside this call.
    static void finishQueued();

private:
    void finish();
    void decode();
    static QList<QPointer<MultiLoader>> &queued();
    static QObject *queueOwner();
    static void workOffQueue();

    QString m_path;
    QPointer<QQuickItem> m_holder;
    quint64 m_generation = 0;
    double m_x, m_y, m_width, m_height, m_fade;
    Callback m_onDone;
    QPointer<QObject> m_context;
    bool m_hasContext = false;
    Kind m_kind = Kind::None;
    QByteArray m_bytes;
    bool m_ok = false;
    bool m_done = false;
};
