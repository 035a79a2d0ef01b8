#pragma once

#include "BattleSlots.h"
#include "BattleUnit.h"
#include "RowRecord.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <functional>

class BattleView;
class GameTimer;
class Hero;

// The whole state and every rule of one tactical battle: both forces, the slot grids, the
// phases and rounds, attacks and damage, the automatic turns, skills, air strikes, the quick
// battle and the outcome. It draws nothing: every animation goes to its BattleView, which
// reports back when the animation has ended. All completions are guarded: nothing runs on a
// battle that is gone, and a completion of an earlier step (an aborted plane) is ignored.
class BattleModel : public QObject
{
    Q_OBJECT
public:
    enum Phase { Deployment = 0, Move = 1, AttackerTurn = 2, DefenderTurn = 3, RoundEnd = 4 };

    // One side's lists, leader, points, round flags and slot grid.
    struct Side
    {
        bool player = false;
        QList<BattleUnitPtr> reserve; // arrArmy2Player / arrArmy2Enermy
        QList<BattleUnitPtr> field;   // arrAction2Player / arrAction2Enermy (destroyed ones stay)
        QList<BattleUnitPtr> air;     // arrAirArmy2Player / arrAirArmy2Enermy
        QList<RowRecordPtr> skills;   // the leader's battle skills, at most 5
        QString leaderId;             // "" without a leader
        int stratagem = 0;
        bool airDone = false;     // isAir2...
        bool airSelected = false; // isSelectedAir2...
        bool skillDone = false;   // isSkill2...
        bool skillTried = false;  // the computer drew its skill in this turn
        QList<BattleUnitPtr> autoQueue;
        std::array<QString, BattleSlots::COUNT> index{};  // the id standing in each slot
        std::array<bool, BattleSlots::COUNT> occupied{};  // the slot holds a model (also a dying one)
        std::array<int, BattleSlots::COUNT> marker{};     // 1 normal, 2 chosen, 3 target, 4 acted
        std::array<BattleUnitPtr, BattleSlots::COUNT> unit{}; // the record placed there (a shortcut for index)
    };

    BattleModel(const QString &playerHeroId, const QString &enemyHeroId, int mode, const QString &playerCityId,
                const QString &enemyCityId, bool playerAttacks, QObject *parent = nullptr);
    ~BattleModel() override;

    void setView(BattleView *view) { m_view = view; }
    // The battle begins (the skin is there): the headquarters are placed, phase 0 of round 1.
    void start();
    // The window went away: no timer, strike or completion of this battle runs any more.
    void stop();

    // ---- the player's controls
    void onGameAction();                 // game_action
    void onAutoBattle();                 // auto_battle
    void onBattleTarget();               // battle_target: 1 -> 5 -> 1
    void onQuickGame();                  // quick_game (asks first)
    void startQuickGame();               // the quick battle itself, after the question
    void onCallAir();                    // call_air (picks the unit, then flies at the weakest)
    void onPlayerSkill(int n);           // player_skill1..5
    // An armed skill applied to a slot: own side (true) or the computer's; marker = a placement marker.
    void applyPlayerSkill(bool ownSide, int slot, bool marker = false);

