#pragma once
// The end of a game: the test after every claim, the winner, the announcement.

#include <cstdint>

#include "game/Scoring.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// Links between two free nodes of which one borders only player 1 and the other only player 2,
// counted once from each end (only zero matters).
int32_t CountContestedPairs(ProgramState& state);

// True when no remaining claim can change the outcome.
bool NoFurtherMovesMatter(ProgramState& state, const BoardCounts& counts);

// After the counts are shown: GameGoesOn, or GameOver with Winner and WinningScore set, or
// GameReplaced when the pause before the message saw another game start or this one end.
int16_t EndTest(ProgramState& state, Frontend& fe, const BoardCounts& counts);

void DecideWinner(ProgramState& state, const BoardCounts& counts);

// The sound, the winner or draw message, and for a win the Hall of Fame entry and window.
void AnnounceResult(ProgramState& state, Frontend& fe);

} // namespace mesk
