#include "game/Scoring.h"

#include <string>

#include "game/EndOfGame.h"
#include "game/GameListener.h"

namespace mesk {

void CountNode(const ProgramState& state, const WebNode& node, BoardCounts& c, int sign) {
    const auto d = static_cast<int16_t>(sign);
    if (node.OwnerColor == state.Player1Color) {
        c.P1Captured += d;
    } else if (node.OwnerColor == state.Player2Color) {
        c.P2Captured += d;
    } else if (node.OwnerColor == FreeColor) {
        if (node.NeighborColor == state.Player1Color) {
            c.P1Potential += d;
        } else if (node.NeighborColor == state.Player2Color) {
            c.P2Potential += d;
        } else if (node.NeighborColor == FreeColor) {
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
    for (int i = 1; i <= state.NodeCount; ++i) {
        CountNode(state, state.Nodes[i], c, 1);
    }
    return c;
}

void ShowScores(const ProgramState& state, Frontend& fe, const BoardCounts& c) {
    auto show = [&](const char* label, int value) {
        fe.SetLabelText(label, std::to_string(value));
    };
    show("LblP1Captured", c.P1Captured);
    show("LblP1Potential", c.P1Potential);
    show("LblP1Total", c.Total(1));
    show("LblP2Captured", c.P2Captured);
    show("LblP2Potential", c.P2Potential);
    show("LblP2Total", c.Total(2));
    show("LblFree", c.Free);
    show("LblNeutral", c.Neutral);
    show("LblGrandTotal", state.NodeCount);
}

int16_t ScoreAndCheckEnd(ProgramState& state, Frontend& fe) {
    const BoardCounts counts = CountBoard(state);
    ShowScores(state, fe, counts);
    if (state.Listener) {
        state.Listener->Counted(counts);
    }
    return EndTest(state, fe, counts);
}

void ClearScores(ProgramState& state, Frontend& fe) {
    state.NodeCount = 0;
    state.LinkCount = 0;
    ShowScores(state, fe, BoardCounts{});
}

} // namespace mesk
