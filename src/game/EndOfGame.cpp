#include "game/EndOfGame.h"

#include "game/LinkIndex.h"

namespace mesk {

int32_t CountContestedPairs(ProgramState& state) {
    const NodeLinks& index = CurrentLinkIndex(state);
    const int16_t p1 = state.Player1Color;
    const int16_t p2 = state.Player2Color;
    int32_t pairs = 0;
    // int: a 16-bit counter would wrap at the largest node number.
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        const WebNode& node = state.Board.Nodes[i];
        if (node.OwnerColor != FreeColor) {
            continue;
        }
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
    return counts.Free == 0 && CountContestedPairs(state) == 0;
}

void DecideWinner(ProgramState& state, const BoardCounts& counts) {
    const int total1 = counts.Total(1);
    const int total2 = counts.Total(2);
    if (total1 > total2) {
        state.Winner = 1;
        state.WinningScore = static_cast<int16_t>(total1);
    } else if (total1 < total2) {
        state.Winner = 2;
        state.WinningScore = static_cast<int16_t>(total2);
    } else {
        state.Winner = 0;
    }
}

} // namespace mesk
