#pragma once

#include <QObject>
#include <QString>

class GameTimer;

// The cool-down after a code request the server accepted: 60 ticks of one second on the
// game clock. While it runs a new request is refused with the seconds left. It belongs to
// its window and ends with it.
class CodeCoolDown : public QObject
{
    Q_OBJECT
public:
    static constexpr int TIME_GETTING_VALIDCODE = 60;

    explicit CodeCoolDown(QObject *parent = nullptr);

    // Starts a cool-down unless one runs.
    void start();
    void stop();
    bool isGettingValidCode() const { return m_running; }
    int secondsLeft() const { return nTime; }
    // The refusal while it runs: seconds left followed by "秒内不需重复申请验证码。".
    QString refusal() const;

private:
    void onGetValidCodeTimerHandle();
    GameTimer *nTimer2ValidCode = nullptr;
    int nTime = 0;
    bool m_running = false;
};
