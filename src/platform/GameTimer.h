#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

// A timer on the game Clock. Same shape as QTimer: interval, single shot, timeout().
class GameTimer : public QObject
{
    Q_OBJECT
public:
    explicit GameTimer(QObject *parent = nullptr);
    GameTimer(int intervalMs, bool singleShot, QObject *parent = nullptr);
    ~GameTimer() override;

    void setInterval(int ms) { m_interval = ms < 0 ? 0 : ms; }
    int interval() const { return m_interval; }
    void setSingleShot(bool s) { m_singleShot = s; }
    bool isSingleShot() const { return m_singleShot; }

    void start();
    void start(int ms);
    void stop();
    bool isActive() const { return m_active; }
    qint64 dueTime() const { return m_due; }

    // Calls fn once after ms, unless context is gone by then.
    static void singleShot(int ms, QObject *context, std::function<void()> fn);

signals:
    void timeout();

private:
    friend class Clock;
    void fire(qint64 now);

    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    qint64 m_due = 0;
    quint64 m_seq = 0;
};
