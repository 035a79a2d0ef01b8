#pragma once

#include <QByteArray>
#include <QQuickItem>
#include <QString>
#include <QUrl>

class QQmlEngine;

// Makes skins: QML files with named parts, loaded at run time into one QQmlEngine shared by
// the whole process (it knows the "Kelvanor" types). Every failure — no file, a QML error,
// a root that is not an Item — is reported through DisplayTree's reporter and gives nullptr.
// The root gets the dynamic property "skinPath" (for the missing-part reports) and becomes
// a child of parentItem (visual and QObject parent) when one is given.
class SkinFactory
{
public:
    SkinFactory() = delete;

    // The shared engine, made on first use unless one was set.
    static QQmlEngine *engine();
    // Lets the stage use its own engine (call before the first skin). Not owned.
    static void setEngine(QQmlEngine *engine);
    // Deletes the engine made here (at shut-down, after the skins are gone).
    static void shutdown();

    // Loads a QML file from disk, synchronously.
    static QQuickItem *create(const QString &absoluteQmlPath, QQuickItem *parentItem = nullptr);
    // Builds a skin from QML bytes already read (the asset cache); url names it and resolves
    // relative addresses inside it.
    static QQuickItem *createFromData(const QByteArray &qml, const QUrl &url, QQuickItem *parentItem = nullptr);
    // A C++-made item of a QML type, e.g. "import QtQuick\nText {}" (components are kept).
    static QQuickItem *createInline(const QByteArray &qml, QQuickItem *parentItem = nullptr);
};
