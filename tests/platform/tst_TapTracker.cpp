/*
 * Checks the limits by which TapTracker tells a tap from a long press. The tests press at a point
 * and time, then ask about a later point and time; these are passed in directly, or the time is
 * taken from the shared Clock, which the last test moves by hand.
 */
#include "Clock.h"
#include "TapTracker.h"
#include "TestEnvironment.h"

#include <QtTest>

class tst_TapTracker : public QObject
{
    Q_OBJECT
private slots:
    void tapTest_data();
    void tapTest();
    void longPress_data();
    void longPress();
    void onTheGameClock();
};

void tst_TapTracker::tapTest_data()
{
    QTest::addColumn<qint64>("held");
    QTest::addColumn<QPointF>("moved");
    QTest::addColumn<bool>("tap");
    QTest::newRow("quick and still") << qint64(0) << QPointF(0, 0) << true;
    // Each axis is measured by itself: 19 and 19 make about 27 pixels along the diagonal and still
    // pass.
    QTest::newRow("499 ms, 19 px each axis") << qint64(499) << QPointF(19, 19) << true;
    QTest::newRow("500 ms is too long") << qint64(500) << QPointF(0, 0) << false;
    QTest::newRow("20 px right is too far") << qint64(10) << QPointF(20, 0) << false;
    QTest::newRow("20 px up is too far") << qint64(10) << QPointF(0, -20) << false;
    QTest::newRow("19.9 px left and down") << qint64(10) << QPointF(-19.9, 19.9) << true;
    QTest::newRow("far on one axis only") << qint64(10) << QPointF(3, 250) << false;
}

void tst_TapTracker::tapTest()
{
    QFETCH(qint64, held);
    QFETCH(QPointF, moved);
    QFETCH(bool, tap);
    const QPointF start(300, 200);
    // The static form and a tracker that remembers its press must agree on each row.
    QCOMPARE(TapTracker::isTap(1000, start, 1000 + held, start + moved), tap);
    TapTracker t;
    t.press(start, 1000);
    QCOMPARE(t.isTap(start + moved, 1000 + held), tap);
}

// A long press must last more than 1000 ms, while a tap ends before 500, so a press held for 700
// ms is neither.
void tst_TapTracker::longPress_data()
{
    QTest::addColumn<qint64>("held");
    QTest::addColumn<bool>("longPress");
    QTest::newRow("999") << qint64(999) << false;
    QTest::newRow("1000 is not longer") << qint64(1000) << false;
    QTest::newRow("1001") << qint64(1001) << true;
}

void tst_TapTracker::longPress()
{
    QFETCH(qint64, held);
    QFETCH(bool, longPress);
    TapTracker t;
    t.press(QPointF(1, 1), 50);
    QCOMPARE(t.isLongPress(50 + held), longPress);
}

void tst_TapTracker::onTheGameClock()
{
    TestEnvironment env;
    TapTracker t;
    // Without a press there is no tap, even at no distance and no time.
    QVERIFY(!t.isTap(QPointF()));
    Clock::instance().advance(1234);
    t.press(QPointF(10, 10));
    QCOMPARE(t.pressTime(), qint64(1234));
    Clock::instance().advance(499);
    QVERIFY(t.isTap(QPointF(12, 8)));
    QVERIFY(t.isStill(QPointF(12, 8)));
    Clock::instance().advance(1);
    QVERIFY(!t.isTap(QPointF(12, 8)));
    // Stillness looks at the distance alone, so it outlasts the time for a tap.
    QVERIFY(t.isStill(QPointF(12, 8)));
    // 499 + 1 + 501 = 1001 ms since the press, the first millisecond that counts as long.
    Clock::instance().advance(501);
    QVERIFY(t.isLongPress());
    t.reset();
    QVERIFY(!t.isPressed());
    QVERIFY(!t.isLongPress());
}

QTEST_MAIN(tst_TapTracker)
#include "tst_TapTracker.moc"
