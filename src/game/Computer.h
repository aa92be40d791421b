#pragma once
// The computer opponent: always player 2, replying within the person's click.

#include <cstdint>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// A node the computer may claim: free and not bordering the person.
bool LegalForComputer(const ProgramState& state, int16_t node);

// Medium and Hard's value of claiming a legal node (Hard weighs the free nodes around it).
int32_t ComputerNodeScore(ProgramState& state, int16_t node, int16_t difficulty);

// The choice alone, drawing from state.Random: 1 Easy, 2 Medium, 3 and above Hard. 0 when the
// computer has no legal node (the end test makes that unreachable in a game).
int16_t ChooseComputerNode(ProgramState& state, int16_t difficulty);

// Plays the computer's move sound and chooses.
int16_t ComputerMove(ProgramState& state, Frontend& fe, int16_t difficulty);

// The pause, the choice, the claim and the count: returns what ScoreAndCheckEnd returned, or
// GameReplaced when the pause saw another game start or this one end.
int16_t ComputerReply(ProgramState& state, Frontend& fe);

} // namespace mesk
