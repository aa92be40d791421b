#include "reference/PlainSolver.h"

#include <algorithm>
#include <unordered_map>

#include "game/Claim.h"
#include "game/Scoring.h"
#include "model/NullFrontend.h"
#include "reference/ReferenceScans.h"

namespace mesk::reference {

namespace {

class Exhaustive {
  public:
    explicit Exhaustive(const ProgramState& state) : s_(state) {}

    bool Over() const {
        return CountBoard(s_).Free == 0 && reference::CountContestedPairs(s_) == 0;
    }

    int Margin() const {
        const BoardCounts c = CountBoard(s_);
        return c.Total(1) - c.Total(2);
    }

    std::vector<int16_t> Legal(int16_t who) const {
        std::vector<int16_t> claims;
        for (int n = 1; n <= s_.Board.NodeCount; ++n) {
            const WebNode& node = s_.Board.Nodes[static_cast<size_t>(n)];
            const int16_t other = who == 1 ? s_.Colors.Player2 : s_.Colors.Player1;
            if (node.OwnerColor == FreeColor && node.NeighborColor != other &&
                node.NeighborColor != s_.Colors.Both) {
                claims.push_back(static_cast<int16_t>(n));
            }
        }
        return claims;
    }

    // Red's total minus blue's once who has claimed node, best play after.
    int After(int16_t node, int16_t who) {
        const std::vector<WebNode> saved = s_.Board.Nodes;
        s_.Board.Nodes[static_cast<size_t>(node)].OwnerColor =
            who == 1 ? s_.Colors.Player1 : s_.Colors.Player2;
        reference::SpreadClaim(s_, frontend_, node);
        const int v = Over() ? Margin() : Value(static_cast<int16_t>(3 - who));
        s_.Board.Nodes = saved;
        return v;
    }

    // Red's total minus blue's with best play from here, who to move, the game not over.
    int Value(int16_t who) {
        // Who owns each node, and who is to move: with the links fixed and every position reached
        // from the same one, the owners decide every neighbour field too.
        uint64_t key = static_cast<uint64_t>(who);
        for (int n = 1; n <= s_.Board.NodeCount; ++n) {
            const int16_t owner = s_.Board.Nodes[static_cast<size_t>(n)].OwnerColor;
            key = key * 4 + (owner == FreeColor           ? 0
                             : owner == s_.Colors.Player1 ? 1
                             : owner == s_.Colors.Player2 ? 2
                                                          : 3);
        }
        if (const auto known = memo_.find(key); known != memo_.end()) {
            return known->second;
        }
        const std::vector<int16_t> claims = Legal(who);
        // A mover without a claim in a game that is not over (a table no game could reach) has
        // the totals as they stand.
        int best = claims.empty() ? Margin() : who == 1 ? -1'000'000 : 1'000'000;
        for (int16_t n : claims) {
            const int v = After(n, who);
            best = who == 1 ? std::max(best, v) : std::min(best, v);
        }
        memo_.emplace(std::move(key), best);
        return best;
    }

  private:
    ProgramState s_;
    NullFrontend frontend_;
    std::unordered_map<uint64_t, int> memo_;
};

} // namespace

PlainSolution SolvePlainly(const ProgramState& state, int16_t player) {
    Exhaustive search(state);
    PlainSolution solution;
    if (search.Over()) {
        solution.Value = search.Margin();
        return solution;
    }
    for (int16_t n : search.Legal(player)) {
        solution.ClaimValues.emplace_back(n, search.After(n, player));
    }
    int best = player == 1 ? -1'000'000 : 1'000'000;
    for (const auto& [node, value] : solution.ClaimValues) {
        best = player == 1 ? std::max(best, value) : std::min(best, value);
    }
    solution.Value = best;
    for (const auto& [node, value] : solution.ClaimValues) {
        if (value == best) {
            solution.BestClaims.push_back(node);
        }
    }
    return solution;
}

} // namespace mesk::reference
