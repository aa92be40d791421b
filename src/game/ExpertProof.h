#pragma once
// The proof for when Expert's budget runs out before its search sees every game to its end.
// Whether a claim wins, draws or loses is a far narrower question than by how much, so it is asked
// of each claim, to the end of the game, with a budget of its own.

#include <cstdint>
#include <vector>

#include "game/AlphaBeta.h"
#include "game/ExpertBoard.h"
#include "game/SearchBudget.h"

namespace mesk {

struct ClaimOutcomes {
    bool Done = false; // every claim asked was answered within the budget
    int16_t Win = 0;   // a claim proved to win; the others are then not asked
    // Otherwise each claim's result against best play: 0 a draw, -1 a loss.
    std::vector<int> Outcomes;
};

// Asks each of claims, player to claim, first starts (the search's own choice, so that it stands
// when it wins): at once a win ends the proof. A budget that runs out leaves Done false, and Spent
// set only when the search was stopped from outside.
ClaimOutcomes ProveOutcomes(AlphaBeta& search, ExpertBoard& board, SearchBudget& budget,
                            const std::vector<ScoredClaim>& claims, int16_t player, int16_t first);

} // namespace mesk
