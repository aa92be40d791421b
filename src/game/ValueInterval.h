#pragma once
// A value for the player to move, proved to lie in [Low, High]: what the exact searches carry for
// every position, so that a search cut short still proves bounds.

#include <algorithm>
#include <cstdint>

namespace mesk {

// Beyond any margin a web can have, and far from overflow when negated.
constexpr int32_t LowestValue = -(1 << 24);
constexpr int32_t HighestValue = 1 << 24;

struct ValueInterval {
    int32_t Low;
    int32_t High;

    bool Exact() const { return Low == High; }
    ValueInterval Flip() const { return {-High, -Low}; }
    ValueInterval Meet(ValueInterval other) const {
        return {std::max(Low, other.Low), std::min(High, other.High)};
    }
    ValueInterval Plus(int32_t amount) const { return {Low + amount, High + amount}; }
};

} // namespace mesk