    // ---- the player's hand on the field; every tap is ignored while tapsBlocked()
    // (a banner, an attack, a plane or the move under way, the computer's turn, automatic play).
    bool tapsBlocked() const;
    // The free slots of the player whose placement marker shows now.
    QList<int> markerSlots() const;
    // What the picker offers for a free slot: fortifications first (the player defends, round
    // 1 of a land battle, a front or trap slot), then the reserves the slot takes.
    QList<BattleUnitPtr> placementList(int slot) const;
    // A tap on a placement marker: the fortification skill, or the army picker.
    void tapMarker(int slot);
    // The picker's answer for that slot: kind 0 the record, 1..4 an automatic layout.
    void placePicked(int slot, int kind, const BattleUnitPtr &record);
    // The automatic layout of the player's side: 1 range, 2 attack, 3 defence, 4 hit points.
    void autoLayout(int kind);
    // The arrived reserves fill the free grid slots, shortest reach first (what is placed stays).
    void fillFreeSlots();
    // Something of the player's that can fight stands on the field (the headquarters aside).
    bool playerFieldStands() const;
    // A tap on an occupied own slot (held that long): own skill, withdrawal or the attacker.
    void tapOwnUnit(int slot, qint64 heldMs = 0);
    // A tap on an occupied enemy slot: offensive skill, air strike aim, attack or figures.
    void tapEnemyUnit(int slot);
    // A chosen air strike whose plane has not started is given up (enemy looks restored).
    void cancelPlayerStrike();
    bool isStrikeFlying() const { return bool(m_strikeUnit); }
    // An attack, a plane or a slide of the move is under way: a phase change waits for it.
    bool isAnimating() const { return m_attacking || m_strikeUnit || m_pendingSlides > 0; }
    // A step the player asked for (the end of the phase, the automatic turn) waits for the
    // animation under way.
    bool isStepWaiting() const { return bool(m_whenIdle); }
    // The phase banner is up: it takes every tap, and the buttons of the phase wait for it.
    bool isBannerUp() const { return m_bannerUp; }

    // ---- rules other classes and tests use
    // The battle stops here at the latest: the defender holds.
    static constexpr int MAX_ROUNDS = 200;
    static constexpr int MAX_QUICK_EXCHANGES = 5000;
    // What stands on the field decides: 1 the player wins, -1 the player loses, 0 not yet
    // (the quick battle and the deployment ended with nobody placed).
    int checkComplete() const;
    // The same, where a side that has nothing left on the field is beaten only when it
    // cannot bring a unit back either, unless it is the side just struck (`struck`: 1 the
    // player's, 0 the computer's, -1 none): its field was destroyed.
    int checkOutcome(int struck = -1) const;
    // A living reserve and a deployment to come: both sides deploy every round (the player's
    // laid out by auto battle while it is on), but nobody in the quick battle.
    bool canBringBack(bool player) const;
    // Something of that side (on the field, in the air, in reserve when it can come back, a
    // striking skill it can pay for) can take hit points from something of the other side.
    bool canHurt(bool player) const;
    // The back key: the player is asked whether to withdraw; withdrawing loses the battle.
    void onRetreat();
    void showBattleResult(int result, const QString &reason = QString());
    BattleUnitPtr getOne(const QString &id, bool player) const;
    // The field record standing in a slot (the one its index names), or null.
    BattleUnitPtr unitIn(bool player, int slot) const;
    int slotOf(bool player, const QString &id, bool skipActed = true) const; // getModel2Player / getModel2Enermy; -1
    QList<int> hitArea(const QString &hitRangeId, bool player, int centre) const;
    QList<int> candidates(bool attackerPlayer, int attackerSlot, const BattleUnit &attacker) const;
    double headCount(bool player) const;
    int reach(int slot, const BattleUnit &unit) const;
    BattleUnitPtr makeDefenseItem();                           // a computer fortification
    BattleUnitPtr makeFortification(const QString &styleId, bool player) const; // built by K10..K12
    void resetBattleArmyAction();
    void setActionArmyStatus2Player(const QString &id, int action);
    int getActionArmyStatus(const QString &id) const;
    // Places a record in a slot of a side (model, index, bars).
    void placeUnit(bool player, int slot, const BattleUnitPtr &unit);
    void clearSlot(bool player, int slot);
    // Enters the phase held in nSceneMode; the move phase's advance toward the front.
    void refreshSceneMode();
    void refreshArmyPosition();
    // One whole exchange of the quick battle; false when nothing changed anybody's HP.
    bool quickExchange();

