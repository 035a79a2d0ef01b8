#pragma once

#include <QString>

// The slot grid of one side: 6 rows x 5 columns of item slots (column 1 the front), 12 trap
// slots in the groups 1-3, 4-6 and 7-12, and the headquarters slot. A slot is a number:
// 0..29 the item slots row by row, 30..41 the trap slots, 42 the headquarters.
class BattleSlots
{
public:
    BattleSlots() = delete;

    static constexpr int ROWS = 6;
    static constexpr int COLUMNS = 5;
    static constexpr int TRAPS = 12;
    static constexpr int FIRST_TRAP = 30;
    static constexpr int HEADQUARTERS = 42;
    static constexpr int COUNT = 43;

    static int item(int row, int column) { return (row - 1) * COLUMNS + (column - 1); }
    static int trap(int n) { return FIRST_TRAP + n - 1; }
    static bool isItem(int slot) { return slot >= 0 && slot < FIRST_TRAP; }
    static bool isTrap(int slot) { return slot >= FIRST_TRAP && slot < HEADQUARTERS; }
    static int row(int slot) { return isItem(slot) ? slot / COLUMNS + 1 : 0; }
    static int column(int slot) { return isItem(slot) ? slot % COLUMNS + 1 : 0; }
    static int trapNumber(int slot) { return isTrap(slot) ? slot - FIRST_TRAP + 1 : 0; }
    // 1 for traps 1-3, 2 for 4-6, 3 for 7-12.
    static int trapGroup(int n) { return n <= 3 ? 1 : n <= 6 ? 2 : 3; }
    // The skin part: "player_item11", "enermy_trap7", "player_headquarters".
    static QString name(bool player, int slot);
    // The facing of a model in that slot, in degrees.
    static double facing(bool player, int slot);
};
