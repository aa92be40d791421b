/*
 * Tests for the end of a game and names the winner from BoardCounts totals. CountContestedPairs
 * scans free nodes for links that could still change hands. NoFurtherMovesMatter ends the game
 * once no node is free and that count is zero. DecideWinner compares the two players' totals.
 */
#include "game/EndOfGame.h"

#include "game/LinkIndex.h"

namespace mesk {

int32_t CountContestedPairs(ProgramState& state) {
    const NodeLinks& index = CurrentLinkIndex(state);
    const int16_t p1 = state.Colors.Player1;
    const int16_t p2 = state.Colors.Player2;
    int32_t pairs = 0;
    // int: a 16-bit counter would wrap at the largest node number.
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        const WebNode& node = state.Board.Nodes[i];
        if (node.OwnerColor != FreeColor) {
            continue;
        }
        // A free node bordering only one player looks for links to nodes bordering only the other;
        // -1 skips nodes bordering neither or both.
        const int16_t wanted = node.NeighborColor == p1   ? p2
                               : node.NeighborColor == p2 ? p1
                                                          : int16_t{-1};
        if (wanted < 0) {
            continue;
        }
        for (int16_t o : LinkedNodes(index, i)) {
            if (state.Board.Nodes[o].NeighborColor == wanted) {
                ++pairs;
            }
        }
    }
    return pairs;
}

bool NoFurtherMovesMatter(ProgramState& state, const BoardCounts& counts) {
    // The && short-circuits, so the link scan runs only once no node is free.
    return counts.Free == 0 && CountContestedPairs(state) == 0;
}

void DecideWinner(ProgramState& state, const BoardCounts& counts) {
    const int total1 = counts.Total(1);
    const int total2 = counts.Total(2);
    if (total1 > total2) {
        state.Game.Winner = 1;
        state.Game.WinningScore = static_cast<int16_t>(total1);
    } else if (total1 < total2) {
        state.Game.Winner = 2;
        state.Game.WinningScore = static_cast<int16_t>(total2);
    } else {
        // A tie leaves WinningScore as it was.
        state.Game.Winner = 0;
    }
}

} // namespace mesk
