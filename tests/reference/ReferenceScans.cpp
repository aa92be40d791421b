/*
 * Implements the link-walking rules by scanning the whole link table once per node: the computer's
 * choice of node, the count of contested free pairs, and spreading a claim to linked nodes. Every
 * scan finds neighbours through OtherEnd, so a link with an end outside 1 to NodeCount is ignored
 * by all three. ChooseComputerNode reads and advances state.Random, so its answer depends on the
 * generator's state as well as on the board.
 */
#include "reference/ReferenceScans.h"

#include "game/Claim.h"

namespace mesk::reference {

namespace {

// The other end of link l seen from node, or -1 when the link does not touch it. An end that
// names no node counts as not touching.
int OtherEnd(const ProgramState& state, int l, int node) {
    int o = -1;
    if (state.Board.Links[l].Node1 == node) {
        o = state.Board.Links[l].Node2;
    }
    // A link with both ends on node gives node itself as its other end, whichever test matches.
    if (state.Board.Links[l].Node2 == node) {
        o = state.Board.Links[l].Node1;
    }
    // An end of 0 or above NodeCount counts as not touching, so such a link adds nothing.
    return o >= 1 && o <= state.Board.NodeCount ? o : -1;
}

// Free, and not marked with player 1's colour as neighbour; a node marked with player 2's colour
// or Both passes.
bool Legal(const ProgramState& state, int i) {
    return state.Board.Nodes[i].OwnerColor == FreeColor &&
           state.Board.Nodes[i].NeighborColor != state.Colors.Player1;
}

} // namespace

int16_t ChooseComputerNode(ProgramState& state, int16_t difficulty) {
    // Checked first so that the random draw below always has a node to find.
    bool anyLegal = false;
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        anyLegal = anyLegal || Legal(state, i);
    }
    if (!anyLegal) {
        // 0 means there is no move.
        return 0;
    }
    if (difficulty == 1) {
        for (;;) {
            // Next() is in [0, 1), so this gives 1 to NodeCount: with 5 nodes, 0.42 gives int(3.1)
            // = 3. Draws go on until a legal node comes up.
            const int n = static_cast<int>(state.Random.Next() * state.Board.NodeCount + 1);
            if (Legal(state, n)) {
                return static_cast<int16_t>(n);
            }
        }
    }
    // Every legal node scores at least 4, so the first one always beats -1 and choice is set
    // whenever some node is legal.
    long best = -1;
    int choice = -1;
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        if (!Legal(state, i)) {
            continue;
        }
        long score = 5;
        if (state.Board.Nodes[i].NeighborColor == state.Colors.Player2) {
            score -= 1;
        }
        // Above difficulty 2, each free linked node adds by its neighbour colour: 2 when free, 3
        // for player 1's, 1 for player 2's, nothing for Both. Two free unmarked neighbours give 5
        // + 2 + 2 = 9.
        if (difficulty > 2) {
            for (int l = 1; l <= state.Board.LinkCount; ++l) {
                const int o = OtherEnd(state, l, i);
                if (o < 0 || state.Board.Nodes[o].OwnerColor != FreeColor) {
                    continue;
                }
                const int16_t nb = state.Board.Nodes[o].NeighborColor;
                if (nb == FreeColor) {
                    score += 2;
                } else if (nb == state.Colors.Player1) {
                    score += 3;
                } else if (nb == state.Colors.Player2) {
                    score += 1;
                }
            }
        }
        // One draw is taken for every legal node, tie or not, so the generator advances the same
        // number of steps whatever the scores.
        const double r = state.Random.Next();
        // A tie takes the later node when int(r * 10 + 1) is above 7, that is from r of about 0.7:
        // r = 0.75 gives 8 and takes it, r = 0.65 gives 7 and keeps the earlier node.
        if (score > best || (score == best && static_cast<int>(r * 10 + 1) > 7)) {
            choice = i;
            best = score;
        }
    }
    return static_cast<int16_t>(choice);
}

// For each free node, counts the links whose two ends carry opposite player colours as neighbour
// colour. The far end need not be free, and a link between two free nodes is counted from both
// ends.
int32_t CountContestedPairs(const ProgramState& state) {
    int32_t pairs = 0;
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        if (state.Board.Nodes[i].OwnerColor != FreeColor) {
            continue;
        }
        for (int l = 1; l <= state.Board.LinkCount; ++l) {
            const int o = OtherEnd(state, l, i);
            if (o < 0) {
                continue;
            }
            const int16_t a = state.Board.Nodes[i].NeighborColor;
            const int16_t b = state.Board.Nodes[o].NeighborColor;
            if ((a == state.Colors.Player1 && b == state.Colors.Player2) ||
                (a == state.Colors.Player2 && b == state.Colors.Player1)) {
                ++pairs;
            }
        }
    }
    return pairs;
}

// Each linked node is marked as the indexed version marks it; only finding the links differs.
void SpreadClaim(ProgramState& state, Frontend& fe, int16_t node) {
    // The claimed node's owner colour is what spreads, so it must be set before the call.
    const int16_t c = state.Board.Nodes[node].OwnerColor;
    for (int l = 1; l <= state.Board.LinkCount; ++l) {
        const int o = OtherEnd(state, l, node);
        if (o < 0) {
            continue;
        }
        // Every linked node, owned or free, is handed to MarkLinkedNode and then redrawn.
        MarkLinkedNode(state, state.Board.Nodes[o], c);
        fe.DrawNode(static_cast<int16_t>(o));
    }
}

} // namespace mesk::reference
