#pragma once

#include <QList>
#include <QString>

class BattleModel;

// Battles counted by the strength of the two sides when the battle opens. A side's strength
// is what its force is worth: soldiers, ships and aircraft times their style's price per
// head, over its reserves, field and planes that are there when the battle opens (armies
// still on their way from a neighbour, headquarters and fortifications left out), the figure
// the computer's force is bought with. The ratio is the player's strength over the
// computer's.
class BattleTable
{
public:
    struct Strength
    {
        double value = 0; // price x heads
        double land = 0;  // the same without the planes (which sit a quick battle out)
        double heads = 0; // soldiers, ships and aircraft
    };
    static Strength strengthOf(const BattleModel &battle, bool player);
    // With KL_BALANCE_TRACE set, every unit of both sides on the error stream.
    static void trace(const BattleModel &battle, const char *when);

    // The buckets of the player's strength ratio, their lower bounds.
    static const QList<double> BOUNDS;
    static QString bucketName(int k);
    static int bucketOf(double ratio);

    void add(double ratio, bool playerWon);
    void merge(const BattleTable &other);
    int battles() const;
    // One line per bucket that holds a battle: the player's wins and losses, the stronger
    // side's share of wins.
    QString format(const QString &indent = QString()) const;
    // The stronger side's wins among battles of at least `least` to one (either way; with
    // `side` 1 only those the player is stronger in, -1 only those the computer is), and the
    // player's wins among battles within `within` of even; -1 without such battles.
    double strongerWins(double least, int side = 0) const;
    double evenWins(double within) const;

private:
    struct Cell
    {
        int won = 0, lost = 0;
    };
    QList<Cell> m_cells = QList<Cell>(BOUNDS.size());
    QList<QPair<double, bool>> m_all;
};
