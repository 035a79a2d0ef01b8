#include "PlayerPace.h"

#include "Clock.h"
#include "InputGuard.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace PlayerPace {
void beforePress(QQuickWindow *window, const QPointF &stagePos)
{
    // Bounded: a window whose skin never arrives stops waiting after a few seconds.
    for (int step = 0; step < 200; ++step) {
        // What has arrived meanwhile (loads, replies) lands first: it may change the screen.
        QCoreApplication::processEvents();
        const qint64 wait = InputGuard::waitBeforePress(window, stagePos);
        if (wait <= 0)
            return;
        Clock::instance().advance(std::max<qint64>(wait, 10));
    }
}
} // namespace PlayerPace
