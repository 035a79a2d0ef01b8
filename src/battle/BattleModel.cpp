/*
 * Runs one battle as a chain of phases: deployment, move, attacker's turn, defender's turn, round
 * end. refreshSceneMode() opens the phase held in nSceneMode, the view animates, and the
 * completions it calls lead to the next step. Both sides share one Side structure with fielded
 * units, reserve, planes and per-slot arrays for id, unit, occupation and marker. Taps and buttons
 * enter through checks on the phase flags. Attacks, planes, skills and the quick battle change the
 * same units, and showBattleResult() decides the battle once.
 */
#include "BattleModel.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "BattleOutcome.h"
#include "BattleRules.h"
#include "BattleView.h"
#include "City.h"
#include "Clock.h"
#include "GameRandom.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "StoryInfo.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {
const QString K = QStringLiteral("K");

StoryInfo *story()
{
    return GlobalConstant::dataStoryInfo;
}

// Null when the tables are not loaded or the id is empty, so callers test the row before reading
// from it.
RowRecordPtr styleRow(const QString &id)
{
    return story() && !id.isEmpty() ? story()->getArmyStyle(id) : RowRecordPtr();
}

// Either the .qml file or the bare path has to resolve. buildEnemyForces() passes over styles that
// fail here, so the computer buys no unit without a model.
bool hasModelFile(const QString &styleId)
{
    const QString p = QStringLiteral("swfs/army/") + styleId;
    return !GlobalConstant::getFilePath2(p + QStringLiteral(".qml")).isEmpty() || !GlobalConstant::getFilePath2(p).isEmpty();
}

bool shakes(const QString &hitRange)
{
    static const QStringList codes = {QStringLiteral("R3"), QStringLiteral("R7"), QStringLiteral("R8"),
                                      QStringLiteral("R9"), QStringLiteral("R10"), QStringLiteral("R11")};
    return codes.contains(hitRange);
}
} // namespace

// ---------------------------------------------------------------- construction

BattleModel::BattleModel(const QString &playerHeroId, const QString &enemyHeroId, int mode, const QString &playerCityId,
                         const QString &enemyCityId, bool playerAttacks, QObject *parent)
    : QObject(parent), nAttack(playerCityId), nTarget(enemyCityId), nAttackHero(playerHeroId), nTargetHero(enemyHeroId),
      nBattleMode(mode == 1 ? 1 : 0), isPlayerAttackComputer(playerAttacks), isPlayerTurn(playerAttacks)
{
    player.player = true;
    enemy.player = false;
    // Marker codes used in this model: 1 plain, 2 the chosen attacker, 3 a slot that can be picked
    // as a target, 4 a unit that has acted.
    for (Side *s : {&player, &enemy})
        s->marker.fill(1);
    if (story()) {
        for (const RowRecordPtr &r : story()->getAllArmyStyle())
            if (BattleRules::isDefenseModel(r->text(QStringLiteral("Type"))))
                arrDefense.append(r);
    }
    // The player's leader.
    if (const Hero h = GlobalConstant::getHero(playerHeroId)) {
        player.leaderId = h.HeroID();
        player.stratagem = h.getHeroMaxStratagem();
        buildSkills(player, h, true);
    }
    // The computer's leader, only when its city has an owner.
    const City target = GlobalConstant::getCity(enemyCityId);
    if (target && GlobalConstant::getInfluence(target.InfluenceID())) {
        if (const Hero h = GlobalConstant::getHero(enemyHeroId)) {
            enemy.leaderId = h.HeroID();
            enemy.stratagem = h.getHeroMaxStratagem();
            // A random three to five times the leader's Credit; with Credit 50 and a draw of 0.5
            // it is 50 * 4 = 200. It stays 0 without a leader and raises the attack and defense of
            // the computer's units.
            nExperience2Enermy = std::ceil(h.Credit() * (2 * GameRandom::next() + 3));
            buildSkills(enemy, h, false);
        }
    }
    // The forces come after the leaders, because buildEnemyForces() reads enemy.leaderId and
    // nExperience2Enermy.
    buildPlayerForces();
    buildEnemyForces();
}

BattleModel::~BattleModel()
{
    // Stopping also ends a running quick battle timer and disarms the completions the view may
    // still hold.
    stop();
}

// Sorts a leader's skills into battle skills, at most five for a side, and trap strategies, which
// are collected for the player alone. The computer's trap skills are asked from its hero in
// openedTraps().
void BattleModel::buildSkills(Side &s, const Hero &leader, bool forPlayer)
{
    if (!story())
        return;
    const bool land = !isSea();
    for (const QString &id : leader.getHeroSkill()) {
        const RowRecordPtr row = story()->getHeroSkill(id);
        if (!row)
            continue;
        // A row counts as a trap strategy when it has the isBattle column, the value is not null
        // and it is 0. A row without the column is treated as a battle skill.
        if (row->contains(QStringLiteral("isBattle")) && !row->value(QStringLiteral("isBattle")).isNull()
            && row->number(QStringLiteral("isBattle")) == 0) {
            if (forPlayer)
                arrTrap2Player.append(QVariantMap{{QStringLiteral("id"), id},
                                                  {QStringLiteral("name"), row->text(QStringLiteral("Name"))},
                                                  {QStringLiteral("order"), arrTrap2Player.size()}});
            continue;
        }
        if (s.skills.size() >= 5)
            continue;
        if (land ? row->number(QStringLiteral("isLand")) <= 0 : row->number(QStringLiteral("isNavy")) <= 0)
            continue;
        const QString code = row->text(QStringLiteral("ID"));
        const bool fortify = code == QLatin1String("K10") || code == QLatin1String("K11") || code == QLatin1String("K12");
        // On land the attacking side gets no fortification skills, K10 to K12, and the computer
        // gets no K9. At sea these exclusions do not apply; the isNavy test above decides.
        if (land) {
            if (forPlayer && fortify && isPlayerAttackComputer)
                continue;
            if (!forPlayer && (code == QLatin1String("K9") || (fortify && !isPlayerAttackComputer)))
                continue;
        }
        s.skills.append(row);
    }
    // The cancel entry has an empty id, which opens no traps. It is added only behind a real
    // strategy, so an empty list still tells enterPhase() that there is nothing to ask.
    if (forPlayer && !arrTrap2Player.isEmpty())
        arrTrap2Player.append(QVariantMap{{QStringLiteral("id"), QString()},
                                          {QStringLiteral("name"), QStringLiteral("取消")},
                                          {QStringLiteral("order"), arrTrap2Player.size()}});
}

// Collects the player's armies for this battle. Planes join wherever they are posted; ground or
// sea units must match the battle mode and stand in the own city or in a linked city of the same
// influence.
void BattleModel::buildPlayerForces()
{
    if (!story())
        return;
    const City own = GlobalConstant::getCity(nAttack);
    const QString influence = own.InfluenceID();
    // The links are read around the city being fought over: the target when the player attacks,
    // the own city when defending.
    const QString centre = isPlayerAttackComputer ? nTarget : nAttack;
    // The own city starts at 0, which holds when it is the centre itself. When the player attacks,
    // its link to the target replaces the 0 and becomes the base below.
    QHash<QString, double> days{{nAttack, 0}};
    for (const RowRecordPtr &line : story()->getCity2Taffic(centre)) {
        const QString a = line->text(QStringLiteral("City1")), b = line->text(QStringLiteral("City2"));
        const QString other = a == centre ? b : a;
        const City c = GlobalConstant::getCity(other);
        if (c && !influence.isEmpty() && c.InfluenceID() == influence)
            days.insert(other, line->number(QStringLiteral("Value")));
    }
    const double base = days.value(nAttack);
    for (const RowRecordPtr &row : story()->getAllArmy()) {
        const Army a(row);
        if (a.Position().isEmpty() || a.GroupID().isEmpty())
            continue;
        const ArmyGroup g = a.nArmyGroup();
        // Only armies of the player's influence, through their group, join the player.
        if (!g || influence.isEmpty() || g.InfluenceID() != influence)
            continue;
        const int groupMode = a.ArmyMode();
        const bool airUnit = groupMode == 2;
        // A plane skips the city test but must pass isArmy2Player(); the other units need both the
        // right mode and a city in the days table.
        if (!airUnit && !(groupMode == nBattleMode && days.contains(a.Position())))
            continue;
        if (airUnit && !a.isArmy2Player())
            continue;
        auto u = std::make_shared<BattleUnit>();
        u->id = a.ArmyID();
        u->name = a.Name();
        u->full_name = a.FullName();
        u->style_id = a.ArmyStyle();
        u->army_style_type = a.getArmyTypeID2Style();
        u->army_mode = groupMode;
        u->attack = a.getArmyAttack2();
        u->defense = a.getArmyDefense();
        u->single_blood = a.getArmyBlood2();
        // Blood is kept for the whole unit, so 200 heads with 50 blood each enter with 10000. A
        // negative count is taken as 0.
        u->original_blood = u->single_blood * std::max(0.0, a.ArmyCount());
        u->blood = u->original_blood;
        u->attack_range = a.getArmyAttackRange();
        // At least one blow per attack: a speed of 0.3 gives 1, a speed of 2.2 gives 3.
        u->attack_speed = std::max(1, int(std::ceil(a.getArmyAttackSpeed())));
        u->speed = a.getArmySpeed();
        u->strength = a.getExtraContent(11).toInt();
        // Rounds until arrival, measured against the own city. With the own city at 3, a city at 5
        // gives 2 rounds and a city at 2 gives 0. Planes are there at once.
        u->days = airUnit ? 0 : int(std::max(0.0, days.value(a.Position()) - base));
        (airUnit ? player.air : player.reserve).append(u);
    }
}

// Buys the computer's army from its budget. Without an owner of the target city it stays empty.
void BattleModel::buildEnemyForces()
{
    const City target = GlobalConstant::getCity(nTarget);
    const Influence owner = target ? GlobalConstant::getInfluence(target.InfluenceID()) : Influence();
    if (!owner || !story())
        return;
    double budget = BattleRules::enemyBudget(owner.Money(), int(owner.getInfluenceCity().size()));
    QList<RowRecordPtr> styles;
    for (const RowRecordPtr &r : owner.getInfluenceArmyStyle()) {
        if (BattleRules::isMoveEnabled(r->text(QStringLiteral("Type"))))
            continue;
        const bool air = r->number(QStringLiteral("isAir")) > 0;
        if (isSea() ? (r->number(QStringLiteral("isNavy")) > 0 || air) : (r->number(QStringLiteral("isLand")) > 0 || air))
            styles.append(r);
    }
    const QString key = isPlayerAttackComputer ? QStringLiteral("Defense") : QStringLiteral("Attack");
    // The styles are tried from the strongest down, judged by Defense when the computer defends
    // and by Attack when it attacks. The sort is stable, so equal styles keep their order.
    std::stable_sort(styles.begin(), styles.end(),
                     [&key](const RowRecordPtr &a, const RowRecordPtr &b) { return a->number(key) > b->number(key); });
    const Hero leader = GlobalConstant::getHero(enemy.leaderId);
    const double e = nExperience2Enermy;
    const double groundSize = isSea() ? 100 : 18000;
    // Remembers the file lookup per style, since the buying loop returns to the same styles pass
    // after pass.
    QHash<QString, bool> modelKnown;
    // Builds one unit of a style. The number n is the size of the list it will join, so ids count
    // up from enermy_0 separately for planes and for the reserve.
    auto make = [&](const RowRecordPtr &st, bool air, int n) {
        auto u = std::make_shared<BattleUnit>();
        u->id = QStringLiteral("enermy_") + QString::number(n);
        u->name = u->full_name = st->text(QStringLiteral("Name")).isEmpty() ? st->text(QStringLiteral("Style"))
                                                                              : st->text(QStringLiteral("Name"));
        u->style_id = st->text(QStringLiteral("ID"));
        u->army_style_type = st->text(QStringLiteral("Type"));
        u->army_mode = nBattleMode;
        u->single_blood = st->number(QStringLiteral("Blood"));
        u->original_blood = u->blood = u->single_blood * (air ? 500 : (isSea() ? 100 : 18000));
        const double A = st->number(QStringLiteral("Attack")), D = st->number(QStringLiteral("Defense"));
        if (leader) {
            const double L = leader.getHeroAttackLevel(nBattleMode, u->army_style_type);
            // The factors are added before multiplying. With Control 80, getMathSQRT(e) 10 and L 0
            // the factor is 0.8 + 1 = 1.8, so a base attack of 33 becomes 59.4 and is rounded up
            // to 60.
            u->attack = std::ceil(A * (leader.Control() * 0.01 + GlobalConstant::getMathSQRT(e) * 0.1 + L));
            u->defense = std::ceil(D * (leader.Control() * 0.003 + leader.Power() * 0.01 + GlobalConstant::getMathSQRT(e) * 0.1));
        } else {
            u->attack = A;
            u->defense = D;
        }
        u->attack_speed = BattleRules::enemyAttackSpeed(st->number(QStringLiteral("AttackSpeed")), e);
        u->attack_range = st->number(QStringLiteral("MaxAttackRange"));
        u->speed = st->number(QStringLiteral("Speed"));
        return u;
    };
    if (!styles.isEmpty()) {
        // Each pass buys one unit of every usable style while money lasts. The budget is tested
        // after a purchase, so the last unit may overdraw it: on land, with 50000 and a single
        // style at price 2, the first unit costs 36000, the second leaves -22000, and buying ends
        // with two units.
        while (enemy.reserve.size() < 100 && budget > 0) {
            int added = 0;
            for (const RowRecordPtr &st : styles) {
                const QString id = st->text(QStringLiteral("ID"));
                if (id.isEmpty())
                    continue;
                auto known = modelKnown.find(id);
                if (known == modelKnown.end())
                    known = modelKnown.insert(id, hasModelFile(id));
                if (!known.value())
                    continue;
                if (st->number(QStringLiteral("isAir")) > 0) {
                    enemy.air.append(make(st, true, int(enemy.air.size())));
                    budget -= st->number(QStringLiteral("Price")) * 500;
                } else {
                    if (isSea() ? st->number(QStringLiteral("isNavy")) <= 0 : st->number(QStringLiteral("isLand")) <= 0)
                        continue;
                    enemy.reserve.append(make(st, false, int(enemy.reserve.size())));
                    budget -= st->number(QStringLiteral("Price")) * groundSize;
                    ++added;
                }
                if (budget <= 0)
                    break;
            }
            // A pass that added no ground or sea unit ends the buying. Planes do not fill the
            // reserve, so with planes alone the size test of the loop would not stop it.
            if (budget <= 0 || added == 0)
                break;
        }
    }
    std::stable_sort(enemy.air.begin(), enemy.air.end(), [](const BattleUnitPtr &a, const BattleUnitPtr &b) { return a->attack > b->attack; });
    // Short range first: initBattleArmy2Enermy() takes units from the front of this list and fills
    // the front column first, which puts the longer ranges behind.
    std::stable_sort(enemy.reserve.begin(), enemy.reserve.end(),
                     [](const BattleUnitPtr &a, const BattleUnitPtr &b) { return a->attack_range < b->attack_range; });
}

