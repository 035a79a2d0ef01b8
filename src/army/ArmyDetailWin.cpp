/*
 * Shows one army in detail and lets the player browse its medals and change its style. Filling the
 * skin writes the group panel, figures and marks, builds the medal strip and hooks an event filter
 * on the Qt window, which feeds the strip's press, move and release. Medal badges load on their
 * own and are set to the right frame as they arrive. An exchange goes from the choice of a style,
 * through a typed or derived name, to a confirmation, and only then is the army changed.
 */
#include "ArmyDetailWin.h"

#include "Army.h"
#include "ArmyEquip.h"
#include "ArmyGroup.h"
#include "ArmyPanel.h"
#include "Backdrop.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "Movie.h"
#include "ShowArmyMedalWin.h"
#include "SkinFactory.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"
#include "win/InputKeyboardWin.h"
#include "win/SelectItem2MapWin.h"

#include <QMouseEvent>
#include <memory>
#include <QQuickWindow>

namespace {
// The step is smaller than a badge, so neighbours overlap: badge 0 covers x 44 to 189 and badge 1
// covers 134 to 279, which share 55 units.
constexpr double SLOT_STEP = 90;
constexpr double BADGE_X = 44;
constexpr double BADGE_SIZE = 145;
} // namespace

ArmyDetailWin::ArmyDetailWin(QQuickItem *container, const QString &skinName, const QString &armyId, int mode,
                             Callback callback)
    : GameWin(container, QStringLiteral("swfs/win/") + skinName), nArmyID(armyId), nMode(mode),
      nFunction(std::move(callback))
{
}

// Covers a window destroyed without leaving the stage first. m_window is a QPointer, so it reads
// as null if the Qt window has gone before.
ArmyDetailWin::~ArmyDetailWin()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

// Built from the same constants that place the badge in refreshMedals(), so the tap area and the
// picture stay together.
QRectF ArmyDetailWin::badgeArea()
{
    return QRectF(BADGE_X, 0, BADGE_SIZE, BADGE_SIZE);
}

// Matches the object name and not the list index, because medals without a row get no slot. With
// slots for positions 0 and 2, position 2 is the second entry of m_slots.
QQuickItem *ArmyDetailWin::medalSlot(int position) const
{
    for (const QPointer<QQuickItem> &s : m_slots)
        if (s && s->objectName() == QString::number(position))
            return s;
    return nullptr;
}

void ArmyDetailWin::fillSkin()
{
    QQuickItem *s = skin();
    ArmyPanel::blockTaps(s);
    QQuickItem *content = ArmyPanel::find(s, QStringLiteral("content"));
    QQuickItem *mask = ArmyPanel::find(s, QStringLiteral("contentmask"));
    // The content becomes a child of the mask so that the mask's clipping cuts it off. The parent
    // test keeps a second fill from moving it again, and the position restarts at 0 because it now
    // counts from the mask.
    if (content && mask && content->parentItem() != mask) {
        mask->setClip(true);
        content->setParentItem(mask);
        content->setPosition(QPointF(0, 0));
    }
    const Army army = GlobalConstant::getArmy(nArmyID);
    if (army)
        ArmyPanel::fillGroupPanel(s, army);
    else
        ArmyPanel::fillGroupPanel(s, Army());
    refreshStatistics();
    // Only mode 0 shows the style as marks; the other modes write it as text in
    // refreshStatistics(). Mode 1 leaves out the special marks below.
    if (nMode == 0)
        ArmyPanel::setMarks(s, QStringLiteral("army_style"), ArmyPanel::markOf(army, 9));
    if (nMode != 1)
        ArmyPanel::setMarks(s, QStringLiteral("army_special"), ArmyPanel::markOf(army, 10));
    ArmyPanel::setMarks(s, QStringLiteral("army_strength"), ArmyPanel::markOf(army, 11));
    refreshMedals();
    // The filter sits on the Qt window so that it sees mouse events before the items do. m_window
    // remembers the installation, so filling again does not add another.
    if (!m_window && window()) {
        m_window = window();
        window()->installEventFilter(this);
    }
}

