#include "game/EndOfGame.h"

#include <string>

#include "game/GameListener.h"
#include "game/LinkIndex.h"
#include "services/HallOfFame.h"

namespace mesk {

int32_t CountContestedPairs(ProgramState& state) {
    const NodeLinks& index = CurrentLinkIndex(state);
    const int16_t p1 = state.Player1Color;
    const int16_t p2 = state.Player2Color;
    int32_t pairs = 0;
    // int: a 16-bit counter would wrap at the largest node number.
    for (int i = 1; i <= state.NodeCount; ++i) {
        const WebNode& node = state.Nodes[i];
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
            if (state.Nodes[o].NeighborColor == wanted) {
                ++pairs;
            }
        }
    }
    return pairs;
}

bool NoFurtherMovesMatter(ProgramState& state, const BoardCounts& counts) {
    return counts.Free == 0 && CountContestedPairs(state) == 0;
}

int16_t EndTest(ProgramState& state, Frontend& fe, const BoardCounts& counts) {
    if (!NoFurtherMovesMatter(state, counts)) {
        return GameGoesOn;
    }
    // The last claim and the final counts stay on screen for a moment. Menus work meanwhile; a
    // game started (or ended) from them must not be wiped by the rest of this one.
    const int32_t game = state.GameNumber;
    fe.WaitSeconds(2);
    if (!StillPlaying(state, game)) {
        return GameReplaced;
    }
    fe.Message("No further moves will matter", ProgramName);
    if (state.Listener) {
        state.Listener->Over();
    }
    DecideWinner(state, counts);
    return GameOver;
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

void AnnounceResult(ProgramState& state, Frontend& fe) {
    if (state.Listener) {
        state.Listener->Result(state.Winner, state.WinningScore);
    }
    const int32_t game = state.GameNumber;
    fe.PlaySound(state.WinningSound);
    // A game ended or replaced from the menus during the fanfare has no result to give: its win
    // must not be entered under the next game's web and difficulty.
    if (!StillPlaying(state, game)) {
        return;
    }
    if (state.Winner == 1 || state.Winner == 2) {
        const std::string& name =
            state.Winner == 1 ? state.CurrentSetup.Player1Name : state.CurrentSetup.Player2Name;
        fe.Message(name + " is the Winner" + state.NewLine + "with " +
                       std::to_string(state.WinningScore) + " points!",
                   "Game Over");
        RecordWinner(state, name);
        SortScores(state);
        fe.ShowHallOfFame();
        return;
    }
    fe.Message("The game was a draw!", "Game Over");
}

} // namespace mesk
