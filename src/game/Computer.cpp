#include "game/Computer.h"

#include <algorithm>

#include "game/Claim.h"
#include "game/Expert.h"
#include "game/LinkIndex.h"
#include "game/Scoring.h"

namespace mesk {

namespace {

int16_t OwnColor(const ProgramState& state, int16_t player) {
    return player == 1 ? state.Player1Color : state.Player2Color;
}

int16_t OtherColor(const ProgramState& state, int16_t player) {
    return player == 1 ? state.Player2Color : state.Player1Color;
}

// Of the ten values a draw's first decimal takes, those above this one make a later claim with the
// same score replace the choice.
constexpr int KeepTenths = 7;

} // namespace

bool LegalFor(const ProgramState& state, int16_t node, int16_t player) {
    const WebNode& n = state.Nodes[node];
    return n.OwnerColor == FreeColor && n.NeighborColor != OtherColor(state, player);
}

bool LegalForComputer(const ProgramState& state, int16_t node) {
    return LegalFor(state, node, 2);
}

int32_t NodeScoreFor(ProgramState& state, int16_t node, int16_t difficulty, int16_t player) {
    const int16_t own = OwnColor(state, player);
    const int16_t other = OtherColor(state, player);
    // 32 bits: on a dense web a node's bonuses add up far past 16 bits.
    int32_t score = state.Nodes[node].NeighborColor == own ? 4 : 5;
    if (difficulty > 2) {
        for (int16_t o : LinkedNodes(CurrentLinkIndex(state), node)) {
            const WebNode& linked = state.Nodes[o];
            if (linked.OwnerColor != FreeColor) {
                continue;
            }
            if (linked.NeighborColor == FreeColor) {
                score += 2;
            } else if (linked.NeighborColor == other) {
                score += 3;
            } else if (linked.NeighborColor == own) {
                score += 1;
            }
        }
    }
    return score;
}

int32_t ComputerNodeScore(ProgramState& state, int16_t node, int16_t difficulty) {
    return NodeScoreFor(state, node, difficulty, 2);
}

std::vector<double> EqualScoreChances(size_t count) {
    const double replace = (10 - KeepTenths) / 10.0;
    std::vector<double> chances(count, 0.0);
    double kept = 1.0; // the chance that no claim after the one at i replaces it
    for (size_t i = count; i-- > 0;) {
        chances[i] = i == 0 ? kept : kept * replace;
        kept *= 1.0 - replace;
    }
    return chances;
}

int16_t ChooseComputerNode(ProgramState& state, int16_t difficulty) {
    return ChooseNodeFor(state, difficulty, 2);
}

int16_t ChooseNodeFor(ProgramState& state, int16_t difficulty, int16_t player) {
    if (difficulty == ExpertDifficulty) {
        return ChooseExpertNode(state, player);
    }
    bool anyLegal = false;
    // int counters: a 16-bit one would wrap at the largest node number.
    for (int i = 1; i <= state.NodeCount && !anyLegal; ++i) {
        anyLegal = LegalFor(state, static_cast<int16_t>(i), player);
    }
    if (!anyLegal) {
        return 0;
    }
    if (difficulty == 1) {
        for (;;) {
            // The largest draw below 1 times a power of two, plus 1, rounds up to NodeCount + 1.
            const auto n = static_cast<int16_t>(
                std::min(static_cast<int>(state.Random.Next() * state.NodeCount + 1),
                         static_cast<int>(state.NodeCount)));
            if (LegalFor(state, n, player)) {
                return n;
            }
        }
    }
    int32_t best = -1;
    int16_t choice = -1;
    for (int n = 1; n <= state.NodeCount; ++n) {
        const auto i = static_cast<int16_t>(n);
        if (!LegalFor(state, i, player)) {
            continue;
        }
        const int32_t score = NodeScoreFor(state, i, difficulty, player);
        const double r = state.Random.Next();
        // A later node with the same score replaces the choice 3 times in 10.
        if (score > best || (score == best && static_cast<int>(r * 10 + 1) > KeepTenths)) {
            choice = i;
            best = score;
        }
    }
    return choice;
}

} // namespace mesk
