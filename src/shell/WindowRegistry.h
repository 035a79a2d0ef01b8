#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class QQuickItem;

// How screens open each other across folders. Each screen folder installs a factory for
// every window it builds, keyed by the window's class name ("CityAffairWin", "MoveArmyWin",
// ...), from its registration's install(); an opener only names the window and passes its
// arguments. Opening a name that nothing installed shows the kind-1 message
// "该功能即将开放。", so a screen can land before the windows it opens.
//
// The arguments are the constructor's arguments after the container, in the order the
// window's own documentation gives; a factory reads them with WindowRegistry::arg().
class WindowRegistry
{
public:
    using Args = QVariantList;
    // Builds the window in the container and answers it (or nullptr when it could not).
    using Factory = std::function<QQuickItem *(QQuickItem *container, const Args &args)>;

    WindowRegistry() = delete;

    static const QString NOT_AVAILABLE; // "该功能即将开放。"

    // Installs (or replaces) the factory of a window class.
    static void install(const QString &className, Factory factory);
    static void uninstall(const QString &className);
    static bool isInstalled(const QString &className);
    static QStringList installedNames();

    // Opens the window in the container (GlobalConstant::winContainer when none is given).
    // A name nothing installed shows NOT_AVAILABLE and answers nullptr.
    static QQuickItem *open(const QString &className, const Args &args = {}, QQuickItem *container = nullptr);

    // Every window class the game has, in the order of the screen areas; a test checks that
    // each is installed once its area has landed.
    static const QStringList &knownWindows();

    // Installed names that knownWindows() does not list (a misspelt class name); empty when
    // every registration is sound.
    static QStringList unknownInstalled();

    // The argument at index, or the fallback when the opener passed fewer.
    static QVariant arg(const Args &args, int index, const QVariant &fallback = {});

private:
    static QHash<QString, Factory> &factories();
};
