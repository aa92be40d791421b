#pragma once
// The game's exact value by exhaustive search: every legal claim of every position, played with
// straight scans of the link table, counted afresh and put to the end test, down to the end of
// every game. Nothing is pruned and no claims are merged; a position already valued is looked up
// by who owns each node. The yardstick that Expert's search and the exact solver are held to, for
// small webs only: at most 31 nodes, and in practice up to about 20.

#include <cstdint>
#include <utility>
#include <vector>

#include "model/ProgramState.h"

namespace mesk::reference {

struct PlainSolution {
    // Red's total minus blue's at the end, both playing their best from the position.
    int Value = 0;
    // The mover's claims that keep that value, in node order; empty when the game is over.
    std::vector<int16_t> BestClaims;
    // Red's total minus blue's after each legal claim of the mover (node order), best play after.
    std::vector<std::pair<int16_t, int>> ClaimValues;
};

// The position in state (its node table and colours, at most 31 nodes), player (1 or 2) to move.
// A position that is already over is valued as it stands.
PlainSolution SolvePlainly(const ProgramState& state, int16_t player);

} // namespace mesk::reference
