#include "BattleTable.h"

#include "BattleModel.h"
#include "BattleRules.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "StoryInfo.h"

#include <cmath>

const QList<double> BattleTable::BOUNDS = {0, 0.4, 0.6, 0.8, 1.25, 1.7, 2.5};

BattleTable::Strength BattleTable::strengthOf(const BattleModel &b, bool player)
{
    Strength s;
    const BattleModel::Side &side = b.side(player);
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    for (const QList<BattleUnitPtr> *list : {&side.reserve, &side.field, &side.air})
        for (const BattleUnitPtr &u : *list) {
            if (u->headquarters || u->is_defense || BattleRules::isMoveEnabled(u->army_style_type) || u->blood <= 0
                || u->days > 0)
                continue;
            const double heads = u->heads();
            const RowRecordPtr st = story ? story->getArmyStyle(u->style_id) : RowRecordPtr();
            const double worth = heads * (st ? st->number(QStringLiteral("Price")) : 0.0);
            s.heads += heads;
            s.value += worth;
            if (list != &side.air)
                s.land += worth;
        }
    return s;
}

void BattleTable::trace(const BattleModel &b, const char *when)
{
    static const bool on = qEnvironmentVariableIsSet("KL_BALANCE_TRACE");
    if (!on)
        return;
    if (b.nRound == 1 && b.result == 0)
        for (bool p : {true, false}) {
            const Hero h = GlobalConstant::getHero(b.side(p).leaderId);
            qInfo("%s %s %s leader %s control %d power %d intelligence %d credit %d experience %.0f", when,
                  p ? "player" : "computer", b.isPlayerAttackComputer == p ? "attacks" : "defends",
                  qPrintable(b.side(p).leaderId), h ? int(h.Control()) : 0, h ? int(h.Power()) : 0,
                  h ? int(h.Intelligence()) : 0, h ? int(h.Credit()) : 0, p ? 0.0 : b.nExperience2Enermy);
        }
    for (bool p : {true, false}) {
        const BattleModel::Side &s = b.side(p);
        const QList<const QList<BattleUnitPtr> *> lists{&s.reserve, &s.field, &s.air};
        const char *names[] = {"reserve", "field", "air"};
        for (int k = 0; k < 3; ++k)
            for (const BattleUnitPtr &u : *lists.at(k))
                qInfo("%s round %d %s %s %s %s heads %.0f HP %.0f/%.0f attack %.0f defence %.0f hits %d range %.0f days %d kills %.0f",
                      when, b.nRound, p ? "player" : "computer", names[k], qPrintable(u->style_id),
                      qPrintable(u->army_style_type), u->heads(), u->blood, u->original_blood, u->attack, u->defense,
                      u->attack_speed, u->attack_range, u->days, u->attack_damage);
    }
    if (b.result != 0)
        qInfo("%s result %d after %d rounds", when, b.result, b.nRound);
}

QString BattleTable::bucketName(int k)
{
    auto n = [](double v) { return QString::number(v, 'g', 3); };
    if (k + 1 >= BOUNDS.size())
        return QStringLiteral(">= ") + n(BOUNDS.at(k));
    if (k == 0)
        return QStringLiteral("< ") + n(BOUNDS.at(1));
    return n(BOUNDS.at(k)) + QStringLiteral("-") + n(BOUNDS.at(k + 1));
}

int BattleTable::bucketOf(double ratio)
{
    int k = 0;
    for (int i = 0; i < BOUNDS.size(); ++i)
        if (ratio >= BOUNDS.at(i))
            k = i;
    return k;
}

void BattleTable::add(double ratio, bool playerWon)
{
    Cell &c = m_cells[bucketOf(ratio)];
    (playerWon ? c.won : c.lost) += 1;
    m_all.append({ratio, playerWon});
}

void BattleTable::merge(const BattleTable &other)
{
    for (const auto &[ratio, won] : other.m_all)
        add(ratio, won);
}

int BattleTable::battles() const
{
    return int(m_all.size());
}

QString BattleTable::format(const QString &indent) const
{
    QString s;
    for (int k = 0; k < m_cells.size(); ++k) {
        const Cell &c = m_cells.at(k);
        const int n = c.won + c.lost;
        if (n == 0)
            continue;
        // The stronger side's share: the player's wins above even, its losses below.
        const double mid = (k == bucketOf(1.0)) ? -1 : (BOUNDS.at(k) >= 1 ? double(c.won) / n : double(c.lost) / n);
        s += indent
             + QStringLiteral("ratio %1: %2 battles, player won %3, lost %4 (%5%)%6\n")
                   .arg(bucketName(k), 9)
                   .arg(n, 4)
                   .arg(c.won, 4)
                   .arg(c.lost, 4)
                   .arg(qRound(100.0 * c.won / n), 3)
                   .arg(mid < 0 ? QStringLiteral(", even") : QStringLiteral(", stronger side won %1%").arg(qRound(mid * 100)));
    }
    return s;
}

double BattleTable::strongerWins(double least, int side) const
{
    int n = 0, w = 0;
    for (const auto &[ratio, won] : m_all) {
        if (ratio >= least && side >= 0) {
            ++n;
            w += won ? 1 : 0;
        } else if (ratio > 0 && 1 / ratio >= least && side <= 0) {
            ++n;
            w += won ? 0 : 1;
        }
    }
    return n > 0 ? double(w) / n : -1;
}

double BattleTable::evenWins(double within) const
{
    int n = 0, w = 0;
    for (const auto &[ratio, won] : m_all)
        if (ratio > 0 && ratio <= within && 1 / ratio <= within) {
            ++n;
            w += won ? 1 : 0;
        }
    return n > 0 ? double(w) / n : -1;
}
