/*
 * Loads a banner's skin, fills and slides it in, and later slides it out and removes it. The
 * constructor starts the load, and the rest of the setup waits in onSkinArrived, which sizes the
 * banner, sets text and flag, starts the slide and wires the buttons. Two callbacks report back to
 * the owner of the stack, one when the skin has arrived and one when the banner is gone. The flags
 * m_slidingIn and m_closing mark the times when a tween owns x, so that setPosition leaves it
 * alone.
 */
#include "AttackInformation.h"

#include "City.h"
#include "Influence.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "MainGameBase.h"
#include "TapArea.h"
#include "TextFields.h"
#include "Tween.h"
#include "util/MultiLoader.h"

AttackInformation::AttackInformation(QQuickItem *container, const QVariantMap &record, double x, double y,
                                     std::function<void()> onClosed, std::function<void()> onArrived)
    : QQuickItem(container), nRecord(record), nOnClosed(std::move(onClosed)), nOnArrived(std::move(onArrived))
{
    setObjectName(QStringLiteral("AttackInformation"));
    setTransformOrigin(QQuickItem::TopLeft);
    QQuickItem::setPosition(QPointF(x, y));
    setOpacity(0);
    nLoader = new QQuickItem(this);
    nLoader->setObjectName(QStringLiteral("nLoader"));
    nLoader->setTransformOrigin(QQuickItem::TopLeft);
    new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("swfs/win/attackinfo.qml")), nLoader, 0, 0, 0, 0, 1, 0,
                    [this] { onSkinArrived(); }, this);
}

QQuickItem *AttackInformation::skin() const
{
    return nLoader && !nLoader->childItems().isEmpty() ? nLoader->childItems().first() : nullptr;
}

QQuickItem *AttackInformation::part(const QString &name) const
{
    QQuickItem *s = skin();
    return s ? DisplayTree::part(s, name) : nullptr;
}

// A scale of zero or less counts as 1, which avoids a division by zero. A stage 1280 wide at scale
// 2 gives 640 logical units.
double AttackInformation::logicalStageWidth()
{
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    return GlobalConstant::myStageWidth / scale;
}

// A square stage counts as portrait. At scale 1, a 1280 by 720 stage gives 384 and a 720 by 1280
// stage gives 360.
double AttackInformation::bannerWidth()
{
    const bool wide = GlobalConstant::myStageWidth > GlobalConstant::myStageHeight;
    return logicalStageWidth() * (wide ? 0.3 : 0.5);
}

double AttackInformation::measuredHeight() const
{
    QQuickItem *s = skin();
    return s ? s->height() * nLoader->scale() : 0;
}

void AttackInformation::setPosition()
{
    QQuickItem *s = skin();
    if (!s || s->width() <= 0)
        return;
    const double scale = bannerWidth() / s->width();
    nLoader->setScale(scale);
    setSize(QSizeF(s->width() * scale, s->height() * scale));
    // During a slide only the size changes here. The slide in calls this method again at its end,
    // so a resize in between still leaves the banner at the right edge.
    if (!m_closing && !m_slidingIn)
        setX(logicalStageWidth() - width());
}

void AttackInformation::onSkinArrived()
{
    QQuickItem *s = skin();
    // Set before either callback runs, because the stack adds no further banner while one it shows
    // is still loading.
    m_loadEnded = true;
    if (!s || s->width() <= 0) {
        // Without its skin a banner could never be closed and would hold a place of the
        // stack for good: it leaves at once.
        GlobalConstant::Log(QStringLiteral("横幅界面文件缺失：swfs/win/attackinfo"));
        const std::function<void()> closed = nOnClosed;
        // Detached before the callback, since the stack counts only banners that are still its
        // children and would otherwise keep this place occupied.
        setParentItem(nullptr);
        deleteLater();
        if (closed)
            closed();
        return;
    }
    const double scale = bannerWidth() / s->width();
    nLoader->setScale(scale);
    setSize(QSizeF(s->width() * scale, s->height() * scale));
    if (QQuickItem *content = part(QStringLiteral("content"))) {
        GlobalConstant::setText(content, nRecord.value(QStringLiteral("content")).toString());
        const double h = TextFields::textHeight(content);
        content->setHeight(h + 10);
        // Centres the text in the band: a text 27 high starts at y 20. A text higher than the band
        // gets a negative y and sticks out equally above and below.
        content->setY((BAND_HEIGHT - h) / 2);
    }
    const QString influenceId = nRecord.value(QStringLiteral("influence")).toString();
    if (GlobalConstant::getInfluence(influenceId)) {
        if (QQuickItem *flag = part(QStringLiteral("flag")))
            new MultiLoader(GlobalConstant::getFilePath2(QStringLiteral("images/influenceflag/") + influenceId
                                                         + QStringLiteral(".png")),
                            flag, 0, 0, FLAG_SIZE, FLAG_SIZE, 1, 0, {}, this);
    }
    const QPointer<AttackInformation> self(this);
    m_slidingIn = true;
    // The target needs the width set above. With a logical stage of 1280 and a banner of 384, x
    // ends at 896.
    const QVariantMap slideIn{{QStringLiteral("opacity"), 1.0}, {QStringLiteral("x"), logicalStageWidth() - width()}};
    m_slideIn = Tween::to(this, SLIDE_IN, slideIn, QStringLiteral("Circ.easeInOut"), 0, [self] {
        if (!self)
            return;
        // Cleared first, or setPosition would skip the right-edge placement.
        self->m_slidingIn = false;
        self->setPosition();
    });
    // The buttons answer with the click sound, without press feedback.
    auto wire = [this, self](const QString &name, void (AttackInformation::*handler)()) {
        QQuickItem *b = part(name);
        // A part that already has a tap area is skipped, so one tap cannot run a handler twice.
        if (!b || TapArea::find(b))
            return;
        connect(TapArea::cover(b), &TapArea::tapped, this, [self, handler] {
            if (!self || self->m_closing || !self->parentItem())
                return;
            GlobalConstant::clickMusicEffect();
            (self.data()->*handler)();
        });
    };
    wire(QStringLiteral("set_position"), &AttackInformation::onSetPositionClickHandle);
    wire(QStringLiteral("close"), &AttackInformation::onCloseClickHandle);
    // Called last, when the size is known, so that the stack can place the next banner below this
    // one.
    if (nOnArrived)
        nOnArrived();
}

void AttackInformation::onSetPositionClickHandle()
{
    const City city = GlobalConstant::getCity(nRecord.value(QStringLiteral("city")).toString());
    if (city && GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->setMapPosition3(city.PositionX(), city.PositionY());
}

void AttackInformation::onCloseClickHandle()
{
    // A second call, by a tap or by the stack's retire, must not start another slide out and
    // report the closing twice.
    if (m_closing)
        return;
    m_closing = true;
    // A slide in stops where it is; a move up that is under way goes on (its end tells the
    // stack).
    if (m_slideIn)
        m_slideIn->kill();
    m_slidingIn = false;
    const QPointer<AttackInformation> self(this);
    Tween::to(this, SLIDE_OUT, {{QStringLiteral("opacity"), 0.0}, {QStringLiteral("x"), logicalStageWidth()}},
              QStringLiteral("Circ.easeInOut"), 0, [self] {
                  if (!self)
                      return;
                  const std::function<void()> closed = self->nOnClosed;
                  // Until this point the banner keeps its place in the stack. Once detached it no
                  // longer counts, so the callback can close the gap.
                  self->setParentItem(nullptr);
                  self->deleteLater();
                  if (closed)
                      closed();
              });
}
