#pragma once

#include "RowRecord.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

class City;
class Influence;

// The month's army pay of the player's influence as a pass that can run in parts. Its first
// steps list the influence's armies in their order (one step marks the army table as it
// stands, each after it walks up to the given number of its rows); each step after that
// pays up to the given number of armies: 5 % of price times men, rounded up, from the
// treasury, and what the treasury lacks from the influence's city treasuries, the richest
// first; an army that all of them together cannot pay is left unpaid and loses 5-8 % of its
// men (one draw each). After the last army the pay notice opens with the report: per style
// type code the armies (`count`), the pay of the paid ones minus that of the unpaid ones
// (`money`), and apart `paid`, `unpaid`, the unpaid armies (`unpaid_count`) and the part of
// the pay the city treasuries gave (`cities`).
// An army that is gone or no longer the influence's when its turn comes is left out. The
// position (the armies still to pay and the sums so far) goes into a record and comes back
// from it, so a save in the middle resumes where it stood (a save while the armies are being
// listed lists them again). Influence::refreshMoney2Army runs the whole pass in one go.
class ArmyPay
{
public:
    // Starts the pay of the influence (a pass under way is dropped). A computer influence (or
    // none) has nothing to pay: false, the pass is left as it was and no notice opens.
    bool start(const Influence &influence);
    bool isActive() const { return m_active; }
    QString influenceId() const { return m_influenceId; }
    // Whether the armies are listed; how many were, and their experience in all (what the
    // technology check's military score needs of them).
    bool isListed() const { return m_listed; }
    qsizetype listedCount() const { return m_listedCount; }
    double listedExperience() const { return m_experience; }
    // Lists or pays up to n armies; true when every army is paid (the notice has then opened
    // and the pass is idle again, its report kept).
    bool step(int n);
    // Every step at once (the armies listed through the index of the groups).
    void runAll();
    // The sums so far; the whole pay's report once the pass has finished.
    QVariantMap report() const;
    // Armies still to pay (0 before they are listed), and the IDs of the next n.
    qsizetype remaining() const { return m_listed ? m_armyIds.size() - m_next : 0; }
    QStringList nextArmies(int n) const { return m_armyIds.mid(m_next, n); }

    // The position as a record (an idle pass gives an empty record).
    QVariantMap toRecord() const;
    // Resumes from a record; an empty, absent or mistyped one leaves the pass idle.
    void fromRecord(const QVariant &record);
    void clear();

private:
    struct Sums
    {
        double count = 0;
        double money = 0;
        double paid = 0, unpaid = 0, unpaidCount = 0, cities = 0;
    };
    // The influence's cities and their treasuries, read once a step (the pay is the only
    // writer of them while a step runs).
    struct Purse
    {
        bool read = false;
        QList<City> cities; // in the city table's order
        std::vector<double> money;
    };
    // Takes `amount` from the influence's city treasuries, the richest first, when together
    // they hold it; false (nothing taken) otherwise.
    static bool payFromCities(const Influence &influence, double amount, Purse &purse);
    Sums &sumsOf(const QString &code);
    void listArmies(const Influence &influence, int n);
    void finish();

    bool m_active = false;
    bool m_listed = false; // the list of armies is made
    bool m_listing = false; // the rows are being looked at
    qint64 m_walkAt = 0, m_walkEnd = 0; // the walk over the army table while listing
    QSet<QString> m_groups;
    qsizetype m_listedCount = 0;
    double m_experience = 0;
    QString m_influenceId;
    QStringList m_armyIds;
    qsizetype m_next = 0;
    QStringList m_codes; // the style type codes in the order they were first met
    QHash<QString, Sums> m_sums;
};
