/*
 * Keeps the settings as one JSON object for the whole process, read at the first lookup and held
 * until load() runs again. A missing or malformed file leaves it empty, and lookups then answer an
 * empty string or list.
 */
#include "GameConfig.h"
#include "AppPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
QJsonObject g_config;
bool g_loaded = false;

void ensureLoaded()
{
    if (!g_loaded)
        GameConfig::load();
}
}

void GameConfig::load(const QString &path)
{
    // Set before the file is tried, so a failed read is not repeated, with its warning, at every
    // lookup.
    g_loaded = true;
    g_config = QJsonObject();
    QFile f(path.isEmpty() ? AppPaths::appDir() + QStringLiteral("/config/game.json") : path);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("build settings not found: %s", qPrintable(f.fileName()));
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject()) {
        qWarning("build settings are not a JSON object: %s", qPrintable(f.fileName()));
        return;
    }
    g_config = doc.object();
}

QString GameConfig::text(const QString &key)
{
    ensureLoaded();
    return g_config.value(key).toString();
}

QList<int> GameConfig::intList(const QString &key)
{
    ensureLoaded();
    QList<int> out;
    // An entry that is not a whole number becomes 0 and keeps its place, so later positions do not
    // shift.
    for (const QJsonValue &v : g_config.value(key).toArray())
        out.append(v.toInt());
    return out;
}

QJsonObject GameConfig::all()
{
    ensureLoaded();
    return g_config;
}
