/*
 * Lets the user pick an amount on a keypad and applies it to an influence on confirmation. nMoney
 * carries the choice from the keypad's callback to onConfirmClickHandle, with 0 standing for
 * nothing chosen, and m_done blocks both handlers once a confirmation has gone through. The
 * influence is kept as an ID and looked up at each use.
 */
#include "EditMoneyWin.h"

#include "GlobalConstant.h"
#include "Influence.h"
#include "KeyboardWin.h"
#include "util/NumberText.h"

EditMoneyWin::EditMoneyWin(QQuickItem *container, const QString &influenceId, Callback callback)
    : GameWin(container, QStringLiteral("swfs/win/editmoney")), nInfluenceID(influenceId), nFunction(std::move(callback))
{
    setObjectName(QStringLiteral("EditMoneyWin"));
    startWindow();
}

void EditMoneyWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("money")), NumberText::plain(nMoney));
}

void EditMoneyWin::initButtonEvent()
{
    wireButton(QStringLiteral("select_money"), [this] { onSelectMoneyClickHandle(); });
    wireButton(QStringLiteral("confirm"), [this] { onConfirmClickHandle(); });
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
}

void EditMoneyWin::onSelectMoneyClickHandle()
{
    const Influence i = GlobalConstant::getInfluence(nInfluenceID);
    if (!i || m_done)
        return;
    // Never negative: 30 below the ceiling gives 30, at or above it gives 0.
    const double room = std::max(0.0, Influence::MAX_MONEY - i.Money());
    // The keypad may outlive this window, so its callback checks a guarded pointer.
    QPointer<EditMoneyWin> self(this);
    new KeyboardWin(GlobalConstant::winContainer, room, 0, nMoney, [self](double value) {
        if (!self)
            return;
        self->nMoney = NumberText::finiteOrZero(value);
        GlobalConstant::setText(self->part(QStringLiteral("money")), NumberText::plain(self->nMoney));
    });
}

void EditMoneyWin::onConfirmClickHandle()
{
    if (m_done)
        return;
    if (nMoney == 0) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请选择增加金额。"));
        return;
    }
    // The influence is looked up again: it may have gone while the window was open.
    const Influence i = GlobalConstant::getInfluence(nInfluenceID);
    if (!i) {
        GlobalConstant::addInformationWin(1, QStringLiteral("势力数据异常。"));
        return;
    }
    // Read before setMoney, so that the message reports the difference between two readings: 500
    // before and 620 after gives 120.
    const double before = i.Money();
    i.setMoney(nMoney);
    m_done = true;
    GlobalConstant::addInformationWin(1, QStringLiteral("增加金钱") + NumberText::plain(i.Money() - before) + QStringLiteral("。"));
    // The callback may delete this window; Dispose runs only if it still exists.
    QPointer<EditMoneyWin> self(this);
    if (nFunction)
        nFunction();
    if (self)
        Dispose();
}
