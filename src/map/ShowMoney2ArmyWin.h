#pragma once

#include "GameWin.h"

#include <QStringList>
#include <QVariantMap>

// The army pay notice of the month: a row for every army type the game has (and one for
// whatever the report holds besides), with the armies, the pay given and the pay left unpaid,
// unpaid rows marked in red; the total paid, what was left unpaid, and the part the city
// treasuries gave. The money figures share one unit. Its `description` button explains the
// pay. Closes on a tap on its backdrop.
class ShowMoney2ArmyWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    // The army type codes that have a row (parts "name", "army", "money", "unpaid" + code);
    // codes outside the list go to the row OTHER.
    static const QStringList TYPE_CODES;
    static const QString OTHER;
    static const QString DESCRIPTION;

    // One row of the notice, summed from the report's entries.
    struct Row
    {
        double count = 0, paid = 0, unpaid = 0, unpaidCount = 0, cities = 0;
    };
    // The rows by code (TYPE_CODES and OTHER). An entry without the split sums (a report of
    // an older save) counts its `money` as paid when it is not below 0, else as unpaid.
    static QMap<QString, Row> rowsOf(const QVariantMap &report);
    // The pay given, summed over every entry (the total of the rows).
    static double getTotal(const QVariantMap &report);

    ShowMoney2ArmyWin(QQuickItem *container, const QVariantMap &report);

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    QVariantMap nReport;
};
