/*
 * Shows a battle and passes the player's input to a BattleModel, which calls back through this
 * view. The model exists before the window starts; once the skin has loaded, setUpField builds the
 * layers and the tap pad and then starts the model. Animations the battle waits for take a Done
 * callback, and calling it lets the model go on. Most of them run as steps in a list that onFrame
 * works through, so they speed up with the game speed. Closing goes through m_ended, which lets it
 * happen once.
 */
#include "BattleActionWin.h"

#include "BattleFieldPad.h"
#include "BattleModel.h"
#include "GreenNumber.h"
#include "RedNumber.h"
#include "SelectArmy2BattleWin.h"
#include "ShowBattleActionWin.h"
#include "ShowMedal2BattleWin.h"
#include "BattleRules.h"
#include "City.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "FramePump.h"
#include "GameRandom.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Movie.h"
#include "StoryInfo.h"
#include "TextFields.h"
#include "Tween.h"
#include "util/MultiLoader.h"
#include "util/NumberText.h"
#include "win/SelectItem2MapWin.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
const QString UNIT = QStringLiteral("unit");
// The layers in the skin over the field (the skin's own "hud" stands at 30, the field's pad at 50).
constexpr double LAYER_EFFECTS = 10;
constexpr double LAYER_PLANES = 11;
constexpr double LAYER_NUMBERS = 12;

bool landscapeStage()
{
    // A square stage counts as landscape.
    return GlobalConstant::myStageWidth >= GlobalConstant::myStageHeight;
}

Movie *movieAt(QQuickItem *root, const QString &path)
{
    return root ? qobject_cast<Movie *>(DisplayTree::find(root, path)) : nullptr;
}

// The weapons are the movies directly under the upper body. The list is empty while the model has
// not loaded or has gone, and callers take that as nothing to animate.
QList<Movie *> weaponsOf(QQuickItem *movie)
{
    QList<Movie *> out;
    QQuickItem *up = movie ? DisplayTree::find(movie, QStringLiteral("mModule.upBody")) : nullptr;
    if (!up)
        return out;
    for (QQuickItem *c : up->childItems())
        if (auto *m = qobject_cast<Movie *>(c))
            out.append(m);
    return out;
}

// The sound number for a shot by unit type, or 0 for a type without one, which sound() ignores.
// S12 gives 14 here and 15 in deathSound; S5 gives 17 here and also 15 there.
int fireSound(const QString &type)
{
    static const QStringList cannon{"S2", "S3", "S4", "S20", "S21", "S12", "S13"};
    static const QStringList naval{"S5", "S6", "S7", "S8", "S9", "S11"};
    if (type == QLatin1String("S1") || type == QLatin1String("S19"))
        return 13;
    if (cannon.contains(type))
        return 14;
    if (naval.contains(type))
        return 17;
    return 0;
}

// The machine list is the cannon and naval lists of fireSound together; a type added there needs
// an entry here too if its loss is to be heard.
int deathSound(const QString &type)
{
    static const QStringList machines{"S2", "S3", "S4", "S20", "S21", "S5", "S6", "S7", "S8", "S9", "S11", "S12", "S13"};
    if (type == QLatin1String("S1") || type == QLatin1String("S19"))
        return 5;
    return machines.contains(type) ? 15 : 0;
}

// Skips the first character of the id and maps the number after it to one of seven effect files: a
// number of 15 gives n = 6 and so skill6. Numbers outside the ranges, and ids without a readable
// number (toInt gives 0), return an empty path, and skillEffect then shows nothing.
QString skillMovie(const QString &id)
{
    const int k = id.mid(1).toInt();
    int n = 0;
    if (k >= 4 && k <= 6)
        n = 1;
    else if (k == 7 || k == 8)
        n = 2;
    else if (k == 9)
        n = 3;
    else if (k == 13)
        n = 4;
    else if (k == 14)
        n = 5;
    else if (k == 15 || k == 18)
        n = 6;
    else if (k == 16 || k == 17)
        n = 7;
    return n ? QStringLiteral("swfs/skill/skill%1").arg(n) : QString();
}

// Off the stage at once; deleted later.
void drop(QQuickItem *item)
{
    if (!item)
        return;
    item->setVisible(false);
    // Unparenting takes the item out of childItems() at once, so a lookup straight afterwards no
    // longer meets it although deleteLater has yet to run. Loops that drop children while walking
    // them work because childItems() returns a copy of the list.
    item->setParentItem(nullptr);
    item->deleteLater();
}

void sound(int n)
{
    if (n > 0)
        GlobalConstant::getMusicEffiect(n);
}
} // namespace

BattleActionWin::BattleActionWin(QQuickItem *container, const QString &playerHeroId, const QString &enemyHeroId, int mode,
                                 const QString &playerCityId, const QString &enemyCityId, bool playerAttacks)
    : GameWin(container, landscapeStage() ? QStringLiteral("swfs/win/battlelandA") : QStringLiteral("swfs/win/battlelandB")),
      m_landscape(landscapeStage())
{
    setObjectName(QStringLiteral("BattleActionWin"));
    // The model must exist before startWindow(), since the skin callbacks use it without a null
    // check. The orientation is read once into m_landscape, so the skin, the ground picture and
    // the directions of flight agree for the life of the window.
    m_model = new BattleModel(playerHeroId, enemyHeroId, mode, playerCityId, enemyCityId, playerAttacks, this);
    m_model->setView(this);
    startWindow();
}

BattleActionWin::~BattleActionWin()
{
    // The model is a child object and is deleted only after this body has run, so it can still be
    // stopped here. Leaving the stage stops it too, so stop() may be called twice.
    if (m_model)
        m_model->stop();
}

QQuickItem *BattleActionWin::slotItem(bool player, int slot) const
{
    QQuickItem *root = skin();
    return root ? DisplayTree::find(root, BattleSlots::name(player, slot)) : nullptr;
}

// Returns the loaded artwork inside the slot's "unit" holder. It is null for an empty slot and
// also while the artwork is still loading; the bar, marker and effect methods then do nothing, and
// placeModel sets bars and marker itself after the load.
QQuickItem *BattleActionWin::unitMovie(bool player, int slot) const
{
    QQuickItem *s = slotItem(player, slot);
    if (!s)
        return nullptr;
    for (QQuickItem *c : s->childItems())
        if (c->objectName() == UNIT && !c->childItems().isEmpty())
            return c->childItems().first();
    return nullptr;
}