// Makes the headquarters unit of a side. Without a style row it still returns a unit with id and
// style id, so callers need no null test, but its combat values are left at their defaults.
BattleUnitPtr BattleModel::headquartersRecord(bool forPlayer) const
{
    const City c = GlobalConstant::getCity(forPlayer ? nAttack : nTarget);
    auto u = std::make_shared<BattleUnit>();
    u->headquarters = true;
    u->id = forPlayer ? QStringLiteral("player_headquarters") : QStringLiteral("enermy_headquarters");
    u->style_id = BattleRules::headquartersStyle(c.LevelID());
    u->action = BattleUnit::Ready;
    u->army_mode = 0;
    const RowRecordPtr st = styleRow(u->style_id);
    if (!st)
        return u;
    const Hero leader = GlobalConstant::getHero(forPlayer ? player.leaderId : enemy.leaderId);
    u->name = u->full_name = st->text(QStringLiteral("Style"));
    u->single_blood = u->original_blood = u->blood = st->number(QStringLiteral("Blood"));
    const double A = st->number(QStringLiteral("Attack")), D = st->number(QStringLiteral("Defense"));
    // The leader scales the base values: attack 55 with Control 75 gives 41.25, rounded up to 42;
    // defense 41 with Control 50 and Power 60 gives 41 * 0.75 = 30.75, rounded up to 31.
    u->attack = leader ? std::ceil(A * leader.Control() * 0.01) : A;
    u->defense = leader ? std::ceil(D * (leader.Control() * 0.003 + leader.Power() * 0.01)) : D;
    u->attack_range = st->number(QStringLiteral("MaxAttackRange"));
    u->army_style_type = st->text(QStringLiteral("Type"));
    u->speed = st->number(QStringLiteral("Speed"));
    u->attack_speed = forPlayer ? BattleRules::playerAttackSpeed(st->number(QStringLiteral("AttackSpeed")))
                                : BattleRules::enemyAttackSpeed(st->number(QStringLiteral("AttackSpeed")), nExperience2Enermy);
    return u;
}

// Sea battles have no headquarters. On land each one is put into the field list as well as into
// its slot, which is why loops over the field test the headquarters flag.
void BattleModel::initBattleHeadquarters()
{
    if (isSea())
        return;
    for (bool p : {true, false}) {
        const BattleUnitPtr u = headquartersRecord(p);
        side(p).field.append(u);
        placeUnit(p, BattleSlots::HEADQUARTERS, u);
    }
}

// Draws a random fortification for the computer, or null when the content has none. It is not
// fielded here; the caller checks the price and places it.
BattleUnitPtr BattleModel::makeDefenseItem()
{
    if (arrDefense.isEmpty())
        return {};
    // The shuffled order is stored back, so placementList(), which walks the same list, offers its
    // fortifications in that order from then on.
    arrDefense = GlobalConstant::randomSortList(arrDefense);
    const RowRecordPtr st = arrDefense.first();
    const Hero h = GlobalConstant::getHero(enemy.leaderId);
    const double e = nExperience2Enermy;
    auto u = std::make_shared<BattleUnit>();
    u->id = QStringLiteral("defense") + QString::number(Clock::instance().now()) + QLatin1Char('_') + QString::number(++m_defenseCounter);
    u->action = BattleUnit::Ready;
    u->is_defense = true;
    u->name = u->full_name = st->text(QStringLiteral("Name")).isEmpty() ? st->text(QStringLiteral("Style")) : st->text(QStringLiteral("Name"));
    u->style_id = st->text(QStringLiteral("ID"));
    u->single_blood = u->original_blood = u->blood = st->number(QStringLiteral("Blood"));
    const double A = st->number(QStringLiteral("Attack")), D = st->number(QStringLiteral("Defense"));
    u->attack = h ? std::ceil(A * h.Control() * 0.01 + GlobalConstant::getMathSQRT(e) * 0.1) : A;
    u->defense = h ? std::ceil(D * (h.Control() * 0.003 + h.Power() * 0.01 + GlobalConstant::getMathSQRT(e) * 0.1)) : D;
    u->attack_range = st->number(QStringLiteral("MaxAttackRange"));
    u->army_style_type = st->text(QStringLiteral("Type"));
    u->attack_speed = BattleRules::enemyAttackSpeed(st->number(QStringLiteral("AttackSpeed")), e);
    u->army_mode = nBattleMode;
    u->speed = st->number(QStringLiteral("Speed"));
    u->money = st->number(QStringLiteral("Price"));
    return u;
}

// Builds a fortification of a given style for either side, or null when the style is unknown. It
// is made for the player's picker and for the skills K10 to K12.
BattleUnitPtr BattleModel::makeFortification(const QString &styleId, bool forPlayer) const
{
    const RowRecordPtr st = styleRow(styleId);
    if (!st)
        return {};
    const Hero h = GlobalConstant::getHero(forPlayer ? player.leaderId : enemy.leaderId);
    const double e = forPlayer ? 0.0 : nExperience2Enermy;
    auto u = std::make_shared<BattleUnit>();
    // Time and counter together keep ids apart even when several are made in the same millisecond,
    // as placementList() does. getOne() finds units by id, so ids within a side must differ.
    u->id = QStringLiteral("defense") + QString::number(Clock::instance().now()) + QLatin1Char('_')
            + QString::number(const_cast<BattleModel *>(this)->m_defenseCounter++);
    u->is_defense = true;
    u->action = BattleUnit::Reserve;
    u->name = u->full_name = st->text(QStringLiteral("Style"));
    u->style_id = st->text(QStringLiteral("ID"));
    u->single_blood = u->original_blood = u->blood = st->number(QStringLiteral("Blood"));
    const double A = st->number(QStringLiteral("Attack")), D = st->number(QStringLiteral("Defense"));
    const double c = h ? h.Control() : 0, pw = h ? h.Power() : 0;
    // The player's values come from the leader alone. The computer's add its experience, and its
    // attack speed is worked out from that experience too.
    if (forPlayer) {
        u->attack = h ? std::ceil(A * c * 0.01) : A;
        u->defense = h ? std::ceil(D * (c * 0.003 + pw * 0.01)) : D;
        u->attack_speed = BattleRules::playerAttackSpeed(st->number(QStringLiteral("AttackSpeed")));
    } else {
        u->attack = h ? std::ceil(A * (c * 0.01 + GlobalConstant::getMathSQRT(e) * 0.1)) : A;
        u->defense = h ? std::ceil(D * (c * 0.003 + pw * 0.01 + GlobalConstant::getMathSQRT(e) * 0.1)) : D;
        u->attack_speed = BattleRules::enemyAttackSpeed(st->number(QStringLiteral("AttackSpeed")), e);
    }
    u->attack_range = st->number(QStringLiteral("MaxAttackRange"));
    u->army_mode = 0;
    u->army_style_type = st->text(QStringLiteral("Type"));
    u->speed = st->number(QStringLiteral("Speed"));
    u->money = st->number(QStringLiteral("Price"));
    return u;
}

// ---------------------------------------------------------------- lifecycle

std::function<void()> BattleModel::guard(std::function<void()> f)
{
    // Wraps a completion for the view. It runs only while the model exists, has not been stopped
    // and has the generation it was made in, so a late animation cannot touch a finished battle.
    // What else may have changed meanwhile, such as phase or turn, the wrapped step has to test
    // itself.
    QPointer<BattleModel> self(this);
    const quint64 gen = m_generation;
    return [self, gen, f = std::move(f)] {
        if (self && !self->m_stopped && self->m_generation == gen)
            f();
    };
}

// Works once, and only after a view has been set. The headquarters are placed before the first
// phase opens, so they stand when the banner appears.
void BattleModel::start()
{
    if (m_started || !m_view)
        return;
    m_started = true;
    hud();
    initBattleHeadquarters();
    refreshSceneMode();
}

// Ends the model's activity without deciding the battle. Later calls do nothing.
void BattleModel::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    // Completions made before this carry the old generation and are ignored from here on, as are
    // the answers to pickers that compare it.
    ++m_generation;
    closeQuickGameTimer();
}

void BattleModel::hud()
{
    if (m_view)
        m_view->refreshHud();
    emit changed();
}

void BattleModel::alert(const QString &text)
{
    // The text is kept even without a view, so messages is a full record of what alert() was asked
    // to say.
    messages.append(text);
    if (m_view)
        m_view->alert(text, [] {});
}

// ---------------------------------------------------------------- slots and lookups

BattleUnitPtr BattleModel::getOne(const QString &id, bool p) const
{
    // Looks in the field list, not in the slots. A dead unit stays in that list and is still found
    // by its id, while the empty id of a cleared slot gives null.
    if (id.isEmpty())
        return {};
    for (const BattleUnitPtr &u : side(p).field)
        if (u->id == id)
            return u;
    return {};
}

// Null for an empty slot and also for one whose unit is dying, because killUnit() clears the id
// first.
BattleUnitPtr BattleModel::unitIn(bool p, int slot) const
{
    const Side &s = side(p);
    const QString &id = s.index[slot];
    if (id.isEmpty())
        return {};
    const BattleUnitPtr &u = s.unit[slot];
    // The stored pointer is the short way. If it does not match the id, the id wins and the field
    // is searched.
    if (u && u->id == id)
        return u;
    return getOne(id, p);
}

// With skipActed, slots marked 4 are passed over, so a unit that has acted is reported as -1, just
// like one that stands nowhere.
int BattleModel::slotOf(bool p, const QString &id, bool skipActed) const
{
    if (id.isEmpty())
        return -1;
    const Side &s = side(p);
    for (int k = 0; k < BattleSlots::COUNT; ++k)
        if (s.index[k] == id && (!skipActed || s.marker[k] != 4))
            return k;
    return -1;
}

// Writes the four slot arrays together and then shows the unit. The caller must have added the
// unit to the field list and checked that the slot is free; an old entry would be overwritten.
void BattleModel::placeUnit(bool p, int slot, const BattleUnitPtr &unit)
{
    Side &s = side(p);
    // Stays set when the unit is withdrawn later, which is how showBattleResult() finds reserve
    // units whose losses count.
    unit->fielded = true;
    s.index[slot] = unit->id;
    s.unit[slot] = unit;
    s.occupied[slot] = true;
    s.marker[slot] = 1;
    if (m_view) {
        m_view->placeModel(p, slot, *unit);
        m_view->setBars(p, slot, *unit);
    }
}

// Frees the slot at once, without a death animation. The unit itself stays in the lists it is in;
// moving it is the caller's part.
void BattleModel::clearSlot(bool p, int slot)
{
    Side &s = side(p);
    s.index[slot].clear();
    s.unit[slot].reset();
    s.occupied[slot] = false;
    s.marker[slot] = 1;
    if (m_view)
        m_view->removeModel(p, slot);
}

