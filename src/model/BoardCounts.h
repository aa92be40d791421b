#pragma once
// The board's counts after a claim, as the information panel shows them: what each player has
// captured, what each could still capture, what is open to both and what is neutral.

#include <cstdint>

namespace mesk {

struct BoardCounts {
    int16_t P1Captured = 0;
    int16_t P1Potential = 0;
    int16_t P2Captured = 0;
    int16_t P2Potential = 0;
    int16_t Free = 0;
    int16_t Neutral = 0;

    // What a player scores: the nodes captured and the free ones still bordering them.
    int Total(int16_t player) const {
        return player == 1 ? P1Captured + P1Potential : P2Captured + P2Potential;
    }
    // player's total minus the other's: above 0 player leads.
    int Margin(int16_t player) const { return Total(player) - Total(player == 1 ? 2 : 1); }

    bool operator==(const BoardCounts&) const = default;
};

} // namespace mesk