// ---------------------------------------------------------------- set-up and lifecycle

void BattleActionWin::onSkinLoadEnded()
{
    if (!skin()) {
        // No field to fight on: the attack is consumed and nothing changes.
        m_model->stop();
        // Set by hand because this path does not go through finished(); a later finished() then
        // returns at once instead of disposing a second time.
        m_ended = true;
        QPointer<BattleActionWin> self(this);
        GlobalConstant::addInformationWin(1, QStringLiteral("战场无法载入，本次战斗取消。"));
        soon([self] {
            if (self)
                self->Dispose();
        });
        return;
    }
    onLoadComplete();
    // The set-up runs once even if the skin reports its end again; a second run would add another
    // set of layers and another pad, and start the model again.
    if (!m_setUp) {
        m_setUp = true;
        setUpField();
    }
}

// Empty on purpose of order: the field is filled by setUpField, after onLoadComplete() has
// returned.
void BattleActionWin::fillSkin() {}

void BattleActionWin::setUpField()
{
    QQuickItem *root = skin();
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    // The ground.
    if (QQuickItem *land = DisplayTree::find(root, QStringLiteral("battle_land"))) {
        QString path;
        if (m_model->isSea()) {
            // The letters cross over: a landscape stage uses the skin battlelandA but the ground
            // pictures marked B, and portrait the reverse. On land the picture comes from the area
            // of the target city; without a record the path stays empty and no ground is loaded.
            path = m_landscape ? QStringLiteral("images/battle/H01B.jpg") : QStringLiteral("images/battle/H01A.jpg");
        } else if (story) {
            const City c = GlobalConstant::getCity(m_model->nTarget);
            if (const RowRecordPtr area = story->getArea(c.AreaID()))
                path = area->text(m_landscape ? QStringLiteral("BattleLandB") : QStringLiteral("BattleLandA"));
        }
        const QString file = path.isEmpty() ? QString() : GlobalConstant::getFilePath2(path);
        if (!file.isEmpty())
            new MultiLoader(file, land, 0, 0, m_landscape ? 1746 : 980, m_landscape ? 980 : 1746, 1, 0, {}, this);
    }
    // Clears what the skin itself placed in the slots. This has to come before m_model->start(),
    // after which the slots hold unit models.
    for (bool p : {true, false})
        for (int k = 0; k < BattleSlots::COUNT; ++k)
            if (QQuickItem *s = slotItem(p, k))
                for (QQuickItem *c : s->childItems())
                    drop(c);
    // Leaders and skills.
    for (bool p : {true, false}) {
        const QString side = p ? QStringLiteral("player") : QStringLiteral("enermy");
        const Hero h = GlobalConstant::getHero(m_model->side(p).leaderId);
        if (!h)
            continue;
        if (QQuickItem *icon = DisplayTree::find(root, side + QStringLiteral("_leader_icon")))
            h.loadThumbIcon(icon, 0, 0, 284, 332);
        GlobalConstant::setText(DisplayTree::find(root, side + QStringLiteral("_leader_name")), h.FullName());
        const QList<RowRecordPtr> &skills = m_model->side(p).skills;
        // The skin is addressed with five skill places a side, numbered from 1, so further skills
        // are not shown. The player's are pictures on buttons, the enemy's are names as text.
        for (int i = 0; i < skills.size() && i < 5; ++i) {
            const QString id = skills.at(i)->text(QStringLiteral("ID"));
            if (p) {
                const QString file = GlobalConstant::getFilePath2(QStringLiteral("images/skill/") + id + QStringLiteral(".png"));
                QQuickItem *button = DisplayTree::find(root, QStringLiteral("player_skill%1").arg(i + 1));
                if (button && !file.isEmpty())
                    new MultiLoader(file, button, 0, 0, 124, 124, 1, 0, {}, this);
            } else {
                GlobalConstant::setText(DisplayTree::find(root, QStringLiteral("enermy_skill%1").arg(i + 1)),
                                        skills.at(i)->text(QStringLiteral("Name")));
            }
        }
    }
    // Without aircraft the button is taken out of the skin altogether, so later lookups by name
    // get null and both the wiring and the HUD pass over it.
    if (m_model->player.air.isEmpty())
        if (QQuickItem *air = DisplayTree::find(root, QStringLiteral("call_air"))) {
            drop(air);
        }
    if (QQuickItem *tips = DisplayTree::find(root, QStringLiteral("turn_tips")))
        tips->setOpacity(0);
    // Sets the model's speed, the frame rate and the HUD together before anything moves.
    setGameSpeed(1);
    // The skill-effect layer and, above it, the number layer, in the skin's coordinates: over
    // the field and its unit models, under the skin's "hud" (the planes fly between the two).
    m_skillLayer = new QQuickItem(root);
    m_skillLayer->setObjectName(QStringLiteral("nSkillContainer"));
    m_skillLayer->setZ(LAYER_EFFECTS);
    m_numberLayer = new QQuickItem(root);
    m_numberLayer->setObjectName(QStringLiteral("nBloodContainer"));
    m_numberLayer->setZ(LAYER_NUMBERS);
    // The planes fly over the field only: they come in at its edge and leave at the other,
    // never over the window's frame.
    m_airLayer = new QQuickItem(root);
    m_airLayer->setObjectName(QStringLiteral("nAirContainer"));
    m_airLayer->setZ(LAYER_PLANES);
    m_airLayer->setClip(true);
    if (QQuickItem *land = DisplayTree::find(root, QStringLiteral("battle_land"))) {
        // The layer takes the ground's place and size, and clipping cuts the planes at its edge.
        // Its origin can therefore differ from the skin's, which flyPlane makes up for by
        // subtracting the layer's position from the aim.
        m_airLayer->setPosition(land->mapToItem(root, QPointF(0, 0)));
        m_airLayer->setSize(QSizeF(land->width(), land->height()));
    } else {
        m_airLayer->setSize(QSizeF(root->width(), root->height()));
    }
    // The taps on the slots: one pad over the field, answering only where a slot is.
    auto *pad = new BattleFieldPad(root);
    pad->setSize(QSizeF(root->width(), root->height()));
    pad->setZ(50);
    // Both the hit test and the release handler go through slotAt, so a point the pad answers to
    // is one the release can resolve, as long as the slots have not changed in between.
    pad->hit = [this](const QPointF &p) { return slotAt(p); };
    pad->released = [this](const QPointF &a, const QPointF &b, qint64 ms) { onFieldRelease(a, b, ms); };
    m_pad = pad;
    // Connected before the model starts, because the animations it asks for advance only through
    // onFrame.
    connect(&FramePump::instance(), &FramePump::frame, this, &BattleActionWin::onFrame);
    m_model->start();
}

