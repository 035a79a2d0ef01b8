/*
 * Lets the player choose armies of one city, pick a target and send them off, or switch to moving
 * a whole group. The selection and target live in m_choice; the rows and the city label are only
 * drawn from it and must be refreshed after each change. Pickers answer later through callbacks,
 * so these hold a guarded pointer and stop if the window is gone. m_closing marks the time between
 * the decision to leave and the actual end of the window, when taps and late answers must no
 * longer count.
 */
#include "MoveArmyWin.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "ArmyGroupList.h"
#include "ArmyPanel.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "MoveGroupWin.h"
#include "util/RowList.h"
#include "win/SelectItem2MapWin.h"

#include <QPointer>

MoveArmyWin::MoveArmyWin(QQuickItem *container, const QString &cityId)
    : GameWin(container, QStringLiteral("swfs/win/movearmy")), nCityID(cityId), m_choice(cityId)
{
    setObjectName(QStringLiteral("MoveArmyWin"));
    startWindow();
}

void MoveArmyWin::fillSkin()
{
    ArmyPanel::blockTaps(skin());
    ArmyPanel::setText(skin(), QStringLiteral("title"), QStringLiteral("本城军队"));
    refreshArmy();
}

void MoveArmyWin::refreshArmy()
{
    // The list is created once, and only when the skin has both parts. Later calls just rebuild it
    // with the current number of armies.
    if (!nRows) {
        QQuickItem *content = part(QStringLiteral("content"));
        QQuickItem *mask = part(QStringLiteral("contentmask"));
        if (!content || !mask)
            return;
        nRows = new RowList(content, mask, QSizeF(700, 100), QStringLiteral("swfs/item/movearmyitem"), this);
        nRows->onFill = [this](int i, QQuickItem *s) { onRowFill(i, s); };
        nRows->onTap = [this](int i, const QPointF &) { onRowTap(i); };
    }
    nRows->rebuild(int(m_choice.armies().size()));
}

void MoveArmyWin::onRowFill(int index, QQuickItem *rowSkin)
{
    const Army a = GlobalConstant::getArmy(m_choice.armies().value(index));
    const ArmyGroup g = a ? a.nArmyGroup() : ArmyGroup();
    // Modes count from 0 and frames from 1, so land, navy and air show frames 1, 2 and 3; an army
    // without a group shows frame 1.
    ArmyPanel::setFrame(rowSkin, QStringLiteral("army_mode"), g ? g.ArmyMode() + 1 : 1);
    ArmyPanel::setText(rowSkin, QStringLiteral("group_name"), g ? g.Name() : QString());
    ArmyPanel::setText(rowSkin, QStringLiteral("army_name"), a ? a.Name() : QString());
    // Repeats the star character once per medal: 3 medals print three stars, none prints an empty
    // text.
    ArmyPanel::setText(rowSkin, QStringLiteral("medel"), QString(a ? int(a.getArmyMedal().size()) : 0, QChar(0x2605)));
    ArmyPanel::setFrame(rowSkin, QStringLiteral("status"), m_choice.isChosen(a.ArmyID()) ? 2 : 1);
}

void MoveArmyWin::setChosens()
{
    if (!nRows)
        return;
    // Rows not filled at the moment are skipped; they get the right mark from onRowFill() when
    // they are filled.
    for (int i = 0; i < nRows->count(); ++i)
        if (nRows->isFilled(i))
            ArmyPanel::setFrame(nRows->rowSkin(i), QStringLiteral("status"),
                                m_choice.isChosen(m_choice.armies().value(i)) ? 2 : 1);
}

void MoveArmyWin::showTarget()
{
    const City t = GlobalConstant::getCity(m_choice.target());
    // The label is emptied when no target is set, so an earlier city name does not stay on
    // display.
    ArmyPanel::setText(skin(), QStringLiteral("city_name"), m_choice.target().isEmpty() ? QString() : t.Name());
}

void MoveArmyWin::onRowTap(int index)
{
    if (!isOnStage() || m_closing)
        return;
    const bool chosen = m_choice.toggle(index);
    if (nRows->isFilled(index))
        ArmyPanel::setFrame(nRows->rowSkin(index), QStringLiteral("status"), chosen ? 2 : 1);
    // Drawn again after the toggle so that the label matches the target the choice now holds.
    showTarget();
}

