#pragma once
// The rules that walk links, written as straight scans over the whole link table for every node.
// Too slow for large webs (nodes x links), they are the yardstick that the indexed versions in
// Claim, Computer and EndOfGame must match exactly, in tests and in benchmarks.

#include <cstdint>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk::reference {

int16_t ChooseComputerNode(ProgramState& state, int16_t difficulty);
int32_t CountContestedPairs(const ProgramState& state);
void SpreadClaim(ProgramState& state, Frontend& fe, int16_t node);

} // namespace mesk::reference
