/*
 * Runs tweens on plain object properties against a clock that the tests move by hand, so the
 * expected values are exact for a given millisecond. The timing tests build a TestEnvironment,
 * start tweens on a local Dot, advance the clock and then compare the properties and the
 * completion counters. Tween durations and delays are in seconds, while the clock advances in
 * milliseconds. The data functions feed their rows to the test of the same name.
 */
#include "Clock.h"
#include "Easing.h"
#include "TestEnvironment.h"
#include "Tween.h"

#include <QtTest>
#include <cmath>

// A plain object with number properties to tween.
class Dot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double y MEMBER y)
    Q_PROPERTY(double opacity MEMBER opacity)
public:
    double x = 0;
    double y = 0;
    double opacity = 1;
};

class tst_Tween : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test and each data row. Running tweens are kept outside the
    // test functions, so one left by a failed check would otherwise still be counted by
    // activeCount() in the next test.
    void cleanup() { Tween::killAll(); }
    void endsExactlyOnTime();
    void easingAtMidpoint_data();
    void easingAtMidpoint();
    void easingNames_data();
    void easingNames();
    void callbackOnceAndChains();
    void killedTweenNeverCallsBack();
    void killTweensOfOneTarget();
    void destroyedTargetIsSafe();
    void delayedTweenStartsFromCurrentValue();
    void zeroDurationEndsAtNextUpdate();
};

void tst_Tween::endsExactlyOnTime()
{
    TestEnvironment env;
    Dot d;
    d.x = 3;
    int done = 0;
    // 0.5 s is 500 ms. The elastic curve swings around its target on the way, so the last
    // millisecond must set the exact end values and not merely come close.
    Tween::to(&d, 0.5, {{"x", 100.0}, {"opacity", 0.25}}, QEasingCurve::OutElastic, 0, [&] { ++done; });
    Clock::instance().advance(499);
    QCOMPARE(done, 0);
    QVERIFY(d.x != 100.0);
    Clock::instance().advance(1);
    QCOMPARE(done, 1);
    QCOMPARE(d.x, 100.0);
    QCOMPARE(d.opacity, 0.25);
    QCOMPARE(Tween::activeCount(), 0);
}

void tst_Tween::easingAtMidpoint_data()
{
    QTest::addColumn<QString>("ease");
    QTest::addColumn<double>("expected");
    QTest::newRow("linear") << "Linear.easeNone" << 50.0;
    // At half time t is 0.5, so 1 - sqrt(1 - 0.25) is about 0.134 and x should be near 13.4.
    QTest::newRow("circular ease-in: 1 - sqrt(1 - t^2)") << "circular ease-in" << 100.0 * (1.0 - std::sqrt(0.75));
    QTest::newRow("circular ease-in-out is symmetric") << "Circ.easeInOut" << 50.0;
    // A name without a curve family must mean quadratic: 0.5 squared is 0.25, so x is 25, and the
    // ease-out row mirrors it with 75.
    QTest::newRow("quadratic ease-in") << "ease-in" << 25.0;
    QTest::newRow("quadratic ease-out") << "Regular.easeOut" << 75.0;
}

void tst_Tween::easingAtMidpoint()
{
    QFETCH(QString, ease);
    QFETCH(double, expected);
    TestEnvironment env;
    Dot d;
    Tween::to(&d, 1.0, {{"x", 100.0}}, ease);
    Clock::instance().advance(500);
    QVERIFY2(std::abs(d.x - expected) < 1e-6, qPrintable(QString::number(d.x)));
}

void tst_Tween::easingNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("known");
    QTest::newRow("Elastic.easeOut") << "Elastic.easeOut" << int(QEasingCurve::OutElastic) << true;
    QTest::newRow("elastic ease-out") << "elastic ease-out" << int(QEasingCurve::OutElastic) << true;
    QTest::newRow("circular ease-in-out") << "circular ease-in-out" << int(QEasingCurve::InOutCirc) << true;
    QTest::newRow("Circ.easeIn") << "Circ.easeIn" << int(QEasingCurve::InCirc) << true;
    QTest::newRow("Strong.easeOut") << "Strong.easeOut" << int(QEasingCurve::OutQuint) << true;
    QTest::newRow("Back.easeInOut") << "Back.easeInOut" << int(QEasingCurve::InOutBack) << true;
    QTest::newRow("bounce without mode is out") << "Bounce" << int(QEasingCurve::OutBounce) << true;
    QTest::newRow("linear") << "linear" << int(QEasingCurve::Linear) << true;
    QTest::newRow("unknown falls back to linear") << "wobbly" << int(QEasingCurve::Linear) << false;
}

void tst_Tween::easingNames()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(bool, known);
    // Starts as the opposite of the expected flag, so the test also fails if byName() leaves it
    // untouched.
    bool ok = !known;
    QCOMPARE(int(Easing::byName(name, &ok).type()), type);
    QCOMPARE(ok, known);
}