void BattleActionWin::initButtonEvent()
{
    if (!m_setUp && !skin())
        return;
    // Each tap of a quick series steps the speed once more (×1 → ×3 is two quick taps).
    wireStepButton(QStringLiteral("game_speed"), [this] { setGameSpeed(m_model->nGameSpeed % 3 + 1); });
    wireButton(QStringLiteral("battle_target"), [this] { m_model->onBattleTarget(); });
    wireButton(QStringLiteral("game_action"), [this] { m_model->onGameAction(); });
    wireButton(QStringLiteral("auto_battle"), [this] { m_model->onAutoBattle(); });
    wireButton(QStringLiteral("quick_game"), [this] { m_model->onQuickGame(); });
    // Wired only if the button is still in the skin; setUpField removes it when the player has no
    // aircraft.
    if (DisplayTree::find(skin(), QStringLiteral("call_air")))
        wireButton(QStringLiteral("call_air"), [this] { m_model->onCallAir(); });
    for (int i = 1; i <= 5; ++i)
        wireButton(QStringLiteral("player_skill%1").arg(i), [this, i] { m_model->onPlayerSkill(i); });
}

void BattleActionWin::onAddedToStage()
{
    GlobalConstant::setGameMusic(1);
}

void BattleActionWin::onRemoveFromStage()
{
    GlobalConstant::setGameMusic(2);
    if (m_model) {
        // A quick battle that is cut short still has its loading text up, and no later step of
        // this window would take it down.
        if (m_model->isQuickGame && !m_model->isGameOver)
            GlobalConstant::closeLoading();
        m_model->stop();
    }
    // No step may run once the window has left the stage, so the pump is disconnected and the list
    // emptied. Callbacks held by those steps are dropped without being called.
    disconnect(&FramePump::instance(), &FramePump::frame, this, &BattleActionWin::onFrame);
    m_frameSteps.clear();
    closeTurnTips();
    if (m_plane)
        drop(m_plane);
    // The frame pump is shared by the program; without this reset a battle left at speed 3 would
    // keep everything running at 48 frames a second.
    FramePump::instance().setFrameRate(FramePump::DEFAULT_FRAME_RATE);
}

void BattleActionWin::onBackKey()
{
    // The key goes to the model as a wish to retreat; the window does not close itself here.
    if (m_model)
        m_model->onRetreat();
}

void BattleActionWin::onBackgroundClickHandle()
{
    GlobalConstant::clickMusicEffect(); // the battle stays
}

// Steps 1, 2 and 3 run at 24, 36 and 48 frames a second, and any other value also gets 24. Steps
// of onFrame count frames, not time, so they last half as long at speed 3. The same three rates
// are repeated in fire() and must be kept equal.
void BattleActionWin::setGameSpeed(int step)
{
    m_model->nGameSpeed = step;
    FramePump::instance().setFrameRate(step == 3 ? 48 : step == 2 ? 36 : 24);
    refreshHud();
}

void BattleActionWin::onFrame()
{
    ++m_frameCount;
    // Each step runs once a frame; the finished ones are dropped. Steps added meanwhile wait
    // for the next frame.
    std::vector<std::function<bool()>> steps;
    steps.swap(m_frameSteps);
    std::vector<std::function<bool()>> keep;
    QPointer<BattleActionWin> self(this);
    for (auto &s : steps) {
        const bool done = s();
        // A step may destroy the window. The lists being walked are locals, so returning here
        // touches no member of the deleted object.
        if (!self)
            return;
        if (!done)
            keep.push_back(std::move(s));
    }
    // Order is kept: unfinished steps first, then those added during this frame.
    for (auto &s : m_frameSteps)
        keep.push_back(std::move(s));
    m_frameSteps.swap(keep);
}

// The step returns true when it is finished and false to be called again on the next frame. It is
// owned by this list, so it should hold guarded pointers to the items it moves, which can be
// deleted between two frames.
void BattleActionWin::everyFrame(std::function<bool()> step)
{
    m_frameSteps.push_back(std::move(step));
}

// Passes the callback to a zero-delay timer instead of calling it directly. The model then goes on
// after the current method or frame step has returned, even where there was nothing to animate, so
// callers can rely on one order of events.
void BattleActionWin::soon(Done done)
{
    GameTimer::singleShot(0, this, std::move(done));
}

// The centre in the coordinates of the slot's parent. The effect and number layers use it as a
// skin position. A missing slot gives (0, 0).
QPointF BattleActionWin::slotCentre(bool player, int slot) const
{
    const QQuickItem *s = slotItem(player, slot);
    return s ? QPointF(s->x() + s->width() / 2, s->y() + s->height() / 2) : QPointF();
}

double BattleActionWin::rotationFor(double facing) const
{
    // The models are drawn facing right; in portrait the field runs bottom to top.
    return facing - (m_landscape ? 90 : 180);
}

// ---------------------------------------------------------------- units

void BattleActionWin::placeModel(bool player, int slot, const BattleUnit &unit)
{
    QQuickItem *s = slotItem(player, slot);
    if (!s)
        return;
    // Whatever stood in the slot goes first, so a slot has one unit holder and the lookups by name
    // stay unambiguous.
    for (QQuickItem *c : s->childItems())
        drop(c);
    auto *holder = new QQuickItem(s);
    holder->setObjectName(UNIT);
    // The id travels with the holder. When the artwork has loaded, the unit may have moved to
    // another slot, and the id is what finds its present one.
    holder->setProperty("unitId", unit.id);
    const QString file = GlobalConstant::getFilePath2(QStringLiteral("swfs/army/") + unit.style_id + QStringLiteral(".qml"));
    if (file.isEmpty())
        return; // the slot still holds the unit; nothing to see
    const double facing = rotationFor(BattleSlots::facing(player, slot));
    QPointer<QQuickItem> h(holder);
    QPointer<BattleActionWin> self(this);
    new MultiLoader(file, holder, 0, 0, 0, 0, 1, 0, [self, h, player, facing] {
        if (!self || !h || h->childItems().isEmpty())
            return;
        QQuickItem *movie = h->childItems().first();
        const double size = h->parentItem() ? h->parentItem()->width() : 120;
        // Fits the model to the width of the slot: a movie 240 wide in a slot of 120 is scaled by
        // 0.5. The top left origin keeps the scaled model at the slot's corner, and the lower
        // bound of 1 avoids dividing by a width of 0.
        h->setScale(size / std::max(1.0, movie->width()));
        h->setTransformOrigin(QQuickItem::TopLeft);
        for (const char *part : {"mModule.downBody", "mModule.upBody"})
            if (QQuickItem *p = DisplayTree::find(movie, QString::fromLatin1(part))) {
                p->setTransformOrigin(QQuickItem::Center);
                p->setRotation(facing);
            }
        // Bars and marker as the record stands now.
        const QString id = h->property("unitId").toString();
        if (const BattleUnitPtr u = self->m_model->getOne(id, player)) {
            const int k = self->m_model->slotOf(player, id, false);
            // A unit that no longer has a slot gives a negative number and gets no bars or marker.
            if (k >= 0) {
                self->setBars(player, k, *u);
                self->setMarker(player, k, self->m_model->side(player).marker[k]);
            }
        }
    }, this);
}

