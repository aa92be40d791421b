#pragma once
// Whether a node may be claimed, and what a claim does to the free nodes linked to it.

#include <cstdint>

#include "game/LinkIndex.h"
#include "model/ProgramState.h"

namespace mesk {

// What stands between a player and a node. Taken goes before neutral, and neutral before bordering
// the other player: a click is refused for the first that applies.
constexpr int16_t NodeOpen = 0;         // claimable if still free
constexpr int16_t NodeTaken = 1;        // owned by a player (or a neighbour field never written)
constexpr int16_t NodeBordersOther = 2; // borders the other player
constexpr int16_t NodeNeutral = 3;      // borders both players

// The one rule for who may claim what, for player 1 or 2.
int16_t NodeStateFor(const ProgramState& state, int16_t node, int16_t player);
// The same for the player whose colour is given (the click's player).
int16_t NodeState(const ProgramState& state, int16_t node, int16_t color);
// A node player may claim: a free node the rule leaves open. The click and every computer level
// go by it.
bool IsLegalClaim(const ProgramState& state, int16_t node, int16_t player);

// What a claim in color does to one node linked to the claimed node: a free node learns that it
// borders color, and one that now borders both players becomes neutral.
void MarkLinkedNode(const ProgramState& state, WebNode& other, int16_t color);

// The spreading rule on the node table alone, for the turn flow and for the computer's search
// alike: every node linked to node is marked with color, once per link, with touch(o, before)
// called after each change (before: the node as it was), so a caller can redraw it or keep its
// own counts and undo log.
template <typename Touch>
void SpreadClaimWith(ProgramState& state, int16_t node, int16_t color, Touch&& touch) {
    for (int16_t o : LinkedNodes(CurrentLinkIndex(state), node)) {
        const WebNode before = state.Board.Nodes[o];
        MarkLinkedNode(state, state.Board.Nodes[o], color);
        touch(o, before);
    }
}

// Gives node to player (1 or 2) and spreads the claim.
void ClaimNode(ProgramState& state, int16_t node, int16_t player);

} // namespace mesk