void tst_Tween::callbackOnceAndChains()
{
    TestEnvironment env;
    Dot d;
    int first = 0, second = 0;
    Tween::to(&d, 0.2, {{"y", 10.0}}, QEasingCurve::Linear, 0, [&] {
        ++first;
        // A tween started from a completion starts where the first ended.
        Tween::to(&d, 0.2, {{"y", 30.0}}, QEasingCurve::Linear, 0, [&] { ++second; });
    });
    // One step of 300 ms crosses the first end at 200 ms. The second tween counts from that end
    // and not from the end of the step: 100 of its 200 ms have passed, so y is halfway from 10 to
    // 30, at 20.
    Clock::instance().advance(300);
    QCOMPARE(first, 1);
    QCOMPARE(d.y, 20.0);
    Clock::instance().advance(5000);
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
    QCOMPARE(d.y, 30.0);
    QCOMPARE(Clock::instance().activeTimerCount(), 0); // nothing left ticking
}

void tst_Tween::killedTweenNeverCallsBack()
{
    TestEnvironment env;
    Dot d;
    int done = 0;
    // kill() deletes the tween at once, which the QPointer shows by turning null without any event
    // loop running. The value stays where 250 of 1000 ms had brought it, at 25.
    QPointer<Tween> t = Tween::to(&d, 1.0, {{"x", 100.0}}, QEasingCurve::Linear, 0, [&] { ++done; });
    Clock::instance().advance(250);
    QCOMPARE(d.x, 25.0);
    QVERIFY(t && t->isActive());
    t->kill();
    QVERIFY(t.isNull());
    Clock::instance().advance(2000);
    QCOMPARE(done, 0);
    QCOMPARE(d.x, 25.0);
}

void tst_Tween::killTweensOfOneTarget()
{
    TestEnvironment env;
    Dot a, b;
    int doneA = 0, doneB = 0;
    Tween::to(&a, 0.5, {{"x", 10.0}}, QEasingCurve::Linear, 0, [&] { ++doneA; });
    // This tween is still in its 0.2 s delay when the target's tweens are killed. A waiting tween
    // must go as well, so y never leaves 0.
    Tween::to(&a, 0.5, {{"y", 10.0}}, QEasingCurve::Linear, 0.2, [&] { ++doneA; });
    Tween::to(&b, 0.5, {{"x", 10.0}}, QEasingCurve::Linear, 0, [&] { ++doneB; });
    QVERIFY(Tween::isTweening(&a));
    Tween::killTweensOf(&a);
    QVERIFY(!Tween::isTweening(&a));
    Clock::instance().advance(1000);
    QCOMPARE(doneA, 0);
    QCOMPARE(doneB, 1);
    QCOMPARE(a.y, 0.0);
}

void tst_Tween::destroyedTargetIsSafe()
{
    TestEnvironment env;
    auto *d = new Dot;
    int done = 0;
    Tween::to(d, 0.5, {{"x", 10.0}}, QEasingCurve::InOutCirc, 0, [&] { ++done; });
    // At 100 ms the first tween is running and this one still waits out its 300 ms delay, so
    // deleting the target covers both states.
    Tween::to(d, 0.5, {{"x", 10.0}}, QEasingCurve::Linear, 0.3, [&] { ++done; });
    Clock::instance().advance(100);
    delete d;
    Clock::instance().advance(1000);
    QCOMPARE(done, 0);
    QCOMPARE(Tween::activeCount(), 0);
}

void tst_Tween::delayedTweenStartsFromCurrentValue()
{
    TestEnvironment env;
    Dot d;
    Tween::to(&d, 0.1, {{"x", 150.0}}, QEasingCurve::Linear, 0.2);
    Clock::instance().advance(100);
    QCOMPARE(d.x, 0.0); // nothing moves during the delay
    d.x = 50;
    // The clock now stands at 250 ms, which is 50 ms into a 100 ms tween that began at 200 ms.
    Clock::instance().advance(150);
    QCOMPARE(d.x, 100.0); // halfway from 50, the value at the start
    Clock::instance().advance(50);
    QCOMPARE(d.x, 150.0);
}

void tst_Tween::zeroDurationEndsAtNextUpdate()
{
    TestEnvironment env;
    Dot d;
    int done = 0;
    Tween::to(&d, 0, {{"x", 7.0}}, QEasingCurve::Linear, 0, [&] { ++done; });
    QCOMPARE(done, 0); // never inside to()
    QCOMPARE(d.x, 0.0);
    // A step of 0 ms still runs an update, and that is enough to finish a tween without length.
    Clock::instance().advance(0);
    QCOMPARE(done, 1);
    QCOMPARE(d.x, 7.0);
}

QTEST_MAIN(tst_Tween)
#include "tst_Tween.moc"