void BattleActionWin::removeModel(bool player, int slot)
{
    if (QQuickItem *s = slotItem(player, slot))
        for (QQuickItem *c : s->childItems())
            drop(c);
}

// Moves the unit's holder to the new slot and lets it glide there, half a second per column. With
// no unit or no target slot there is nothing to show, but done is still called so that the battle
// goes on.
void BattleActionWin::moveModel(bool player, int from, int to, int columns, Done done)
{
    QQuickItem *a = slotItem(player, from), *b = slotItem(player, to);
    QQuickItem *holder = nullptr;
    if (a)
        for (QQuickItem *c : a->childItems())
            if (c->objectName() == UNIT)
                holder = c;
    if (!holder || !b) {
        soon(std::move(done));
        return;
    }
    holder->setParentItem(b);
    // The offset keeps the model where it was at the moment it changes parent. From a slot at x =
    // 300 to one at x = 500 it starts at -200 and glides to 0. This needs both slots to have the
    // same parent.
    holder->setPosition(QPointF(a->x() - b->x(), a->y() - b->y()));
    Tween::to(holder, 0.5 * columns, {{"x", 0.0}, {"y", 0.0}}, QStringLiteral("Quad.easeOut"), 0,
              [self = QPointer(this), done = std::move(done)] {
                  if (self)
                      done();
              });
}

// Hit points are measured against the unit's original value, morale against 100. Opacity is set to
// 1 as well, so a bar that was hidden comes back.
void BattleActionWin::setBars(bool player, int slot, const BattleUnit &unit)
{
    QQuickItem *m = unitMovie(player, slot);
    if (Movie *blood = movieAt(m, QStringLiteral("mArmyBlood"))) {
        blood->gotoAndStop(BattleRules::gaugeFrame(unit.blood, unit.original_blood));
        blood->setOpacity(1);
    }
    if (Movie *morale = movieAt(m, QStringLiteral("mArmyMorale"))) {
        morale->gotoAndStop(BattleRules::gaugeFrame(unit.morale, 100));
        morale->setOpacity(1);
    }
}

void BattleActionWin::setMarker(bool player, int slot, int marker)
{
    if (Movie *m = movieAt(unitMovie(player, slot), QStringLiteral("mMoveStatus")))
        m->gotoAndStop(std::clamp(marker, 1, 4));
}

// Turns the upper body to the target, plays the weapons and calls done when they are at rest. A
// unit without a loaded model or weapons makes its sound only, and done follows at once through
// soon(), so the battle never waits for missing artwork.
void BattleActionWin::fire(bool player, int slot, bool targetPlayer, int targetSlot, const QString &type, Done done)
{
    QQuickItem *movie = unitMovie(player, slot);
    const QList<Movie *> weapons = weaponsOf(movie);
    QQuickItem *up = movie ? DisplayTree::find(movie, QStringLiteral("mModule.upBody")) : nullptr;
    if (!movie || weapons.isEmpty() || !up) {
        sound(fireSound(type));
        soon(std::move(done));
        return;
    }
    const QPointF from = slotCentre(player, slot), to = slotCentre(targetPlayer, targetSlot);
    // The turn relative to the body, then into the artwork's frame (drawn facing right).
    const double facing = BattleSlots::facing(player, slot);
    const double angle = BattleRules::attackAngle(from, to, facing, m_landscape) + rotationFor(facing);
    const int rate = m_model->nGameSpeed == 3 ? 48 : m_model->nGameSpeed == 2 ? 36 : 24;
    QPointer<QQuickItem> guard(movie);
    QPointer<BattleActionWin> self(this);
    // The turn takes ten frames at each speed: about 0.42 s at 24 frames a second and 0.21 s at
    // 48. The model can vanish meanwhile, so the weapons are looked up again through the guard
    // instead of reusing the first list.
    Tween::to(up, 10.0 / rate, {{"rotation", angle}}, QStringLiteral("linear"), 0, [self, guard, type, done] {
        if (!self)
            return;
        const QList<Movie *> ws = weaponsOf(guard);
        if (ws.isEmpty()) {
            self->soon(done);
            return;
        }
        for (Movie *w : ws)
            w->gotoAndPlay(2);
        sound(fireSound(type));
        bool first = true;
        self->everyFrame([self, guard, done, first]() mutable {
            // The first pass is skipped because frame 1 counts as at rest below; it gives the
            // weapons a frame to get going before they are judged.
            if (first) {
                first = false;
                return false;
            }
            const QList<Movie *> ws2 = weaponsOf(guard);
            // Each weapon is stopped on frame 1 when it reaches its last frame or has wrapped
            // round to the first. If the model is gone the list is empty, rest stays true and done
            // is still called.
            bool rest = true;
            for (Movie *w : ws2) {
                if (w->currentFrame() == w->totalFrames() || w->currentFrame() == 1)
                    w->gotoAndStop(1);
                else
                    rest = false;
            }
            if (rest)
                self->soon(done);
            return rest;
        });
    });
}

