/*
 * Turns QML from a file, from bytes or from an inline snippet into a QQuickItem, using one engine
 * for the process. The three create functions differ in how they get a component: the file path
 * uses a temporary one, the other two keep theirs in a hash for the next call. All of them end in
 * instantiate(), which reports failures and sets ownership, parent and skin name before completing
 * the item. The kept components depend on the engine, so they are dropped whenever it is replaced
 * or shut down.
 */
#include "SkinFactory.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "TintImageProvider.h"

#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// A QPointer, so it reads null once the engine is deleted elsewhere, and engine() then makes
// another.
QPointer<QQmlEngine> g_engine;
bool g_owned = false;

QHash<QByteArray, QQmlComponent *> &inlineComponents()
{
    static QHash<QByteArray, QQmlComponent *> map;
    return map;
}

// Skins made from bytes already read, compiled once per address and content: the order
// models, markers and banners made again and again reuse their compiled skin (compiling it
// anew each time costs time, and the engine keeps something of every compilation).
QHash<QByteArray, QQmlComponent *> &dataComponents()
{
    static QHash<QByteArray, QQmlComponent *> map;
    return map;
}

// "swfs/win/x.qml" for a file in an asset folder, else the path as given.
QString skinName(const QString &path)
{
    // The last "/asset/" counts, and 7 is its length: in "/data/asset/swfs/win/x.qml" it is found
    // at 5, so the name starts at 12.
    const int at = path.lastIndexOf(QLatin1String("/asset/"));
    return at >= 0 ? path.mid(at + 7) : path;
}

void reportErrors(const QString &name, const QList<QQmlError> &errors)
{
    QStringList lines;
    for (const QQmlError &e : errors)
        lines.append(e.toString());
    DisplayTree::report(QStringLiteral("skin ") + name + QStringLiteral(": cannot be made: ") + lines.join(QStringLiteral("; ")));
}

QQuickItem *instantiate(QQmlComponent &component, const QString &name, QQuickItem *parentItem, bool markSkin)
{
    if (component.isLoading()) {
        DisplayTree::report(QStringLiteral("skin ") + name + QStringLiteral(": cannot be made: not loaded at once"));
        return nullptr;
    }
    if (component.isError()) {
        reportErrors(name, component.errors());
        return nullptr;
    }
    // Creation is split in two so that the skin name and the parents can be set before
    // completeCreate() runs the Component.onCompleted handlers.
    QObject *object = component.beginCreate(SkinFactory::engine()->rootContext());
    if (!object) {
        reportErrors(name, component.errors());
        return nullptr;
    }
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // A begun creation has to be completed even when its object is thrown away.
        component.completeCreate();
        delete object;
        DisplayTree::report(QStringLiteral("skin ") + name + QStringLiteral(": cannot be made: its root is not an Item"));
        return nullptr;
    }
    // Without this the engine's garbage collector could delete an item that C++ still uses.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    if (markSkin)
        item->setProperty("skinPath", name);
    if (parentItem) {
        // The QObject parent deletes the item with itself; the visual parent puts it in the scene.
        item->setParent(parentItem);
        item->setParentItem(parentItem);
    }
    component.completeCreate();
    return item;
}

} // namespace

QQmlEngine *SkinFactory::engine()
{
    if (!g_engine) {
        DisplayTypes::registerTypes();
        g_engine = new QQmlEngine();
        g_owned = true;
        TintImageProvider::installInto(g_engine);
    }
    return g_engine;
}

void SkinFactory::setEngine(QQmlEngine *engine)
{
    DisplayTypes::registerTypes();
    // An engine made here goes together with its compiled skins. One set from outside is left
    // alive and loses only those skins, and setting the same engine again keeps them.
    if (g_engine && g_owned && g_engine != engine) {
        shutdown();
    } else if (g_engine != engine) {
        // Compiled skins belong to the engine they were made with.
        qDeleteAll(inlineComponents());
        inlineComponents().clear();
        qDeleteAll(dataComponents());
        dataComponents().clear();
    }
    g_engine = engine;
    g_owned = false;
    TintImageProvider::installInto(engine);
}

void SkinFactory::shutdown()
{
    // Components go before the engine they were compiled with.
    qDeleteAll(inlineComponents());
    inlineComponents().clear();
    qDeleteAll(dataComponents());
    dataComponents().clear();
    if (g_engine && g_owned)
        delete g_engine.data();
    g_engine = nullptr;
    g_owned = false;
}

QQuickItem *SkinFactory::create(const QString &absoluteQmlPath, QQuickItem *parentItem)
{
    const QString name = skinName(absoluteQmlPath);
    const QFileInfo info(absoluteQmlPath);
    if (absoluteQmlPath.isEmpty() || !info.isFile()) {
        DisplayTree::report(QStringLiteral("skin ") + name + QStringLiteral(": file not found"));
        return nullptr;
    }
    QQmlComponent component(engine(), QUrl::fromLocalFile(info.absoluteFilePath()), QQmlComponent::PreferSynchronous);
    return instantiate(component, name, parentItem, true);
}

QQuickItem *SkinFactory::createFromData(const QByteArray &qml, const QUrl &url, QQuickItem *parentItem)
{
    const QString name = skinName(url.isLocalFile() ? url.toLocalFile() : url.toString());
    if (qml.isEmpty()) {
        DisplayTree::report(QStringLiteral("skin ") + name + QStringLiteral(": empty file"));
        return nullptr;
    }
    // The address is part of the key because the same bytes under another address resolve their
    // relative paths differently. A new key yields a null pointer, which marks the first use; a
    // component that failed to compile stays here too and reports its errors again on each call.
    QQmlComponent *&component = dataComponents()[url.toString().toUtf8() + '\n' + qml];
    if (!component) {
        component = new QQmlComponent(engine());
        component->setData(qml, url);
    }
    return instantiate(*component, name, parentItem, true);
}

QQuickItem *SkinFactory::createInline(const QByteArray &qml, QQuickItem *parentItem)
{
    QQmlComponent *&component = inlineComponents()[qml];
    if (!component) {
        component = new QQmlComponent(engine());
        component->setData(qml, QUrl());
    }
    return instantiate(*component, QStringLiteral("(inline)"), parentItem, false);
}