void ArmyDetailWin::refreshStatistics()
{
    QQuickItem *s = skin();
    // The fields are emptied before the army is looked up, so an army that no longer exists leaves
    // blanks and not old figures.
    for (const char *n : {"title", "blood", "attack", "attack_speed", "defense", "attack_range", "hurt", "experience",
                          "army_name", "army_style"})
        ArmyPanel::setText(s, QString::fromLatin1(n), QString());
    const Army army = GlobalConstant::getArmy(nArmyID);
    if (!army)
        return;
    ArmyPanel::setText(s, QStringLiteral("title"), army.Name());
    ArmyPanel::fillFigures(s, army, true);
    if (nMode == 1)
        ArmyPanel::setText(s, QStringLiteral("army_name"), army.Name());
    if (nMode != 0)
        ArmyPanel::setText(s, QStringLiteral("army_style"), army.getArmyStyleName());
}

void ArmyDetailWin::refreshMedals()
{
    QQuickItem *content = part(QStringLiteral("content"));
    // Callbacks of loaders started by an earlier refresh carry the old number and are dropped in
    // onMedalArrived().
    ++m_medalGeneration;
    for (const QPointer<QQuickItem> &slot : std::as_const(m_slots)) {
        if (slot) {
            MultiLoader::resetHolder(slot);
            DisplayTree::remove(slot);
        }
    }
    m_slots.clear();
    m_settled.clear();
    // A drag or tap begun on the old slots must not go on with the new ones.
    m_dragging = false;
    m_tap.reset();
    const Army army = GlobalConstant::getArmy(nArmyID);
    arrMedal = army ? army.getArmyMedal() : QStringList();
    if (!content)
        return;
    content->setX(0);
    const StoryInfo *story = GlobalConstant::dataStoryInfo;
    const QString badge = GlobalConstant::getFilePath2(QStringLiteral("swfs/medal/badge.qml"));
    const quint64 generation = m_medalGeneration;
    double width = 0;
    QList<QQuickItem *> fresh;
    // A medal without a row is skipped but keeps its place, so the strip shows a gap there. The
    // width ends at the last slot made: with slots at positions 0 to 2 it is 180 + 44 + 145 = 369.
    for (int m = 0; m < arrMedal.size(); ++m) {
        if (!story || !story->getMedal(arrMedal.at(m)))
            continue;
        auto *slot = new QQuickItem(content);
        slot->setObjectName(QString::number(m));
        slot->setPosition(QPointF(SLOT_STEP * m, 0));
        slot->setSize(QSizeF(BADGE_X + BADGE_SIZE, BADGE_SIZE));
        m_slots.append(slot);
        m_settled.append(false);
        fresh.append(slot);
        width = SLOT_STEP * m + BADGE_X + BADGE_SIZE;
    }
    content->setSize(QSizeF(width, BADGE_SIZE));
    // Loading starts only when m_slots and m_settled are complete and of equal length, so a
    // callback finds every slot however early it comes.
    for (QQuickItem *slot : fresh)
        new MultiLoader(badge, slot, BADGE_X, 0, BADGE_SIZE, BADGE_SIZE, 1, 0,
                        [this, generation] { onMedalArrived(generation); }, this);
}

// The callback does not say which badge has arrived, so each call goes over all slots and handles
// those that have a child and are not settled yet.
void ArmyDetailWin::onMedalArrived(quint64 generation)
{
    if (generation != m_medalGeneration)
        return;
    for (int i = 0; i < m_slots.size(); ++i) {
        QQuickItem *slot = m_slots.at(i);
        if (m_settled.at(i) || !slot || slot->childItems().isEmpty())
            continue;
        m_settled[i] = true;
        const QString id = arrMedal.value(slot->objectName().toInt());
        auto *movie = qobject_cast<Movie *>(slot->childItems().first());
        // An ID that is no label of the badge leaves it on the frame it has. The slot counts as
        // settled all the same and is not tried again.
        if (movie && GlobalConstant::isFrameLabel(movie, id))
            movie->gotoAndStop(id);
    }
}