void BattleActionWin::hitEffect(bool player, int slot, bool heavy)
{
    sound(heavy ? 12 : 11);
    Movie *m = movieAt(unitMovie(player, slot), heavy ? QStringLiteral("mModule.hitBoom") : QStringLiteral("mModule.gunBoom"));
    // An effect already playing is left to finish, so several hits in quick succession share one
    // explosion; the sound above is played for each of them.
    if (!m || m->currentFrame() != 1)
        return;
    m->gotoAndPlay(2);
    QPointer<Movie> g(m);
    everyFrame([g] {
        if (!g)
            return true;
        if (g->currentFrame() >= g->totalFrames()) {
            g->gotoAndStop(1);
            return true;
        }
        return false;
    });
}

void BattleActionWin::die(bool player, int slot, const QString &type, Done done)
{
    sound(deathSound(type));
    QQuickItem *s = slotItem(player, slot);
    QQuickItem *movie = unitMovie(player, slot);
    Movie *boom = movieAt(movie, QStringLiteral("mModule.dieBoom"));
    QQuickItem *holder = movie ? movie->parentItem() : nullptr;
    // Without an explosion to play, the slot is cleared straight away and the battle goes on.
    if (!boom) {
        if (s)
            for (QQuickItem *c : s->childItems())
                drop(c);
        soon(std::move(done));
        return;
    }
    // Hides the body but not the explosion, which sits in the same module; the holder itself has
    // to stay until the explosion has ended.
    if (QQuickItem *module = DisplayTree::find(movie, QStringLiteral("mModule")))
        for (QQuickItem *c : module->childItems())
            if (c != boom)
                c->setOpacity(0);
    for (const char *bar : {"mArmyBlood", "mArmyMorale", "mMoveStatus"})
        if (QQuickItem *b = DisplayTree::find(movie, QString::fromLatin1(bar)))
            b->setOpacity(0);
    boom->gotoAndPlay(2);
    QPointer<Movie> g(boom);
    QPointer<QQuickItem> h(holder);
    QPointer<BattleActionWin> self(this);
    everyFrame([self, g, h, done] {
        // Waits while the explosion is between its first and last frame. A movie that has been
        // deleted ends the wait too, so done is called in either case.
        if (g && g->currentFrame() != 1 && g->currentFrame() < g->totalFrames())
            return false;
        // Removes the holder remembered at the start, not whatever the slot contains now, so a
        // unit placed there in the meantime is left alone.
        if (h)
            drop(h);
        self->soon(done);
        return true;
    });
}

namespace {
// The digits of |value| laid left to right in the holder (green for a gain, red otherwise);
// answers their width.
double layDigits(QQuickItem *holder, double value)
{
    // The old digits go first, which lets floatNumber call this again on the same holder with a
    // new sum.
    for (QQuickItem *d : holder->childItems())
        drop(d);
    // The fraction is cut off, not rounded: 12.9 shows 12, and a loss below 1 shows 0. The sign is
    // shown by colour alone, and 0 counts as red.
    const QString digits = QString::number(qint64(std::fabs(value)));
    double width = 0;
    for (const QChar ch : digits) {
        BattleDigit *d = value > 0 ? static_cast<BattleDigit *>(new GreenNumber(holder, ch.digitValue(), int(width), 0))
                                   : static_cast<BattleDigit *>(new RedNumber(holder, ch.digitValue(), int(width), 0));
        width += d->width();
    }
    holder->setSize(QSizeF(width, BattleDigit::HEIGHT));
    return width;
}
} // namespace

void BattleActionWin::floatNumber(bool player, int slot, double value)
{
    if (!m_numberLayer)
        return;
    const QPointF c = slotCentre(player, slot);
    // The hits of one attack on one unit come together: they show as one number, their sum.
    // A number that follows one still near its start stands below it, not on it.
    const int key = (player ? 1000 : 0) + slot;
    QQuickItem *last = m_lastNumber.value(key);
    // Numbers are joined only within the same frame and with the same sign, so a gain and a loss
    // stay apart. Hits of -30 and -45 become one -75.
    if (last && last->property("born").toULongLong() == m_frameCount && (last->property("value").toDouble() > 0) == (value > 0)) {
        const double sum = last->property("value").toDouble() + value;
        last->setProperty("value", sum);
        const double x = last->x() + last->width() / 2;
        // The sum can have more digits than before, so the number is laid out again around its old
        // centre.
        last->setX(x - layDigits(last, sum) / 2);
        return;
    }
    auto *holder = new QQuickItem(m_numberLayer);
    holder->setObjectName(QStringLiteral("blood") + QString::number(Clock::instance().now()));
    holder->setAcceptedMouseButtons(Qt::NoButton);
    holder->setProperty("value", value);
    holder->setProperty("born", QVariant::fromValue(m_frameCount));
    const double width = layDigits(holder, value);
    double y = c.y() - 60 + (GameRandom::next() * 4 - 2);
    if (last && y - last->y() < BattleDigit::HEIGHT)
        y = last->y() + BattleDigit::HEIGHT;
    holder->setPosition(QPointF(c.x() - width / 2, y));
    m_lastNumber.insert(key, holder);
    // The life is the frame rate at the start, about one second. At 24 frames a second the number
    // rises 24 times by 4, or 96, and is then dropped; at 48 it rises twice as far.
    int life = FramePump::instance().frameRate();
    QPointer<QQuickItem> g(holder);
    everyFrame([g, life]() mutable {
        if (!g)
            return true;
        if (life <= 0) {
            drop(g);
            return true;
        }
        g->setY(g->y() - 4);
        --life;
        return false;
    });
}

void BattleActionWin::skillEffect(const QString &skillId, bool player, int slot)
{
    const QString path = skillMovie(skillId);
    const QString file = path.isEmpty() ? QString() : GlobalConstant::getFilePath2(path + QStringLiteral(".qml"));
    if (file.isEmpty() || !m_skillLayer)
        return;
    const QPointF c = slotCentre(player, slot);
    auto *holder = new QQuickItem(m_skillLayer);
    // Places the corner of the effect 80 left of and 80 above the slot's centre.
    holder->setPosition(QPointF(c.x() - 80, c.y() - 80));
    QPointer<QQuickItem> h(holder);
    QPointer<BattleActionWin> self(this);
    new MultiLoader(file, holder, 0, 0, 0, 0, 1, 0, [self, h] {
        if (!self || !h)
            return;
        Movie *m = h->childItems().isEmpty() ? nullptr : qobject_cast<Movie *>(h->childItems().first());
        // The movie can also lie deeper in the loaded file than its top item.
        if (!m && !h->childItems().isEmpty())
            m = h->childItems().first()->findChild<Movie *>();
        int spare = 96; // at most four seconds at the slowest speed
        QPointer<Movie> g(m);
        if (m)
            m->gotoAndPlay(1);
        self->everyFrame([h, g, spare]() mutable {
            if (!h)
                return true;
            // The effect goes at its last frame or when the count runs out, which also covers a
            // movie that never gets to its end. If no movie was found, the first frame removes the
            // holder.
            if (--spare <= 0 || !g || g->currentFrame() >= g->totalFrames()) {
                drop(h);
                return true;
            }
            return false;
        });
    }, this);
}

