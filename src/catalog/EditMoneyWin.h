#pragma once

#include "GameWin.h"

#include <functional>

// The money tool: the amount to add is chosen on the numeric keypad (at most the room left
// below the treasury's ceiling); "确认" adds it at once, names the amount the treasury really
// grew by, calls back and closes. Skin "swfs/win/editmoney".
class EditMoneyWin : public GameWin
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    EditMoneyWin(QQuickItem *container, const QString &influenceId, Callback callback = {});

    double money() const { return nMoney; }
    void onSelectMoneyClickHandle();
    void onConfirmClickHandle();

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    QString nInfluenceID;
    double nMoney = 0;
    Callback nFunction;
    bool m_done = false;
};
