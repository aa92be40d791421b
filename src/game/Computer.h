#pragma once
// The computer opponent: always player 2, replying within the person's click.

#include <cstdint>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// The choice alone, drawing from state.Random: 1 Easy, 2 Medium, 3 Hard, 4 Expert, above 4 Hard.
// 0 when the player has no legal node (the end test makes that unreachable in a game). Player 1
// gets the same rules for red, so that two levels can play each other.
int16_t ChooseNodeFor(ProgramState& state, int16_t difficulty, int16_t player);
int16_t ChooseComputerNode(ProgramState& state, int16_t difficulty);

// Plays the computer's move sound and chooses.
int16_t ComputerMove(ProgramState& state, Frontend& fe, int16_t difficulty);

// The pause, the choice, the claim and the count: returns what ScoreAndCheckEnd returned, or
// GameReplaced when the pause saw another game start or this one end.
int16_t ComputerReply(ProgramState& state, Frontend& fe);

} // namespace mesk
