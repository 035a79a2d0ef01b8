// The game with its game server replaced by the local TLS server of the online tests, in
// a private data root, so the account windows can be tried by hand:
//
//   build/bin/account_loopback            (KELVANOR_FORCE_OS=Android for the touch paths)
//
// The server knows the account "player@kelvanor.cn" / "secret"; every phone number logs in
// with the text-message code it prints; registrations and cloud slots live while it runs.
#include "AccountRegistration.h"
#include "AppPaths.h"
#include "CityRegistration.h"
#include "DisplayTypes.h"
#include "FlowRegistration.h"
#include "Game.h"
#include "GameConfig.h"
#include "GameRandom.h"
#include "Hero.h"
#include "KeyboardRegistration.h"
#include "ModelRegistration.h"
#include "NetworkAccess.h"
#include "GameServerFixture.h"
#include "util/MultiLoader.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kelvanor2"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vostrel·速战"));
    const QByteArray appDir = qgetenv("KELVANOR_APP_DIR");
    AppPaths::setAppDir(appDir.isEmpty() ? QStringLiteral(KL_APP_DIR) : QString::fromLocal8Bit(appDir));
    QTemporaryDir root;
    QDir().mkpath(root.path() + QStringLiteral("/data"));
    QDir().mkpath(root.path() + QStringLiteral("/config"));
    AppPaths::setDataRoot(root.path() + QStringLiteral("/data"));
    AppPaths::setConfigRoot(root.path() + QStringLiteral("/config"));

    GameServerFixture server;
    if (!server.start(root.path() + QStringLiteral("/tls"))) {
        std::fprintf(stderr, "the local game server did not start: %s\n", qPrintable(server.error()));
        return 1;
    }
    GameConfig::load(server.writeConfig(root.path() + QStringLiteral("/game.json")));
    NetworkAccess::addCaCertificates(server.caCertificates());
    server.addAccount(QStringLiteral("player@kelvanor.cn"), QStringLiteral("secret"), QStringLiteral("user-1"));
    std::printf("local game server at %s\naccount player@kelvanor.cn, password secret; text-message code %s\n"
                "data root %s\n",
                qPrintable(server.baseUrl()), qPrintable(server.smsCode), qPrintable(root.path() + "/data"));
    std::fflush(stdout);

    GameRandom::seed(quint64(QDateTime::currentMSecsSinceEpoch()));
    DisplayTypes::registerTypes();
    FlowRegistration::install();
    ModelRegistration::install();
    CityRegistration::install();
    KeyboardRegistration::install();
    AccountRegistration::install();
    Hero::onLoadThumbIcon = [](QObject *holder, const QString &path, double x, double y, double w, double h) {
        if (auto *item = qobject_cast<QQuickItem *>(holder))
            new MultiLoader(path, item, x, y, w, h);
    };
    Game game;
    game.start();
    return app.exec();
}
