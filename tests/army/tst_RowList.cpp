/*
 * Checks RowList from outside by rebuilding it, scrolling it and sending mouse events to its
 * window. Each test creates the environment and the stage, lets make() put a Backdrop, a mask, the
 * content and the list under winContainer, and settles the stage before it looks at skins or taps.
 * The list reports through two callbacks that log row indexes in List, while the Backdrop
 * underneath counts the taps that got through to it.
 */
#include "PlayerPace.h"
#include "ArmyStage.h"
#include "Backdrop.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "TestEnvironment.h"
#include "util/EasingAction.h"
#include "util/RowList.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtTest>

// The shared row list: rows named by index, their skins filled once, the tap test with real
// mouse events, stale presses and covered rows.
class tst_RowList : public QObject
{
    Q_OBJECT

    struct List
    {
        QQuickItem *frame = nullptr;
        Backdrop *below = nullptr;
        QQuickItem *content = nullptr;
        QQuickItem *mask = nullptr;
        RowList *rows = nullptr;
        QList<int> filled;
        QList<int> tapped;
        int backdropTaps = 0;
    };

    // The callbacks and the Backdrop connection hold l by reference, so l must stay where it is
    // for as long as the list can report. Mask and content share the origin (100, 80): at rest row
    // i begins at y 80 + 100 * i in the frame, and the default mask ends at y 430, halfway down
    // row 3.
    static void make(List &l, double maskHeight = 350)
    {
        l.frame = new QQuickItem(GlobalConstant::winContainer);
        l.frame->setSize(QSizeF(1680, 1050));
        l.below = new Backdrop(l.frame);
        l.below->setSize(QSizeF(1680, 1050));
        QObject::connect(l.below, &Backdrop::tapped, l.frame, [&l] { ++l.backdropTaps; });
        l.mask = new QQuickItem(l.frame);
        l.mask->setPosition(QPointF(100, 80));
        l.mask->setSize(QSizeF(700, maskHeight));
        l.content = new QQuickItem(l.frame);
        l.content->setPosition(QPointF(100, 80));
        l.rows = new RowList(l.content, l.mask, QSizeF(700, 100), QStringLiteral("swfs/item/movearmyitem"), l.frame);
        l.rows->onFill = [&l](int i, QQuickItem *skin) {
            QVERIFY(DisplayTree::find(skin, QStringLiteral("status")));
            l.filled << i;
        };
        l.rows->onTap = [&l](int i, const QPointF &) { l.tapped << i; };
    }

