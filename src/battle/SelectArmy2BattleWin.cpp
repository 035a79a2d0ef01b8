/*
 * Lets the player choose an army for a slot, or an automatic layout, and reports the choice
 * through one callback. The constructor sorts the records into arrArmy, fillSkin shows them as
 * rows, and the toggles re-sort that list and rebuild the rows. A tap on an available row or a
 * layout button ends in answer(), which uses up nFunction and disposes of the window. Leaving the
 * stage without a choice drops the callback uncalled.
 */
#include "SelectArmy2BattleWin.h"

#include "Army.h"
#include "ArmyPickerOrder.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "TapArea.h"
#include "util/RowList.h"

const QString SelectArmy2BattleWin::URL_SWF = QStringLiteral("swfs/win/selectarmy2battle");
const QString SelectArmy2BattleWin::URL_ITEM_SWF = QStringLiteral("swfs/item/selectarmy2battleitem");

SelectArmy2BattleWin::SelectArmy2BattleWin(QQuickItem *container, const QList<BattleUnitPtr> &list, Callback callback)
    : GameWin(container, URL_SWF), arrOriginal(list), nFunction(std::move(callback))
{
    setObjectName(QStringLiteral("SelectArmy2BattleWin"));
    // Sorted before startWindow(), so the list is ready when the rows are built from it.
    arrArmy = ArmyPickerOrder::opening(arrOriginal);
    m_isOrder = true; // the opening sort leaves the flag on
    startWindow();
}

void SelectArmy2BattleWin::fillSkin()
{
    // The row list and its handlers are created once; a later call only rebuilds the rows.
    if (!m_rows) {
        m_rows = new RowList(part(QStringLiteral("content")), part(QStringLiteral("contentmask")), QSizeF(ROW_W, ROW_H),
                             URL_ITEM_SWF, this);
        m_rows->onFill = [this](int i, QQuickItem *row) { fillRow(i, row); };
        m_rows->onTap = [this](int i, const QPointF &) {
            if (i < 0 || i >= arrArmy.size())
                return;
            const BattleUnit &u = *arrArmy.at(i);
            if (u.days == 0)
                answer(0, arrArmy.at(i));
            else // a reinforcement still on its way: the player is told when it arrives
                GlobalConstant::addInformationWin(1, QStringLiteral("【") + u.name + QStringLiteral("】尚在途中，")
                                                         + QString::number(u.days) + QStringLiteral("回合后方可上场。"));
        };
    }
    m_rows->rebuild(int(arrArmy.size()));
}

void SelectArmy2BattleWin::fillRow(int i, QQuickItem *row)
{
    if (i < 0 || i >= arrArmy.size())
        return;
    const BattleUnit &u = *arrArmy.at(i);
    if (QQuickItem *holder = m_rows->row(i))
        holder->setOpacity(u.days == 0 ? 1 : 0.6);
    GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("army_name")),
                            u.days == 0 ? u.name : u.name + QStringLiteral("·") + QString::number(u.days));
    // A fortification is not looked up as an army; the empty Army leaves its medal text blank.
    const Army army = u.is_defense ? Army() : GlobalConstant::getArmy(u.id);
    GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("army_medal")),
                            army ? Army::medalStars(army.getArmyMedal().size(), MEDAL_STARS) : QString());
    GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("army_blood")), QString::number(ArmyPickerOrder::bloodPercent(u)));
    GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("army_morale")), QString::number(qint64(u.morale)));
}

void SelectArmy2BattleWin::initButtonEvent()
{
    // The toggles and layout buttons act on a click with the click sound, without press feedback.
    auto wire = [this](const QString &name, std::function<void()> onTap) {
        QQuickItem *control = part(name);
        // A control that already has a tap area is skipped, so a repeated call does not connect it
        // twice.
        if (!control || TapArea::find(control))
            return;
        connect(TapArea::cover(control), &TapArea::tapped, this, [this, onTap = std::move(onTap)] {
            // Once an answer was given or the window left the stage, taps do nothing, not even
            // sound.
            if (!isOnStage() || !nFunction)
                return;
            GlobalConstant::clickMusicEffect();
            onTap();
        });
    };
    const QStringList keys{QStringLiteral("attack_range"), QStringLiteral("attack"), QStringLiteral("defense"),
                           QStringLiteral("blood")};
    for (int i = 0; i < keys.size(); ++i) {
        const QString k = keys.at(i);
        wire(QStringLiteral("select_") + k, [this, k] { toggle(k); });
        // The kind is the key's position plus 1, from attack_range 1 to blood 4, so reordering
        // keys changes what the callback receives.
        wire(k, [this, i] { answer(i + 1, {}); });
    }
}

void SelectArmy2BattleWin::toggle(const QString &key)
{
    // One flag serves all four keys: it opens true, so the first toggle sorts with false and the
    // next with true, even on another key.
    m_isOrder = !m_isOrder;
    ArmyPickerOrder::sortBy(arrArmy, key, m_isOrder);
    if (m_rows)
        m_rows->rebuild(int(arrArmy.size()));
}

void SelectArmy2BattleWin::answer(int kind, const BattleUnitPtr &record)
{
    // Moving the callback out first makes it run at most once, and keeps it alive in f if the
    // window leaves the stage during the call.
    Callback f = std::exchange(nFunction, nullptr);
    if (!f)
        return;
    f(kind, record);
    Dispose();
}

void SelectArmy2BattleWin::onRemoveFromStage()
{
    nFunction = nullptr;
    if (m_rows)
        m_rows->clear();
}
