#pragma once

#include "BattleView.h"
#include "GameWin.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <vector>

class BattleModel;
class Movie;

// The tactical battle window: the skin "battlelandA" (landscape) or "battlelandB"
// (portrait) with both slot grids, the unit movies, their bars, markers, fire, hits and
// deaths, floating numbers, skill effects, the planes and the HUD around the field. Every
// rule lives in its BattleModel; this window shows what the model asks and reports back
// when each animation has ended. A step whose movie or part is missing ends at once.
//
// Opened by the day loop through WindowRegistry::open("BattleActionWin", {playerHeroId,
// enemyHeroId, mode, playerCityId, enemyCityId, playerAttacks}); the back key asks whether to withdraw.
class BattleActionWin : public GameWin, public BattleView
{
    Q_OBJECT
public:
    BattleActionWin(QQuickItem *container, const QString &playerHeroId, const QString &enemyHeroId, int mode,
                    const QString &playerCityId, const QString &enemyCityId, bool playerAttacks = true);
    ~BattleActionWin() override;

    // The back key asks whether to withdraw from the battle (withdrawing loses it).
    BackRule backRule() const override { return BackRule::Ask; }
    void onBackKey() override;
    BattleModel *model() const { return m_model; }
    // The slot part of a side ("player_item11", ...), the unit movie standing in it.
    QQuickItem *slotItem(bool player, int slot) const;
    QQuickItem *unitMovie(bool player, int slot) const;
    bool isLandscape() const { return m_landscape; }
    // The information panel of the unit in that slot during the player's turn; slot -1, or
    // any other phase, hides it and empties its texts. A snapshot: it does not follow hits.
    void showBattleInfo(bool player, int slot = -1);

    // BattleView
    void placeModel(bool player, int slot, const BattleUnit &unit) override;
    void removeModel(bool player, int slot) override;
    void moveModel(bool player, int from, int to, int columns, Done done) override;
    void setBars(bool player, int slot, const BattleUnit &unit) override;
    void setMarker(bool player, int slot, int marker) override;
    void fire(bool player, int slot, bool targetPlayer, int targetSlot, const QString &type, Done done) override;
    void hitEffect(bool player, int slot, bool heavy) override;
    void die(bool player, int slot, const QString &type, Done done) override;
    void floatNumber(bool player, int slot, double value) override;
    void skillEffect(const QString &skillId, bool player, int slot) override;
    void shake(Done done) override;
    void flyPlane(bool player, const BattleUnit &plane, bool targetPlayer, int targetSlot, Done onFire, Done onGone) override;
    void removePlane(bool player) override;
    void aimPlane(bool player, bool targetPlayer, int targetSlot) override;
    void banner(int frame, Done done) override;
    void placementBegins() override { showTurnTips(); }
    void pick(const QString &title, const QVariantList &items, std::function<void(const QVariantMap &)> done) override;
    void alert(const QString &text, Done closed) override;
    void confirm(const QString &text, Done yes, Done no) override;
    void pickArmy(const QList<BattleUnitPtr> &items, std::function<void(int, const BattleUnitPtr &)> done) override;
    void showInfo(bool player, int slot) override { showBattleInfo(player, slot); }
    void showReport(const QVariantList &rows, const QString &influence, const QString &medalArmy,
                    const QString &medal) override;
    void refreshHud() override;
    void setLoading(bool on) override;
    void finished() override;

protected:
    void onSkinLoadEnded() override;
    void fillSkin() override;
    void initButtonEvent() override;
    void onAddedToStage() override;
    void onRemoveFromStage() override;
    void onBackgroundClickHandle() override;

private:
    void setUpField();
    void onFrame();
    // Runs the step once per displayed frame until it answers true.
    void everyFrame(std::function<bool()> step);
    // Calls the completion after the current step (never inside the caller's call).
    void soon(Done done);
    void setGameSpeed(int step);
    void showTurnTips();
    void closeTurnTips();
    QPointF slotCentre(bool player, int slot) const;
    double rotationFor(double facing) const;
    void setFrame(const QString &part, int frame);
    // The slot code under a point of the skin: 100 + slot for a shown placement marker,
    // slot for an occupied own slot, 200 + slot for an occupied enemy slot; -1 none.
    int slotAt(const QPointF &skinPoint) const;
    void onFieldRelease(const QPointF &press, const QPointF &release, qint64 heldMs);
    void refreshMarkers();

    BattleModel *m_model = nullptr;
    bool m_landscape = true;
    bool m_setUp = false;
    bool m_ended = false;
    QQuickItem *m_skillLayer = nullptr;
    QQuickItem *m_numberLayer = nullptr;
    QQuickItem *m_airLayer = nullptr; // the planes, clipped to the field
    QPointer<QQuickItem> m_plane;
    QPointF m_planeTarget; // the centre of the slot the plane fires at
    std::vector<std::function<bool()>> m_frameSteps;
    quint64 m_tipGeneration = 0;
    int m_hudPhase = -1;
    QPointer<QQuickItem> m_pad;
    quint64 m_frameCount = 0;                       // displayed frames since the battle began
    QHash<int, QPointer<QQuickItem>> m_lastNumber;  // the newest floating number of each slot
};
