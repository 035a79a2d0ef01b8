#pragma once

#include "BattleUnit.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// What the battle's rules ask of its display. Every step that waits for an animation takes
// a completion, which the display calls exactly once (also when a movie or a part is
// missing: then at once). The battle window draws these; a headless display completes them
// in order, so a whole battle runs without a stage.
class BattleView
{
public:
    using Done = std::function<void()>;
    virtual ~BattleView() = default;

    // Models in slots (player side or not, slot number of BattleSlots).
    virtual void placeModel(bool player, int slot, const BattleUnit &unit) = 0;
    virtual void removeModel(bool player, int slot) = 0;
    // The model slides from one slot to another of the same row over `columns` columns.
    virtual void moveModel(bool player, int from, int to, int columns, Done done) = 0;
    virtual void setBars(bool player, int slot, const BattleUnit &unit) = 0;
    virtual void setMarker(bool player, int slot, int marker) = 0;
    // The attacker turns toward the target and fires; done when the firing has ended.
    virtual void fire(bool player, int slot, bool targetPlayer, int targetSlot, const QString &type, Done done) = 0;
    virtual void hitEffect(bool player, int slot, bool heavy) = 0;
    // The death effect; done when it has ended (the slot is empty then).
    virtual void die(bool player, int slot, const QString &type, Done done) = 0;
    virtual void floatNumber(bool player, int slot, double value) = 0;
    virtual void skillEffect(const QString &skillId, bool player, int slot) = 0;
    virtual void shake(Done done) = 0;
    // The plane flies in from its side's edge toward the target; onFire when it is close
    // (the hit is dealt then), onGone when it has left the field. Both are called once, in
    // that order; onFire may be left out when the plane never came close.
    virtual void flyPlane(bool player, const BattleUnit &plane, bool targetPlayer, int targetSlot, Done onFire,
                          Done onGone) = 0;
    // The flying plane of that side is aimed anew at another slot of the other side.
    virtual void aimPlane(bool player, bool targetPlayer, int targetSlot)
    {
        (void)player, (void)targetPlayer, (void)targetSlot;
    }
    // The plane of that side is taken off the field at once (its completions are not called).
    virtual void removePlane(bool player) = 0;
    // The phase banner: frame 1 deployment, 2 the player's turn, 3 the computer's turn.
    virtual void banner(int frame, Done done) = 0;
    // The player's placement begins (after the banner and the trap choice): the turn tip.
    virtual void placementBegins() {}
    virtual void pick(const QString &title, const QVariantList &items, std::function<void(const QVariantMap &)> done) = 0;
    virtual void alert(const QString &text, Done closed) = 0;
    // The army picker over a free slot: the records offered; the answer is (kind, record),
    // kind 0 a pick, 1..4 an automatic layout; closing it answers nothing.
    virtual void pickArmy(const QList<BattleUnitPtr> &items, std::function<void(int, const BattleUnitPtr &)> done) = 0;
    // The information panel of a side: the unit in that slot, -1 hides it.
    virtual void showInfo(bool player, int slot) = 0;
    // The written-back battle's report (rows, the player's influence, medal army and medal).
    virtual void showReport(const QVariantList &rows, const QString &influence, const QString &medalArmy,
                            const QString &medal) = 0;
    virtual void confirm(const QString &text, Done yes, Done no) = 0;
    // Reserve counts, head counts, stratagem gauge, buttons by phase.
    virtual void refreshHud() = 0;
    virtual void setLoading(bool on) = 0;
    // The battle is over and written back: the window closes.
    virtual void finished() = 0;
};
