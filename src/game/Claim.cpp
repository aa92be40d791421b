#include "game/Claim.h"

#include "game/LinkIndex.h"

namespace mesk {

int16_t NodeStateFor(const ProgramState& state, int16_t node, int16_t player) {
    const WebNode& n = state.Board.Nodes[node];
    // An owned node keeps the neighbour field it had when it was claimed, which would otherwise
    // answer with a message about its neighbours, or with nothing at all.
    if (n.OwnerColor == state.Player1Color || n.OwnerColor == state.Player2Color) {
        return NodeTaken;
    }
    if (n.NeighborColor == state.BothColor) {
        return NodeNeutral;
    }
    const int16_t own = player == 1 ? state.Player1Color : state.Player2Color;
    const int16_t other = player == 1 ? state.Player2Color : state.Player1Color;
    if (n.NeighborColor == other) {
        return NodeBordersOther;
    }
    if (n.NeighborColor == own || n.NeighborColor == FreeColor) {
        return NodeOpen;
    }
    return NodeTaken;
}

int16_t NodeState(const ProgramState& state, int16_t node, int16_t color) {
    return NodeStateFor(state, node, color == state.Player1Color ? 1 : 2);
}

bool IsLegalClaim(const ProgramState& state, int16_t node, int16_t player) {
    return state.Board.Nodes[node].OwnerColor == FreeColor &&
           NodeStateFor(state, node, player) == NodeOpen;
}

void MarkLinkedNode(const ProgramState& state, WebNode& other, int16_t color) {
    if (other.OwnerColor == FreeColor) {
        if (other.NeighborColor == FreeColor) {
            other.NeighborColor = color;
        } else if ((other.NeighborColor == state.Player1Color && color == state.Player2Color) ||
                   (other.NeighborColor == state.Player2Color && color == state.Player1Color)) {
            other.NeighborColor = state.BothColor;
        }
    }
    if (other.NeighborColor == state.BothColor) {
        other.OwnerColor = state.BothColor;
    }
}

void ClaimNode(ProgramState& state, int16_t node, int16_t player) {
    const int16_t color = player == 1 ? state.Player1Color : state.Player2Color;
    state.Board.Nodes[node].OwnerColor = color;
    SpreadClaimWith(state, node, color, [](int16_t, const WebNode&) {});
}

} // namespace mesk