// Takes back selection and target marks. A unit that has acted returns to 4; the others, a dying
// one included, go to 1.
void BattleModel::resetMarkers(bool p)
{
    Side &s = side(p);
    for (int k = 0; k < BattleSlots::COUNT; ++k) {
        if (!s.occupied[k])
            continue;
        const BattleUnitPtr u = unitIn(p, k);
        const int m = u && u->action == BattleUnit::Acted ? 4 : 1;
        s.marker[k] = m;
        if (m_view)
            m_view->setMarker(p, k, m);
    }
}

// The dead in the field list are set to Ready as well, so the action alone does not tell whether a
// unit lives. The tests elsewhere look at the blood too.
void BattleModel::resetBattleArmyAction()
{
    for (Side *s : {&player, &enemy})
        for (const BattleUnitPtr &u : s->field)
            u->action = BattleUnit::Ready;
}

void BattleModel::setActionArmyStatus2Player(const QString &id, int action)
{
    if (const BattleUnitPtr u = getOne(id, true))
        u->action = action;
}

int BattleModel::getActionArmyStatus(const QString &id) const
{
    const BattleUnitPtr u = getOne(id, true);
    return u ? u->action : 0;
}

// Fixed units do not count as heads; units in the reserve are left out as well.
double BattleModel::headCount(bool p) const
{
    double n = 0;
    for (const BattleUnitPtr &u : side(p).field)
        if (!u->isFixed())
            n += u->heads();
    return n;
}

int BattleModel::reach(int slot, const BattleUnit &unit) const
{
    return BattleRules::reach(isSea(), BattleSlots::isItem(slot), BattleSlots::column(slot), unit.attack_range);
}

// Appends the numbers of the trap slots a side may use: K1 opens 7 to 12, K2 opens 1 to 6, K3
// opens 1 to 12. For the player the strategy picked in round 1 decides, for the computer the
// skills of its leader, the widest first.
int BattleModel::openedTraps(bool playerSide, QList<int> *numbers) const
{
    int from = 0, to = -1;
    if (playerSide) {
        if (nTrapSkill2Player == QLatin1String("K1"))
            from = 7, to = 12;
        else if (nTrapSkill2Player == QLatin1String("K2"))
            from = 1, to = 6;
        else if (nTrapSkill2Player == QLatin1String("K3"))
            from = 1, to = 12;
    } else if (const Hero h = GlobalConstant::getHero(enemy.leaderId)) {
        if (h.isHaveSkill(QStringLiteral("K3")))
            from = 1, to = 12;
        else if (h.isHaveSkill(QStringLiteral("K2")))
            from = 1, to = 6;
        else if (h.isHaveSkill(QStringLiteral("K1")))
            from = 7, to = 12;
    }
    // Without a strategy the bounds are 0 and -1, so nothing is appended.
    for (int n = from; n <= to && n > 0; ++n)
        numbers->append(n);
    return int(numbers->size());
}

// The slots struck by a hit pattern laid over a centre. The centre comes first and is in the list
// even without a pattern, so the result is not empty. Empty slots may be included; the callers
// skip them.
QList<int> BattleModel::hitArea(const QString &hitRangeId, bool p, int centre) const
{
    QList<int> out{centre};
    const RowRecordPtr row = story() && !hitRangeId.isEmpty() ? story()->getArmyHitRange(hitRangeId) : RowRecordPtr();
    if (!row || !(BattleSlots::isItem(centre) || BattleSlots::isTrap(centre)))
        return out;
    const auto offsets = BattleRules::patternOffsets(row->text(QStringLiteral("Range")), row->text(QStringLiteral("Style")));
    for (const auto &o : offsets) {
        int s = -1;
        if (BattleSlots::isItem(centre)) {
            const int row2 = BattleSlots::row(centre) + o.first, col2 = BattleSlots::column(centre) + o.second;
            // Offsets that leave the grid are dropped, not moved to the edge: with the centre in
            // column 1, a column offset of -1 gives column 0 and strikes nothing.
            if (row2 >= 1 && row2 <= BattleSlots::ROWS && col2 >= 1 && col2 <= BattleSlots::COLUMNS)
                s = BattleSlots::item(row2, col2);
        } else {
            // Trap slots: the column part is ignored; the slot must stay in its group.
            const int n = BattleSlots::trapNumber(centre), n2 = n + o.first;
            if (n2 >= 1 && n2 <= BattleSlots::TRAPS && BattleSlots::trapGroup(n2) == BattleSlots::trapGroup(n))
                s = BattleSlots::trap(n2);
        }
        if (s >= 0 && !out.contains(s))
            out.append(s);
    }
    (void)p;
    return out;
}

// Slots the attacker may choose. A reach of 3 opens columns 1 to 3 in every row of the other side,
// column 1 being the one nearest to the attacker. The headquarters is not among them.
QList<int> BattleModel::candidates(bool attackerPlayer, int attackerSlot, const BattleUnit &attacker) const
{
    const bool other = !attackerPlayer;
    const Side &o = side(other);
    const int r = reach(attackerSlot, attacker);
    QList<int> out;
    for (int row = 1; row <= BattleSlots::ROWS; ++row)
        for (int c = 1; c <= r; ++c) {
            const int k = BattleSlots::item(row, c);
            if (!o.occupied[k])
                continue;
            const BattleUnitPtr u = unitIn(other, k);
            if (u && u->blood > 0)
                out.append(k);
        }
    // Trap slots can be attacked whatever the reach is. A unit dying there is already left out,
    // since its slot id is empty.
    for (int n = 1; n <= BattleSlots::TRAPS; ++n) {
        const int k = BattleSlots::trap(n);
        if (unitIn(other, k))
            out.append(k);
    }
    return out;
}

// Judges the field alone, without regard to reserves. The quick battle and an empty deployment are
// decided this way.
int BattleModel::checkComplete() const
{
    return checkOutcome(2);
}

// Returns 1 when the computer is beaten, -1 when the player is, 0 while it goes on. The value
// struck names the side just hit: 1 the player, 0 the computer. That side loses as soon as its
// field is empty, even with reserves; the other side only if it also has nobody to bring back.
int BattleModel::checkOutcome(int struck) const
{
    // struck 2: both sides count as struck, the field alone decides.
    auto beaten = [this, struck](bool p) { return struck == 2 || struck == int(p) || !canBringBack(p); };
    // The headquarters does not keep a side alive, but fortifications do.
    auto living = [this](bool p) {
        for (const BattleUnitPtr &u : side(p).field)
            if (!u->headquarters && u->blood != 0 && u->action != BattleUnit::Destroyed)
                return true;
        return false;
    };
    // The computer is tested first, so if both sides have nobody left the player wins.
    if (!living(false) && beaten(false))
        return 1;
    if (!living(true) && beaten(true))
        return -1;
    // Second test, on the slots: a side may have living units in its list while none of its grid
    // or trap slots is occupied.
    auto filled = [this](bool p) {
        for (int k = 0; k < BattleSlots::HEADQUARTERS; ++k)
            if (side(p).occupied[k])
                return true;
        return false;
    };
    if (!filled(false) && beaten(false))
        return 1;
    if (!filled(true) && beaten(true))
        return -1;
    return 0;
}

// Whether the reserve holds a unit that could still be fielded. Units not yet arrived count too,
// so a side waiting for them is not beaten.
bool BattleModel::canBringBack(bool p) const
{
    if (p && isQuickGame)
        return false; // reserves never enter a quick battle (automatic play lays them out at the round end)
    for (const BattleUnitPtr &u : side(p).reserve)
        if (u->original_blood > 0 && !u->style_id.isEmpty())
            return true;
    return false;
}

// Whether a side has some means left to reduce the other side's blood. enterPhase() ends the
// battle as held when this is false for both, which would otherwise go on without effect.
bool BattleModel::canHurt(bool p) const
{
    const Side &s = side(p), &o = side(!p);
    // What can be hit: the other side's living units on the field and, when they can come
    // back, in its reserve.
    QStringList targets;
    for (const BattleUnitPtr &u : o.field)
        if (!u->headquarters && u->blood > 0 && u->action != BattleUnit::Destroyed && !targets.contains(u->army_style_type))
            targets.append(u->army_style_type);
    const bool othersReturn = canBringBack(!p);
    if (othersReturn)
        for (const BattleUnitPtr &u : o.reserve)
            if (u->original_blood > 0 && !targets.contains(u->army_style_type))
                targets.append(u->army_style_type);
    if (targets.isEmpty())
        return false;
    auto hurts = [&targets](const BattleUnit &a) {
        if (a.attack <= 0 || a.blood <= 0)
            return false;
        for (const QString &t : targets)
            if (BattleRules::typeFactor(a.army_style_type, t) > 0)
                return true;
        return false;
    };
    for (const BattleUnitPtr &u : s.field)
        if (u->action != BattleUnit::Destroyed && hurts(*u))
            return true;
    for (const BattleUnitPtr &u : s.air)
        if (hurts(*u))
            return true;
    if (canBringBack(p))
        for (const BattleUnitPtr &u : s.reserve) {
            // A copy is tested, so the real unit is not healed here. With an original blood of 200
            // and none left, the copy gets 2 and can count; with 50 the share rounds down to 0 and
            // it cannot.
            BattleUnit healed = *u; // a reserve regains hit points between rounds
            healed.blood = std::max(healed.blood, std::floor(healed.original_blood * 0.01));
            if (hurts(healed))
                return true;
        }
    // A striking skill it can still pay for (the player's only in turns played by hand).
    const Hero leader = GlobalConstant::getHero(s.leaderId);
    if (leader && !(p && isAutoBattle) && leader.Control() + leader.Credit() > 0)
        for (const RowRecordPtr &skill : s.skills) {
            // Skill ids are a letter and a number, so K13 gives 13. The codes 13 to 15 are the
            // ones that take blood.
            const int code = skill->text(QStringLiteral("ID")).mid(1).toInt();
            if (code >= 13 && code <= 15 && skill->number(QStringLiteral("Cost")) <= s.stratagem)
                return true;
        }
    return false;
}

void BattleModel::onRetreat()
{
    // A quick battle cannot be left this way, nor one that is decided. The question may stay open
    // for a while, so the answer tests isGameOver again before the loss is recorded.
    if (!m_started || m_stopped || isGameOver || isQuickGame || !m_view)
        return;
    m_view->confirm(QStringLiteral("是否撤出战斗？撤退将视为本场战斗失利。"), guard([this] {
        if (!isGameOver)
            showBattleResult(-1);
    }), [] {});
}

// ---------------------------------------------------------------- phases

void BattleModel::refreshSceneMode()
{
    // Opens the phase that the caller has just written to nSceneMode. What belongs to the previous
    // phase is dropped first: queues, the selected skill, the chosen attacker, a step waiting for
    // an attack and a plane of the player still in the air.
    if (isGameOver || m_stopped)
        return;
    player.autoQueue.clear();
    enemy.autoQueue.clear();
    nSkill2Player.reset();
    nSkill2Enermy.reset();
    isSelectedSkill2Player = false;
    player.skillTried = enemy.skillTried = false;
    nAttackOne = -1;
    m_whenIdle = nullptr;
    // Attacks remember the turn they were started in. Raising the number lets one that ends late
    // be told from those of the new phase.
    ++m_turn;
    endPlayerStrike();
    enterPhase();
}