void BattleActionWin::shake(Done done)
{
    QPointer<BattleActionWin> self(this);
    // The callback is guarded: if the window is gone when the shaking ends, done is not called.
    GlobalConstant::setWindowShake(nLoader, [self, done] {
        if (self)
            done();
    });
}

// ---------------------------------------------------------------- planes

void BattleActionWin::flyPlane(bool player, const BattleUnit &unit, bool targetPlayer, int targetSlot, Done onFire, Done onGone)
{
    // One plane is kept at a time, whichever side it belongs to; the argument makes no difference.
    removePlane(player);
    const QString file = GlobalConstant::getFilePath2(QStringLiteral("swfs/army/") + unit.style_id + QStringLiteral(".qml"));
    QQuickItem *root = skin();
    if (file.isEmpty() || !root) {
        // No plane to show: the strike is dealt at once.
        soon([onFire, onGone] {
            onFire();
            onGone();
        });
        return;
    }
    QQuickItem *sky = m_airLayer ? m_airLayer : root;
    auto *plane = new QQuickItem(sky);
    plane->setObjectName(player ? QStringLiteral("air_player") : QStringLiteral("air_enermy"));
    plane->setProperty("index", unit.id);
    // Stays invisible until the artwork has loaded and the plane stands at its starting edge.
    plane->setOpacity(0);
    m_plane = plane;
    m_planeTarget = slotCentre(targetPlayer, targetSlot);
    // The flight in the sky's coordinates (the field's), the aim in the skin's.
    const QPointF origin = sky == root ? QPointF() : sky->position();
    const QPointF target = m_planeTarget - origin;
    const double W = sky->width(), H = sky->height();
    QPointer<QQuickItem> p(plane);
    QPointer<BattleActionWin> self(this);
    const bool landscape = m_landscape;
    new MultiLoader(file, plane, 0, 0, 0, 0, 1, 0, [self, p, player, origin, target, W, H, landscape, onFire, onGone] {
        if (!self || !p)
            return;
        QQuickItem *movie = p->childItems().isEmpty() ? nullptr : p->childItems().first();
        const double size = movie ? movie->width() : 120;
        const double facing = self->rotationFor(player ? 90 : -90);
        if (movie)
            for (const char *part : {"mModule.downBody", "mModule.upBody"})
                if (QQuickItem *q = DisplayTree::find(movie, QString::fromLatin1(part))) {
                    q->setTransformOrigin(QQuickItem::Center);
                    q->setRotation(facing);
                }
        for (const char *bar : {"mArmyBlood", "mArmyMorale", "mMoveStatus"})
            if (QQuickItem *b = movie ? DisplayTree::find(movie, QString::fromLatin1(bar)) : nullptr)
                b->setVisible(false);
        if (landscape)
            p->setPosition(QPointF(player ? -size : W, target.y() - size / 2));
        else
            p->setPosition(QPointF(target.x() - size / 2, player ? H : -size));
        p->setOpacity(1);
        sound(10);
        // Ten units a frame across the field; it fires once it is within 200 of the target.
        int state = 0; // 0 flying, 1 firing, 2 fired
        int firingFrames = 0;
        self->everyFrame([self, p, player, origin, W, H, landscape, size, onFire, onGone, state, firingFrames]() mutable {
            if (!p)
                return true;
            // The step is per frame, so the plane is faster at higher game speeds. With a field
            // 1746 wide and a plane of 120, the player's goes from -120 to 1750 and is gone after
            // 187 frames.
            const double step = 10;
            if (landscape)
                p->setX(p->x() + (player ? step : -step));
            else
                p->setY(p->y() + (player ? -step : step));
            const QPointF c(p->x() + size / 2, p->y() + size / 2);
            const bool gone = landscape ? (player ? p->x() > W : p->x() + size < 0) : (player ? p->y() + size < 0 : p->y() > H);
            if (gone) {
                drop(p);
                self->soon(onGone);
                return true;
            }
            QQuickItem *movie = p->childItems().isEmpty() ? nullptr : p->childItems().first();
            const QPointF aim = self->m_planeTarget - origin; // a tap during the flight aims it anew
            // Only the distance along the flight counts. State 0 is left once, so the weapons
            // start a single time and a later change of aim does not fire them again.
            if (state == 0 && std::fabs(landscape ? c.x() - aim.x() : c.y() - aim.y()) <= 200) {
                state = 1;
                for (Movie *w : weaponsOf(movie))
                    w->gotoAndPlay(2);
                sound(14);
            } else if (state == 1) {
                bool rest = true;
                for (Movie *w : weaponsOf(movie))
                    if (w->currentFrame() != 1 && w->currentFrame() < w->totalFrames())
                        rest = false;
                // The strike is dealt when the weapons are at rest or after more than 48 frames,
                // so a weapon movie that keeps looping cannot hold it back.
                if (rest || ++firingFrames > 48) {
                    state = 2;
                    self->soon(onFire);
                }
            }
            return false;
        });
    }, this);
}

void BattleActionWin::aimPlane(bool player, bool targetPlayer, int targetSlot)
{
    (void)player;
    // Changes only the point along the flight at which the plane opens fire; its line across the
    // field stays as it was set at the start.
    m_planeTarget = slotCentre(targetPlayer, targetSlot);
}

void BattleActionWin::removePlane(bool player)
{
    (void)player;
    if (m_plane) {
        drop(m_plane);
        m_plane.clear();
    }
}

// ---------------------------------------------------------------- phases, questions, HUD

void BattleActionWin::banner(int frame, Done done)
{
    if (frame == 1)
        closeTurnTips();
    QPointer<BattleActionWin> self(this);
    new ShowBattleActionWin(GlobalConstant::winContainer, frame, [self, frame, done] {
        // The banner is not a child of this window and can outlast it. After the end of the
        // battle, done is not called, so no new phase begins.
        if (!self || self->m_ended)
            return;
        done();
        // Checked again because done may have destroyed the window.
        if (self)
            self->refreshMarkers();
    });
}

