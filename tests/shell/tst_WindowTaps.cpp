#include "PlayerPace.h"
#include "Backdrop.h"
#include "Clock.h"
#include "DisplayTypes.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "ShellFixture.h"
#include "TestEnvironment.h"
#include "util/EasingAction.h"
#include "win/SelectItem2MapWin.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
// The frame's default behaviour, as every window that closes on a backdrop tap has it.
class PlainWin : public GameWin
{
public:
    explicit PlainWin(QQuickItem *container) : GameWin(container, QStringLiteral("swfs/win/confirm")) { startWindow(); }
};

class MissingSkinWin : public GameWin
{
public:
    explicit MissingSkinWin(QQuickItem *container) : GameWin(container, QStringLiteral("swfs/win/nosuchskin")) { startWindow(); }
};

QVariantList names(int n)
{
    QVariantList items;
    for (int i = 0; i < n; ++i)
        items << QVariantMap{{"name", QStringLiteral("第%1军").arg(i, 2, 10, QChar('0'))}, {"id", i}};
    return items;
}
}

// Taps go where the player aims: on a window's own skin they keep it open, outside it they
// close a closable window; on a pick list only a row picks, never its scroll bar. Every
// input here is a real pointer event on the stage window.
class tst_WindowTaps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }
    void cleanup() { GlobalConstant::myOS = GlobalConstant::OS_LINUX; }

    void stageSizes_data()
    {
        TestEnvironment::addOrientations();
    }

    // A closable pick list stays open for taps on its title, its panel's margin, the empty
    // part of its list and its frame; a tap outside the skin closes it with an empty pick.
    void pickListKeepsOpenOnItsSkin_data() { stageSizes_data(); }
    void pickListKeepsOpenOnItsSkin()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        TestEnvironment env;
        ShellFixture fx(env.dataRoot(), w, h);
        QVERIFY(fx.show());
        QList<QVariantList> calls;
        auto *win = new SelectItem2MapWin(GlobalConstant::winContainer, "选择主帅", names(2),
                                          [&](const QVariantList &l) { calls << l; });
        QPointer<SelectItem2MapWin> guard(win);
        Clock::instance().advance(10);
        QQuickItem *skin = win->skin();
        QVERIFY(skin);
        const QList<QPointF> onSkin = {
            win->part("title")->mapToItem(skin, QPointF(350, 40)), // the title
            QPointF(20, 500),                                      // the panel's left margin
            QPointF(400, 700),                                     // the list below the rows
            QPointF(2, 2),                                         // the frame's corner
            QPointF(410, 940),                                     // the bottom margin
        };
        for (const QPointF &p : onSkin) {
            fx.click(ShellFixture::stagePoint(skin, p));
            QVERIFY2(guard && guard->parentItem(), qPrintable(QStringLiteral("closed by a tap at %1,%2").arg(p.x()).arg(p.y())));
        }
        QVERIFY(calls.isEmpty());
        // Outside the skin: the backdrop.
        fx.click(QPoint(5, 5));
        QVERIFY(!guard || !guard->parentItem());
        QCOMPARE(calls, QList<QVariantList>{QVariantList{}});
    }

    // The frame itself (every window on GameWin): the skin keeps the window, the backdrop
    // beside, above and below it closes it; before the skin arrives every tap is outside.
    void frameKeepsOpenOnItsSkin_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QPointF>("outside"); // share of the stage
        QTest::newRow("landscape, left of the skin") << 1680 << 1050 << QPointF(0.02, 0.5);
        QTest::newRow("landscape, right of the skin") << 1680 << 1050 << QPointF(0.98, 0.5);
        QTest::newRow("portrait, above the skin") << 800 << 1280 << QPointF(0.5, 0.03);
        QTest::newRow("portrait, below the skin") << 800 << 1280 << QPointF(0.5, 0.97);
    }
    void frameKeepsOpenOnItsSkin()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QPointF, outside);
        TestEnvironment env;
        ShellFixture fx(env.dataRoot(), w, h);
        QVERIFY(fx.show());
        QPointer<GameWin> win = new PlainWin(GlobalConstant::winContainer);
        Clock::instance().advance(10);
        QQuickItem *skin = win->skin();
        QVERIFY(skin);
        const QRectF box(0, 0, skin->width(), skin->height());
        for (const QPointF &p : {box.center(), box.topLeft() + QPointF(3, 3), box.bottomRight() - QPointF(3, 3),
                                 QPointF(box.center().x(), 8)}) {
            fx.click(ShellFixture::stagePoint(skin, p));
            QVERIFY(win && win->parentItem());
        }
        // A press on the skin released outside it is no backdrop tap either.
        const QPoint in = ShellFixture::stagePoint(skin, QPointF(box.right() - 2, box.center().y()));
        PlayerPace::beforePress(fx.window(), in);
        QTest::mousePress(fx.window(), Qt::LeftButton, {}, in);
        QTest::mouseRelease(fx.window(), Qt::LeftButton, {}, in + QPoint(6, 0));
        QVERIFY(win && win->parentItem());
        fx.click(QPoint(int(w * outside.x()), int(h * outside.y())));
        QVERIFY(!win || !win->parentItem());
    }

    // Before its skin arrives a window takes no press (the player cannot see it yet); a
    // window whose skin is missing is all backdrop and closes on a tap anywhere.
    void frameWithoutSkinClosesAnywhere()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        QVERIFY(fx.show());
        QPointer<GameWin> win = new PlainWin(GlobalConstant::winContainer);
        QTest::mouseClick(fx.window(), Qt::LeftButton, {}, QPoint(840, 525));
        QVERIFY(win && win->parentItem());
        win->Dispose();
        QPointer<GameWin> bare = new MissingSkinWin(GlobalConstant::winContainer);
        Clock::instance().advance(10);
        QVERIFY(bare && bare->isSkinMissing());
        fx.click(QPoint(840, 525));
        QVERIFY(!bare || !bare->parentItem());
    }

    // A long list: a click on the scroll bar and a drag of it never pick, the drag scrolls;
    // a tap on a row then picks exactly that row. On phones the bar does not drag, but a
    // tap on it still picks nothing.
    void scrollBarNeverPicks_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("desktop landscape") << GlobalConstant::OS_LINUX << 1680 << 1050;
        QTest::newRow("desktop portrait") << GlobalConstant::OS_LINUX << 800 << 1280;
        QTest::newRow("phone") << GlobalConstant::OS_ANDROID << 1680 << 1050;
    }
    void scrollBarNeverPicks()
    {
        QFETCH(QString, os);
        QFETCH(int, w);
        QFETCH(int, h);
        TestEnvironment env;
        ShellFixture fx(env.dataRoot(), w, h);
        GlobalConstant::myOS = os;
        QVERIFY(fx.show());
        QList<QVariantList> calls;
        auto *win = new SelectItem2MapWin(GlobalConstant::winContainer, "选择兵种", names(30),
                                          [&](const QVariantList &l) { calls << l; });
        QPointer<SelectItem2MapWin> guard(win);
        Clock::instance().advance(10);
        EasingAction *scroller = win->scroller();
        QVERIFY(scroller && scroller->isBarShown());
        QQuickItem *bar = scroller->scrollBar();
        const double top = scroller->contentY();

        // A click on the bar, over the rows' right ends.
        fx.click(ShellFixture::stagePoint(bar, QPointF(15, 40)));
        QVERIFY(guard && guard->parentItem());
        QVERIFY(calls.isEmpty());

        // A drag of the bar, released over a row.
        const QPoint from = ShellFixture::stagePoint(bar, QPointF(15, 40));
        PlayerPace::beforePress(fx.window(), from);
        QTest::mousePress(fx.window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(fx.window(), from + QPoint(0, step * 40));
            Clock::instance().advance(50);
        }
        QTest::mouseRelease(fx.window(), Qt::LeftButton, {}, from + QPoint(0, 240));
        Clock::instance().advance(300);
        QVERIFY(guard && guard->parentItem());
        QVERIFY(calls.isEmpty());
        if (os == GlobalConstant::OS_LINUX)
            QVERIFY(scroller->contentY() < top - 100); // the bar scrolled the list

        // A tap on a row picks that row.
        QQuickItem *mask = win->part("contentmask");
        int target = -1;
        for (int i = 0; i < 30 && target < 0; ++i) {
            QQuickItem *r = win->row(i);
            const QPointF centre = r->mapToItem(mask, QPointF(200, 35));
            if (centre.y() > 40 && centre.y() < mask->height() - 40)
                target = i;
        }
        QVERIFY(target >= 0);
        fx.click(ShellFixture::stagePoint(win->row(target), QPointF(200, 35)));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().size(), 1);
        QCOMPARE(calls.first().first().toMap().value("id").toInt(), target);
        QVERIFY(!guard || !guard->parentItem());
    }

    // The tap test on rows, through the stage: the row under the release is picked when the
    // pointer moved less than 20 px on each axis within 500 ms; a longer move or a slow
    // release picks nothing.
    void rowTapTest_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("picked"); // row offset from the pressed row, -1 none
        QTest::newRow("still") << 0 << 0 << 0 << 0;
        QTest::newRow("19 px down, onto the next row") << 0 << 19 << 100 << 1;
        QTest::newRow("20 px down: a drag") << 0 << 20 << 100 << -1;
        QTest::newRow("20 px sideways: a drag") << 20 << 0 << 100 << -1;
        QTest::newRow("held 499 ms") << 0 << 0 << 499 << 0;
        QTest::newRow("held 500 ms") << 0 << 0 << 500 << -1;
    }
    void rowTapTest()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, heldMs);
        QFETCH(int, picked);
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        QVERIFY(fx.show());
        QList<QVariantList> calls;
        auto *win = new SelectItem2MapWin(GlobalConstant::winContainer, "选择目标", names(5),
                                          [&](const QVariantList &l) { calls << l; });
        QPointer<SelectItem2MapWin> guard(win);
        Clock::instance().advance(10);
        // Near the bottom of row 2, so 19 px down lands on row 3.
        const QPoint at = ShellFixture::stagePoint(win->row(2), QPointF(300, 60));
        PlayerPace::beforePress(fx.window(), at);
        QTest::mousePress(fx.window(), Qt::LeftButton, {}, at);
        QTest::mouseMove(fx.window(), at + QPoint(dx, dy));
        Clock::instance().advance(heldMs);
        QTest::mouseRelease(fx.window(), Qt::LeftButton, {}, at + QPoint(dx, dy));
        if (picked < 0) {
            QVERIFY(calls.isEmpty());
            QVERIFY(guard && guard->parentItem());
        } else {
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls.first().first().toMap().value("id").toInt(), 2 + picked);
        }
    }
};

QTEST_MAIN(tst_WindowTaps)
#include "tst_WindowTaps.moc"
