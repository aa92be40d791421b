/*
 * Picks a claim for a player at a given level. Expert goes to the expert search. Otherwise, once
 * some legal node is known to exist, Easy draws random nodes until one is legal. Other levels take
 * the legal node with the highest NodeScoreFor, with a random draw settling equal scores.
 */
#include "game/Computer.h"

#include <algorithm>

#include "game/Claim.h"
#include "game/Expert.h"
#include "game/HardRule.h"
#include "game/Scoring.h"

namespace mesk {

int16_t ChooseComputerNode(ProgramState& state, int16_t difficulty) {
    // The computer always plays as player 2.
    return ChooseNodeFor(state, difficulty, 2);
}

int16_t ChooseNodeFor(ProgramState& state, int16_t difficulty, int16_t player) {
    if (difficulty == ExpertDifficulty) {
        return ChooseExpertNode(state, player);
    }
    bool anyLegal = false;
    // int counters: a 16-bit one would wrap at the largest node number.
    for (int i = 1; i <= state.Board.NodeCount && !anyLegal; ++i) {
        anyLegal = IsLegalClaim(state, static_cast<int16_t>(i), player);
    }
    // Without this check the Easy loop below could never end.
    if (!anyLegal) {
        return 0;
    }
    if (difficulty == EasyDifficulty) {
        // For example, with 10 nodes a draw of 0.35 gives int(3.5 + 1) = 4, and a draw just under
        // 1 gives 11, clamped to 10.
        for (;;) {
            // The largest draw below 1 times a power of two, plus 1, rounds up to NodeCount + 1.
            const auto n = static_cast<int16_t>(
                std::min(static_cast<int>(state.Random.Next() * state.Board.NodeCount + 1),
                         static_cast<int>(state.Board.NodeCount)));
            if (IsLegalClaim(state, n, player)) {
                return n;
            }
        }
    }
    int32_t best = -1;
    int16_t choice = -1;
    for (int n = 1; n <= state.Board.NodeCount; ++n) {
        const auto i = static_cast<int16_t>(n);
        if (!IsLegalClaim(state, i, player)) {
            continue;
        }
        const int32_t score = NodeScoreFor(state, i, difficulty, player);
        // A draw is taken for every legal node, tied or not, so the random stream advances the
        // same way whatever the scores are.
        const double r = state.Random.Next();
        if (score > best || (score == best && LaterEqualReplaces(r))) {
            choice = i;
            best = score;
        }
    }
    return choice;
}

} // namespace mesk
