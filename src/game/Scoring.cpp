/*
 * Tallies captured, potential, free and neutral nodes. CountBoard sums CountNode's share of every
 * node, and the same rule with sign -1 takes one node's share back out.
 */
#include "game/Scoring.h"

namespace mesk {

void CountNode(const ProgramState& state, const WebNode& node, BoardCounts& c, int sign) {
    const auto d = static_cast<int16_t>(sign);
    if (node.OwnerColor == state.Colors.Player1) {
        c.P1Captured += d;
    } else if (node.OwnerColor == state.Colors.Player2) {
        c.P2Captured += d;
    } else if (node.OwnerColor == FreeColor) {
        if (node.NeighborColor == state.Colors.Player1) {
            c.P1Potential += d;
        } else if (node.NeighborColor == state.Colors.Player2) {
            c.P2Potential += d;
        } else if (node.NeighborColor == FreeColor) {
            // A free node that borders nobody yet could still fall to either player, so it adds to
            // both potentials as well as to Free.
            c.P1Potential += d;
            c.P2Potential += d;
            c.Free += d;
        }
    } else {
        c.Neutral += d;
    }
}

BoardCounts CountBoard(const ProgramState& state) {
    BoardCounts c;
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        CountNode(state, state.Board.Nodes[i], c, 1);
    }
    return c;
}

} // namespace mesk
