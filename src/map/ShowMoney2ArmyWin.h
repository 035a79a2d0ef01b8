#pragma once

#include "GameWin.h"

#include <QStringList>
#include <QVariantMap>

// The army pay notice of the month: for each army style type the number of armies and the
// pay (paid minus left unpaid), and the total. Its `description` button explains the pay.
// Closes on a tap on its backdrop.
class ShowMoney2ArmyWin : public GameWin
{
    Q_OBJECT
public:
    // The type codes that have a pair of parts "army" + code and "money" + code.
    static const QStringList TYPE_CODES;
    static const QString DESCRIPTION;

    ShowMoney2ArmyWin(QQuickItem *container, const QVariantMap &report);

    // The sum of every entry's `money`, also of codes without parts.
    static double getTotal(const QVariantMap &report);
    // A number as the notice writes it: whole numbers without decimals, never an exponent.
    static QString numberText(double value);

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    QVariantMap nReport;
};