// Does the entry work of a phase. The phases with a banner go on in its completion; Move goes on
// when the last slide has ended.
void BattleModel::enterPhase()
{
    switch (nSceneMode) {
    case Deployment: {
        resetBattleArmyAction();
        for (bool p : {true, false})
            for (int k = 0; k < BattleSlots::COUNT; ++k) {
                side(p).marker[k] = 1;
                if (m_view && side(p).occupied[k])
                    m_view->setMarker(p, k, 1);
            }
        m_bannerUp = true; // the field takes no tap and shows no marker under the banner
        hud();
        m_view->banner(1, guard([this] {
            m_bannerUp = false;
            if (nRound == 1 && !isSea() && !arrTrap2Player.isEmpty()) {
                hasTrapChoice = true;
                QPointer<BattleModel> self(this);
                // The picker's answer carries an item, so guard(), which wraps steps without
                // arguments, cannot be used; the same three tests are made by hand.
                const quint64 gen = m_generation;
                m_view->pick(QStringLiteral("选择策略"), arrTrap2Player, [self, gen](const QVariantMap &item) {
                    if (!self || self->m_stopped || self->m_generation != gen)
                        return;
                    self->nTrapSkill2Player = item.value(QStringLiteral("id")).toString();
                    self->deploymentSetup();
                });
            } else {
                deploymentSetup();
            }
        }));
        break;
    }
    case Move:
        // Units placed in the deployment have the action Reserve; from here they are Ready.
        resetBattleArmyAction();
        hud();
        refreshArmyPosition();
        break;
    case AttackerTurn:
    case DefenderTurn: {
        // A side with nothing left on the field and no unit to bring back is beaten before
        // anybody acts, so a battle in which nobody can attack still ends. A round in which
        // neither side can hurt the other, and the last round, end it with the defender holding.
        if (const int decided = checkOutcome()) {
            showBattleResult(decided);
            return;
        }
        const int holds = isPlayerAttackComputer ? -1 : 1;
        if (nSceneMode == AttackerTurn && !canHurt(true) && !canHurt(false)) {
            showBattleResult(holds, QStringLiteral("双方均已无法对敌造成伤害，守军坚守住了阵地。"));
            return;
        }
        // Tested at the attacker's turn, after roundEnd() has counted up, so round MAX_ROUNDS is
        // still played to its end.
        if (nSceneMode == AttackerTurn && nRound > MAX_ROUNDS) {
            showBattleResult(holds, QStringLiteral("鏖战%1回合未分胜负，守军坚守住了阵地。").arg(MAX_ROUNDS));
            return;
        }
        for (bool p : {true, false})
            for (int k = 0; k < BattleSlots::COUNT; ++k) {
                side(p).marker[k] = 1;
                if (m_view && side(p).occupied[k])
                    m_view->setMarker(p, k, 1);
            }
        resetBattleArmyAction();
        // Banner 2 announces the player's turn and banner 3 the computer's. isGameAction is true
        // while a turn plays itself, which blocks taps; it is cleared after the banner of a turn
        // played by hand.
        const bool mine = playerActsIn(nSceneMode);
        isPlayerTurn = mine;
        m_bannerUp = true;
        hud();
        if (mine) {
            m_view->banner(2, guard([this] {
                m_bannerUp = false;
                if (isAutoBattle) {
                    isGameAction = true;
                    hud();
                    setPlayerAttackAction();
                } else {
                    isGameAction = false;
                    hud();
                }
            }));
        } else {
            m_view->banner(3, guard([this] {
                m_bannerUp = false;
                isGameAction = true;
                hud();
                setEnermyAttackAction();
            }));
        }
        break;
    }
    default:
        // RoundEnd has no banner: it does its bookkeeping at once and opens the next phase itself.
        roundEnd();
        break;
    }
}

void BattleModel::deploymentSetup()
{
    // The trap question may be answered late, so the phase is tested again before anything is
    // placed.
    if (isGameOver || m_stopped || nSceneMode != Deployment)
        return;
    // The computer lays out first, so its line-up is visible while the player chooses.
    initBattleArmy2Enermy();
    hud();
    if (m_view && !isQuickGame)
        m_view->placementBegins();
}

// Fills the computer's free slots from its reserve, front column first and row by row; at sea
// column 3 is the only one used. It runs in each deployment and, in auto battle, after the move,
// since the deployment is then passed by.
void BattleModel::initBattleArmy2Enermy()
{
    const bool firstLand = nRound == 1 && !isSea();
    const City target = GlobalConstant::getCity(nTarget);
    const Influence owner = target ? GlobalConstant::getInfluence(target.InfluenceID()) : Influence();
    // Null when there is no fortification to draw or the owner's money is below its price; the
    // slot then falls to the reserve or stays empty.
    auto fortification = [&]() -> BattleUnitPtr {
        const BattleUnitPtr f = makeDefenseItem();
        if (!f || !owner || owner.Money() < f->money)
            return {};
        return f;
    };
    // List and slot have to be written together: the slot stores the id, and getOne() looks it up
    // in the field list.
    auto put = [this](int k, const BattleUnitPtr &u) {
        u->action = BattleUnit::Ready;
        enemy.field.append(u);
        placeUnit(false, k, u);
    };
    for (int c = 1; c <= BattleSlots::COLUMNS; ++c) {
        if (isSea() && c != 3)
            continue;
        for (int r = 1; r <= BattleSlots::ROWS; ++r) {
            const int k = BattleSlots::item(r, c);
            if (enemy.occupied[k])
                continue;
            // In round 1 a defending computer may put fortifications in column 1: for certain when
            // its reserve is used up, otherwise when the draw is above 0.8, about one slot in
            // five.
            if (firstLand && isPlayerAttackComputer && c == 1 && (enemy.reserve.isEmpty() || GameRandom::next() > 0.8)) {
                if (const BattleUnitPtr f = fortification()) {
                    put(k, f);
                    continue;
                }
            }
            // Takes the next unit with a style; units without one are dropped from the reserve on
            // the way.
            while (!enemy.reserve.isEmpty()) {
                const BattleUnitPtr u = enemy.reserve.takeFirst();
                if (u->style_id.isEmpty())
                    continue;
                put(k, u);
                break;
            }
        }
    }
    if (firstLand) {
        QList<int> traps;
        openedTraps(false, &traps);
        for (int n : traps) {
            const int k = BattleSlots::trap(n);
            if (enemy.occupied[k])
                continue;
            // A trap takes the first S1 unit left after the grid was filled. If there is none, a
            // defending computer tries a fortification instead.
            auto it = std::find_if(enemy.reserve.begin(), enemy.reserve.end(),
                                   [](const BattleUnitPtr &u) { return u->army_style_type == QLatin1String("S1"); });
            if (it != enemy.reserve.end()) {
                const BattleUnitPtr u = *it;
                enemy.reserve.erase(it);
                put(k, u);
            } else if (isPlayerAttackComputer) {
                if (const BattleUnitPtr f = fortification())
                    put(k, f);
            }
        }
    }
    hud();
}

void BattleModel::onGameAction()
{
    // The button that ends the deployment or the player's turn. It does nothing under a banner,
    // while a turn plays itself, during the move and in a quick battle.
    if (m_bannerUp)
        return;
    if (isGameAction || isGameOver || nSceneMode == Move || !m_started || isQuickGame)
        return;
    if (nSceneMode == Deployment) {
        // S30 units and the headquarters do not count as troops, so a field with nothing else
        // leads to the question below.
        int n = 0;
        for (const BattleUnitPtr &u : player.field)
            if (u->army_style_type != QLatin1String("S30") && !u->headquarters && u->blood != 0)
                ++n;
        if (n > 0) {
            nSceneMode = Move;
            refreshSceneMode();
            return;
        }
        m_view->confirm(QStringLiteral("请安排我方军队上场。如我方军队数量为零，则会输了整场战斗。"), guard([this] {
            if (nSceneMode != Deployment || isGameOver)
                return;
            // With an empty field this gives -1 and the battle is lost. With only S30 units
            // standing it gives 0, since they count as living, and the move begins.
            const int r = checkComplete();
            if (r != 0) {
                showBattleResult(r);
            } else {
                nSceneMode = Move;
                refreshSceneMode();
            }
        }), [] {});
        return;
    }
    if ((nSceneMode == AttackerTurn || nSceneMode == DefenderTurn) && isPlayerTurn) {
        // Units that could still act, the headquarters included. If there are some, the player is
        // asked before their turn is given up.
        int n = 0;
        for (const BattleUnitPtr &u : player.field)
            if (u->blood != 0 && (u->action == 0 || u->action == 1))
                ++n;
        const int phase = nSceneMode;
        const quint64 turn = m_turn;
        // The phase ends once the attack or plane under way has ended, so its end belongs to
        // this turn and the next side gets its whole turn.
        auto change = guard([this, phase, turn] {
            // The step may have waited for an animation. If the phase has moved on, or auto battle
            // has taken over the turn meanwhile, it must not end a second phase.
            if (nSceneMode != phase || m_turn != turn || isGameOver || isGameAction)
                return;
            if (phase == AttackerTurn) {
                nSceneMode = DefenderTurn;
                refreshSceneMode();
                isGameAction = true;
            } else {
                isGameAction = false;
                nSceneMode = RoundEnd;
                refreshSceneMode();
            }
            hud();
        });
        auto go = [this, change] {
            whenIdle(change);
            hud();
        };
        if (n > 0)
            m_view->confirm(QStringLiteral("尚有可攻击的军队，是否忽略？"), go, [] {});
        else
            go();
    }
}

// Closes the gaps on land: every free grid slot, from the front back, takes the next unit behind
// it in its row. Units in columns 2 and 3 end up in columns 1 and 2: column 1 takes the first,
// which frees column 2 for the second.
void BattleModel::refreshArmyPosition()
{
    m_pendingSlides = 0;
    if (!isSea()) {
        for (int r = 1; r <= BattleSlots::ROWS; ++r)
            for (int c = 1; c <= BattleSlots::COLUMNS; ++c)
                for (bool p : {true, false}) {
                    Side &s = side(p);
                    const int k = BattleSlots::item(r, c);
                    if (s.occupied[k])
                        continue;
                    for (int c2 = c + 1; c2 <= BattleSlots::COLUMNS; ++c2) {
                        const int k2 = BattleSlots::item(r, c2);
                        if (!s.occupied[k2])
                            continue;
                        const BattleUnitPtr u = getOne(s.index[k2], p);
                        if (!u || u->action == BattleUnit::Destroyed)
                            continue; // a dying model is passed over
                        // A fixed unit does not move, and nothing behind it may pass.
                        if (u->isFixed())
                            break;
                        // The slot arrays are moved at once and the picture follows, so the next
                        // column already sees the slot behind as free.
                        s.index[k] = s.index[k2];
                        s.unit[k] = s.unit[k2];
                        s.unit[k2].reset();
                        s.occupied[k] = true;
                        s.marker[k] = s.marker[k2];
                        s.index[k2].clear();
                        s.occupied[k2] = false;
                        s.marker[k2] = 1;
                        // Counts the slides under way. The completion that brings it to 0 ends the
                        // move, however the slides finish among themselves.
                        ++m_pendingSlides;
                        m_view->moveModel(p, k2, k, c2 - c, guard([this] {
                            if (--m_pendingSlides == 0)
                                endMove();
                        }));
                        break;
                    }
                }
    }
    // Nothing had to slide, or the battle is at sea.
    if (m_pendingSlides == 0)
        endMove();
}

void BattleModel::endMove()
{
    // The phase test lets the move end once, even if both refreshArmyPosition() and a completion
    // arrive here.
    if (nSceneMode != Move || isGameOver)
        return;
    if (isAutoBattle)
        initBattleArmy2Enermy();
    nSceneMode = AttackerTurn;
    refreshSceneMode();
}

void BattleModel::roundEnd()
{
    // Closes the round: gives back plane and skill for both sides, brings the reserves one round
    // nearer and lowers morale on the field. The days are counted down before fillFreeSlots(), so
    // a unit due now can take a slot at once.
    ++nRound;
    player.airDone = enemy.airDone = false;
    player.skillDone = enemy.skillDone = false;
    isPlayerTurn = false;
    // Auto battle goes straight to the move; played by hand, the next deployment opens.
    if (isAutoBattle) {
        nSceneMode = Move;
    } else {
        nSceneMode = Deployment;
        isGameAction = false;
    }
    for (const BattleUnitPtr &u : player.reserve) {
        if (u->days > 0)
            --u->days;
        // The waiting player units regain one hundredth of their original blood, rounded down and
        // capped: 300 of 1000 becomes 310. Below 100 original blood the share is 0.
        u->blood = std::min(u->original_blood, std::max(0.0, u->blood + std::floor(u->original_blood * 0.01)));
        u->morale = std::min(100.0, std::max(0.0, u->morale + 1));
    }
    for (const BattleUnitPtr &u : enemy.reserve)
        if (u->days > 0)
            --u->days;
    for (bool p : {true, false}) {
        const Hero h = GlobalConstant::getHero(side(p).leaderId);
        // Depends on the leader's Power and is the same for all living units of the side except
        // the headquarters. Morale does not fall below 0.
        const double loss = BattleRules::moraleFall(bool(h), h ? double(h.Power()) : 0.0);
        for (const BattleUnitPtr &u : side(p).field) {
            if (u->headquarters)
                continue;
            if (u->blood > 0) {
                u->morale = std::max(0.0, u->morale - loss);
                const int k = slotOf(p, u->id);
                if (k >= 0 && m_view)
                    m_view->setBars(p, k, *u);
            } else {
                u->morale = 0;
            }
        }
    }
    // Auto battle passes the deployment by, but lays it out as the auto battle button does in
    // one: the reserves that have arrived (and units sent back whose days are over) take the
    // free slots before the move, so a battle left to the game goes on with them.
    if (isAutoBattle)
        fillFreeSlots();
    refreshSceneMode();
}

// ---------------------------------------------------------------- automatic turns and attacks

void BattleModel::onAutoBattle()
{
    // Switches auto battle. In the deployment it also lays out the reserve, in the computer's turn
    // it changes the flag alone, and in the player's turn it takes over at once or hands the turn
    // back.
    if (m_bannerUp)
        return;
    if (isGameOver || isQuickGame)
        return;
    if (nSceneMode == Deployment && m_started) {
        // The battle is handed over in the deployment: it plays itself from the player's first
        // turn, and the arrived reserves take the free slots now (and at every round end after).
        isAutoBattle = !isAutoBattle;
        if (isAutoBattle)
            fillFreeSlots();
        hud();
        return;
    }
    if (nSceneMode != AttackerTurn && nSceneMode != DefenderTurn)
        return;
    if (!isPlayerTurn) {
        isAutoBattle = !isAutoBattle;
        hud();
        return;
    }
    // A plane or skill waiting for its target has to be used or cancelled first.
    if (player.airSelected || isSelectedSkill2Player)
        return;
    isAutoBattle = !isAutoBattle;
    resetMarkers(true);
    resetMarkers(false);
    if (isAutoBattle) {
        isGameAction = true;
        hud();
        // An attack ordered by hand may still run: the automatic turn starts after it.
        whenIdle(guard([this] {
            if (isAutoBattle && isPlayerTurn && isGameAction)
                setPlayerAttackAction();
        }));
    } else {
        // Switching off empties the queue and the waiting step. An attack already under way still
        // ends, but starts no further one.
        player.autoQueue.clear();
        m_whenIdle = nullptr;
        isGameAction = false;
        hud();
    }
}