void ArmyDetailWin::pressStrip(const QPointF &scenePos)
{
    QQuickItem *content = part(QStringLiteral("content"));
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    if (!content || !mask || !isOnStage() || !isVisible())
        return;
    const QPointF inMask = mask->mapFromScene(scenePos);
    // The right and bottom edges do not belong to the mask.
    if (inMask.x() < 0 || inMask.y() < 0 || inMask.x() >= mask->width() || inMask.y() >= mask->height())
        return;
    // The topmost item under the pointer must lie inside this window, else a window opened over it
    // would let presses through to the strip.
    QQuickItem *top = window() ? DisplayTree::hitTest(window()->contentItem(), scenePos) : nullptr;
    if (top && !DisplayTree::isAncestorOf(this, top))
        return;
    m_tap.press(scenePos);
    // A strip that fits its mask cannot be dragged, yet the press is still tracked so that its
    // badges can be tapped.
    m_dragging = content->width() > mask->width();
    // Measured in the mask's coordinates, since the content itself moves during the drag and would
    // shift its own reference.
    m_dragStartX = mask->mapFromScene(scenePos).x();
    m_contentStartX = content->x();
}

void ArmyDetailWin::moveStrip(const QPointF &scenePos)
{
    QQuickItem *content = part(QStringLiteral("content"));
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    if (!m_dragging || !content || !mask)
        return;
    const double excess = content->width() - mask->width();
    const double x = m_contentStartX + mask->mapFromScene(scenePos).x() - m_dragStartX;
    // The content may go left only until its right end meets the mask's. With a content of 369 and
    // a mask of 300, x stays between -69 and 0. qBound needs a positive excess, which the width
    // test in pressStrip() provides.
    content->setPosition(QPointF(qBound(-excess, x, 0.0), 0));
}

void ArmyDetailWin::releaseStrip(const QPointF &scenePos)
{
    // A release whose press did not begin on the strip is ignored.
    if (!m_tap.isPressed())
        return;
    m_dragging = false;
    const bool tap = m_tap.isTap(scenePos);
    m_tap.reset();
    if (!tap)
        return;
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    // The content is wider than what is visible, so a release outside the mask must not reach a
    // badge that is clipped away.
    if (!mask || !DisplayTree::hitTestPoint(mask, scenePos))
        return;
    // The topmost badge under the release (later badges are drawn above earlier ones). A
    // slot takes taps on its badge only, where the badge is drawn, not on the room before it.
    for (int i = int(m_slots.size()) - 1; i >= 0; --i) {
        QQuickItem *slot = m_slots.at(i);
        if (!slot || !badgeArea().contains(slot->mapFromScene(scenePos)))
            continue;
        // The name gives the index into arrMedal; the loop index counts only the slots that were
        // made.
        const int position = slot->objectName().toInt();
        if (position >= 0 && position < arrMedal.size())
            new ShowArmyMedalWin(GlobalConstant::winContainer, arrMedal.at(position));
        return;
    }
}

bool ArmyDetailWin::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (!isOnStage())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            pressStrip(static_cast<QMouseEvent *>(event)->scenePosition());
        break;
    case QEvent::MouseMove:
        moveStrip(static_cast<QMouseEvent *>(event)->scenePosition());
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            releaseStrip(static_cast<QMouseEvent *>(event)->scenePosition());
        break;
    default:
        break;
    }
    // The filter only watches: it returns false on every path, so the buttons and other items
    // still get their events.
    return false;
}

