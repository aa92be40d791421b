#pragma once
// Medium and Hard's rule for a claim: the score of a legal node, and how a tie between nodes of
// the same score falls. The computer's choice plays by it, and Expert orders its search by the
// score and takes the plain player whose slips it plays for to claim by it, so it is written once,
// here.

#include <cstdint>
#include <vector>

#include "model/ProgramState.h"

namespace mesk {

// Medium and Hard's value of claiming a legal node (Hard weighs the free nodes around it), for
// player 1 or 2: the same rule with the colours the other way round for player 1.
int32_t NodeScoreFor(ProgramState& state, int16_t node, int16_t difficulty, int16_t player);
int32_t ComputerNodeScore(ProgramState& state, int16_t node, int16_t difficulty);

// Of the ten values a draw's first decimal takes, those above this one make a later claim with the
// same score replace the choice.
constexpr int KeepTenths = 7;

// Whether the draw made for a later legal node with the best score so far replaces the choice:
// 3 times in 10.
inline bool LaterEqualReplaces(double draw) {
    return static_cast<int>(draw * 10 + 1) > KeepTenths;
}

// How likely Medium and Hard's choice is to fall on each of count legal claims that share the
// best score, in the order of their node numbers: a later one replaces the choice 3 times in 10.
std::vector<double> EqualScoreChances(size_t count);

} // namespace mesk
