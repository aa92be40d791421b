#pragma once
// An optional listener for the moments of a game, for tools that tell a game as text. The game
// itself never needs one; ProgramState::Listener is null in the program.

#include <cstdint>
#include <string>

#include "game/Scoring.h"

namespace mesk {

class GameListener {
  public:
    virtual ~GameListener() = default;
    // player 1 or 2 (the computer is 2) has just claimed node.
    virtual void Claimed(int16_t player, int16_t node) = 0;
    // The board was counted after a claim.
    virtual void Counted(const BoardCounts& counts) = 0;
    // A click on node was refused with the message text.
    virtual void Refused(int16_t node, const std::string& text) = 0;
    // No further move can matter.
    virtual void Over() = 0;
    // The result is announced: winner 0 for a draw.
    virtual void Result(int16_t winner, int16_t score) = 0;
};

} // namespace mesk
