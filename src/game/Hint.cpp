#include "game/Hint.h"

#include <memory>

#include "game/Claim.h"
#include "game/Expert.h"

namespace mesk {

std::function<int16_t(const std::atomic<bool>&)> HintWork(const ProgramState& state) {
    const int16_t player = state.Game.CurrentPlayer == 2 ? 2 : 1;
    bool any = false;
    for (int16_t n = 1; n <= state.Board.NodeCount && !any; ++n) {
        any = IsLegalClaim(state, n, player);
    }
    if (!any) {
        return [](const std::atomic<bool>&) { return int16_t{0}; };
    }
    // Expert's tie-break comes from a copy of the stream: the game's own draws stay where they are.
    SplitMix64 copy = state.Random;
    auto search =
        std::make_shared<ExpertSearch>(state, player, copy.Next(), ExpertBudgetFor(state));
    return [search](const std::atomic<bool>& stop) { return search->Run(&stop).Node; };
}

} // namespace mesk
