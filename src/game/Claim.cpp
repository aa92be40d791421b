#include "game/Claim.h"

#include "game/LinkIndex.h"

namespace mesk {

int16_t NodeState(const ProgramState& state, int16_t node, int16_t color) {
    // An owned node keeps the neighbour field it had when it was claimed, which would otherwise
    // answer with a message about its neighbours, or with nothing at all.
    const int16_t owner = state.Nodes[node].OwnerColor;
    if (owner == state.Player1Color || owner == state.Player2Color) {
        return NodeTaken;
    }
    const int16_t nb = state.Nodes[node].NeighborColor;
    if (nb == state.BothColor) {
        return NodeNeutral;
    }
    if (nb == state.Player2Color) {
        if (state.CurrentPlayer == 2) {
            return NodeOpen;
        }
        return color != state.Player2Color ? NodeBordersOther : NodeOpen;
    }
    if (nb == state.Player1Color) {
        if (state.CurrentPlayer == 1) {
            return NodeOpen;
        }
        return color != state.Player1Color ? NodeBordersOther : NodeOpen;
    }
    if (nb == FreeColor) {
        return NodeOpen;
    }
    return NodeTaken;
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

void SpreadClaim(ProgramState& state, Frontend& fe, int16_t node) {
    SpreadClaimWith(state, node, state.Nodes[node].OwnerColor,
                    [&fe](int16_t o, const WebNode&) { fe.DrawNode(o); });
}

void ClaimNode(ProgramState& state, Frontend& fe, int16_t node, int16_t player) {
    state.Nodes[node].OwnerColor = player == 1 ? state.Player1Color : state.Player2Color;
    fe.DrawNode(node);
    SpreadClaim(state, fe, node);
}

} // namespace mesk
