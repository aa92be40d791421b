#pragma once
// The computer's choice of a claim, at every level.

#include <cstdint>

#include "model/ProgramState.h"

namespace mesk {

// The choice alone, drawing from state.Random: 1 Easy, 2 Medium, 3 Hard, 4 Expert, above 4 Hard.
// 0 when the player has no legal node (the end test makes that unreachable in a game). Player 1
// gets the same rules for red, so that two levels can play each other.
int16_t ChooseNodeFor(ProgramState& state, int16_t difficulty, int16_t player);
int16_t ChooseComputerNode(ProgramState& state, int16_t difficulty);

} // namespace mesk
