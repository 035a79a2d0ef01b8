/*
 * Keeps one TLS game server alive for the whole test program and builds a fresh client-side world
 * around it for each test. startServer() must succeed before an OnlineTestWorld is constructed,
 * since the constructor loads the configuration it wrote and dereferences the server pointer. Each
 * world resets the server at both ends of its life and fills the GlobalConstant statics that the
 * message and overlay helpers read, so two worlds must not overlap.
 */
#include "OnlineTestWorld.h"

#include "GameConfig.h"
#include "GlobalConstant.h"
#include "LoadingMC.h"
#include "Member.h"
#include "NetworkAccess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
GameServerFixture *g_server = nullptr;
QTemporaryDir *g_serverDir = nullptr;
QString g_config;
}

bool OnlineTestWorld::startServer(QString *error)
{
    g_serverDir = new QTemporaryDir();
    g_server = new GameServerFixture();
    // On failure both objects stay allocated until stopServer() deletes them.
    if (!g_server->start(g_serverDir->path() + QStringLiteral("/tls"))) {
        if (error)
            *error = g_server->error();
        return false;
    }
    g_config = g_server->writeConfig(g_serverDir->path() + QStringLiteral("/game.json"));
    NetworkAccess::addCaCertificates(g_server->caCertificates());
    return !g_config.isEmpty();
}

GameServerFixture &OnlineTestWorld::server()
{
    return *g_server;
}

void OnlineTestWorld::stopServer()
{
    delete g_server;
    g_server = nullptr;
    delete g_serverDir;
    g_serverDir = nullptr;
    NetworkAccess::clearExtraCaCertificates();
    GameConfig::load();
}

OnlineTestWorld::OnlineTestWorld()
{
    m_env = std::make_unique<TestEnvironment>();
    GameConfig::load(g_config);
    g_server->reset();
    GlobalConstant::myDatabasePath = m_env->dataRoot();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    GlobalConstant::myOSAll = QStringLiteral("LINUX 6.1");
    GlobalConstant::myStageWidth = 1680;
    GlobalConstant::myStageHeight = 1050;
    GlobalConstant::myScale = 1680.0 / 2048;
    m_root = std::make_unique<QQuickItem>();
    // Child of m_root, which deletes it; the destructor therefore clears ctrlContainer before
    // resetting m_root.
    auto *ctrl = new QQuickItem(m_root.get());
    GlobalConstant::ctrlContainer = ctrl;
    GlobalConstant::infoContainer = nullptr;
    clearMessages();
    m_member = new Member();
}

OnlineTestWorld::~OnlineTestWorld()
{
    GlobalConstant::closeLoading();
    clearMessages();
    delete m_member;
    if (GlobalConstant::myMember == m_member)
        GlobalConstant::myMember = nullptr;
    GlobalConstant::ctrlContainer = nullptr;
    m_root.reset();
    GlobalConstant::myDatabasePath.clear();
    g_server->reset();
}

void OnlineTestWorld::useSetting(const QString &key, const QJsonValue &value)
{
    // Every call starts from the shared file, so a second call in one test loses the first one's
    // change. The shared file is never written here, and the next world loads it again.
    QFile in(g_config);
    QJsonObject o;
    if (in.open(QIODevice::ReadOnly))
        o = QJsonDocument::fromJson(in.readAll()).object();
    o.insert(key, value);
    const QString path = m_env->root() + QStringLiteral("/game-test.json");
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(QJsonDocument(o).toJson());
    // Closing flushes the buffered JSON to disk before load() reads the path.
    out.close();
    GameConfig::load(path);
}

int OnlineTestWorld::messageCount()
{
    return int(GlobalConstant::arrInformationWin.size());
}

QString OnlineTestWorld::messageText(int index)
{
    // An index past the end gives an empty string; a negative one must not be passed.
    return index < GlobalConstant::arrInformationWin.size() ? GlobalConstant::arrInformationWin.at(index).content
                                                            : QString();
}

QString OnlineTestWorld::closeMessage()
{
    if (GlobalConstant::arrInformationWin.isEmpty())
        return QString();
    // Taken off the queue before its action runs, so the action can queue or clear messages
    // without disturbing this one.
    const InformationRequest r = GlobalConstant::arrInformationWin.takeFirst();
    if (r.action)
        r.action(r.args);
    return r.content;
}

void OnlineTestWorld::clearMessages()
{
    // Drops the messages without running their actions, unlike closeMessage().
    GlobalConstant::arrInformationWin.clear();
}

QString OnlineTestWorld::overlayText()
{
    return GlobalConstant::myLoadingMC ? GlobalConstant::myLoadingMC->loadingText() : QString();
}

bool OnlineTestWorld::overlayShown()
{
    return !GlobalConstant::myLoadingMC.isNull();
}

QString OnlineTestWorld::errorLog() const
{
    QFile f(m_env->dataFolder() + QStringLiteral("/logs/error.log"));
    // A log that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
