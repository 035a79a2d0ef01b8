#pragma once

#include <QObject>

// The application coming to the front and going to the back, and keeping the device awake
// (no dimming, no sleep) while the game is in front. The application state comes from the
// platform; tests simulate a change. Keeping awake is asked of the device through this one
// place; a desktop has nothing to keep awake, so there the request is only remembered.
class AppLifecycle : public QObject
{
    Q_OBJECT
public:
    static AppLifecycle &instance();

    // The application is in front (active), as last reported.
    bool isActive() const { return m_active; }
    // Asks the device to stay awake (true) or to return to its normal idle behaviour.
    void setKeepAwake(bool on);
    bool isKeptAwake() const { return m_keepAwake; }

    // Tests: act as if the platform reported the application state.
    void simulateApplicationState(Qt::ApplicationState state);

signals:
    void activated();
    void deactivated();

private:
    AppLifecycle();
    void onState(Qt::ApplicationState state);

    bool m_active = true;
    bool m_keepAwake = false;
};