void BattleModel::onBattleTarget()
{
    // Goes round from 1 to 5 and back to 1. The number is the preference doAttackAction() sorts
    // the player's targets by.
    nBattleTarget = nBattleTarget >= 5 ? 1 : nBattleTarget + 1;
    hud();
}

// Plays the player's turn automatically: the plane first, then the units. The plane's end calls
// this again, and airDone then lets it pass on to the queue.
void BattleModel::setPlayerAttackAction()
{
    if (isGameOver || m_stopped)
        return;
    if (!player.airDone && !player.air.isEmpty()) {
        startStrike(true, player.air.first());
        return;
    }
    player.autoQueue.clear();
    for (const BattleUnitPtr &u : player.field)
        if (u->action == BattleUnit::Ready && u->blood > 0)
            player.autoQueue.append(u);
    // Faster units act first; equal ones keep the order of the field list.
    std::stable_sort(player.autoQueue.begin(), player.autoQueue.end(),
                     [](const BattleUnitPtr &a, const BattleUnitPtr &b) { return a->speed > b->speed; });
    doPlayerAttackAction();
}

void BattleModel::doPlayerAttackAction()
{
    doAttackAction(true);
}

// The computer's turn in three steps: plane, skill, units. Each of the first two returns here when
// it is done, and the flags airDone, skillDone and skillTried keep it from being repeated.
void BattleModel::setEnermyAttackAction()
{
    if (isGameOver || m_stopped)
        return;
    if (!enemy.airDone && !enemy.air.isEmpty()) {
        enemy.air = GlobalConstant::randomSortList(enemy.air);
        startStrike(false, enemy.air.first());
        return;
    }
    if (!enemy.skillDone && !enemy.skillTried && !enemy.skills.isEmpty()) {
        // Set before the cost is known, so there is one random draw in a phase. If the drawn skill
        // costs more than the stratagem left, the units go on without it.
        enemy.skillTried = true;
        const RowRecordPtr s = enemy.skills.at(GlobalConstant::randomNumber(0, int(enemy.skills.size()) - 1));
        if (s->number(QStringLiteral("Cost")) <= enemy.stratagem) {
            nSkill2Enermy = s;
            setSkillReady2Enermy();
            return;
        }
    }
    enemy.autoQueue.clear();
    for (const BattleUnitPtr &u : enemy.field)
        if (u->action == BattleUnit::Ready && u->blood > 0)
            enemy.autoQueue.append(u);
    std::stable_sort(enemy.autoQueue.begin(), enemy.autoQueue.end(),
                     [](const BattleUnitPtr &a, const BattleUnitPtr &b) { return a->speed > b->speed; });
    doEnermyAttackAction();
}

void BattleModel::doEnermyAttackAction()
{
    doAttackAction(false);
}

// Takes units from the queue until one starts an attack, then returns; afterResolve() calls again
// for the next. When the queue is empty the phase ends.
void BattleModel::doAttackAction(bool p)
{
    if (m_attacking)
        return; // the attack under way goes on with the queue when it is resolved
    Side &s = side(p);
    while (!s.autoQueue.isEmpty()) {
        if (isGameOver || m_stopped)
            return;
        const BattleUnitPtr u = s.autoQueue.takeFirst();
        const int k = slotOf(p, u->id);
        // The queue was filled at the start of the turn, so a unit may have died or left its slot
        // since then.
        if (k < 0 || u->blood <= 0)
            continue;
        QList<int> c = candidates(p, k, *u);
        if (c.isEmpty())
            continue;
        auto rec = [&](int slot) { return unitIn(!p, slot); };
        auto col = [](int slot) { return BattleSlots::column(slot); };
        // Preference of the target: 1 the farthest column, 2 the highest attack, 3 the highest
        // defense, 4 the least blood, 5 the nearest column. The computer uses 4.
        const int pref = p ? nBattleTarget : 4;
        std::stable_sort(c.begin(), c.end(), [&](int a, int b) {
            const BattleUnitPtr ua = rec(a), ub = rec(b);
            switch (pref) {
            case 1: return col(a) > col(b);
            case 2: return ua->attack > ub->attack;
            case 3: return ua->defense > ub->defense;
            case 5: return col(a) < col(b);
            default: return ua->blood < ub->blood;
            }
        });
        if (startAttack(p, k, u, c.first()))
            return;
    }
    if (isGameOver || m_stopped)
        return;
    if (p && !isAutoBattle)
        return; // switched off: the player finishes the turn by hand
    // Relies on the phases being numbered in order: the attacker's turn leads to the defender's,
    // and that one to the round end.
    ++nSceneMode;
    refreshSceneMode();
}

// Starts one attack and returns before it is resolved; the damage is dealt when the fire animation
// ends. The struck slots are fixed now, while the units in them are looked up on impact.
bool BattleModel::startAttack(bool p, int attackerSlot, const BattleUnitPtr &u, int targetSlot)
{
    const RowRecordPtr st = styleRow(u->style_id);
    const QList<int> hits = hitArea(st ? st->text(QStringLiteral("HitRange")) : QString(), !p, targetSlot);
    if (hits.isEmpty())
        return false;
    // Set at the start, so the unit cannot be chosen again while its shot is in flight.
    u->action = BattleUnit::Acted;
    side(p).marker[attackerSlot] = 1;
    m_view->setMarker(p, attackerSlot, 1);
    // Holds back further attacks and taps until afterResolve() clears it.
    m_attacking = true;
    emit attackStarted(p, false);
    const quint64 turn = m_turn;
    m_view->fire(p, attackerSlot, !p, targetSlot, u->army_style_type,
                 guard([this, p, u, hits, turn] { resolveAttack(p, u, hits, false, turn); }));
    return true;
}

// Deals the damage of an attack or a plane to the units found in the struck slots, then tests the
// outcome and continues the turn. A slot emptied since the start is skipped.
void BattleModel::resolveAttack(bool p, const BattleUnitPtr &a, QList<int> hits, bool plane, quint64 turn)
{
    if (!a || hits.isEmpty()) {
        afterResolve(p, plane, turn);
        return;
    }
    a->action = BattleUnit::Acted;
    if (!plane) {
        // Searches with skipActed off, since the unit's own mark must not hide it.
        const int k = slotOf(p, a->id, false);
        if (k >= 0) {
            side(p).marker[k] = 4;
            m_view->setMarker(p, k, 4);
        }
    }
    // Each blow is drawn and shown separately, so a speed of 3 gives three damage numbers and
    // three morale losses for every struck unit.
    const int n = std::max(1, a->attack_speed);
    const RowRecordPtr st = styleRow(a->style_id);
    const double moraleLoss = st ? st->number(QStringLiteral("CityAttack")) : 0.0;
    const bool heavy = a->army_style_type != QLatin1String("S1");
    for (int slot : hits) {
        const BattleUnitPtr t = unitIn(!p, slot);
        if (!t || t->blood <= 0)
            continue;
        const double factor = BattleRules::typeFactor(a->army_style_type, t->army_style_type);
        const bool fort = BattleRules::isDefenseModel(t->army_style_type);
        for (int i = 0; i < n; ++i) {
            const double d = BattleRules::attackDamage(*a, *t, GameRandom::next(), factor);
            // Counts whole heads: damage 250 against 100 blood a head adds 2. Fortifications are
            // left out of this count.
            if (!fort)
                a->attack_damage += std::floor(d / std::max(1.0, t->single_blood));
            const double before = t->blood;
            t->blood = std::max(0.0, t->blood - d);
            t->morale = std::min(100.0, std::max(0.0, t->morale - moraleLoss));
            m_view->floatNumber(!p, slot, -BattleRules::shownChange(*t, before));
        }
        m_view->setBars(!p, slot, *t);
        if (t->blood > 0) {
            m_view->hitEffect(!p, slot, heavy);
        } else {
            // A kill raises the attacker's morale by a random amount, up to 100; a draw of 0.5
            // gives 4.
            a->morale = std::min(100.0, a->morale + GlobalConstant::round(GameRandom::next() * 2 + 3));
            ++a->beat_count;
            t->action = BattleUnit::Destroyed;
            killUnit(!p, slot, t);
        }
    }
    // The side just struck loses when nobody is left on its field; the attacking side is judged
    // with its reserves.
    const int r = checkOutcome(p ? 0 : 1);
    if (r != 0)
        showBattleResult(r);
    // With a shaking hit the turn waits for the end of the shake, otherwise it goes on in this
    // call.
    auto next = guard([this, p, plane, turn] { afterResolve(p, plane, turn); });
    if (st && shakes(st->text(QStringLiteral("HitRange"))))
        m_view->shake(next);
    else
        next();
}

void BattleModel::afterResolve(bool p, bool plane, quint64 turn)
{
    (void)p;
    // A plane did not set the flag, so it must not clear it: a ground attack may be running at the
    // same time.
    if (!plane)
        m_attacking = false;
    hud();
    if (isGameOver || m_stopped)
        return;
    // A step held for this attack (the end of the phase, the automatic turn) goes first; an
    // attack whose turn is over starts nothing of the turn that follows.
    if (plane || runWhenIdle() || turn != m_turn)
        return;
    // The next unit of the side whose turn it is. With isGameAction cleared, as in a turn played
    // by hand, nothing follows.
    if (isGameAction)
        doAttackAction(isPlayerTurn);
    else if (isPlayerTurn && isAutoBattle)
        doAttackAction(true);
}

// Runs a step now, or keeps it until the animation under way has ended. There is one place for a
// waiting step, so a later one replaces the earlier.
void BattleModel::whenIdle(std::function<void()> step)
{
    if (isAnimating()) {
        m_whenIdle = std::move(step);
        return;
    }
    m_whenIdle = nullptr;
    step();
}

bool BattleModel::runWhenIdle()
{
    if (!m_whenIdle || isAnimating())
        return false;
    // Taken out before it is called, because the step may open a phase or leave a new step behind.
    // True tells the caller that the turn has been carried on and it must not do so itself.
    const std::function<void()> step = std::exchange(m_whenIdle, nullptr);
    step();
    return true;
}

// Removes a unit in two stages. The id goes at once, so it can no longer be found or struck; the
// slot stays occupied until the death animation ends, so nothing is placed on the dying model.
void BattleModel::killUnit(bool p, int slot, const BattleUnitPtr &unit)
{
    Side &s = side(p);
    s.index[slot].clear();
    m_view->die(p, slot, unit->army_style_type, guard([this, p, slot] {
        Side &s2 = side(p);
        // Only a slot still in that in-between state is freed.
        if (s2.index[slot].isEmpty() && s2.occupied[slot]) {
            s2.occupied[slot] = false;
            s2.marker[slot] = 1;
            m_view->removeModel(p, slot);
        }
    }));
}

// ---------------------------------------------------------------- air strikes

void BattleModel::onCallAir()
{
    // Lets the player pick a plane. It does not take off yet: it waits in nAirReady until
    // tapEnemyUnit() names the target.
    if (m_bannerUp)
        return;
    if (isGameOver || !isPlayerTurn || isAutoBattle || isGameAction || (nSceneMode != AttackerTurn && nSceneMode != DefenderTurn)
        || player.air.isEmpty() || m_strikeUnit)
        return;
    if (player.airDone) {
        alert(QStringLiteral("本回合已派遣空军完成攻击。"));
        return;
    }
    std::stable_sort(player.air.begin(), player.air.end(), [](const BattleUnitPtr &a, const BattleUnitPtr &b) { return a->name < b->name; });
    QVariantList items;
    for (const BattleUnitPtr &u : player.air)
        items.append(QVariantMap{{QStringLiteral("id"), u->id}, {QStringLiteral("name"), u->name}});
    QPointer<BattleModel> self(this);
    const quint64 gen = m_generation;
    const int phase = nSceneMode;
    m_view->pick(QStringLiteral("选择空军"), items, [self, gen, phase](const QVariantMap &item) {
        // The choice comes back later, so phase and flags are tested again, and the plane is
        // looked up by id in the current list.
        if (!self || self->m_stopped || self->m_generation != gen || self->nSceneMode != phase || self->isGameOver)
            return;
        const QString id = item.value(QStringLiteral("id")).toString();
        for (const BattleUnitPtr &u : self->player.air)
            if (u->id == id && !id.isEmpty() && !self->player.airDone && !self->m_strikeUnit && !self->isGameAction) {
                // The plane waits for its target: every enemy slot shows the target look.
                self->resetMarkers(true);
                self->nAttackOne = -1;
                self->nSkill2Player.reset();
                self->isSelectedSkill2Player = false;
                self->nAirReady = u;
                self->player.airSelected = true;
                Side &e = self->enemy;
                for (int k = 0; k < BattleSlots::COUNT; ++k)
                    if (e.occupied[k]) {
                        e.marker[k] = 3;
                        self->m_view->setMarker(false, k, 3);
                    }
                self->hud();
                return;
            }
    });
}

