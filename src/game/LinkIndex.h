#pragma once
// Building and fetching the per-node link index of the loaded web.

#include <cstdint>
#include <span>

#include "model/ProgramState.h"

namespace mesk {

// Builds the index for the tables as they are now. Starting a game calls this after the web is
// loaded; during a game positions, links and counts never change.
void RebuildLinkIndex(ProgramState& state);

// The index for the current tables, rebuilt first when it was built for other counts or another
// link table (a web loaded or edited without a game start in between).
const NodeLinks& CurrentLinkIndex(ProgramState& state);

// The other ends of node n's links, in link table order.
inline std::span<const int16_t> LinkedNodes(const NodeLinks& index, int n) {
    return {index.Other.data() + index.First[n],
            static_cast<size_t>(index.First[n + 1] - index.First[n])};
}

} // namespace mesk
