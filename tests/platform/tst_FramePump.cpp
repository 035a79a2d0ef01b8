/*
 * Counts the frame pump's signals while the game clock is moved by hand. Connecting to the frame
 * signal starts the pump, and losing the last listener stops it, so each test connects a local
 * QObject whose end also drops the connection. The pump is one shared instance and keeps its rate
 * between tests.
 */
#include "Clock.h"
#include "FramePump.h"
#include "TestEnvironment.h"

#include <QtTest>

class tst_FramePump : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and data row, so that a rate set by an earlier one does not change the
    // counts expected here.
    void init() { FramePump::instance().setFrameRate(FramePump::DEFAULT_FRAME_RATE); }
    void framesPerSecond_data();
    void framesPerSecond();
    void runsOnlyWhileListened();
    void rateChangeTakesEffectAtOnce();
};

void tst_FramePump::framesPerSecond_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("map 24") << 24;
    QTest::newRow("battle 36") << 36;
    QTest::newRow("battle 48") << 48;
}

void tst_FramePump::framesPerSecond()
{
    QFETCH(int, rate);
    TestEnvironment env;
    FramePump &pump = FramePump::instance();
    pump.setFrameRate(rate);
    QCOMPARE(pump.frameRate(), rate);
    QObject listener;
    QList<qint64> times;
    connect(&pump, &FramePump::frame, &listener, [&] { times.append(Clock::instance().now()); });
    Clock::instance().advance(1000);
    QCOMPARE(times.size(), rate);
    // Frame times are cut to whole milliseconds: 1000 / 36 = 27.8 gives 27.
    QCOMPARE(times.first(), qint64(1000 / rate));
    // The last frame falls exactly on 1000, so the cut fractions do not add up. Steps of a fixed
    // 27 ms would end at 972 after 36 frames.
    QCOMPARE(times.last(), qint64(1000));
    Clock::instance().advance(3000);
    QCOMPARE(times.size(), 4 * rate);
}

void tst_FramePump::runsOnlyWhileListened()
{
    TestEnvironment env;
    FramePump &pump = FramePump::instance();
    QVERIFY(!pump.isRunning());
    int frames = 0;
    auto *listener = new QObject;
    connect(&pump, &FramePump::frame, listener, [&] { ++frames; });
    QVERIFY(pump.isRunning());
    Clock::instance().advance(500);
    QCOMPARE(frames, 12);
    delete listener;
    Clock::instance().advance(500);
    QCOMPARE(frames, 12);
    QVERIFY(!pump.isRunning());
    QCOMPARE(Clock::instance().activeTimerCount(), 0);

    // Listening again starts a fresh run from the present time.
    QObject again;
    connect(&pump, &FramePump::frame, &again, [&] { ++frames; });
    // At 24 frames a second the first frame is due after 41 ms, so 40 ms bring none and one more
    // brings it.
    Clock::instance().advance(40);
    QCOMPARE(frames, 12);
    Clock::instance().advance(1);
    QCOMPARE(frames, 13);
}

void tst_FramePump::rateChangeTakesEffectAtOnce()
{
    TestEnvironment env;
    FramePump &pump = FramePump::instance();
    QObject listener;
    int frames = 0;
    connect(&pump, &FramePump::frame, &listener, [&] { ++frames; });
    Clock::instance().advance(500);
    QCOMPARE(frames, 12);
    QSignalSpy changed(&pump, &FramePump::frameRateChanged);
    pump.setFrameRate(48);
    QCOMPARE(changed.size(), 1);
    // Half a second at 48 gives 24 frames on top of the 12 drawn at the old rate.
    Clock::instance().advance(500);
    QCOMPARE(frames, 12 + 24);
}

QTEST_MAIN(tst_FramePump)
#include "tst_FramePump.moc"
