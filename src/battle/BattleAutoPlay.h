#pragma once

class BattleModel;
class HeadlessBattleView;

// A battle played the way a player who leaves it to the game plays it, on a display without
// a stage: in round 1 the opened trap slots take the arrived infantry and ships (the picker's
// first fitting row), then the picker's automatic layout by range fills the grid; then one of:
// - Automatic: auto battle from the player's first turn to the end; every later deployment
//   is laid out by auto battle itself (the arrived reserves take the free slots);
// - Quick: the quick battle over the round-1 deployment.
class BattleAutoPlay
{
public:
    BattleAutoPlay() = delete;

    enum Mode { Automatic, Quick };

    // The round-1 deployment described above; nothing outside the deployment phase.
    static void deploy(BattleModel &battle);
    // Plays the battle to its end and runs the write-back; the outcome (1 won, -1 lost, 0 when
    // it did not end within a generous number of steps).
    static int run(BattleModel &battle, HeadlessBattleView &view, Mode mode = Automatic);
};