    // ---- state (the names of the battle window's fields)
    QString nAttack, nTarget;        // player's city, computer's city
    QString nAttackHero, nTargetHero;
    int nBattleMode = 0;             // 0 land, 1 sea
    int nSceneMode = Deployment;
    int nRound = 1;
    bool isPlayerAttackComputer = true;
    bool isPlayerTurn = true;
    bool isGameOver = false;
    bool isGameAction = false;
    bool isAutoBattle = false;
    bool isQuickGame = false;
    int nGameSpeed = 1;
    int nBattleTarget = 1;
    double nExperience2Enermy = 0;
    QString nTrapSkill2Player;       // "" none or cancelled
    bool hasTrapChoice = false;
    QVariantList arrTrap2Player;
    QList<RowRecordPtr> arrDefense;
    RowRecordPtr nSkill2Player;      // the armed skill
    bool isSelectedSkill2Player = false;
    RowRecordPtr nSkill2Enermy;
    Side player, enemy;
    int result = 0;                  // the decided outcome
    QVariantList report;             // the report rows after the write-back
    QString reportMedalArmy, reportMedal;
    QStringList messages;            // kind-1 texts the battle showed (for the record)
    int nAttackOne = -1;             // the player's chosen attacker's slot, -1 none
    BattleUnitPtr nAirReady;         // the air unit chosen for the player's strike, not yet aimed

    Side &side(bool p) { return p ? player : enemy; }
    const Side &side(bool p) const { return p ? player : enemy; }
    bool isSea() const { return nBattleMode == 1; }
    bool playerActsIn(int phase) const { return (phase == AttackerTurn) == isPlayerAttackComputer; }
    int openedTraps(bool playerSide, QList<int> *numbers) const;

signals:
    void changed();
    // A unit (or a plane, when `plane`) of that side starts its attack.
    void attackStarted(bool player, bool plane);

private:
    void buildSkills(Side &s, const Hero &leader, bool forPlayer);
    void buildPlayerForces();
    void buildEnemyForces();
    void initBattleHeadquarters();
    BattleUnitPtr headquartersRecord(bool forPlayer) const;

    void enterPhase();
    // The arrived reserves, in their present order, into the free grid slots.
    void placeArrived();
    void deploymentSetup();
    void initBattleArmy2Enermy();
    void endMove();
    void roundEnd();
    void endPlayerStrike();
    void resetMarkers(bool player);

    void setPlayerAttackAction();
    void doPlayerAttackAction();
    void setEnermyAttackAction();
    void doEnermyAttackAction();
    void doAttackAction(bool player);
    bool startAttack(bool player, int attackerSlot, const BattleUnitPtr &attacker, int targetSlot);
    void resolveAttack(bool player, const BattleUnitPtr &attacker, QList<int> hits, bool plane, quint64 turn);
    void afterResolve(bool player, bool plane, quint64 turn);
    // Runs the step now, or once the attack, plane or slide under way has ended.
    void whenIdle(std::function<void()> step);
    bool runWhenIdle();
    void killUnit(bool player, int slot, const BattleUnitPtr &unit);

    // Air strikes.
    void startStrike(bool player, const BattleUnitPtr &plane);
    void launchStrike(bool player, const BattleUnitPtr &plane, int target);
    void withdraw(int slot);
    void chooseAttacker(int slot);
    void strikeFire(bool player, quint64 generation);
    void strikeGone(bool player, quint64 generation, quint64 turn);

    // Skills.
    void setSkillReady2Enermy();
    bool applySkill(bool actor, const RowRecordPtr &skill, bool targetSide, int centre);
    void spendSkill(bool actor, const RowRecordPtr &skill);

    void onQuickGameTimer();
    void closeQuickGameTimer();
    void alert(const QString &text);

    void hud();
    std::function<void()> guard(std::function<void()> f);

    BattleView *m_view = nullptr;
    QPointer<GameTimer> m_quickTimer;
    quint64 m_generation = 1;       // raised by stop(): older completions are ignored
    quint64 m_strikeGeneration = 0; // the strike in flight
    quint64 m_turn = 0;             // raised at every phase change: an attack ends in the turn that started it
    std::function<void()> m_whenIdle;
    QList<int> m_strikeHits;        // its pending hit list
    bool m_strikePlayer = false;
    BattleUnitPtr m_strikeUnit;
    int m_pendingSlides = 0;
    int m_quickExchanges = 0;
    bool m_bannerUp = false;  // the phase banner takes every tap until it closes
    bool m_attacking = false; // one attack at a time: its resolution starts the next
    int m_defenseCounter = 0;
    bool m_started = false;
    bool m_stopped = false;
};
