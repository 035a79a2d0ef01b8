#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

// The build settings: pass phrases, key positions, signing constants, server addresses and
// web pages. They live in <application folder>/config/game.json (config/game.json in the
// sources), read by the content builder at build time and by the game at run time. Their
// values are never written into source code or logs.
class GameConfig
{
public:
    static QString text(const QString &key);
    static QList<int> intList(const QString &key);
    static QJsonObject all();
    // Tests may load another file, or none (empty path) to read the application folder's.
    static void load(const QString &path = QString());
};