void MoveArmyWin::onSelectCity()
{
    const QString message = m_choice.pickMessage();
    if (!message.isEmpty()) {
        GlobalConstant::addInformationWin(1, message);
        return;
    }
    MainGameBase *map = GlobalConstant::myMainGame;
    if (!map)
        return;
    // The kind is fixed when the map opens and captured by value, so the answer is judged by the
    // armies chosen at that moment.
    const int kind = MoveChoice::sentKind(m_choice.kinds());
    QPointer<MoveArmyWin> self(this);
    map->initMoveContainer({1}, [self, kind](const QVariantMap &picked) {
        if (!self || self->m_closing)
            return;
        const QString city = picked.value(QStringLiteral("city")).toString();
        // The label is redrawn whether or not the city was taken, so it shows the target that
        // really applies.
        const bool taken = self->m_choice.acceptTarget(city, kind);
        self->showTarget();
        // An own city that cannot hold what is sent says so.
        if (!taken)
            if (const QString refusal = self->m_choice.pickRefusal(city, kind); !refusal.isEmpty())
                GlobalConstant::addInformationWin(1, refusal);
    });
}

void MoveArmyWin::onConfirm()
{
    if (m_closing)
        return;
    MoveChoice &choice = m_choice;
    const QString failed = choice.check();
    if (!failed.isEmpty()) {
        // The label is refreshed before the message, so the player sees the target as it stands
        // after the check. The window stays open for another try.
        showTarget();
        GlobalConstant::addInformationWin(1, failed);
        return;
    }
    // An empty answer means no order was written; m_closing is still false here, so the window
    // goes on working.
    if (choice.write().isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("数据异常。"));
        return;
    }
    // Set before Dispose(), so that a further confirm cannot write the orders twice.
    m_closing = true;
    GlobalConstant::addInformationWin(1, QStringLiteral("军队马上安排。"));
    Dispose();
}

void MoveArmyWin::onMoveGroup()
{
    const City city = GlobalConstant::getCity(nCityID);
    const Influence owner = city ? city.nInfluence() : Influence();
    if (!owner)
        return;
    QVariantList items;
    int order = 0;
    // Lists the owner's groups of every mode, numbered from 0 in the order given, whether or not
    // they have armies in this city.
    for (const ArmyGroup &g : owner.getInfluenceArmyGroup())
        items.append(QVariantMap{{QStringLiteral("name"), g.Name()}, {QStringLiteral("id"), g.GroupID()},
                                 {QStringLiteral("order"), order++}});
    QPointer<MoveArmyWin> self(this);
    new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择军团"), items, [self](const QVariantList &picked) {
        if (!self || picked.isEmpty() || self->m_closing)
            return;
        // Marked as closing first, then the new window is opened while the city ID can still be
        // read from this one, and Dispose() comes last.
        self->m_closing = true;
        new MoveGroupWin(GlobalConstant::winContainer, self->nCityID,
                         picked.first().toMap().value(QStringLiteral("id")).toString());
        self->Dispose();
    });
}

void MoveArmyWin::initButtonEvent()
{
    QPointer<MoveArmyWin> self(this);
    // The outer handler uses the window directly, while the picker's answer goes through the
    // guarded pointer because it may arrive after the window has gone. An empty pick changes
    // nothing.
    wireButton(QStringLiteral("filter"), [this, self] {
        new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择军团"), m_choice.groupItems(),
                              [self](const QVariantList &picked) {
            if (!self || picked.isEmpty())
                return;
            self->m_choice.chooseGroup(picked.first().toMap().value(QStringLiteral("id")).toString());
            self->setChosens();
        });
    });
    wireButton(QStringLiteral("select_all"), [this, self] {
        new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择兵种"), m_choice.modeItems(),
                              [self](const QVariantList &picked) {
            if (!self || picked.isEmpty())
                return;
            // Picks by the item's order number, unlike the group filter above, which picks by ID.
            // Both then redraw the marks of the filled rows.
            self->m_choice.chooseMode(picked.first().toMap().value(QStringLiteral("order")).toInt());
            self->setChosens();
        });
    });
    wireButton(QStringLiteral("select_city"), [this] { onSelectCity(); });
    wireButton(QStringLiteral("move_group"), [this] { onMoveGroup(); });
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
    wireButton(QStringLiteral("confirm"), [this] { onConfirm(); });
}