// Sends a plane by itself at the unit with the least blood. Grid and trap slots are searched
// without regard to reach; the headquarters is left out.
void BattleModel::startStrike(bool p, const BattleUnitPtr &plane)
{
    Side &s = side(p);
    const Side &o = side(!p);
    s.airSelected = true;
    int target = -1;
    double least = 0;
    for (int k = 0; k < BattleSlots::HEADQUARTERS; ++k) {
        if (!o.occupied[k] && BattleSlots::isItem(k))
            continue;
        const BattleUnitPtr u = unitIn(!p, k);
        if (!u || (BattleSlots::isItem(k) && u->blood <= 0))
            continue;
        if (target < 0 || u->blood < least)
            target = k, least = u->blood;
    }
    const bool byHand = p && !isAutoBattle;
    if (target < 0) {
        // Nothing to strike: the strike counts as done, so that the repeated call passes on to the
        // units and does not come back here.
        s.airSelected = false;
        s.airDone = true;
        if (!byHand)
            p ? setPlayerAttackAction() : setEnermyAttackAction();
        return;
    }
    launchStrike(p, plane, target);
}

// Starts the flight. Two completions follow, one when the plane fires and one when it has gone,
// and either of them may deal the damage.
void BattleModel::launchStrike(bool p, const BattleUnitPtr &plane, int target)
{
    Side &s = side(p);
    s.airSelected = true;
    const RowRecordPtr st = styleRow(plane->style_id);
    s.airDone = true; // the round's strike counts from its launch
    m_strikeHits = hitArea(st ? st->text(QStringLiteral("HitRange")) : QString(), !p, target);
    m_strikePlayer = p;
    m_strikeUnit = plane;
    // Gives the flight its own number. Once it is raised again, completions of an earlier flight
    // have no effect.
    const quint64 gen = ++m_strikeGeneration;
    const quint64 turn = m_turn;
    emit attackStarted(p, true);
    m_view->flyPlane(p, *plane, !p, target, guard([this, p, gen] { strikeFire(p, gen); }),
                     guard([this, p, gen, turn] { strikeGone(p, gen, turn); }));
}

void BattleModel::strikeFire(bool p, quint64 generation)
{
    if (generation != m_strikeGeneration || m_strikeHits.isEmpty())
        return;
    // The hits are taken out before they are dealt, so a second call finds none. Until then
    // tapEnemyUnit() may still replace them.
    const QList<int> hits = std::exchange(m_strikeHits, {});
    resolveAttack(p, m_strikeUnit, hits, true, m_turn);
}

void BattleModel::strikeGone(bool p, quint64 generation, quint64 turn)
{
    // Ends the flight. The order matters: pending hits need m_strikeUnit, so they are dealt before
    // the number is raised and the plane released.
    if (generation != m_strikeGeneration)
        return;
    strikeFire(p, generation); // a hit still pending is dealt now, once
    ++m_strikeGeneration;
    m_strikeUnit.reset();
    side(p).airSelected = false;
    if (isGameOver || m_stopped)
        return;
    // A waiting step or a new turn has taken over, so this flight must not start anything further.
    if (runWhenIdle() || turn != m_turn) {
        hud();
        return;
    }
    if (!p)
        setEnermyAttackAction();
    else if (isAutoBattle && isPlayerTurn)
        setPlayerAttackAction();
    else {
        nAirReady.reset();
        resetMarkers(false);
        hud();
    }
}

// Closes the player's strike when the phase changes. A plane still in flight deals its pending
// hits now and is removed; one waiting for a target is just dropped, and airDone stays as it was.
void BattleModel::endPlayerStrike()
{
    nAirReady.reset();
    if (!player.airSelected)
        return;
    if (m_strikeUnit && m_strikePlayer) {
        const quint64 gen = m_strikeGeneration;
        const bool pending = !m_strikeHits.isEmpty();
        if (pending)
            strikeFire(true, gen);
        // The view may still call the completions of this flight; they no longer match and are
        // ignored.
        ++m_strikeGeneration;
        m_strikeUnit.reset();
        m_view->removePlane(true);
    }
    player.airSelected = false;
    resetMarkers(false);
}

// ---------------------------------------------------------------- skills

void BattleModel::onPlayerSkill(int n)
{
    // Selects the n-th battle skill, counted from 1, and marks where it may go. The points are
    // taken later, when applyPlayerSkill() has used it.
    if (m_bannerUp)
        return;
    if (!isPlayerTurn || isAutoBattle || isGameOver || (nSceneMode != AttackerTurn && nSceneMode != DefenderTurn)
        || n < 1 || n > player.skills.size())
        return;
    const RowRecordPtr s = player.skills.at(n - 1);
    if (player.skillDone) {
        alert(QStringLiteral("本回合已使用技能。"));
        return;
    }
    // A second tap on the selected skill takes it back at no cost.
    if (isSelectedSkill2Player && nSkill2Player && nSkill2Player->text(QStringLiteral("ID")) == s->text(QStringLiteral("ID"))) {
        nSkill2Player.reset();
        isSelectedSkill2Player = false;
        resetMarkers(true);
        resetMarkers(false);
        alert(QStringLiteral("已取消使用技能"));
        hud();
        return;
    }
    nSkill2Player = s;
    isSelectedSkill2Player = false;
    resetMarkers(true);
    resetMarkers(false);
    if (s->number(QStringLiteral("Cost")) > player.stratagem) {
        nSkill2Player.reset();
        alert(QStringLiteral("主帅的策略值不足。"));
        hud();
        return;
    }
    isSelectedSkill2Player = true;
    const QString id = s->text(QStringLiteral("ID"));
    const int code = id.mid(1).toInt();
    // The fortification skills go on free slots, which have no unit to mark; markerSlots() offers
    // those slots while the skill is selected.
    if (code >= 10 && code <= 12) {
        if (isSea())
            alert(QStringLiteral("此技能只能再陆战使用。"));
    } else {
        // Marks the slots the skill may take.
        const bool own = code <= 9;
        Side &s2 = side(own);
        for (int k = 0; k < BattleSlots::HEADQUARTERS; ++k) {
            if (!s2.occupied[k])
                continue;
            // K9 lets a unit act again, so it is offered only for grid units that have acted.
            if (code == 9) {
                const BattleUnitPtr u = getOne(s2.index[k], true);
                if (!BattleSlots::isItem(k) || !u || u->action != BattleUnit::Acted)
                    continue;
            }
            s2.marker[k] = 3;
            m_view->setMarker(own, k, 3);
        }
    }
    hud();
}

// Uses the selected skill on the tapped place. The value marker is true for a free slot and false
// for a unit. An unsuitable place costs nothing, but the selection ends in every case that passes
// the first two tests.
void BattleModel::applyPlayerSkill(bool ownSide, int slot, bool marker)
{
    if (m_bannerUp)
        return;
    if (!isSelectedSkill2Player || !nSkill2Player || isGameOver)
        return;
    const RowRecordPtr s = nSkill2Player;
    const int code = s->text(QStringLiteral("ID")).mid(1).toInt();
    bool used = false;
    if (marker) {
        // A fortification skill on a free slot is spent also when it builds nothing.
        if (code >= 10 && code <= 12 && ownSide && !isSea() && BattleSlots::isItem(slot) && !player.occupied[slot]) {
            applySkill(true, s, true, slot);
            used = true;
        }
    } else if (slot != BattleSlots::HEADQUARTERS) {
        if (ownSide && code >= 4 && code <= 9) {
            if (code == 9) {
                const BattleUnitPtr u = getOne(player.index[slot], true);
                if (u && u->action == BattleUnit::Acted)
                    used = applySkill(true, s, true, slot);
                else
                    alert(QStringLiteral("请选择已行动的部队。"));
            } else {
                used = applySkill(true, s, true, slot);
            }
        } else if (!ownSide && code >= 13 && code <= 18 && enemy.occupied[slot]) {
            used = applySkill(true, s, false, slot);
        }
    }
    if (used)
        spendSkill(true, s);
    nSkill2Player.reset();
    isSelectedSkill2Player = false;
    resetMarkers(true);
    resetMarkers(false);
    hud();
}

// The points do not go below 0. skillDone lasts until roundEnd(), so a side has one skill a round.
void BattleModel::spendSkill(bool actor, const RowRecordPtr &skill)
{
    Side &s = side(actor);
    s.stratagem = int(std::max(0.0, s.stratagem - skill->number(QStringLiteral("Cost"))));
    s.skillDone = true;
}

// Chooses a target for the computer's drawn skill, applies it and goes on with the turn: the
// weakest own unit for healing, the one with the lowest morale for encouragement, the player's
// weakest unit for a strike.
void BattleModel::setSkillReady2Enermy()
{
    const RowRecordPtr s = nSkill2Enermy;
    if (!s)
        return;
    const int code = s->text(QStringLiteral("ID")).mid(1).toInt();
    // Slot of the unit that comes first in the given order, or -1. Headquarters, dead units and
    // those that have acted are not considered.
    auto pick = [this](bool fromPlayer, const std::function<bool(const BattleUnit &, const BattleUnit &)> &before) {
        QList<BattleUnitPtr> c;
        for (const BattleUnitPtr &u : side(fromPlayer).field)
            if (!u->headquarters && u->blood > 0 && u->action != BattleUnit::Acted)
                c.append(u);
        std::stable_sort(c.begin(), c.end(), [&](const BattleUnitPtr &a, const BattleUnitPtr &b) { return before(*a, *b); });
        return c.isEmpty() ? -1 : slotOf(fromPlayer, c.first()->id);
    };
    int centre = -1;
    bool targetSide = false;
    if (code >= 4 && code <= 6)
        centre = pick(false, [](const BattleUnit &a, const BattleUnit &b) { return a.blood < b.blood; });
    else if (code == 7 || code == 8)
        centre = pick(false, [](const BattleUnit &a, const BattleUnit &b) { return a.morale < b.morale; });
    else if (code >= 10 && code <= 12) {
        // The first free slot from the front, at sea in column 3 only.
        for (int c = 1; c <= BattleSlots::COLUMNS && centre < 0; ++c)
            for (int r = 1; r <= BattleSlots::ROWS && centre < 0; ++r)
                if ((!isSea() || c == 3) && !enemy.occupied[BattleSlots::item(r, c)])
                    centre = BattleSlots::item(r, c);
    } else if (code >= 13 && code <= 15) {
        targetSide = true;
        centre = pick(true, [](const BattleUnit &a, const BattleUnit &b) { return a.blood < b.blood; });
    } else if (code == 16 || code == 17) {
        targetSide = true;
        centre = pick(true, [](const BattleUnit &a, const BattleUnit &b) { return a.morale > b.morale; });
    } else if (code == 18) {
        targetSide = true;
        centre = pick(true, [](const BattleUnit &a, const BattleUnit &b) { return a.attack > b.attack; });
    }
    // The computer's skill is spent also when it has no effect (no candidate, no free slot,
    // no fortification style).
    if (centre >= 0 && centre != BattleSlots::HEADQUARTERS && code != 9)
        applySkill(false, s, targetSide, centre);
    spendSkill(false, s);
    if (isGameOver)
        return;
    // Back to the turn: skillDone is set by now, so the units follow.
    setEnermyAttackAction();
}

