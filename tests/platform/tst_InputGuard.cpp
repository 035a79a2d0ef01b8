#include "Backdrop.h"
#include "Clock.h"
#include "InputGuard.h"
#include "PlayerPace.h"
#include "TapArea.h"
#include "TestEnvironment.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Two layers like the game's: a window below (a switch at the same place as the button of
// the message above) and a message above whose button closes it.
struct Stage
{
    QQuickWindow window;
    QQuickItem *below = nullptr; // the window layer
    QQuickItem *above = nullptr; // the message layer
    QQuickItem *toggle = nullptr;
    QQuickItem *message = nullptr;
    int toggled = 0;
    int confirmed = 0;

    Stage()
    {
        window.resize(400, 400);
        below = new QQuickItem(window.contentItem());
        above = new QQuickItem(window.contentItem());
        for (QQuickItem *layer : {below, above})
            layer->setSize(QSizeF(400, 400));
        InputGuard *guard = InputGuard::install(&window);
        guard->watch(below);
        guard->watch(above);
        auto *win = new QQuickItem(below);
        win->setSize(QSizeF(400, 400));
        toggle = button(win, [this] { ++toggled; });
    }
    QQuickItem *button(QQuickItem *parent, std::function<void()> onTap)
    {
        auto *b = new QQuickItem(parent);
        b->setPosition(QPointF(150, 150));
        b->setSize(QSizeF(100, 60));
        QObject::connect(TapArea::cover(b), &TapArea::tapped, b, std::move(onTap));
        return b;
    }
    // A message whose button lies over the switch and closes it.
    void openMessage()
    {
        message = new QQuickItem(above);
        message->setSize(QSizeF(400, 400));
        new Backdrop(message); // modal: takes every press
        message->childItems().first()->setSize(QSizeF(400, 400));
        button(message, [this] {
            ++confirmed;
            message->setParentItem(nullptr);
            message->deleteLater();
        });
    }
    static QPoint centre() { return QPoint(200, 180); }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};
} // namespace

