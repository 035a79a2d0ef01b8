#include "AttackInfoTool.h"

#include "AttackInformation.h"
#include "Tween.h"

#include <cmath>

AttackInfoTool::AttackInfoTool(QQuickItem *toolLayer) : QQuickItem(toolLayer)
{
    setObjectName(QStringLiteral("nAttackInformationContainer"));
    setTransformOrigin(QQuickItem::TopLeft);
    setPosition();
}

QList<AttackInformation *> AttackInfoTool::banners() const
{
    QList<AttackInformation *> out;
    for (const QPointer<AttackInformation> &b : m_banners) {
        if (b && b->parentItem() == this)
            out.append(b.data());
    }
    return out;
}

void AttackInfoTool::add(const QString &content, const QString &cityId, const QString &influenceId)
{
    arrAttackInfo.append(QVariantMap{{QStringLiteral("content"), content},
                                     {QStringLiteral("influence"), influenceId},
                                     {QStringLiteral("city"), cityId}});
    refreshAttackInfo();
}

void AttackInfoTool::setPosition()
{
    QQuickItem::setPosition(QPointF(0, 0));
    // The banners take the new width; the stack is laid out again at once.
    double top = 0;
    for (AttackInformation *b : banners()) {
        b->setPosition();
        if (!b->isClosing())
            b->setY(top);
        top = std::ceil(b->y() + b->measuredHeight());
    }
    if (m_running && !m_moving) // a move whose banner is gone
        m_running = false;
}

void AttackInfoTool::refreshAttackInfo()
{
    if (m_running && !m_moving)
        m_running = false; // the moving banner went away during its move
    if (m_running)
        return;
    m_banners.removeIf([this](const QPointer<AttackInformation> &b) { return !b || b->parentItem() != this; });
    double top = 0;
    const QList<AttackInformation *> shown = banners();
    // Every banner is walked, also with five on screen: a banner whose skin arrived late can
    // have been placed over another, and is moved below it here.
    for (AttackInformation *b : shown) {
        if (b->y() != top) {
            m_running = true;
            m_moving = b;
            const QPointer<AttackInfoTool> self(this);
            Tween::to(b, MOVE_TIME, {{QStringLiteral("y"), top}}, QStringLiteral("Circ.easeInOut"), 0, [self] {
                if (!self)
                    return;
                self->m_running = false;
                self->m_moving = nullptr;
                self->refreshAttackInfo();
            });
            return;
        }
        top = std::ceil(b->y() + b->measuredHeight());
    }
    if (arrAttackInfo.isEmpty() || shown.size() >= MAX_SHOWN)
        return;
    // A banner whose skin is still on its way has no height yet: the next one waits for it,
    // so that two banners announced in one tick never stand on each other.
    for (AttackInformation *b : shown) {
        if (!b->isLoadEnded())
            return;
    }
    const QVariantMap record = arrAttackInfo.takeFirst();
    const QPointer<AttackInfoTool> self(this);
    auto *banner = new AttackInformation(
        this, record, AttackInformation::logicalStageWidth(), top,
        [self] {
            if (self)
                self->refreshAttackInfo();
        },
        [self] {
            if (self)
                self->refreshAttackInfo();
        });
    m_banners.append(banner);
}

void AttackInfoTool::retire(const QString &cityId, const QString &influenceId)
{
    auto same = [&](const QVariantMap &r) {
        return r.value(QStringLiteral("city")).toString() == cityId && r.value(QStringLiteral("influence")).toString() == influenceId;
    };
    arrAttackInfo.removeIf(same);
    for (AttackInformation *b : banners())
        if (same(b->record()) && !b->isClosing())
            b->onCloseClickHandle(); // slides out as when closed by hand
}
