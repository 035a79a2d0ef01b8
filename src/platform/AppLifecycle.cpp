/*
 * Turns the platform's application states into one active flag and signals its changes. Simulated
 * states take the same path through onState.
 */
#include "AppLifecycle.h"

#include <QGuiApplication>

AppLifecycle &AppLifecycle::instance()
{
    static AppLifecycle *one = new AppLifecycle();
    return *one;
}

AppLifecycle::AppLifecycle()
{
    // Without an application object nothing is connected and the flag stays true, so the
    // application must exist before the first instance() call.
    if (qGuiApp) {
        m_active = qGuiApp->applicationState() == Qt::ApplicationActive;
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::onState);
    }
}

void AppLifecycle::onState(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    // Moving between two inactive states emits nothing.
    if (active == m_active)
        return;
    m_active = active;
    if (active)
        emit activated();
    else
        emit deactivated();
}

void AppLifecycle::simulateApplicationState(Qt::ApplicationState state)
{
    onState(state);
}

void AppLifecycle::setKeepAwake(bool on)
{
    // The phone builds hand this to the device's wake lock; the desktop keeps the request.
    m_keepAwake = on;
}
