/*
 * Starts the Qt application, seeds the random numbers, runs the install steps, then builds the
 * game and enters the event loop. The types, registrations and the portrait hook are in place
 * before the Game object is constructed, so its constructor can already rely on them. Environment
 * variables add a report of the first frame's time and a screenshot run, which both hang on the
 * game's stage and leave a normal start unchanged.
 */
#include "AccountRegistration.h"
#include "CityRegistration.h"
#include "BattleRegistration.h"
#include "ArmyRegistration.h"
#include "CatalogRegistration.h"
#include "DisplayTypes.h"
#include "FlowRegistration.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "GameRandom.h"
#include "GameTimer.h"
#include "Hero.h"
#include "KeyboardRegistration.h"
#include "MapRegistration.h"
#include "ModelRegistration.h"
#include "util/MultiLoader.h"
#include "StageWindow.h"
#include "WarRegistration.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kelvanor2"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vostrel·速战"));
    GameRandom::seed(quint64(QDateTime::currentMSecsSinceEpoch()));
    DisplayTypes::registerTypes();
    FlowRegistration::install();
    BattleRegistration::install();
    ArmyRegistration::install();
    ModelRegistration::install();
    CityRegistration::install();
    KeyboardRegistration::install();
    AccountRegistration::install();
    CatalogRegistration::install();
    MapRegistration::install();
    WarRegistration::install();
    // Portraits of heroes load through the asset loader.
    Hero::onLoadThumbIcon = [](QObject *holder, const QString &path, double x, double y, double w, double h) {
        // A holder that is not a QQuickItem gets no portrait, and the call passes without an
        // error.
        if (auto *item = qobject_cast<QQuickItem *>(holder))
            new MultiLoader(path, item, x, y, w, h);
    };

    Game game;
    if (qEnvironmentVariableIsSet("KELVANOR_REPORT_FIRST_FRAME")) {
        QElapsedTimer *since = new QElapsedTimer();
        since->start();
        QObject::connect(game.stage(), &QQuickWindow::frameSwapped, &game, [since] {
            // invalidate() below makes isValid() false, so only the first swapped frame is
            // reported although the connection stays.
            if (!since->isValid())
                return;
            qInfo("first frame after %lld ms", since->elapsed());
            since->invalidate();
        });
    }
    game.start();

    // For automated looks at the screen: grab the stage and quit, either a while after the
    // start (KELVANOR_SCREENSHOT_AFTER_MS) or a while after a screen of that name has come
    // up (KELVANOR_SCREENSHOT_OF, e.g. "FrontCoverWin"; at most a minute of waiting).
    const QByteArray shot = qgetenv("KELVANOR_SCREENSHOT");
    if (!shot.isEmpty()) {
        const int after = qEnvironmentVariableIntValue("KELVANOR_SCREENSHOT_AFTER_MS");
        const QString screen = qEnvironmentVariable("KELVANOR_SCREENSHOT_OF");
        const auto grab = [&game, shot] {
            game.stage()->grabWindow().save(QString::fromLocal8Bit(shot));
            QCoreApplication::exit(0);
        };
        if (screen.isEmpty()) {
            // An unset variable or one that is not a number reads as 0, so it falls back to 3000
            // ms, as a negative value does.
            GameTimer::singleShot(after > 0 ? after : 3000, &game, grab);
        } else {
            auto *watch = new GameTimer(&game);
            watch->setInterval(200);
            // The lambda is mutable because it keeps its own count of the time waited, in steps
            // that must match the 200 ms interval: the 300th tick reaches 60000.
            QObject::connect(watch, &GameTimer::timeout, &game, [watch, screen, after, grab, waited = 0]() mutable {
                waited += 200;
                // A named std::function lets the search call itself for the children, and the null
                // test also covers a main container that is not there yet.
                std::function<bool(QQuickItem *)> shows = [&](QQuickItem *item) {
                    if (!item)
                        return false;
                    if (item->objectName() == screen)
                        return true;
                    for (QQuickItem *c : item->childItems())
                        if (shows(c))
                            return true;
                    return false;
                };
                const bool up = shows(GlobalConstant::mainContainer);
                if (!up && waited < 60000)
                    return;
                // Reached when the screen is found or the minute is up, so a picture is taken
                // either way. Stopping the timer first keeps later ticks from scheduling a second
                // grab.
                watch->stop();
                GameTimer::singleShot(after > 0 ? after : 1500, watch, grab);
            });
            watch->start();
        }
    }
    return app.exec();
}
