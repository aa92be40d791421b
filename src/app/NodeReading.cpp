/*
 * Builds a node's spoken text from the state: number and holder, and for a free node the side it
 * borders and, during a game, whether the player to move may claim it.
 */
#include "app/NodeReading.h"

#include "game/Claim.h"

namespace mesk {
namespace {

// Any colour matching none of the three known colours reads as "free".
std::string ColorName(const ProgramState& state, int16_t color) {
    if (color == state.Colors.Player1) {
        return "red";
    }
    if (color == state.Colors.Player2) {
        return "blue";
    }
    if (color == state.Colors.Both) {
        return "neutral";
    }
    return "free";
}

} // namespace

std::string NodeReading(const ProgramState& state, int16_t n) {
    // A number outside 1..NodeCount yields an empty string.
    if (n < 1 || n > state.Board.NodeCount) {
        return {};
    }
    const WebNode& node = state.Board.Nodes[static_cast<size_t>(n)];
    std::string text = "Node " + std::to_string(n) + ", " + ColorName(state, node.OwnerColor);
    if (node.OwnerColor != FreeColor) {
        return text;
    }
    // A free node bordering both sides gets no "borders" part.
    if (node.NeighborColor != FreeColor && node.NeighborColor != state.Colors.Both) {
        text += ", borders " + ColorName(state, node.NeighborColor);
    }
    if (state.Game.Mode == PlayingMode && state.Game.InProgress) {
        // Any CurrentPlayer other than 2 is read as red.
        const int16_t mover = state.Game.CurrentPlayer == 2 ? 2 : 1;
        text += ", " + std::string(mover == 1 ? "red" : "blue") +
                (IsLegalClaim(state, n, mover) ? " may claim it" : " may not claim it");
    }
    return text;
}

} // namespace mesk
