#include "MemoryRelease.h"

#include "GameTimer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QThreadPool>

#include <atomic>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr int QUIET_MS = 1000;

std::atomic<bool> g_asked{false};     // soon() was called since the last check
std::atomic<bool> g_armed{false};     // the checking timer runs
std::atomic<bool> g_releasing{false};
std::atomic<int> g_releases{0};

QThreadPool &releaser()
{
    // Its own thread: a release never waits behind pictures being drawn, nor they behind it.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(5000);
        return p;
    }();
    return *pool;
}

GameTimer *g_timer = nullptr;

QMutex g_holdersLock;
std::vector<void (*)()> g_holders;

void arm()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [app] {
            if (!g_timer) {
                g_timer = new GameTimer(QUIET_MS, false, app);
                QObject::connect(g_timer, &GameTimer::timeout, app, &MemoryRelease::check);
            }
            if (!g_timer->isActive())
                g_timer->start();
        },
        Qt::QueuedConnection);
}
} // namespace

namespace MemoryRelease {

void soon()
{
    g_asked.store(true, std::memory_order_relaxed);
    if (!g_armed.exchange(true))
        arm();
}

void check()
{
    if (g_asked.exchange(false))
        return; // still busy: look again in a second
    // Quiet for a whole second: release, and stop looking until the next call.
    if (g_timer)
        g_timer->stop();
    g_armed.store(false);
    if (g_asked.load()) { // asked between the two looks above
        soon();
        return;
    }
    if (g_releasing.exchange(true))
        return;
    ++g_releases;
    releaser().start([] {
        releaseNow();
        g_releasing.store(false);
    });
}

void onRelease(void (*hold)())
{
    QMutexLocker locked(&g_holdersLock);
    g_holders.push_back(hold);
}

void elsewhere(std::function<void()> work)
{
    releaser().start(std::move(work));
}

bool releaseNow()
{
    std::vector<void (*)()> holders;
    {
        QMutexLocker locked(&g_holdersLock);
        holders = g_holders;
    }
    for (void (*hold)() : holders)
        hold();
#if defined(__GLIBC__)
    malloc_trim(0);
    return true;
#else
    return false;
#endif
}

int releases()
{
    return g_releases.load();
}

bool isReleasing()
{
    return g_releasing.load();
}

} // namespace MemoryRelease
