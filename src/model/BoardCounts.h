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

    bool operator==(const BoardCounts&) const = default;
};

} // namespace mesk
