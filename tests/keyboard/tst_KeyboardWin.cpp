/*
 * Puts a KeyboardWin into winContainer on a stage made by StageFixture and works it with clicks on
 * its named parts. The outcome is read in three places: the text of the pad's content part, the
 * messages the fixture hands over, and the values the callback receives. Each pad test builds its
 * own stage and opens the pad through open(), which settles before a part is looked up. Closing is
 * checked through windowCount() after another settle. plainNumbers() needs no stage: it tests the
 * number text that keys() later uses to compare the callback's value with the display.
 */
#include "Backdrop.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "KeyboardWin.h"
#include "util/NumberText.h"
#include "StageFixture.h"

#include <QQuickItem>
#include <QtTest>
#include <cmath>
#include <limits>

// The numeric keypad driven by mouse clicks on the stage window: the value after keys and
// bounds with the range messages, the ways it closes, dragging and the corner layout.
class tst_KeyboardWin : public QObject
{
    Q_OBJECT
private:
    static QString display(KeyboardWin *k) { return k->part("content")->property("text").toString(); }
    // The stage is not read; asking for it makes the caller build one before the pad is parented
    // to winContainer. Bounds go in as max, then min. With no callback given, an empty one is
    // passed, which is enough for a test that never confirms.
    static KeyboardWin *open(StageFixture &stage, double max, double min, double reset, KeyboardWin::Callback cb = {})
    {
        Q_UNUSED(stage);
        auto *k = new KeyboardWin(GlobalConstant::winContainer, max, min, reset, std::move(cb));
        StageFixture::settle();
        return k;
    }

private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }

    void plainNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("eleven nines") << 99999999999.0 << "99999999999";
        // Beyond the range of a 64-bit integer (about 1.8e19 at most), so a detour through an
        // integer type would fail here; the text must also come without an exponent.
        QTest::newRow("large whole") << 1.0e20 << "100000000000000000000";
        QTest::newRow("fraction") << 0.35 << "0.35";
        // Minus zero equals 0 in comparisons but keeps its sign bit, so a test for value < 0 does
        // not catch it; no "-0" may appear.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -5.0 << "-5";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "0";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0";
    }
    void plainNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::plain(value), text);
    }

    // The column reset is both the starting value and what the reset key goes back to. The column
    // said holds the messages of the whole click sequence, in order, up to but not including the
    // confirm click.
    void keys_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("reset");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("start value kept") << 1000.0 << 0.0 << 120.0 << QStringList{} << "120" << QStringList{};
        // 0, then key0 leaves 0, then key7 gives 7 and not 007.
        QTest::newRow("digit replaces a 0, 0 stays 0") << 1000.0 << 0.0 << 0.0 << QStringList{"key0", "key7"} << "7" << QStringList{};
        // 12 becomes 1, then 0, and the third delete finds nothing more to remove: the display
        // never goes empty.
        QTest::newRow("delete down to 0") << 1000.0 << 0.0 << 12.0 << QStringList{"keydel", "keydel", "keydel"} << "0" << QStringList{};
        // 30 followed by a 5 would be 305, which is over 300: the value becomes 300 and one
        // message appears.
        QTest::newRow("above max clamps, delete after") << 300.0 << 0.0 << 30.0 << QStringList{"key5"} << "300"
                                                         << QStringList{"不能大于300。"};
        // After the cut to 300 the delete removes the last 0 and leaves 30, with no second
        // message.
        QTest::newRow("above max then delete") << 300.0 << 0.0 << 30.0 << QStringList{"key5", "keydel"} << "30"
                                                << QStringList{"不能大于300。"};
        // The 3 is above a maximum of 0 and brings the only message; clear and min then land on 0,
        // which is within the bounds.
        QTest::newRow("max 0: digits refused, clear and min quiet")
            << 0.0 << 0.0 << 0.0 << QStringList{"key3", "keyclear", "keymin"} << "0" << QStringList{"不能大于0。"};
        // Clearing aims at 0, which is under the minimum of 10, so the result is 10 and the
        // message names the lower bound.
        QTest::newRow("below min") << 100.0 << 10.0 << 50.0 << QStringList{"keyclear"} << "10" << QStringList{"不能小于10。"};
        QTest::newRow("start above max shown, reset clamps")
            << 300.0 << 0.0 << 500.0 << QStringList{"keyreset"} << "300" << QStringList{"不能大于300。"};
        // 250 from the max key, then a 1 would make 2501 and is cut back to 250 with the one
        // message, then the min key gives 5.
        QTest::newRow("max and min keys") << 250.0 << 5.0 << 50.0 << QStringList{"keymax", "key1", "keymin"} << "5"
                                          << QStringList{"不能大于250。"};
        QTest::newRow("more digits than max") << 1000.0 << 0.0 << 999.0 << QStringList{"key9"} << "1000"
                                              << QStringList{"不能大于1000。"};
        // Ten nines plus one more key make eleven, far above what 32 bits hold; the value equals
        // the maximum, so it passes without a message.
        QTest::newRow("eleven nines as digits") << 99999999999.0 << 0.0 << 9999999999.0 << QStringList{"key9"}
                                                << "99999999999" << QStringList{};
        // Comparisons with NaN are false, so a maximum left as NaN would never stop a digit. It
        // has to act as 0, and the message names 0.
        QTest::newRow("NaN max counts as 0") << nan << 0.0 << 0.0 << QStringList{"key4"} << "0" << QStringList{"不能大于0。"};
        QTest::newRow("NaN start counts as 0") << 50.0 << 0.0 << nan << QStringList{"key4", "key2"} << "42" << QStringList{};
    }
    void keys()
    {
        QFETCH(double, max);
        QFETCH(double, min);
        QFETCH(double, reset);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QStringList, said);
        StageFixture stage;
        QList<double> got;
        KeyboardWin *k = open(stage, max, min, reset, [&](double v) { got << v; });
        // The clicks below look parts up in the skin, so the test ends here if the skin has not
        // arrived.
        QVERIFY(k->skin());
        for (const QString &key : keys)
            stage.click(k->part(key));
        QCOMPARE(display(k), shown);
        // Taken before confirm is clicked, so only messages caused by the keys are compared.
        QCOMPARE(StageFixture::takeMessages(), said);
        stage.click(k->part("confirm"));
        QCOMPARE(got.size(), 1);
        // NumberText::plain turns NaN into "0", so the text comparison below would hide a NaN
        // handed to the callback; it is ruled out separately.
        QVERIFY(!std::isnan(got.first()));
        QCOMPARE(NumberText::plain(got.first()), shown);
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);
    }

    // Each key carries the caption of its place in the keypad's layout and does what its
    // caption says: one click gives the value that caption means (bounds -5 and 5000,
    // starting value 123; the reset key after a 4 was typed).
    void captionsSayWhatKeysDo_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown"); // after one click; "" for a key that closes
        const QStringList digits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
        // The digit is appended to 123: key5 gives 1235 and key0 gives 1230, all under the maximum
        // of 5000, so no bound interferes.
        for (const QString &d : digits)
            QTest::newRow(qPrintable("key" + d)) << "key" + d << d << (d == "0" ? QString("1230") : "123" + d);
        QTest::newRow("keydel") << "keydel" << "删除" << "12";
        // The minimum is -5, so clearing (0) and the min key (-5) give different values and cannot
        // be mistaken for each other.
        QTest::newRow("keyclear") << "keyclear" << "清零" << "0";
        QTest::newRow("keymin") << "keymin" << "最小" << "-5";
        QTest::newRow("keymax") << "keymax" << "最大" << "5000";
        QTest::newRow("keyreset") << "keyreset" << "重置" << "123";
        QTest::newRow("cancel") << "cancel" << "取消" << "";
        QTest::newRow("confirm") << "confirm" << "确认" << "";
    }
    void captionsSayWhatKeysDo()
    {
        QFETCH(QString, part);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        StageFixture stage;
        QList<double> got;
        KeyboardWin *k = open(stage, 5000, -5, 123, [&](double v) { got << v; });
        QCOMPARE(DisplayTree::find(k->part(part), "content")->property("text").toString(), caption);
        QCOMPARE(display(k), QString("123"));
        // The pad starts at the reset value, so a dead reset key would pass unnoticed. Typing a 4
        // first makes 1234, and the way back to 123 becomes visible.
        if (part == "keyreset")
            stage.click(k->part("key4"));
        stage.click(k->part(part));
        StageFixture::takeMessages();
        StageFixture::settle();
        if (shown.isEmpty()) {
            QCOMPARE(StageFixture::windowCount(), 0);
            // Both keys close the pad, but only confirm passes the value on; cancel must leave the
            // list empty.
            QCOMPARE(got, part == "confirm" ? QList<double>{123} : QList<double>{});
        } else {
            QCOMPARE(display(k), shown);
            QVERIFY(got.isEmpty());
        }
    }

    // Cancel and the transparent backdrop close without a callback.
    void closingAndCaptions()
    {
        StageFixture stage;
        int calls = 0;
        KeyboardWin *k = open(stage, 100, 0, 5, [&](double) { ++calls; });
        QCOMPARE(k->background()->color().alpha(), 0);
        // A tap on the panel between the keys is no tap on the backdrop.
        stage.click(k->skin()->mapToScene(QPointF(10, 240)));
        QCOMPARE(StageFixture::windowCount(), 1);
        // A point near the stage's top-left corner, away from the pad, which sits at the bottom
        // right.
        stage.click(QPointF(5, 5));
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);
        // The first pad is gone, so a second one is opened for cancel. Both callbacks raise the
        // same counter, and the single check at the end covers both ways of closing.
        k = open(stage, 100, 0, 5, [&](double) { ++calls; });
        stage.click(k->part("cancel"));
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);
        QCOMPARE(calls, 0);
    }

    void cornerDragAndResize_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("shot");
        QTest::newRow("landscape") << 1680 << 1050 << "keyboard_landscape.png";
        QTest::newRow("portrait") << 800 << 1280 << "keyboard_portrait.png";
    }
    void cornerDragAndResize()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, shot);
        StageFixture stage(w, h);
        KeyboardWin *k = open(stage, 99999, 0, 0);
        // Bounds are in the pad's logical units, so the stage size in pixels is divided by myScale
        // first. The larger of the width and height shares must be 0.6: at a scale of 1, a 1680 x
        // 1050 stage gives a box of 1008 x 630 that the pad fills in one direction.
        auto inCorner = [&](int sw, int sh) {
            const QRectF r = DisplayTree::bounds(k->holder(), k);
            const double lw = sw / GlobalConstant::myScale, lh = sh / GlobalConstant::myScale;
            QVERIFY(std::abs(r.right() - lw) < 1 && std::abs(r.bottom() - lh) < 1);
            QVERIFY(std::abs(std::max(r.width() / lw, r.height() / lh) - 0.6) < 0.01);
        };
        inCorner(w, h);
        stage.click(k->part("key4"));
        stage.click(k->part("key2"));
        QVERIFY(stage.shot(shot));
        // Dragged far past the top-left corner, it stops at the stage's edge.
        const QPointF grip = StageFixture::centre(k->part("control"));
        const QPointF before = k->holder()->position();
        stage.press(grip);
        stage.move(grip - QPointF(100, 80));
        // Read in the middle of the drag, because the next move pushes the pad to the edge and
        // this position is lost.
        const QPointF moved = k->holder()->position();
        stage.move(QPointF(-500, -500));
        stage.release(QPointF(-500, -500));
        // The pointer moves in stage pixels and the holder in logical units: at a scale of 0.5,
        // 100 pixels would be 200 units.
        const QPointF expected = before - QPointF(100, 80) / GlobalConstant::myScale;
        QVERIFY(std::abs(moved.x() - expected.x()) < 0.5 && std::abs(moved.y() - expected.y()) < 0.5);
        QCOMPARE(k->holder()->position(), QPointF(0, 0));
        QCOMPARE(display(k), QString("42"));
        // A resize puts it back in the corner with the same value.
        stage.resize(h, w);
        // Width and height are swapped, so each row also goes through a change between landscape
        // and portrait.
        inCorner(h, w);
        QCOMPARE(display(k), QString("42"));
    }
};

// The test class is defined in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
QTEST_MAIN(tst_KeyboardWin)
#include "tst_KeyboardWin.moc"
