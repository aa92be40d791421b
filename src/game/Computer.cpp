#include "game/Computer.h"

#include <algorithm>

#include "game/Claim.h"
#include "game/LinkIndex.h"
#include "game/Scoring.h"

namespace mesk {

bool LegalForComputer(const ProgramState& state, int16_t node) {
    const WebNode& n = state.Nodes[node];
    return n.OwnerColor == FreeColor && n.NeighborColor != state.Player1Color;
}

int32_t ComputerNodeScore(ProgramState& state, int16_t node, int16_t difficulty) {
    // 32 bits: on a dense web a node's bonuses add up far past 16 bits.
    int32_t score = state.Nodes[node].NeighborColor == state.Player2Color ? 4 : 5;
    if (difficulty > 2) {
        for (int16_t o : LinkedNodes(CurrentLinkIndex(state), node)) {
            const WebNode& other = state.Nodes[o];
            if (other.OwnerColor != FreeColor) {
                continue;
            }
            if (other.NeighborColor == FreeColor) {
                score += 2;
            } else if (other.NeighborColor == state.Player1Color) {
                score += 3;
            } else if (other.NeighborColor == state.Player2Color) {
                score += 1;
            }
        }
    }
    return score;
}

int16_t ChooseComputerNode(ProgramState& state, int16_t difficulty) {
    bool anyLegal = false;
    // int counters: a 16-bit one would wrap at the largest node number.
    for (int i = 1; i <= state.NodeCount && !anyLegal; ++i) {
        anyLegal = LegalForComputer(state, static_cast<int16_t>(i));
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
            if (LegalForComputer(state, n)) {
                return n;
            }
        }
    }
    int32_t best = -1;
    int16_t choice = -1;
    for (int n = 1; n <= state.NodeCount; ++n) {
        const auto i = static_cast<int16_t>(n);
        if (!LegalForComputer(state, i)) {
            continue;
        }
        const int32_t score = ComputerNodeScore(state, i, difficulty);
        const double r = state.Random.Next();
        // A later node with the same score replaces the choice 3 times in 10.
        if (score > best || (score == best && static_cast<int>(r * 10 + 1) > 7)) {
            choice = i;
            best = score;
        }
    }
    return choice;
}

int16_t ComputerMove(ProgramState& state, Frontend& fe, int16_t difficulty) {
    fe.PlaySound(state.Player2MoveSound);
    return ChooseComputerNode(state, difficulty);
}

int16_t ComputerReply(ProgramState& state, Frontend& fe) {
    const int32_t game = state.GameNumber;
    fe.WaitSeconds(1);
    // Menus work during the pause: a new game (or the end of this one) cancels the reply.
    if (!StillPlaying(state, game)) {
        return GameReplaced;
    }
    const int16_t n = ComputerMove(state, fe, state.CurrentSetup.Difficulty);
    // Menus work during the move sound as well.
    if (!StillPlaying(state, game)) {
        return GameReplaced;
    }
    if (n < 1) {
        return GameGoesOn;
    }
    ClaimNode(state, fe, n, 2);
    return ScoreAndCheckEnd(state, fe);
}

} // namespace mesk
