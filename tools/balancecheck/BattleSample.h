#pragma once

#include "BattleAutoPlay.h"

#include <QString>

// One battle made up for the battle table, on a loaded scenario: over a land front between a
// city of the player's influence and a city of a computer influence, the player's own armies
// are replaced by a force of two to six full units drawn at random from the styles it may
// raise (land and air, with the mean experience of its armies), and the computer's owner is
// given the money whose battle budget buys a force of `ratio` times less worth. Then the
// battle is played out (by hand automatically or as a quick battle) and written back.
class BattleSample
{
public:
    struct Result
    {
        bool made = false;   // a front and a force could be set up
        int result = 0;      // 1 the player won, -1 lost
        double ratio = 0;    // the player's strength over the computer's, as the battle opened
        double landRatio = 0; // the same without the planes of either side
        double playerHeads = 0, enemyHeads = 0;
    };

    // The running game (GlobalConstant::dataStoryInfo) is changed for good: load it afresh for
    // the next sample.
    static Result run(const QString &playerInfluence, double ratio, bool playerAttacks, BattleAutoPlay::Mode mode);
};
