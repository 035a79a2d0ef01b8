/*
 * Resolves the game's three folders and checks paths against them. Each folder is looked up anew
 * on every call: a directly set value wins, then the environment variable, then the default. The
 * path checks work on text alone, except isInsideAppDir, which asks the file system.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_appDir, g_dataRoot, g_configRoot;

QString fromEnv(const char *name)
{
    const QByteArray v = qgetenv(name);
    // An empty variable counts as unset.
    return v.isEmpty() ? QString() : QDir::cleanPath(QString::fromLocal8Bit(v));
}
}

QString AppPaths::appDir()
{
    if (!g_appDir.isEmpty())
        return g_appDir;
    const QString env = fromEnv("KELVANOR_APP_DIR");
    if (!env.isEmpty())
        return env;
    // The executable's folder is known only once the application object exists; before that the
    // current folder stands in, so an early call can give a different answer.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString AppPaths::dataRoot()
{
    if (!g_dataRoot.isEmpty())
        return g_dataRoot;
    const QString env = fromEnv("KELVANOR_DATA_ROOT");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString AppPaths::configRoot()
{
    if (!g_configRoot.isEmpty())
        return g_configRoot;
    const QString env = fromEnv("KELVANOR_CONFIG_ROOT");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void AppPaths::setAppDir(const QString &dir) { g_appDir = dir; }
void AppPaths::setDataRoot(const QString &dir) { g_dataRoot = dir; }
void AppPaths::setConfigRoot(const QString &dir) { g_configRoot = dir; }

bool AppPaths::isSafeRelativePath(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    if (path.startsWith('/') || path.startsWith('\\') || path.startsWith('~'))
        return false;
    if (path.size() >= 2 && path.at(1) == ':')
        return false; // drive letter or a scheme such as "file:"
    if (path.contains(QStringLiteral("://")))
        return false;
    // Backslashes count as separators on every platform, so "a\..\b" is refused. Whole segments
    // are compared, so a name such as "a..b" passes.
    const QStringList segments = QString(path).replace('\\', '/').split('/');
    for (const QString &s : segments) {
        if (s == QStringLiteral(".."))
            return false;
    }
    return true;
}

bool AppPaths::isCodePath(const QString &path)
{
    // Lower-casing makes "Main.QML" count as code too.
    const QString name = QFileInfo(path).fileName().toLower();
    return name.endsWith(QLatin1String(".qml")) || name.endsWith(QLatin1String(".js"))
           || name.endsWith(QLatin1String(".mjs")) || name == QLatin1String("qmldir");
}

bool AppPaths::isInsideAppDir(const QString &filePath)
{
    const QString file = QFileInfo(filePath).canonicalFilePath();
    const QString app = QFileInfo(appDir()).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so such a file is never inside.
    if (file.isEmpty() || app.isEmpty())
        return false;
    // The added slash keeps a sibling folder out: "/opt/game2/x" does not start with "/opt/game/".
    return file.startsWith(app + '/');
}
