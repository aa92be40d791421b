/*
 * Scores a claim on a node for Medium and Hard from one player's colours, with ComputerNodeScore
 * as that score for player 2. It also works out how likely each of a run of equally scored nodes
 * is to end up chosen.
 */
#include "game/HardRule.h"

#include "game/LinkIndex.h"

namespace mesk {

int32_t NodeScoreFor(ProgramState& state, int16_t node, int16_t difficulty, int16_t player) {
    const int16_t own = player == 1 ? state.Colors.Player1 : state.Colors.Player2;
    const int16_t other = player == 1 ? state.Colors.Player2 : state.Colors.Player1;
    // 32 bits: on a dense web a node's bonuses add up far past 16 bits.
    int32_t score = state.Board.Nodes[node].NeighborColor == own ? 4 : 5;
    // From Hard up, each free linked node adds 2 when nothing borders it, 3 when the other colour
    // does and 1 when its own does; claimed ones add nothing. For example, a node with a base of 5
    // and three free neighbours bordering none, other and own scores 5+2+3+1 = 11.
    if (difficulty >= HardDifficulty) {
        for (int16_t o : LinkedNodes(CurrentLinkIndex(state), node)) {
            const WebNode& linked = state.Board.Nodes[o];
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
    // Walks back from the last tie, where each later node takes the choice 0.3 of the time. With 3
    // ties the chances come out as 0.49, 0.21 and 0.3, so the first node keeps whatever no later
    // one took and the chances add up to 1.
    for (size_t i = count; i-- > 0;) {
        chances[i] = i == 0 ? kept : kept * replace;
        kept *= 1.0 - replace;
    }
    return chances;
}

} // namespace mesk