void BattleActionWin::showTurnTips()
{
    QQuickItem *tips = skin() ? DisplayTree::find(skin(), QStringLiteral("turn_tips")) : nullptr;
    if (!tips)
        return;
    // Stops a running fade and resets the opacity to 0, so a repeated call fades the tips in
    // afresh.
    closeTurnTips();
    const quint64 gen = ++m_tipGeneration;
    Tween::to(tips, 0.5, {{"opacity", 1.0}});
    QPointer<QQuickItem> g(tips);
    QPointer<BattleActionWin> self(this);
    GameTimer::singleShot(3000, this, [self, g, gen] {
        // The timer fades the tips only if nothing has opened or closed them since. A timer that
        // holds 2 does nothing after a second call, which has taken the counter to 3 by closing
        // and 4 by showing.
        if (self && g && self->m_tipGeneration == gen)
            Tween::to(g, 0.5, {{"opacity", 0.0}});
    });
}

// Raising the counter makes a waiting fade-out timer void. The tweens are ended before the opacity
// is set, as a running one would write over it.
void BattleActionWin::closeTurnTips()
{
    ++m_tipGeneration;
    QQuickItem *tips = skin() ? DisplayTree::find(skin(), QStringLiteral("turn_tips")) : nullptr;
    if (tips) {
        Tween::killTweensOf(tips);
        tips->setOpacity(0);
    }
}

void BattleActionWin::pick(const QString &title, const QVariantList &items, std::function<void(const QVariantMap &)> done)
{
    QPointer<BattleActionWin> self(this);
    const bool closable = title == QLatin1String("选择空军"); // the trap choice must be made
    new SelectItem2MapWin(GlobalConstant::winContainer, title, items, [self, done](const QVariantList &picked) {
        // An empty choice is not passed on, so done can count on having an item.
        if (self && !picked.isEmpty())
            done(picked.first().toMap());
    }, closable);
}

void BattleActionWin::pickArmy(const QList<BattleUnitPtr> &items, std::function<void(int, const BattleUnitPtr &)> done)
{
    QPointer<BattleActionWin> self(this);
    new SelectArmy2BattleWin(GlobalConstant::winContainer, items, [self, done](int kind, const BattleUnitPtr &rec) {
        if (self)
            done(kind, rec);
    });
}

void BattleActionWin::showReport(const QVariantList &rows, const QString &influence, const QString &medalArmy,
                                 const QString &medal)
{
    // The report is opened in the shared window container, so it stays when finished() disposes of
    // this window.
    new ShowMedal2BattleWin(GlobalConstant::winContainer, rows, influence, medalArmy, medal);
    finished();
}

// Returns what lies under a point of the pad as one number: -1 for nothing, k for the player's
// unit in slot k, 100 + k for a marker there and 200 + k for an enemy unit. So 203 is the enemy's
// slot 3. onFieldRelease takes the number apart again, and the two must agree.
int BattleActionWin::slotAt(const QPointF &p) const
{
    if (!m_model || !skin())
        return -1;
    auto under = [this, &p](bool player, int k) {
        QQuickItem *s = slotItem(player, k);
        return s && m_pad && s->contains(s->mapFromItem(m_pad, p));
    };
    // Markers are tested before units, so a tap on a slot that has both goes to the marker. The
    // "_add" sign counts as well as the slot's own area.
    for (int k : m_model->markerSlots()) {
        QQuickItem *s = slotItem(true, k);
        QQuickItem *add = s ? DisplayTree::find(skin(), BattleSlots::name(true, k) + QStringLiteral("_add")) : nullptr;
        if ((add && m_pad && add->contains(add->mapFromItem(m_pad, p))) || under(true, k))
            return 100 + k;
    }
    for (bool player : {true, false})
        for (int k = 0; k < BattleSlots::COUNT; ++k)
            if (m_model->side(player).occupied[k] && under(player, k))
                return player ? k : 200 + k;
    return -1;
}

void BattleActionWin::onFieldRelease(const QPointF &press, const QPointF &release, qint64 heldMs)
{
    if (!m_model)
        return; // the battle decides which taps it takes now
    // The pointer moved less than 20 px on each axis (stage pixels).
    const QPointF a = m_pad->mapToScene(press), b = m_pad->mapToScene(release);
    if (std::fabs(a.x() - b.x()) >= 20 || std::fabs(a.y() - b.y()) >= 20)
        return;
    const int code = slotAt(release);
    if (code < 0)
        return;
    if (code >= 200) {
        // Enemy units and markers take short taps only, under 500 ms. The player's own units get
        // the time as well, and the model tells a tap from a long press.
        if (heldMs < 500)
            m_model->tapEnemyUnit(code - 200);
    } else if (code >= 100) {
        if (heldMs < 500)
            m_model->tapMarker(code - 100);
    } else {
        m_model->tapOwnUnit(code, heldMs);
    }
    // The tap may have changed which slots are on offer, so the signs are brought up to date at
    // once.
    refreshMarkers();
}

void BattleActionWin::refreshMarkers()
{
    if (!skin() || !m_model)
        return;
    const QList<int> shown = m_model->markerSlots();
    // Stops before the headquarters, so signs are shown or hidden only for the slots below that
    // number.
    for (int k = 0; k < BattleSlots::HEADQUARTERS; ++k)
        if (QQuickItem *add = DisplayTree::find(skin(), BattleSlots::name(true, k) + QStringLiteral("_add")))
            add->setVisible(shown.contains(k));
}

void BattleActionWin::alert(const QString &text, Done closed)
{
    GlobalConstant::addInformationWin(1, text, false, QString(), MessageAction(std::move(closed)));
}

void BattleActionWin::confirm(const QString &text, Done yes, Done no)
{
    GlobalConstant::addInformationWin(2, text, false, QString(), MessageAction(std::move(yes)), MessageAction(std::move(no)));
}

// A name that is missing or is not a movie is passed over, so callers need not check what the
// current skin contains.
void BattleActionWin::setFrame(const QString &name, int frame)
{
    if (Movie *m = movieAt(skin(), name))
        m->gotoAndStop(frame);
}

