#pragma once

#include <QPointer>
#include <QQuickItem>

class Backdrop;
class GameTimer;

// A splash screen of the opening layer: an opaque white background over the logical stage
// and one picture that fades in (1 s), is held, and fades out with the whole splash (1 s);
// then the next screen is built and the splash closes itself. The hand-over happens exactly
// once, whatever completions arrive later. A missing picture keeps the same timing.
class SplashWin : public QQuickItem
{
    Q_OBJECT
public:
    ~SplashWin() override;

    Q_INVOKABLE void setPosition();
    void onLoadComplete();
    void Dispose();

    bool isNext() const { return m_isNext; }
    bool isPictureArrived() const { return m_arrived; }
    QQuickItem *holder() const { return nLoader; }

protected:
    SplashWin(QQuickItem *container, const QString &picturePath, int holdMs, bool skippable);
    // Builds the next screen in the opening layer.
    virtual void buildNext() = 0;
    void handOver();

    void itemChange(ItemChange change, const ItemChangeData &value) override;

    QPointer<QQuickItem> mContainer;
    Backdrop *nBackground = nullptr;
    QQuickItem *nLoader = nullptr;
    GameTimer *nTimer = nullptr;

private:
    void onPictureArrived();
    void onHoldTimerHandle();
    void stopAll();

    int m_holdMs = 0;
    bool m_skippable = false;
    bool m_isNext = false;
    bool m_arrived = false;
    bool m_onStage = false;
};
