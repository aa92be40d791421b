/*
 * Proves, one claim at a time, whether each of player's claims wins, draws or loses against best
 * play. Each claim is played through AfterClaim, and the search is asked only for the sign of the
 * rest of the game, within a budget renewed for the proof. The search's own choice is asked first,
 * so that if it wins, it stands.
 */
#include "game/ExpertProof.h"

namespace mesk {

ClaimOutcomes ProveOutcomes(AlphaBeta& search, ExpertBoard& board, SearchBudget& budget,
                            const std::vector<ScoredClaim>& claims, int16_t player, int16_t first) {
    budget.Spent = false;
    budget.Renew();
    const auto other = static_cast<int16_t>(3 - player);
    const int claimable = board.FreeNodes();
    std::vector<size_t> order;
    for (size_t i = 0; i < claims.size(); ++i) {
        if (claims[i].Node == first) {
            order.insert(order.begin(), i);
        } else {
            order.push_back(i);
        }
    }
    ClaimOutcomes proof;
    proof.Outcomes.assign(claims.size(), 0);
    for (size_t i : order) {
        bool childSolved = true;
        const int32_t v = AfterClaim(board, budget, claims[i].Node, player, [&] {
            // A window of one quarter point either side of a draw: the value's sign is exact.
            return board.Over() ? search.Final(player)
                                : -search.Search(other, claimable - 1, -1, 1, 1, childSolved);
        });
        // An answer cut short is no proof: Done stays false, and Spent stays set only when the
        // stop came from outside.
        if (budget.Spent || !childSolved) {
            budget.Spent = budget.Stopped();
            return proof;
        }
        proof.Outcomes[i] = AlphaBeta::ResultOf(v);
        if (proof.Outcomes[i] > 0) {
            proof.Win = claims[i].Node;
            proof.Done = true;
            return proof;
        }
    }
    proof.Done = true;
    return proof;
}

} // namespace mesk
