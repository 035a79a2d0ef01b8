#include "Clock.h"
#include "MemoryRelease.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <thread>

// Freed memory goes back to the system only once the work that freed it has stopped for a
// second: never while pictures are still being drawn (the release would compete with them).
class tst_MemoryRelease : public QObject
{
    Q_OBJECT
private slots:
    void releasesOnlyAfterAQuietSecond();
};

namespace {
// Lets queued calls from other threads arrive, then moves the clock.
void advance(qint64 ms)
{
    QCoreApplication::processEvents();
    Clock::instance().advance(ms);
}

void waitForTheRelease()
{
    QElapsedTimer t;
    t.start();
    while (MemoryRelease::isReleasing() && t.elapsed() < 5000)
        QThread::msleep(2);
}
} // namespace

void tst_MemoryRelease::releasesOnlyAfterAQuietSecond()
{
    TestEnvironment env;
    const int start = MemoryRelease::releases();
    advance(5000);
    QCOMPARE(MemoryRelease::releases(), start); // nothing asked, nothing released

    // Work that keeps asking (here from another thread, as the painters do) keeps it waiting.
    for (int i = 0; i < 8; ++i) {
        std::thread([] { MemoryRelease::soon(); }).join();
        advance(600);
        QCOMPARE(MemoryRelease::releases(), start);
    }
    // A quiet second after the last ask: one release, on another thread.
    advance(1000);
    advance(1000);
    QCOMPARE(MemoryRelease::releases(), start + 1);
    waitForTheRelease();
    QVERIFY(!MemoryRelease::isReleasing());
    // Then nothing more until something asks again.
    advance(10000);
    QCOMPARE(MemoryRelease::releases(), start + 1);
    MemoryRelease::soon();
    advance(2000);
    advance(1000);
    QCOMPARE(MemoryRelease::releases(), start + 2);
    waitForTheRelease();
}

QTEST_GUILESS_MAIN(tst_MemoryRelease)
#include "tst_MemoryRelease.moc"
