#include "DisplayTypes.h"
#include "FlowRegistration.h"
#include "Game.h"
#include "GameRandom.h"
#include "GameTimer.h"
#include "Hero.h"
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
    ModelRegistration::install();
    WarRegistration::install();
    // Portraits of heroes load through the asset loader.
    Hero::onLoadThumbIcon = [](QObject *holder, const QString &path, double x, double y, double w, double h) {
        if (auto *item = qobject_cast<QQuickItem *>(holder))
            new MultiLoader(path, item, x, y, w, h);
    };

    Game game;
    if (qEnvironmentVariableIsSet("KELVANOR_REPORT_FIRST_FRAME")) {
        QElapsedTimer *since = new QElapsedTimer();
        since->start();
        QObject::connect(game.stage(), &QQuickWindow::frameSwapped, &game, [since] {
            if (!since->isValid())
                return;
            qInfo("first frame after %lld ms", since->elapsed());
            since->invalidate();
        });
    }
    game.start();

    // For automated looks at the screen: grab the stage after a while and quit.
    const QByteArray shot = qgetenv("KELVANOR_SCREENSHOT");
    if (!shot.isEmpty()) {
        const int after = qEnvironmentVariableIntValue("KELVANOR_SCREENSHOT_AFTER_MS");
        GameTimer::singleShot(after > 0 ? after : 3000, &game, [&game, shot] {
            game.stage()->grabWindow().save(QString::fromLocal8Bit(shot));
            QCoreApplication::exit(0);
        });
    }
    return app.exec();
}
