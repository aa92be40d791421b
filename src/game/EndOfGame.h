#pragma once
// The end of a game: the test after every claim and the winner.

#include <cstdint>

#include "game/Scoring.h"
#include "model/ProgramState.h"

namespace mesk {

// Links between two free nodes of which one borders only player 1 and the other only player 2,
// counted once from each end (only zero matters).
int32_t CountContestedPairs(ProgramState& state);

// True when no remaining claim can change the outcome.
bool NoFurtherMovesMatter(ProgramState& state, const BoardCounts& counts);

void DecideWinner(ProgramState& state, const BoardCounts& counts);

} // namespace mesk
