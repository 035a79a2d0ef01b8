#pragma once

#include <QPointer>
#include "Tween.h"
#include <QQuickItem>
#include <QVariantMap>
#include <functional>

// One attack banner: the announcement of a computer influence's attack on the player, with
// the attacker's flag, `set_position` (centres the map on the threatened city) and `close`.
// Made at its place with alpha 0; when its skin ("swfs/win/attackinfo") arrives it takes
// 0.3 (landscape) or 0.5 (portrait) of the logical stage width and slides in from the right
// edge in 0.5 s. Closing slides it out in 0.2 s, removes it and calls its on-closed action.
class AttackInformation : public QQuickItem
{
    Q_OBJECT
public:
    static constexpr double BAND_HEIGHT = 67;
    static constexpr double FLAG_SIZE = 50;
    static constexpr double SLIDE_IN = 0.5;
    static constexpr double SLIDE_OUT = 0.2;

    AttackInformation(QQuickItem *container, const QVariantMap &record, double x, double y,
                      std::function<void()> onClosed, std::function<void()> onArrived = {});

    const QVariantMap &record() const { return nRecord; }
    QQuickItem *skin() const;
    QQuickItem *part(const QString &name) const;
    bool isSkinArrived() const { return skin() != nullptr; }
    // The skin load has ended, with or without a skin.
    bool isLoadEnded() const { return m_loadEnded; }
    bool isClosing() const { return m_closing; }
    // The banner's height as displayed, 0 before the skin has arrived.
    double measuredHeight() const;
    // The banner's width on a stage of the current size: 0.3 or 0.5 of the logical width.
    static double bannerWidth();
    static double logicalStageWidth();

    // Takes the current stage width again (after a resize): size and right-edge place.
    void setPosition();
    void onSetPositionClickHandle();
    void onCloseClickHandle();

private:
    void onSkinArrived();

    QVariantMap nRecord;
    std::function<void()> nOnClosed;
    std::function<void()> nOnArrived;
    QQuickItem *nLoader = nullptr;
    bool m_closing = false;
    bool m_slidingIn = false;
    bool m_loadEnded = false;
    QPointer<Tween> m_slideIn;
};
