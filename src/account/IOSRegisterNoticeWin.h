#pragma once

#include "GameWin.h"

#include <functional>

// Shown on iOS before the registration form: the user agreement and the privacy statement
// as web pages; "confirm" runs the continuation (which opens the form) and closes.
class IOSRegisterNoticeWin : public GameWin
{
    Q_OBJECT
public:
    static const QString URL_SWF_PATH; // "swfs/win/iosregisternotice"

    IOSRegisterNoticeWin(QQuickItem *container, std::function<void()> onConfirm = {});

protected:
    void initButtonEvent() override;

private:
    std::function<void()> nFunction;
};
