#pragma once

#include "GameTimer.h"

#include <QObject>

// The stage's frame event. Emits frame() at the stage frame rate (24 a second unless set;
// the battle uses 36 and 48), on the game Clock: frame k after a start comes exactly
// floor(k * 1000 / rate) ms after it, so 24 frames take exactly one second and manual time
// in tests gives every frame in order. It runs only while something is connected to
// frame(); playing movies connect themselves.
class FramePump : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_FRAME_RATE = 24;

    static FramePump &instance();

    void setFrameRate(int framesPerSecond);
    int frameRate() const { return m_rate; }
    // Frames emitted since the process started.
    qint64 frameCount() const { return m_count; }
    bool isRunning() const { return m_timer.isActive() && hasListeners(); }

signals:
    void frame();
    void frameRateChanged(int framesPerSecond);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    FramePump();
    bool hasListeners() const;
    void restart();
    void scheduleNext();
    void onTick();

    GameTimer m_timer;
    int m_rate = DEFAULT_FRAME_RATE;
    qint64 m_base = 0;   // clock time of frame 0 of the current run
    qint64 m_index = 0;  // frames of the current run emitted so far
    qint64 m_count = 0;
};
