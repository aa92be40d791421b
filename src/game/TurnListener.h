#pragma once
// What a turn tells about a game as it goes: the claims and the nodes they reach, the counts, the
// refused presses, whose turn it is and the result. The rules only report; whoever listens
// presents (the windows, a printed replay, a count of results). Every moment has an empty default,
// so a listener names only what it wants.

#include <cstdint>
#include <string>

#include "game/Scoring.h"

namespace mesk {

class TurnListener {
  public:
    virtual ~TurnListener() = default;
    // player (1 or 2; the computer is 2) has just claimed node.
    virtual void Claimed(int16_t /*player*/, int16_t /*node*/) {}
    // A node linked to the claim has taken its news; once per link, right after Claimed.
    virtual void Marked(int16_t /*node*/) {}
    // The board was counted after a claim.
    virtual void Counted(const BoardCounts& /*counts*/) {}
    // A press on node was refused, with the words that say why.
    virtual void Refused(int16_t /*node*/, const std::string& /*text*/) {}
    // In a game of two people the turn passed to player.
    virtual void TurnPassed(int16_t /*player*/) {}
    // No further claim can matter; the result is decided next.
    virtual void Over() {}
    // The result is decided (winner 0 for a draw); its sound plays next.
    virtual void Result(int16_t /*winner*/, int16_t /*score*/) {}
    // The result's sound is over: the moment to tell the players.
    virtual void Announced(int16_t /*winner*/, int16_t /*score*/) {}
    // The game is over and its board is gone: no node, every count 0.
    virtual void Finished() {}
};

} // namespace mesk