// Applies a skill for either side. The code decides: 4 to 6 heal, 7 and 8 raise morale, 9 readies
// a unit, 10 to 12 build, 13 to 15 strike, 16 and 17 lower morale, 18 sends a unit off the field.
bool BattleModel::applySkill(bool actor, const RowRecordPtr &skill, bool targetSide, int centre)
{
    const QString id = skill->text(QStringLiteral("ID"));
    const int code = id.mid(1).toInt();
    Side &t = side(targetSide);
    if (code >= 10 && code <= 12) {
        // false: nothing built (no style row, the slot taken); the caller spends the points anyway.
        const QString style = code == 10 ? QStringLiteral("G5") : code == 11 ? QStringLiteral("G3") : QStringLiteral("G1");
        const BattleUnitPtr f = makeFortification(style, actor);
        if (!f || t.occupied[centre])
            return false;
        t.field.append(f);
        placeUnit(targetSide, centre, f);
        hud();
        return true;
    }
    if (code == 18) {
        const BattleUnitPtr u = getOne(t.index[centre], targetSide);
        if (u) {
            t.field.removeOne(u);
            // A fortification has no reserve to return to; its side is credited with the price in
            // proportion to the blood left, so half the blood at price 1000 gives 500.
            if (u->is_defense) {
                const City c = GlobalConstant::getCity(targetSide ? nAttack : nTarget);
                if (const Influence inf = c ? GlobalConstant::getInfluence(c.InfluenceID()) : Influence())
                    inf.setMoney(std::floor(u->blood / std::max(1.0, u->original_blood) * u->money));
            } else {
                // One to five rounds away: a draw of 0.62 gives 3.1 and so 3, and a very small
                // draw is raised to 1.
                u->days = int(std::max(1.0, GlobalConstant::round(GameRandom::next() * 5)));
                u->action = BattleUnit::Reserve;
                t.reserve.append(u);
            }
        }
        m_view->skillEffect(id, targetSide, centre);
        clearSlot(targetSide, centre);
        hud();
        return true;
    }
    const QList<int> area = hitArea(skill->text(QStringLiteral("HitRange")), targetSide, centre);
    const Hero leader = GlobalConstant::getHero(side(actor).leaderId);
    // Squares the sum of Control and Credit: 60 and 40 give 100 * 100 * 100 = 1000000. Divided by
    // a defense of 300 below, that is 3333.3, rounded up to 3334. Without a leader the strike does
    // nothing.
    const double strikeBase = leader ? std::ceil(std::pow(leader.Control() + leader.Credit(), 2) * 100) : 0.0;
    for (int k : area) {
        const BattleUnitPtr u = getOne(t.index[k], targetSide);
        if (!u)
            continue;
        if (code >= 4 && code <= 6) {
            // The share is taken of the original blood, and the result is capped there: with 700
            // of 1000, K4 adds 500 but the unit ends at 1000, and the number is worked out from
            // the real change.
            const double heal = std::ceil((code == 4 ? 0.5 : code == 5 ? 0.3 : 0.2) * u->original_blood);
            const double before = u->blood;
            u->blood = std::min(u->original_blood, u->blood + heal);
            m_view->floatNumber(targetSide, k, BattleRules::shownChange(*u, before));
        } else if (code == 7 || code == 8) {
            const double m = code == 7 ? 30 : 20;
            u->morale = std::min(100.0, u->morale + m);
            m_view->floatNumber(targetSide, k, m);
        } else if (code == 9) {
            u->action = BattleUnit::Ready;
            t.marker[k] = 1;
            m_view->setMarker(targetSide, k, 1);
        } else if (code >= 13 && code <= 15) {
            if (u->blood <= 0)
                continue;
            const double d = std::ceil(strikeBase / std::max(1.0, u->defense));
            const double before = u->blood;
            u->blood = std::max(0.0, u->blood - d);
            m_view->floatNumber(targetSide, k, -BattleRules::shownChange(*u, before));
            m_view->setBars(targetSide, k, *u);
            m_view->skillEffect(id, targetSide, k);
            if (u->blood > 0) {
                m_view->hitEffect(targetSide, k, true);
            } else {
                u->action = BattleUnit::Destroyed;
                killUnit(targetSide, k, u);
            }
            // The strike has updated its bars and effect above, before the unit could be removed.
            continue;
        } else if (code == 16 || code == 17) {
            const double m = code == 16 ? 20 : 10;
            u->morale = std::max(0.0, u->morale - m);
            m_view->floatNumber(targetSide, k, -m);
        } else {
            continue;
        }
        m_view->setBars(targetSide, k, *u);
        m_view->skillEffect(id, targetSide, k);
    }
    hud();
    // Only the striking skills take blood, so only they can decide the battle here.
    if (code >= 13 && code <= 15) {
        const int r = checkOutcome(targetSide ? 1 : 0);
        if (r != 0)
            showBattleResult(r);
    }
    return true;
}

// ---------------------------------------------------------------- quick battle

void BattleModel::onQuickGame()
{
    // Offers the quick battle, in the deployment only. The answers test the phase again, here or
    // in startQuickGame(), since it may have changed while the question was open.
    if (m_bannerUp)
        return;
    if (nSceneMode != Deployment || isGameOver || isQuickGame || !m_started)
        return;
    // Nobody placed yet while arrived reserves wait: they are laid out first, as the question says.
    bool arrived = false;
    for (const BattleUnitPtr &u : player.reserve)
        arrived = arrived || (u->days == 0 && u->blood > 0);
    if (!playerFieldStands() && arrived) {
        m_view->confirm(QStringLiteral("我方尚无军队上场，将先自动布局再执行快速战斗。本场战斗直接忽略预备队，是否继续？"), guard([this] {
            if (nSceneMode != Deployment || isGameOver || isQuickGame)
                return;
            fillFreeSlots();
            startQuickGame();
        }), [] {});
        return;
    }
    m_view->confirm(QStringLiteral("是否执行快速战斗？本场战斗直接忽略预备队，如有需要，请尽量派遣部队上场。"),
                    guard([this] { startQuickGame(); }), [] {});
}

// Living troops on the player's field; S30 units and the headquarters are not enough.
bool BattleModel::playerFieldStands() const
{
    for (const BattleUnitPtr &u : player.field)
        if (!u->headquarters && u->army_style_type != QLatin1String("S30") && u->blood > 0 && u->action != BattleUnit::Destroyed)
            return true;
    return false;
}

void BattleModel::startQuickGame()
{
    // Plays the rest of the battle on a timer without animation. The three flags block taps,
    // placing and the phase buttons; isQuickGame also takes the player's reserve out of the
    // reckoning.
    if (nSceneMode != Deployment || isGameOver || isQuickGame)
        return;
    isQuickGame = true;
    isAutoBattle = true;
    isGameAction = true;
    hud();
    m_view->setLoading(true);
    m_quickTimer = new GameTimer(2, false, this);
    connect(m_quickTimer, &GameTimer::timeout, this, &BattleModel::onQuickGameTimer);
    m_quickTimer->start();
}

void BattleModel::onQuickGameTimer()
{
    // One tick: test the outcome, then let both sides strike once. A kill in this exchange is
    // therefore noticed on the next tick.
    if (m_stopped)
        return;
    int r = checkComplete();
    // Nobody can hurt anybody, or the exchanges have gone on too long: the defender holds.
    if (r == 0 && (!quickExchange() || ++m_quickExchanges >= MAX_QUICK_EXCHANGES))
        r = isPlayerAttackComputer ? -1 : 1;
    if (r == 0)
        return;
    closeQuickGameTimer();
    showBattleResult(r);
}

// Deleted later, not at once, because this can run inside the timer's own signal. Without a timer
// it does nothing, so stop() and showBattleResult() may both call it.
void BattleModel::closeQuickGameTimer()
{
    if (m_quickTimer) {
        m_quickTimer->stop();
        m_quickTimer->deleteLater();
        m_quickTimer.clear();
        if (m_view)
            m_view->setLoading(false);
    }
}

// One exchange of the quick battle, the attacking side first. Column and reach do not matter.
// Returns whether some blood was lost; false means that neither side can get through and the
// caller ends the battle.
bool BattleModel::quickExchange()
{
    bool changed = false;
    for (bool p : {isPlayerAttackComputer, !isPlayerAttackComputer}) {
        const QList<BattleUnitPtr> order = side(p).field; // the order the side has when it begins
        QList<BattleUnitPtr> &others = side(!p).field;
        for (const BattleUnitPtr &a : order) {
            // A unit killed earlier in this exchange does not strike back, so the first side has
            // the advantage. Units that stand in no slot are passed over.
            if (a->blood <= 0 || slotOf(p, a->id, false) < 0)
                continue;
            isPlayerTurn = p;
            std::stable_sort(others.begin(), others.end(), [](const BattleUnitPtr &x, const BattleUnitPtr &y) { return x->blood > y->blood; });
            BattleUnitPtr t;
            // The list is sorted by blood, so the first match is the strongest living unit; the
            // headquarters is not attacked.
            for (const BattleUnitPtr &u : others)
                if (!u->headquarters && u->blood > 0) {
                    t = u;
                    break;
                }
            if (!t || slotOf(!p, t->id, false) < 0)
                continue;
            const double factor = BattleRules::typeFactor(a->army_style_type, t->army_style_type);
            const double loss = BattleRules::moraleHit(a->style_id);
            const bool fort = BattleRules::isDefenseModel(t->army_style_type);
            for (int i = 0; i < std::max(1, a->attack_speed); ++i) {
                const double d = BattleRules::attackDamage(*a, *t, GameRandom::next(), factor);
                if (!fort)
                    a->attack_damage += std::floor(d / std::max(1.0, t->single_blood));
                const double before = t->blood;
                t->blood = std::max(0.0, t->blood - d);
                changed = changed || t->blood != before;
                t->morale = std::min(100.0, std::max(0.0, t->morale - loss));
            }
            // Here the dead keep their slots and there is no death animation; the outcome test
            // goes by blood and action.
            if (t->blood == 0 && t->action != BattleUnit::Destroyed) {
                ++a->beat_count;
                t->action = BattleUnit::Destroyed;
            }
        }
    }
    return changed;
}

// ---------------------------------------------------------------- outcome

void BattleModel::showBattleResult(int r, const QString &reason)
{
    // The first result stands. Later calls, for instance from an attack still being resolved,
    // change nothing.
    if (r == 0 || result != 0)
        return;
    result = r;
    isGameOver = true;
    closeQuickGameTimer();
    // A copy of the lists with shared units, made now so that the write-back below can do without
    // the model.
    BattleOutcome::Input in{nAttack, nTarget, enemy.leaderId, isPlayerAttackComputer, isSea(), player.field, player.air, enemy.field};
    for (const BattleUnitPtr &u : player.reserve)
        if (u->fielded)
            in.playerBack.append(u); // withdrawn, by the player or a skill: what it lost and won still counts
    // Only a lost defence makes the leader's side retreat, and that has to happen before the text,
    // which mentions the result.
    QString dismissed;
    if (r < 0 && !isPlayerAttackComputer)
        dismissed = BattleOutcome::retreat(nAttack);
    const QString text = reason + BattleOutcome::resultText(in, r, dismissed);
    messages.append(text);
    hud();
    if (!m_view)
        return;
    // The write-back runs when the player closes the message, even if the window went
    // meanwhile: the battle is decided and must reach the game.
    QPointer<BattleModel> self(this);
    // The report fields and the report window need the model and are skipped when it is gone;
    // BattleOutcome::apply() runs before that test.
    m_view->alert(text, [self, in, r] {
        const BattleOutcome::Report rep = BattleOutcome::apply(in, r);
        if (!self)
            return;
        self->report = rep.rows;
        self->reportMedalArmy = rep.medalArmy;
        self->reportMedal = rep.medal;
        self->messages.append(BattleOutcome::reportText(rep));
        if (self->m_view && !self->m_stopped)
            self->m_view->showReport(rep.rows, rep.influence, rep.medalArmy, rep.medal);
    });
}

// ---------------------------------------------------------------- the player's taps

bool BattleModel::tapsBlocked() const
{
    // True while the field must not react: banner, attack, slides, a plane in flight or a turn
    // that plays itself. In the turns the player has to be the one acting by hand; otherwise only
    // the deployment is open.
    if (!m_started || m_stopped || isGameOver || isQuickGame || m_bannerUp || m_attacking || m_pendingSlides > 0)
        return true;
    if (m_strikeUnit || isGameAction)
        return true;
    if (nSceneMode == AttackerTurn || nSceneMode == DefenderTurn)
        return !isPlayerTurn || isAutoBattle;
    return nSceneMode != Deployment;
}

// Free own slots that show a placement marker. tapMarker() accepts exactly these, so what is shown
// and what can be tapped agree.
QList<int> BattleModel::markerSlots() const
{
    QList<int> out;
    if (tapsBlocked())
        return out;
    const bool turn = nSceneMode == AttackerTurn || nSceneMode == DefenderTurn;
    bool grid = nSceneMode == Deployment;
    if (turn) {
        // In a turn, markers appear only for a selected fortification skill, K10 to K12, and not
        // at sea.
        const int code = nSkill2Player && isSelectedSkill2Player ? nSkill2Player->text(QStringLiteral("ID")).mid(1).toInt() : 0;
        grid = !isSea() && code >= 10 && code <= 12;
    }
    if (grid)
        for (int k = 0; k < BattleSlots::FIRST_TRAP; ++k)
            if (!player.occupied[k] && (!isSea() || BattleSlots::column(k) == 3))
                out.append(k);
    // Traps can be filled in the first deployment of a land battle only, and only those the chosen
    // strategy opens.
    if (nSceneMode == Deployment && nRound == 1 && !isSea() && !isSelectedSkill2Player) {
        QList<int> traps;
        openedTraps(true, &traps);
        for (int n : traps)
            if (!player.occupied[BattleSlots::trap(n)])
                out.append(BattleSlots::trap(n));
    }
    return out;
}