    static QPointF centreOf(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }

private slots:
    void rowsNamedByIndexAndFilledOnce()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        List l;
        make(l);
        l.rows->rebuild(3);
        l.rows->rebuild(4); // before the first skins arrived: they never land
        ArmyStage::settle();
        QCOMPARE(l.rows->count(), 4);
        QCOMPARE(l.filled, (QList<int>{0, 1, 2, 3}));
        for (int i = 0; i < 4; ++i) {
            QQuickItem *r = l.rows->row(i);
            QCOMPARE(r->objectName(), QString::number(i));
            QCOMPARE(r->y(), 100.0 * i);
            QCOMPARE(r->childItems().size(), 2); // hit rectangle and one row skin
            QVERIFY(l.rows->isFilled(i));
        }
        QCOMPARE(l.content->height(), 400.0);
        QVERIFY(l.rows->scroller());
        // A rebuild after scrolling shows the top again.
        l.rows->scroller()->setContentY(-30);
        l.rows->rebuild(2);
        // The scroller's top position is the mask's y, 80, not 0, since content and mask are
        // placed in the same frame.
        QCOMPARE(l.rows->scroller()->contentY(), l.mask->y());
    }

    // Long lists load the rows within reach of the mask only; scrolling loads the others.
    void lazyFill()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        List l;
        make(l, 350);
        l.rows->rebuild(200);
        ArmyStage::settle();
        QCOMPARE(l.rows->count(), 200);
        // At rest the 350 px mask shows rows 0 to 3, the last one by half, so at least four must
        // be filled; the bound of ten leaves room for rows loaded a little ahead.
        QVERIFY(l.filled.size() >= 4 && l.filled.size() <= 10);
        QVERIFY(!l.rows->isFilled(199));
        // Scrolls to the very end: 80 - (20000 - 350) = -19570. The mask then begins 19650 px into
        // the content, so row 196 (19600 to 19700) is still half in view.
        l.rows->scroller()->setContentY(l.mask->y() - (l.content->height() - l.mask->height()));
        ArmyStage::settle();
        QVERIFY(l.rows->isFilled(199) && l.rows->isFilled(196));
        QVERIFY(!l.rows->isFilled(100));
        QVERIFY(l.filled.size() <= 20);
        QCOMPARE(QSet<int>(l.filled.begin(), l.filled.end()).size(), int(l.filled.size())); // each once
        stage.click(l.rows->row(198));
        QCOMPARE(l.tapped, QList<int>{198});
    }

    void tapTest_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("moveX");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("tapped");
        QTest::newRow("tap") << 0 << 0 << 1 << QList<int>{1};
        QTest::newRow("moved 19 px") << 100 << 19 << 2 << QList<int>{2};
        QTest::newRow("moved 20 px") << 100 << 20 << 2 << QList<int>{};
        QTest::newRow("held 499 ms") << 499 << 0 << 0 << QList<int>{0};
        QTest::newRow("held 500 ms") << 500 << 0 << 0 << QList<int>{};
        // The centre of row 3 is at y 80 + 300 + 50 = 430, exactly the mask's lower edge (80 +
        // 350), which must already count as outside.
        QTest::newRow("below the mask") << 0 << 0 << 3 << QList<int>{}; // row 3 lies under y 380+
    }

    void tapTest()
    {
        QFETCH(int, holdMs);
        QFETCH(int, moveX);
        QFETCH(int, row);
        QFETCH(QList<int>, tapped);
        TestEnvironment env;
        ArmyStage stage(env);
        List l;
        make(l, 350);
        l.rows->rebuild(5);
        ArmyStage::settle();
        const QPointF at = centreOf(l.rows->row(row));
        PlayerPace::beforePress(stage.window(), at.toPoint());
        QTest::mousePress(stage.window(), Qt::LeftButton, {}, at.toPoint());
        // Hold time passes through Clock between press and release, so the 499 and 500 ms cases
        // sit exactly on either side of the limit.
        Clock::instance().advance(holdMs);
        QTest::mouseRelease(stage.window(), Qt::LeftButton, {}, (at + QPointF(moveX, 0)).toPoint());
        QCOMPARE(l.tapped, tapped);
        // A press on a row never reaches what lies below it.
        if (row != 3)
            QCOMPARE(l.backdropTaps, 0);
    }

    void stalePressAndCoveredRows()
    {
        TestEnvironment env;
        ArmyStage stage(env);
        List l;
        make(l);
        l.rows->rebuild(3);
        ArmyStage::settle();
        const QPointF at = centreOf(l.rows->row(1));
        PlayerPace::beforePress(stage.window(), at.toPoint());
        QTest::mousePress(stage.window(), Qt::LeftButton, {}, at.toPoint());
        l.rows->rebuild(3);
        // Settling gives the new row 1 its skin, so the release lands on a finished row and the
        // missing tap comes from the press that belonged to the old one.
        ArmyStage::settle();
        QTest::mouseRelease(stage.window(), Qt::LeftButton, {}, at.toPoint());
        QVERIFY(l.tapped.isEmpty());
        // A dialog above the list takes the tap.
        auto *cover = new Backdrop(GlobalConstant::infoContainer);
        cover->setSize(QSizeF(1680, 1050));
        stage.clickAt(at);
        QVERIFY(l.tapped.isEmpty());
        delete cover;
        stage.clickAt(at);
        QCOMPARE(l.tapped, QList<int>{1});
        // A hidden layer takes no taps (the map pick hides the windows).
        GlobalConstant::winContainer->setVisible(false);
        stage.clickAt(at);
        // Shown again before the check, because a failing QCOMPARE returns at once and would leave
        // the shared container hidden.
        GlobalConstant::winContainer->setVisible(true);
        QCOMPARE(l.tapped, QList<int>{1});
    }
};

QTEST_MAIN(tst_RowList)
#include "tst_RowList.moc"
