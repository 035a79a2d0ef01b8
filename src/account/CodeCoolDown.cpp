/*
 * Counts a waiting time down with a one-second timer and words the refusal shown meanwhile; start
 * arms it, and the last tick or a call of stop ends it.
 */
#include "CodeCoolDown.h"

#include "GameTimer.h"

CodeCoolDown::CodeCoolDown(QObject *parent) : QObject(parent) {}

void CodeCoolDown::start()
{
    if (m_running)
        return;
    m_running = true;
    nTime = TIME_GETTING_VALIDCODE;
    nTimer2ValidCode = new GameTimer(1000, false, this);
    connect(nTimer2ValidCode, &GameTimer::timeout, this, &CodeCoolDown::onGetValidCodeTimerHandle);
    nTimer2ValidCode->start();
}

void CodeCoolDown::stop()
{
    m_running = false;
    nTime = 0;
    if (nTimer2ValidCode) {
        nTimer2ValidCode->stop();
        // The last tick calls stop from within this timer's own timeout signal, so the timer is
        // deleted later and not on the spot.
        nTimer2ValidCode->deleteLater();
        nTimer2ValidCode = nullptr;
    }
}

void CodeCoolDown::onGetValidCodeTimerHandle()
{
    --nTime;
    // Starting from 60, the first tick leaves 59 and the sixtieth leaves 0, which ends the wait.
    if (nTime <= 0)
        stop();
}

QString CodeCoolDown::refusal() const
{
    return QString::number(nTime) + QStringLiteral("秒内不需重复申请验证码。");
}
