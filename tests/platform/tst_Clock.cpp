/*
 * Checks timers and a folder copy against the game clock, which stands still until a test calls
 * Clock::advance. Each test builds a TestEnvironment before it starts a timer or a copy, and
 * absolute times such as 30 or 75 count from a clock at zero. Callbacks append to local lists or
 * counters, so an advance has run its due callbacks by the time it returns and the result can be
 * compared at once.
 */
#include "Clock.h"
#include "FolderCopy.h"
#include "GameTimer.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

class tst_Clock : public QObject
{
    Q_OBJECT
private slots:
    void firesInOrderUnderManualTime();
    void repeatingTimerKeepsItsRhythm();
    void timerStartedInsideACallbackWaitsItsTurn();
    void singleShotSkipsAGoneContext();
    void deletedTimerNeverFires();
    void folderCopyReplacesTheTargetWhole();
    void folderCopyFailureLeavesNoStaging();
};

void tst_Clock::firesInOrderUnderManualTime()
{
    TestEnvironment env;
    QStringList order;
    GameTimer a(30, true), b(10, true), c(30, true);
    connect(&a, &GameTimer::timeout, [&] { order << "a"; });
    connect(&b, &GameTimer::timeout, [&] { order << "b"; });
    connect(&c, &GameTimer::timeout, [&] { order << "c"; });
    a.start();
    b.start();
    c.start();
    Clock::instance().advance(29);
    QCOMPARE(order, QStringList{"b"});
    Clock::instance().advance(1);
    // Equal due times fire in the order the timers were started.
    QCOMPARE(order, (QStringList{"b", "a", "c"}));
    QCOMPARE(Clock::instance().now(), 30);
}

void tst_Clock::repeatingTimerKeepsItsRhythm()
{
    TestEnvironment env;
    QList<qint64> at;
    GameTimer t(100, false);
    connect(&t, &GameTimer::timeout, [&] { at << Clock::instance().now(); });
    t.start();
    // One long advance passes through each due time in turn: now() reads 100, 200 and 300 inside
    // the callbacks, not 350. The 50 ms left over fire nothing.
    Clock::instance().advance(350);
    QCOMPARE(at, (QList<qint64>{100, 200, 300}));
    t.stop();
    Clock::instance().advance(1000);
    QCOMPARE(at.size(), 3);
}

void tst_Clock::timerStartedInsideACallbackWaitsItsTurn()
{
    TestEnvironment env;
    QList<qint64> at;
    GameTimer outer(50, true), inner(25, true);
    connect(&inner, &GameTimer::timeout, [&] { at << Clock::instance().now(); });
    connect(&outer, &GameTimer::timeout, [&] { inner.start(); });
    outer.start();
    // The outer timer fires at 50 and starts the inner one, due 25 ms after that moment, at 75.
    // The clock stops at 60, so the inner timer must still be waiting.
    Clock::instance().advance(60);
    QVERIFY(at.isEmpty());
    Clock::instance().advance(15);
    QCOMPARE(at, QList<qint64>{75});
}

void tst_Clock::singleShotSkipsAGoneContext()
{
    TestEnvironment env;
    int calls = 0;
    auto *context = new QObject();
    GameTimer::singleShot(10, context, [&] { ++calls; });
    // A null context means the shot depends on no object and still fires. The shot above loses its
    // context before its time and is skipped, which leaves one call.
    GameTimer::singleShot(10, nullptr, [&] { ++calls; });
    delete context;
    Clock::instance().advance(20);
    QCOMPARE(calls, 1);
}

void tst_Clock::deletedTimerNeverFires()
{
    TestEnvironment env;
    int calls = 0;
    auto *t = new GameTimer(10, false);
    connect(t, &GameTimer::timeout, [&] { ++calls; });
    t->start();
    Clock::instance().advance(10);
    delete t;
    Clock::instance().advance(100);
    QCOMPARE(calls, 1);
    // Deleting a running timer must also take it off the clock's list, or a later advance would
    // reach a dead object.
    QCOMPARE(Clock::instance().activeTimerCount(), 0);
}

void tst_Clock::folderCopyReplacesTheTargetWhole()
{
    TestEnvironment env;
    const QString src = env.root() + "/src", dst = env.root() + "/dst";
    TestEnvironment::writeFile(src + "/a.txt", "A");
    TestEnvironment::writeFile(src + "/sub/b.txt", "B");
    TestEnvironment::writeFile(dst + "/old.txt", "old");
    FolderCopy copy;
    QSignalSpy done(&copy, &FolderCopy::finished);
    QVERIFY(copy.startFolder(src, dst));
    QVERIFY(QFile::exists(dst + "/old.txt")); // nothing replaced before the end
    Clock::instance().advance(100);
    QCOMPARE(done.count(), 1);
    QCOMPARE(TestEnvironment::readFile(dst + "/sub/b.txt"), QByteArray("B"));
    QVERIFY(!QFile::exists(dst + "/old.txt"));
    QVERIFY(!QDir(dst + ".partial").exists());
}

void tst_Clock::folderCopyFailureLeavesNoStaging()
{
    TestEnvironment env;
    FolderCopy copy;
    QSignalSpy failed(&copy, &FolderCopy::failed);
    // The failure is reported before startFolder returns: the signal is counted without moving the
    // clock.
    QVERIFY(!copy.startFolder(env.root() + "/missing", env.root() + "/dst"));
    QCOMPARE(failed.count(), 1);
    QVERIFY(!QDir(env.root() + "/dst").exists());
    QVERIFY(!QDir(env.root() + "/dst.partial").exists());
}

QTEST_GUILESS_MAIN(tst_Clock)
#include "tst_Clock.moc"
