// A whole battle run headless with a seeded random source: 100 armies of the player against
// a generated computer force of 100 ground units and its planes. CPU time per round, for the
// whole battle and for the computer's turns (each completion is what one displayed frame
// runs), against a reference loop that, for every attack made, only reads the rows that
// attack reads (the attacker's style and type rows, its hit pattern, the target's record).
#include "BattleFixture.h"
#include "BattleModel.h"
#include "GlobalConstant.h"
#include "HeadlessBattleView.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
volatile double g_sink = 0;

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// What `attacks` attacks read, taking the units on the field in turn as attacker and
// target: the attacker's style row with its hit pattern, its type row, both records.
double referenceRound(const BattleModel &b, int attacks)
{
    StoryInfo *s = GlobalConstant::dataStoryInfo;
    QList<BattleUnitPtr> units = b.player.field;
    units.append(b.enemy.field);
    double sum = 0;
    for (int k = 0; k < attacks && !units.isEmpty(); ++k) {
        const BattleUnitPtr &u = units.at(k % units.size());
        const BattleUnitPtr &t = units.at((k * 7 + 3) % units.size());
        if (const RowRecordPtr st = s->getArmyStyle(u->style_id)) {
            sum += st->number(QStringLiteral("CityAttack"));
            if (const RowRecordPtr hr = s->getArmyHitRange(st->text(QStringLiteral("HitRange"))))
                sum += hr->number(QStringLiteral("Range"));
        }
        if (const RowRecordPtr ty = s->getArmyStyleType(u->army_style_type))
            sum += ty->value(QStringLiteral("ExtraEffect")).toMap().value(t->army_style_type).toMap().size();
        sum += u->attack + u->blood + u->morale + t->defense + t->blood + t->single_blood;
    }
    return sum;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnvironment env(2024);
    BattleFixture f(env);
    const QStringList styles{"LA1", "LA2", "LA3", "LA4", "LA5", "LA6", "LA7", "LA8"};
    for (int i = 0; i < 100; ++i)
        f.addArmy({QStringLiteral("B%1").arg(i), QStringLiteral("第%1师").arg(i + 1), styles.at(i % styles.size()), "T3",
                   18000, "CN1", "AG1"});
    f.set("influence", "C2", "Money", 1.0e12);
    f.set("influence", "C2", "ArmyStyleAI", styles.join(',') + QStringLiteral(",AR1,AR2"));
    if (!f.load()) {
        std::printf("the story did not load\n");
        return 1;
    }
    HeadlessBattleView view;
    BattleModel b("N1", "N2", 0, "CN1", "CN3", true);
    std::printf("forces: player %d reserves + %d air, computer %d reserves + %d air\n", int(b.player.reserve.size()),
                int(b.player.air.size()), int(b.enemy.reserve.size()), int(b.enemy.air.size()));
    b.setView(&view);

    std::vector<double> rounds, refRounds, enemyTurns, steps;
    double worstStep = 0, worstEnemyTurn = 0, whole = 0, refWhole = 0;
    int lastRound = 1, attacksAtRound = 0;
    double roundStart = cpuSeconds(), enemyTurnStart = -1, enemyTurn = 0;
    const double t0 = cpuSeconds();
    b.start();
    for (int guard = 0; guard < 5000000 && b.result == 0; ++guard) {
        const bool enemyActs = (b.nSceneMode == 2 || b.nSceneMode == 3) && !b.isPlayerTurn;
        const double s0 = cpuSeconds();
        const int ran = view.run(1);
        const double s1 = cpuSeconds();
        if (enemyActs) {
            steps.push_back(s1 - s0);
            worstStep = std::max(worstStep, s1 - s0);
            enemyTurn += s1 - s0;
            enemyTurnStart = 0;
        } else if (enemyTurnStart == 0) {
            enemyTurns.push_back(enemyTurn);
            worstEnemyTurn = std::max(worstEnemyTurn, enemyTurn);
            enemyTurn = 0;
            enemyTurnStart = -1;
        }
        if (b.nRound != lastRound) {
            const double now = cpuSeconds();
            rounds.push_back(now - roundStart);
            // the reference: the reads of as many attacks as the round made
            const int made = view.attacks - attacksAtRound;
            const double r0 = cpuSeconds();
            g_sink = g_sink + referenceRound(b, made);
            refRounds.push_back(cpuSeconds() - r0);
            attacksAtRound = view.attacks;
            lastRound = b.nRound;
            roundStart = cpuSeconds();
        }
        if (ran == 0) {
            // a step that waits for the player: deployment ends, auto battle goes on in the
            // player's turns and off in the computer's, so every round deploys again
            if (b.nSceneMode == 0) {
                if (b.nRound == 1)
                    b.autoLayout(1);
                b.onGameAction();
            }
            else if (b.isPlayerTurn && !b.isAutoBattle)
                b.onAutoBattle();
            else
                break;
        } else if (!b.isPlayerTurn && b.isAutoBattle && (b.nSceneMode == 2 || b.nSceneMode == 3)) {
            b.onAutoBattle();
        }
    }
    whole = cpuSeconds() - t0;
    for (double r : refRounds)
        refWhole += r;
    std::printf("whole battle headless: result %d after %d rounds, %d attacks, %d planes (CPU time)\n", b.result, b.nRound,
                view.attacks, view.planes);
    std::printf("  per round: median %.3f ms (reference %.3f ms, ratio %.1f)\n", median(rounds) * 1e3,
                median(refRounds) * 1e3, median(rounds) / std::max(1e-9, median(refRounds)));
    std::printf("  whole battle: %.2f ms (reference %.2f ms, ratio %.1f)\n", whole * 1e3, refWhole * 1e3,
                whole / std::max(1e-9, refWhole));
    std::printf("  the computer's turn: median %.3f ms, worst %.3f ms in all; one step (one frame's work): median %.4f ms, "
                "worst %.4f ms (a frame at 48 fps: 20.8 ms)\n",
                median(enemyTurns) * 1e3, worstEnemyTurn * 1e3, median(steps) * 1e3, worstStep * 1e3);
    return b.result == 0 ? 1 : 0;
}