// What the picker offers for a slot. A defending player can also buy fortifications in round 1,
// for column 1 and the traps; they are new units on each call and cost nothing until one is
// placed.
QList<BattleUnitPtr> BattleModel::placementList(int slot) const
{
    QList<BattleUnitPtr> out;
    const bool item = BattleSlots::isItem(slot), trap = BattleSlots::isTrap(slot);
    if (!isPlayerAttackComputer && nRound == 1 && !isSea() && ((item && BattleSlots::column(slot) == 1) || trap))
        for (const RowRecordPtr &st : arrDefense)
            if (const BattleUnitPtr f = makeFortification(st->text(QStringLiteral("ID")), true))
                out.append(f);
    // Grid slots list the whole reserve, units still on their way included, though placePicked()
    // refuses those. Traps list arrived S1 and S5 units only.
    for (const BattleUnitPtr &u : player.reserve) {
        if (item)
            out.append(u);
        else if (trap && u->days == 0 && (u->army_style_type == QLatin1String("S1") || u->army_style_type == QLatin1String("S5")))
            out.append(u);
    }
    return out;
}

void BattleModel::tapMarker(int slot)
{
    if (tapsBlocked() || !markerSlots().contains(slot))
        return;
    // A tap on a marker gives up a plane still waiting for its target.
    cancelPlayerStrike();
    if (nSkill2Player && isSelectedSkill2Player) {
        applyPlayerSkill(true, slot, true);
        return;
    }
    if (nSceneMode != Deployment)
        return;
    QPointer<BattleModel> self(this);
    const quint64 gen = m_generation;
    const int round = nRound;
    m_view->pickArmy(placementList(slot), [self, gen, slot, round](int kind, const BattleUnitPtr &rec) {
        // The picker may answer in a later phase or round, where the slot and the offer no longer
        // hold.
        if (!self || self->m_stopped || self->m_generation != gen || self->nSceneMode != Deployment || self->nRound != round
            || self->isGameOver || self->isQuickGame)
            return;
        self->placePicked(slot, kind, rec);
    });
}

// Handles the picker's answer: kind 0 places the given unit, kinds 1 to 4 ask for an automatic
// layout, in round 1 only.
void BattleModel::placePicked(int slot, int kind, const BattleUnitPtr &rec)
{
    if (kind >= 1 && kind <= 4) {
        if (nRound == 1)
            autoLayout(kind);
        else
            alert(QStringLiteral("只能在首回合使用自动布局。"));
        hud();
        return;
    }
    // Refuses a missing unit, the headquarters slot, a taken slot and units that have not arrived.
    if (kind != 0 || !rec || slot < 0 || slot >= BattleSlots::HEADQUARTERS || player.occupied[slot] || rec->days > 0)
        return;
    if (rec->is_defense) {
        const City c = GlobalConstant::getCity(nAttack);
        const Influence inf = c ? GlobalConstant::getInfluence(c.InfluenceID()) : Influence();
        // A fortification without a price cannot be bought (the content prices every one).
        if (rec->money <= 0 || !inf || inf.Money() < rec->money) {
            alert(QStringLiteral("金钱不足。建造【") + rec->name + QStringLiteral("】需金钱")
                  + QString::number(qint64(rec->money)));
            hud();
            return;
        }
        // Paid on placing, with a negative amount; withdraw() passes the same amount as positive
        // to give it back.
        if (rec->money != 0)
            inf.setMoney(-rec->money);
        rec->action = BattleUnit::Reserve;
        player.field.append(rec);
    } else {
        auto it = std::find_if(player.reserve.begin(), player.reserve.end(),
                               [&](const BattleUnitPtr &u) { return u->id == rec->id; });
        if (it == player.reserve.end())
            return; // already placed (a second answer)
        const BattleUnitPtr u = *it;
        player.reserve.erase(it);
        u->action = BattleUnit::Reserve;
        player.field.append(u);
    }
    placeUnit(true, slot, rec);
    hud();
}

// Lays out the grid anew: the movable units go back to the reserve, which is sorted and placed
// again together with the arrived ones. Headquarters, fortifications and trap units stay.
void BattleModel::autoLayout(int kind)
{
    QList<BattleUnitPtr> kept;
    for (const BattleUnitPtr &u : player.field) {
        const int k = slotOf(true, u->id, false);
        // Fallen units without a slot stay in the field list too; they must not return as
        // reserves, and the outcome reads its losses from this list.
        if (u->headquarters || u->id == QLatin1String("player_headquarters") || u->is_defense || BattleSlots::isTrap(k)
            || (k < 0 && u->blood <= 0))
            kept.append(u);
        else
            player.reserve.append(u);
    }
    for (int k = 0; k < BattleSlots::FIRST_TRAP; ++k) {
        if (!player.occupied[k])
            continue;
        const BattleUnitPtr u = unitIn(true, k);
        if (!u || !u->isFixed())
            clearSlot(true, k);
    }
    player.field = kept;
    // The smallest key goes first: kind 1 the shortest range; 2, 3 and 4 the highest attack,
    // defense and blood, turned round by the minus sign, so 300 sorts as -300 before -200.
    auto key = [kind](const BattleUnit &u) {
        switch (kind) {
        case 1: return u.attack_range;
        case 2: return -u.attack;
        case 3: return -u.defense;
        default: return -u.blood;
        }
    };
    std::stable_sort(player.reserve.begin(), player.reserve.end(),
                     [&](const BattleUnitPtr &a, const BattleUnitPtr &b) { return key(*a) < key(*b); });
    placeArrived();
}

// Unlike autoLayout() this leaves the units on the field where they are and adds the arrived
// reserve around them, short ranges in front.
void BattleModel::fillFreeSlots()
{
    std::stable_sort(player.reserve.begin(), player.reserve.end(),
                     [](const BattleUnitPtr &a, const BattleUnitPtr &b) { return a->attack_range < b->attack_range; });
    placeArrived();
}

// Places arrived units in the order of the reserve, column 1 first, so the caller's sorting
// decides who stands in front. At sea column 3 alone is filled.
void BattleModel::placeArrived()
{
    QList<BattleUnitPtr> arrived, away;
    for (const BattleUnitPtr &u : player.reserve)
        (u->days == 0 ? arrived : away).append(u);
    for (int c = 1; c <= BattleSlots::COLUMNS && !arrived.isEmpty(); ++c) {
        if (isSea() && c != 3)
            continue;
        for (int r = 1; r <= BattleSlots::ROWS && !arrived.isEmpty(); ++r) {
            const int k = BattleSlots::item(r, c);
            if (player.occupied[k])
                continue;
            const BattleUnitPtr u = arrived.takeFirst();
            u->action = BattleUnit::Reserve;
            player.field.append(u);
            placeUnit(true, k, u);
        }
    }
    // Units that found no free slot go back behind those still on their way; nobody is lost.
    player.reserve = away + arrived;
    hud();
}

// Takes back a plane before its start. Once launched it has m_strikeUnit set and is left alone.
void BattleModel::cancelPlayerStrike()
{
    if (!player.airSelected || m_strikeUnit)
        return;
    player.airSelected = false;
    nAirReady.reset();
    resetMarkers(false);
}

// A tap on an own unit. What it means depends on the state: target of a selected skill, withdrawal
// in the deployment, choice of the attacker in a turn.
void BattleModel::tapOwnUnit(int slot, qint64 heldMs)
{
    if (tapsBlocked() || slot < 0 || slot >= BattleSlots::COUNT || !player.occupied[slot])
        return;
    cancelPlayerStrike();
    if (nSkill2Player && isSelectedSkill2Player) {
        applyPlayerSkill(true, slot);
        return;
    }
    // A press of half a second or longer neither withdraws nor selects. A selected skill was
    // handled before, so for it the length does not matter.
    if (heldMs >= 500)
        return;
    if (nSceneMode == Deployment)
        withdraw(slot);
    else if ((nSceneMode == AttackerTurn || nSceneMode == DefenderTurn) && isPlayerTurn)
        chooseAttacker(slot);
    hud();
}

// Takes a unit back in the deployment. Fortifications are sold for their full price, other units
// return to the reserve and can be placed again at once. The headquarters stays.
void BattleModel::withdraw(int slot)
{
    const QString id = player.index[slot];
    if (id.isEmpty() || id == QLatin1String("player_headquarters") || slot == BattleSlots::HEADQUARTERS)
        return;
    const BattleUnitPtr u = getOne(id, true);
    if (!u)
        return;
    if (BattleRules::isDefenseModel(u->army_style_type)) {
        // Passes while the action is still the one set on placing; once a phase has made the unit
        // Ready, it can no longer be sold.
        if (u->action > 0) {
            alert(QStringLiteral("军队已行动，不能撤退。"));
            return;
        }
        const City c = GlobalConstant::getCity(nAttack);
        if (const Influence inf = c ? GlobalConstant::getInfluence(c.InfluenceID()) : Influence())
            if (u->money != 0)
                inf.setMoney(u->money);
        player.field.removeOne(u);
    } else {
        player.field.removeOne(u);
        player.reserve.append(u);
    }
    clearSlot(true, slot);
}

// Shows the unit's panel and, if it can still act, makes it the attacker and marks what it may
// strike. Marks of an earlier choice are cleared first.
void BattleModel::chooseAttacker(int slot)
{
    nAttackOne = -1;
    for (int k = 0; k < BattleSlots::COUNT; ++k)
        if (enemy.occupied[k]) {
            enemy.marker[k] = 1;
            m_view->setMarker(false, k, 1);
        }
    m_view->showInfo(true, slot);
    m_view->showInfo(false, -1);
    const BattleUnitPtr u = unitIn(true, slot);
    // Marker 4 or a unit that has acted ends the choice here: the panel shows, but nAttackOne
    // stays -1 and no target is marked.
    if (player.marker[slot] == 1 && u && u->action <= BattleUnit::Ready && u->blood > 0) {
        nAttackOne = slot;
        if (u->attack_range > 0) {
            // The same area as in candidates(): the columns within reach, plus the occupied trap
            // slots at any distance.
            const int r = reach(slot, *u);
            for (int row = 1; row <= BattleSlots::ROWS; ++row)
                for (int c = 1; c <= r; ++c) {
                    const int k = BattleSlots::item(row, c);
                    if (enemy.occupied[k]) {
                        enemy.marker[k] = 3;
                        m_view->setMarker(false, k, 3);
                    }
                }
            for (int n = 1; n <= BattleSlots::TRAPS; ++n) {
                const int k = BattleSlots::trap(n);
                if (enemy.occupied[k]) {
                    enemy.marker[k] = 3;
                    m_view->setMarker(false, k, 3);
                }
            }
        }
    }
    // Exactly one own slot may carry marker 2. Units that have acted keep their 4.
    for (int k = 0; k < BattleSlots::COUNT; ++k) {
        if (!player.occupied[k] || player.marker[k] == 4)
            continue;
        const int m = k == nAttackOne ? 2 : 1;
        player.marker[k] = m;
        m_view->setMarker(true, k, m);
    }
}

// A tap on an enemy slot. The meanings are tried in order: new aim for a flying plane, target of a
// skill, target of a waiting plane, target of the chosen attacker, and last the information panel.
void BattleModel::tapEnemyUnit(int slot)
{
    if (slot < 0 || slot >= BattleSlots::COUNT || !enemy.occupied[slot])
        return;
    // Comes before tapsBlocked(), which is true while a plane is in flight and would swallow the
    // tap.
    if (m_strikeUnit && m_strikePlayer && player.airSelected && !isAutoBattle && !m_stopped && !isGameOver
        && !m_strikeHits.isEmpty()) {
        // The player's plane in flight, its hits not yet dealt: a tap aims it anew.
        if (slot == BattleSlots::HEADQUARTERS)
            return;
        const RowRecordPtr st = styleRow(m_strikeUnit->style_id);
        m_strikeHits = hitArea(st ? st->text(QStringLiteral("HitRange")) : QString(), false, slot);
        m_view->aimPlane(true, false, slot);
        return;
    }
    if (tapsBlocked())
        return;
    const bool hq = slot == BattleSlots::HEADQUARTERS;
    if (nSkill2Player && isSelectedSkill2Player) {
        applyPlayerSkill(false, slot); // on the headquarters it clears the skill only
        return;
    }
    if (player.airSelected) {
        if (hq || !nAirReady)
            return;
        // Emptied before the launch, so a further tap cannot start the same plane twice.
        const BattleUnitPtr plane = std::exchange(nAirReady, {});
        resetMarkers(false);
        launchStrike(true, plane, slot);
        hud();
        return;
    }
    // Marker 3 was set by chooseAttacker() for slots within reach, so it stands for the range
    // test. The marks are cleared before the attack starts and sets its own.
    if (!hq && enemy.marker[slot] == 3) {
        resetMarkers(false);
        const int from = std::exchange(nAttackOne, -1);
        // The attacker is looked up again by slot, since it may have been lost or have acted after
        // it was chosen.
        const BattleUnitPtr a = from >= 0 ? unitIn(true, from) : BattleUnitPtr();
        if (a && a->action <= BattleUnit::Ready && a->blood > 0)
            startAttack(true, from, a, slot);
        hud();
        return;
    }
    m_view->showInfo(false, slot);
}