void ArmyDetailWin::onExchange()
{
    const Army army = GlobalConstant::getArmy(nArmyID);
    if (!army || !army.nInfluence())
        return;
    // Remembered now and compared again in ArmyEquip::apply(), so a choice made for one style is
    // not carried out on another.
    const QString fromStyle = army.ArmyStyle();
    const QVariantList items = ArmyEquip::offeredStyles(nArmyID);
    // No empty choice: the player is told there is nothing to change to.
    if (items.isEmpty()) {
        GlobalConstant::addInformationWin(1, ArmyEquip::NOTHING_OFFERED);
        return;
    }
    // The window may be closed while the choice or the keyboard is open, so the callbacks hold a
    // guarded pointer and test it before use.
    QPointer<ArmyDetailWin> self(this);
    new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择兵种"), items,
                          [self, fromStyle](const QVariantList &picked) {
        if (!self || picked.isEmpty())
            return;
        const QVariantMap item = picked.first().toMap();
        const QString toStyle = item.value(QStringLiteral("id")).toString();
        const QString styleName = item.value(QStringLiteral("name")).toString();
        const Army a = GlobalConstant::getArmy(self->nArmyID);
        if (!a)
            return;
        if (self->nMode != 1) {
            const QString newName = ArmyEquip::renamed(a.Name(), a.getArmyStyleName(), styleName);
            self->offer(fromStyle, toStyle, styleName, newName);
            return;
        }
        // A navy army's new name is typed: the entry starts with the present name.
        if (!self->m_nameField) {
            // The hidden field only holds the text for the keyboard window and limits it to 12
            // characters. It is created once, as a child of this window, and used again for later
            // entries.
            self->m_nameField = SkinFactory::createInline(
                QByteArrayLiteral("import QtQuick\nTextInput { visible: false; maximumLength: 12 }\n"), self);
        }
        if (!self->m_nameField)
            return;
        self->m_nameField->setProperty("text", a.Name());
        new InputKeyboardWin(GlobalConstant::winContainer, self->m_nameField, QStringLiteral("请输入部队名称"),
                             [self, fromStyle, toStyle, styleName](const QString &text) {
            if (!self)
                return;
            if (text.isEmpty()) {
                GlobalConstant::addInformationWin(1, QStringLiteral("部队名字不能为空。"));
                return;
            }
            self->offer(fromStyle, toStyle, styleName, text);
        });
    });
}

void ArmyDetailWin::offer(const QString &fromStyle, const QString &toStyle, const QString &styleName,
                          const QString &newName)
{
    const Army army = GlobalConstant::getArmy(nArmyID);
    const Influence owner = army ? army.nInfluence() : Influence();
    if (!owner)
        return;
    const double cost = ArmyEquip::cost(army, toStyle);
    // Money equal to the cost is enough. This early test spares the player a question that would
    // be refused; apply() computes the price anew and decides.
    if (owner.Money() < cost) {
        GlobalConstant::addInformationWin(1, ArmyEquip::lackMessage(cost));
        return;
    }
    // Each confirmation answers once; the change is tested again when it comes.
    auto answered = std::make_shared<bool>(false);
    QPointer<ArmyDetailWin> self(this);
    GlobalConstant::addInformationWin(2, ArmyEquip::question(styleName, newName, cost), false, QString(),
                                      [self, answered, fromStyle, toStyle, newName](const QVariant &) {
        if (!self || *answered)
            return;
        *answered = true;
        // An empty answer means the change was made. The figures are redrawn and the opener's
        // callback runs only in that case.
        const QString failed = ArmyEquip::apply(self->nArmyID, fromStyle, toStyle, newName);
        if (!failed.isEmpty()) {
            GlobalConstant::addInformationWin(1, failed);
            return;
        }
        self->refreshStatistics();
        if (self->nFunction)
            self->nFunction();
    });
}

void ArmyDetailWin::initButtonEvent()
{
    wireButton(QStringLiteral("hero_details"), [this] {
        const Army army = GlobalConstant::getArmy(nArmyID);
        const ArmyGroup g = army ? army.nArmyGroup() : ArmyGroup();
        // Without a group or a leader the button does nothing.
        if (const Hero h = g ? g.Leader() : Hero())
            WindowRegistry::open(QStringLiteral("HeroDetailsWin"), {QStringList{h.HeroID()}, g.InfluenceID(), 0});
    });
    wireButton(QStringLiteral("exchange"), [this] { onExchange(); });
}

void ArmyDetailWin::onRemoveFromStage()
{
    if (m_window)
        m_window->removeEventFilter(this);
    // Cleared so that a later fillSkin() installs the filter again.
    m_window = nullptr;
}
