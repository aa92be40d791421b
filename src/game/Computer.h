#pragma once
// The computer's choice of a claim, at every level.

#include <cstdint>
#include <vector>

#include "model/ProgramState.h"

namespace mesk {

// A node player (1 or 2) may claim: free and not bordering the other player.
bool LegalFor(const ProgramState& state, int16_t node, int16_t player);
// The computer is player 2.
bool LegalForComputer(const ProgramState& state, int16_t node);

// Medium and Hard's value of claiming a legal node (Hard weighs the free nodes around it), for
// player 1 or 2: the same rule with the colours the other way round for player 1.
int32_t NodeScoreFor(ProgramState& state, int16_t node, int16_t difficulty, int16_t player);
int32_t ComputerNodeScore(ProgramState& state, int16_t node, int16_t difficulty);

// How likely Medium and Hard's choice is to fall on each of count legal claims that share the
// best score, in the order of their node numbers: a later one replaces the choice 3 times in 10.
std::vector<double> EqualScoreChances(size_t count);

// The choice alone, drawing from state.Random: 1 Easy, 2 Medium, 3 Hard, 4 Expert, above 4 Hard.
// 0 when the player has no legal node (the end test makes that unreachable in a game). Player 1
// gets the same rules for red, so that two levels can play each other.
int16_t ChooseNodeFor(ProgramState& state, int16_t difficulty, int16_t player);
int16_t ChooseComputerNode(ProgramState& state, int16_t difficulty);

} // namespace mesk