// The one guard on the stage's input: a gesture acts once, on what was on screen when its
// press began; presses while the screen changes are ignored; only the left button taps.
// Real pointer events on the window, the game clock on manual time.
class tst_InputGuard : public QObject
{
    Q_OBJECT
private slots:
    // A double click on a message's button: it confirms once; the switch that the closing
    // message uncovers under the pointer is not touched. Slower than a double click, the
    // second click is a tap of its own.
    void doubleClickOnAClosingButton_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("toggled");
        QTest::newRow("80 ms") << 80 << 0;
        QTest::newRow("250 ms") << 250 << 0;
        QTest::newRow("499 ms") << 499 << 0;
        QTest::newRow("600 ms: a tap of its own") << 600 << 1;
    }
    void doubleClickOnAClosingButton()
    {
        QFETCH(int, gap);
        QFETCH(int, toggled);
        TestEnvironment env;
        Stage s;
        QVERIFY(s.show());
        s.openMessage();
        PlayerPace::beforePress(&s.window, Stage::centre());
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, Stage::centre());
        Clock::instance().advance(gap);
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, Stage::centre());
        QCOMPARE(s.confirmed, 1);
        QCOMPARE(s.toggled, toggled);
    }

    // A switch turned by a double click turns once; a stepping arrow steps twice; a triple
    // click is one gesture as well. A second click elsewhere is a gesture of its own.
    void doubleClickOnASwitch_data()
    {
        QTest::addColumn<bool>("stepping");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("taps");
        QTest::newRow("switch, 80 ms") << false << 2 << 80 << QPoint() << 1;
        QTest::newRow("switch, 250 ms") << false << 2 << 250 << QPoint() << 1;
        QTest::newRow("switch, triple click") << false << 3 << 200 << QPoint() << 1;
        QTest::newRow("switch, 30 px beside") << false << 2 << 250 << QPoint(30, 0) << 1;
        QTest::newRow("switch, 45 px beside") << false << 2 << 250 << QPoint(45, 0) << 2;
        QTest::newRow("switch, 600 ms") << false << 2 << 600 << QPoint() << 2;
        QTest::newRow("arrow, 80 ms") << true << 2 << 80 << QPoint() << 2;
        QTest::newRow("arrow, triple click") << true << 3 << 80 << QPoint() << 3;
    }
    void doubleClickOnASwitch()
    {
        QFETCH(bool, stepping);
        QFETCH(int, clicks);
        QFETCH(int, gap);
        QFETCH(QPoint, offset);
        QFETCH(int, taps);
        TestEnvironment env;
        Stage s;
        QVERIFY(s.show());
        s.toggle->setWidth(200);
        TapArea::find(s.toggle)->setStepping(stepping);
        PlayerPace::beforePress(&s.window, Stage::centre());
        for (int i = 0; i < clicks; ++i) {
            if (i > 0)
                Clock::instance().advance(gap);
            QTest::mouseClick(&s.window, Qt::LeftButton, {}, Stage::centre() + (i % 2 ? offset : QPoint()));
        }
        QCOMPARE(s.toggled, taps);
    }

    // A press that began before the screen changed is no tap: a message that arrives while
    // the button is held, or one that leaves.
    void screenChangeDuringAPress_data()
    {
        QTest::addColumn<bool>("messageArrives");
        QTest::newRow("a message arrives") << true;
        QTest::newRow("a message leaves") << false;
    }
    void screenChangeDuringAPress()
    {
        QFETCH(bool, messageArrives);
        TestEnvironment env;
        Stage s;
        QVERIFY(s.show());
        auto *other = new QQuickItem(s.above);
        other->setPosition(QPointF(0, 300)); // away from the switch
        PlayerPace::beforePress(&s.window, Stage::centre());
        QTest::mousePress(&s.window, Qt::LeftButton, {}, Stage::centre());
        Clock::instance().advance(100);
        if (messageArrives)
            new QQuickItem(s.above);
        else
            other->setParentItem(nullptr);
        QTest::mouseRelease(&s.window, Qt::LeftButton, {}, Stage::centre());
        QCOMPARE(s.toggled, 0);
        delete other;
        // The next tap, once the screen settled, counts.
        PlayerPace::beforePress(&s.window, Stage::centre());
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, Stage::centre());
        QCOMPARE(s.toggled, 1);
    }

    // Presses while a window is opening, and shortly after a window came or went, are
    // ignored with their whole gesture; press, move and release away is no tap.
    void pressesWhileTheScreenChanges()
    {
        TestEnvironment env;
        Stage s;
        QVERIFY(s.show());
        auto *opening = new QQuickItem(s.above);
        opening->setPosition(QPointF(0, 350));
        opening->setSize(QSizeF(10, 10));
        InputGuard::beginOpening(opening);
        Clock::instance().advance(1000);
        const int before = InputGuard::ignoredPresses();
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, Stage::centre());
        QCOMPARE(s.toggled, 0);
        QCOMPARE(InputGuard::ignoredPresses(), before + 1);
        InputGuard::finishOpening(opening);
        InputGuard::noteScreenChange();
        Clock::instance().advance(InputGuard::SETTLE_TIME - 1);
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, Stage::centre() + QPoint(60, 0));
        QCOMPARE(s.toggled, 0);
        Clock::instance().advance(1);
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, Stage::centre());
        QCOMPARE(s.toggled, 1);
        // Press, move 25 px and release: no tap.
        Clock::instance().advance(1000);
        QTest::mousePress(&s.window, Qt::LeftButton, {}, Stage::centre());
        QTest::mouseMove(&s.window, Stage::centre() + QPoint(25, 0));
        QTest::mouseRelease(&s.window, Qt::LeftButton, {}, Stage::centre() + QPoint(25, 0));
        QCOMPARE(s.toggled, 1);
        delete opening;
    }

    // The right button never taps, not even on a list that listens to the whole window; its
    // press is the back key.
    void rightButtonIsTheBackKey()
    {
        TestEnvironment env;
        Stage s;
        QVERIFY(s.show());
        int windowPresses = 0;
        struct Listener : QObject
        {
            int *count;
            explicit Listener(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)
                    ++*count;
                return false;
            }
        } listener(&windowPresses);
        s.window.installEventFilter(&listener);
        QSignalSpy back(InputGuard::of(&s.window), &InputGuard::backButtonPressed);
        Clock::instance().advance(1000);
        QTest::mouseClick(&s.window, Qt::RightButton, {}, Stage::centre());
        QCOMPARE(back.count(), 1);
        QCOMPARE(s.toggled, 0);
        QCOMPARE(windowPresses, 0);
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, Stage::centre());
        QCOMPARE(s.toggled, 1);
        QCOMPARE(windowPresses, 2);
    }
};

QTEST_MAIN(tst_InputGuard)
#include "tst_InputGuard.moc"
