/*
 * Decides whether a player may claim a node and applies a claim. NodeStateFor classifies a node
 * for player 1 or 2 from its owner and neighbour colours. NodeState maps a colour to a player, and
 * IsLegalClaim adds the test that the node is still free. ClaimNode sets the owner colour, then
 * SpreadClaimWith runs MarkLinkedNode on each linked node. That records the claimer's colour as a
 * neighbour and turns a free node bordering both players into one owned by Both.
 */
#include "game/Claim.h"

#include "game/LinkIndex.h"

namespace mesk {

int16_t NodeStateFor(const ProgramState& state, int16_t node, int16_t player) {
    const WebNode& n = state.Board.Nodes[node];
    // An owned node keeps the neighbour field it had when it was claimed, which would otherwise
    // answer with a message about its neighbours, or with nothing at all.
    if (n.OwnerColor == state.Colors.Player1 || n.OwnerColor == state.Colors.Player2) {
        return NodeTaken;
    }
    if (n.NeighborColor == state.Colors.Both) {
        return NodeNeutral;
    }
    const int16_t own = player == 1 ? state.Colors.Player1 : state.Colors.Player2;
    const int16_t other = player == 1 ? state.Colors.Player2 : state.Colors.Player1;
    if (n.NeighborColor == other) {
        return NodeBordersOther;
    }
    if (n.NeighborColor == own || n.NeighborColor == FreeColor) {
        return NodeOpen;
    }
    // Any neighbour colour not matched above counts as taken, so the claim is refused.
    return NodeTaken;
}

int16_t NodeState(const ProgramState& state, int16_t node, int16_t color) {
    // Any colour other than Player1 is treated as player 2.
    return NodeStateFor(state, node, color == state.Colors.Player1 ? 1 : 2);
}

bool IsLegalClaim(const ProgramState& state, int16_t node, int16_t player) {
    return state.Board.Nodes[node].OwnerColor == FreeColor &&
           NodeStateFor(state, node, player) == NodeOpen;
}

void MarkLinkedNode(const ProgramState& state, WebNode& other, int16_t color) {
    if (other.OwnerColor == FreeColor) {
        if (other.NeighborColor == FreeColor) {
            // The first claim beside a free node records that claimer alone.
            other.NeighborColor = color;
        } else if ((other.NeighborColor == state.Colors.Player1 && color == state.Colors.Player2) ||
                   (other.NeighborColor == state.Colors.Player2 && color == state.Colors.Player1)) {
            other.NeighborColor = state.Colors.Both;
        }
    }
    // This sits outside the free test, so a node already neutral is marked again on each later
    // link. Its owner becomes Both, which NodeStateFor does not count as either player's.
    if (other.NeighborColor == state.Colors.Both) {
        other.OwnerColor = state.Colors.Both;
    }
}

void ClaimNode(ProgramState& state, int16_t node, int16_t player) {
    const int16_t color = player == 1 ? state.Colors.Player1 : state.Colors.Player2;
    state.Board.Nodes[node].OwnerColor = color;
    // An empty touch, since a plain claim needs no redraw or undo record.
    SpreadClaimWith(state, node, color, [](int16_t, const WebNode&) {});
}

} // namespace mesk
