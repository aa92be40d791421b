#pragma once
// Plain players that Expert is measured against in duels, besides the shipped levels: none of them
// shares Hard's way of breaking ties, so together they show whether Expert's strength holds
// against players it was not tuned on. Each takes one draw from state.Random per choice (for ties
// between equally good claims), so a duel replays exactly.

#include <cstdint>

#include "model/ProgramState.h"

namespace mesk {

// One claim ahead: the claim whose margin is best once the other has answered it as Hard would
// (its first claim of the top score). Ties go to the higher Hard score, then to the draw.
int16_t ChooseLookaheadNode(ProgramState& state, int16_t player);

// Two claims ahead: the claim whose margin is best against the other's best answer. Ties as above.
int16_t ChooseLookahead2Node(ProgramState& state, int16_t player);

// Exact play: one of the claims that keep the game's value, where the exact solver finishes within
// its budget; elsewhere Expert's choice.
int16_t ChooseSolverNode(ProgramState& state, int16_t player);

} // namespace mesk
