/*
 * Feeds data-driven tests with quick or unsteady mouse gestures and performs them on a window.
 * addRows pairs every control with every gesture and the number of actions it should cause; the
 * test passes the gesture number on to perform, which sends the events and moves the manual clock
 * between them.
 */
#include "FastTaps.h"

#include "Clock.h"
#include "PlayerPace.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTest>

namespace FastTaps {
void addRows(const QStringList &controls)
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("gesture");
    QTest::addColumn<int>("actions");
    const QList<std::tuple<const char *, int, int>> gestures = {
        {"click", Click, 1},
        {"double click 80 ms", DoubleClick80, 1},
        {"double click 250 ms", DoubleClick250, 1},
        {"press, wobble 8 px, release", Wobble, 1},
        {"press, slide 30 px off, release", SlideOff, 0},
    };
    // Two controls give ten rows, five gestures each.
    for (const QString &c : controls) {
        for (const auto &[name, gesture, actions] : gestures)
            QTest::newRow(qPrintable(c + QStringLiteral(", ") + QLatin1String(name))) << c << gesture << actions;
    }
}

void perform(QQuickWindow *window, const QPointF &stagePos, int gesture)
{
    const QPoint p = stagePos.toPoint();
    PlayerPace::beforePress(window, p);
    switch (gesture) {
    case Click:
        QTest::mouseClick(window, Qt::LeftButton, {}, p);
        break;
    case DoubleClick80:
    case DoubleClick250:
        QTest::mouseClick(window, Qt::LeftButton, {}, p);
        Clock::instance().advance(gesture == DoubleClick80 ? 80 : 250);
        QTest::mouseClick(window, Qt::LeftButton, {}, p);
        break;
    case Wobble:
    case SlideOff: {
        // The release happens at the moved point: 8 right and 5 up for the wobble, 30 right for
        // the slide.
        const QPoint away = p + QPoint(gesture == Wobble ? 8 : 30, gesture == Wobble ? -5 : 0);
        QTest::mousePress(window, Qt::LeftButton, {}, p);
        Clock::instance().advance(60);
        QTest::mouseMove(window, away);
        Clock::instance().advance(60);
        QTest::mouseRelease(window, Qt::LeftButton, {}, away);
        break;
    }
    default:
        break;
    }
    // Lets one second pass in ten steps, handling events before each, so delayed reactions can
    // take effect before the caller counts actions.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        Clock::instance().advance(100);
    }
}
} // namespace FastTaps
