#pragma once
// Counting the board after a claim.

#include <cstdint>

#include "model/BoardCounts.h"
#include "model/ProgramState.h"

namespace mesk {

// One node's share of the counts, added (sign 1) or taken away again (sign -1): the search keeps
// its counts up to date claim by claim with the same rule.
void CountNode(const ProgramState& state, const WebNode& node, BoardCounts& counts, int sign);

BoardCounts CountBoard(const ProgramState& state);

} // namespace mesk