// Rewrites the whole HUD from the model and keeps almost nothing of its own, so it can be called
// after any change and as often as needed. Only the last phase is remembered, in m_hudPhase.
void BattleActionWin::refreshHud()
{
    QQuickItem *root = skin();
    if (!root || !m_model)
        return;
    const BattleModel &b = *m_model;
    const QString reserve = QString::number(b.player.reserve.size());
    GlobalConstant::setText(DisplayTree::find(root, QStringLiteral("player_reserve")),
                            GlobalConstant::myStageWidth > GlobalConstant::myStageHeight ? reserve : QStringLiteral("预备队") + reserve);
    GlobalConstant::setText(DisplayTree::find(root, QStringLiteral("enermy_reserve")),
                            QStringLiteral("预备队") + QString::number(b.enemy.reserve.size()));
    // Both sides' 兵力 in one unit: soldiers, ships and aircraft, as the army screens count them.
    const double mine = b.headCount(true), theirs = b.headCount(false);
    const NumberText::Column strength({mine, theirs});
    GlobalConstant::setText(DisplayTree::find(root, QStringLiteral("player_armycount")), strength.text(mine));
    GlobalConstant::setText(DisplayTree::find(root, QStringLiteral("enermy_armycount")), strength.text(theirs));
    const Hero leader = GlobalConstant::getHero(b.player.leaderId);
    // The gauge is measured against the leader's maximum; without a leader it stays on frame 1.
    setFrame(QStringLiteral("player_stratagem"),
             leader ? BattleRules::gaugeFrame(b.player.stratagem, leader.getHeroMaxStratagem()) : 1);
    setFrame(QStringLiteral("game_speed"), b.nGameSpeed);
    setFrame(QStringLiteral("battle_target"), b.nBattleTarget);
    setFrame(QStringLiteral("game_action"), b.isGameAction || b.isStepWaiting() ? 2 : 1);
    setFrame(QStringLiteral("auto_battle"), b.isAutoBattle ? 2 : 1);
    const bool deployment = b.nSceneMode == BattleModel::Deployment && !b.isQuickGame && !b.isGameOver;
    if (QQuickItem *q = DisplayTree::find(root, QStringLiteral("quick_game"))) {
        q->setVisible(deployment);
        q->setOpacity(deployment ? 1 : 0);
    }
    // The air-strike button comes with the player's turn by hand, once its banner has gone.
    const bool byHand = (b.nSceneMode == 2 || b.nSceneMode == 3) && b.isPlayerTurn && !b.isGameAction && !b.isAutoBattle
                        && !b.isGameOver && !b.isBannerUp();
    if (QQuickItem *a = DisplayTree::find(root, QStringLiteral("call_air"))) {
        a->setVisible(byHand);
        a->setOpacity(byHand ? 1 : 0);
    }
    if (b.nSceneMode == BattleModel::Move)
        closeTurnTips();
    refreshMarkers();
    // The comparison keeps an open panel in place through further refreshes in the same phase.
    if (b.nSceneMode != m_hudPhase) {
        m_hudPhase = b.nSceneMode; // every phase change hides both panels
        showBattleInfo(true);
        showBattleInfo(false);
    }
}

void BattleActionWin::showBattleInfo(bool player, int slot)
{
    QQuickItem *panel = skin() ? DisplayTree::find(skin(), player ? QStringLiteral("player_info") : QStringLiteral("enermy_info"))
                               : nullptr;
    if (!panel)
        return;
    QQuickItem *strength = player ? DisplayTree::find(panel, QStringLiteral("strength")) : nullptr;
    // Hidden before the early returns below, so the strength sign of the last unit cannot remain;
    // it comes back at the end only for a strength above 0.
    if (strength) {
        strength->setVisible(false);
        strength->setOpacity(0);
    }
    const QStringList keys{QStringLiteral("attack"), QStringLiteral("defense"), QStringLiteral("blood"), QStringLiteral("morale"),
                           player ? QStringLiteral("kill") : QStringLiteral("attack_range"), QStringLiteral("attack_speed")};
    const BattleModel &b = *m_model;
    // Outside the player's turn, or with a slot out of range, the panel is hidden and its texts
    // emptied. refreshHud uses this to close both panels.
    if (!b.isPlayerTurn || slot < 0 || slot >= BattleSlots::COUNT) {
        panel->setVisible(false);
        panel->setOpacity(0);
        for (const QString &k : keys)
            GlobalConstant::setText(DisplayTree::find(panel, k), QString());
        return;
    }
    panel->setVisible(true);
    panel->setOpacity(1);
    const BattleUnitPtr u = b.getOne(b.side(player).index[slot], player);
    if (!u)
        return;
    auto set = [panel](const QString &k, const QString &v) { GlobalConstant::setText(DisplayTree::find(panel, k), v); };
    set(keys[0], GlobalConstant::doNumber(BattleRules::attackPower(*u), 2));
    set(keys[1], GlobalConstant::doNumber(u->defense, 2));
    // 兵力: the soldiers, ships or aircraft still standing; a fortification or headquarters,
    // one piece, shows what is left of it.
    set(keys[2], u->isFixed() || u->single_blood >= u->original_blood
                     ? QString::number(qint64(GlobalConstant::round(u->blood / std::max(1.0, u->original_blood) * 100))) + QLatin1Char('%')
                     : NumberText::amount(u->heads()));
    set(keys[3], QString::number(u->morale));
    set(keys[4], player ? GlobalConstant::doNumber(u->attack_damage, 2) + QStringLiteral("·") + GlobalConstant::doNumber(u->beat_count, 2)
                        : QString::number(u->attack_range));
    set(keys[5], QString::number(u->attack_speed));
    if (strength && u->strength > 0) {
        if (auto *m = qobject_cast<Movie *>(strength))
            m->gotoAndStop(u->strength);
        strength->setVisible(true);
        strength->setOpacity(1);
    }
}

// Each switch on needs its switch off; onRemoveFromStage sees to it if a quick battle is left
// before its end.
void BattleActionWin::setLoading(bool on)
{
    if (on)
        GlobalConstant::setLoadingText(QStringLiteral("速战中..."));
    else
        GlobalConstant::closeLoading();
}

void BattleActionWin::finished()
{
    if (m_ended)
        return;
    // Set before the deferred Dispose(), so further calls in between do nothing and a banner
    // closing meanwhile does not go on with the battle. The delay lets the caller, often the model
    // this window owns, return before the window goes.
    m_ended = true;
    QPointer<BattleActionWin> self(this);
    soon([self] {
        if (self)
            self->Dispose();
    });
}
