/*
 * Puts a factory for each of the two keyboards into the window registry, turning loosely typed
 * arguments into constructor parameters.
 */
#include "KeyboardRegistration.h"

#include "FullKeyboardWin.h"
#include "GlobalConstant.h"
#include "KeyboardWin.h"
#include "RegistryCallback.h"
#include "WindowRegistry.h"

void KeyboardRegistration::install()
{
    WindowRegistry::install(QStringLiteral("FullKeyboardWin"), [](QQuickItem *c, const WindowRegistry::Args &a) -> QQuickItem * {
        // Desktops type into the fields themselves: the keyboard serves phones and tablets.
        if (!GlobalConstant::isPhone())
            return nullptr;
        // The target travels as a QObject pointer inside a variant. Anything that is not a
        // QQuickItem becomes null, which the keyboard treats as having no target: it opens, but
        // confirm calls nobody.
        auto *target = qobject_cast<QQuickItem *>(WindowRegistry::arg(a, 0).value<QObject *>());
        return new FullKeyboardWin(c, target, RegistryCallback::withValue<QString>(WindowRegistry::arg(a, 1)));
    });
    WindowRegistry::install(QStringLiteral("KeyboardWin"), [](QQuickItem *c, const WindowRegistry::Args &a) {
        return new KeyboardWin(c, WindowRegistry::arg(a, 0).toDouble(), WindowRegistry::arg(a, 1).toDouble(),
                               WindowRegistry::arg(a, 2).toDouble(),
                               RegistryCallback::withValue<double>(WindowRegistry::arg(a, 3)));
    });
}
