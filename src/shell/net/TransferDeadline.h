#pragma once

#include <QObject>

class GameTimer;

// The overall deadline of a transfer that has no time-out of its own (an upload, a download,
// the steps of a cloud save): a grace period plus the time its bytes take at the least rate.
// A server that sends a byte now and then keeps a stall watch quiet for ever; this ends it.
// Runs on the game clock.
class TransferDeadline : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 GRACE_MS = 120000;
    static constexpr qint64 LEAST_RATE = 16 * 1024; // bytes a second
    // The most a transfer of that many bytes may take, in milliseconds.
    static qint64 allowedMs(qint64 bytes);

    explicit TransferDeadline(QObject *parent = nullptr);
    // Starts the watch now, for a transfer known to move that many bytes so far.
    void start(qint64 bytes);
    // The transfer is now known to move that many bytes in all (a request body, an announced
    // or received length); a smaller figure than one known before changes nothing.
    void expect(qint64 bytes);
    void stop();
    bool isActive() const;

signals:
    void expired();

private:
    void schedule();

    GameTimer *m_timer = nullptr;
    qint64 m_start = 0;
    qint64 m_bytes = 0;
};
