#pragma once
// The program's one random stream: SplitMix64 from state 0, never seeded from the clock, so a
// game can be replayed move for move.

#include <cstdint>

namespace mesk {

// What SplitMix64 gives after state x. Every bit of x moves about half the bits of the result, so
// it is also the hash the searches build their position keys from.
constexpr uint64_t SplitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

class SplitMix64 {
  public:
    // Returns a value in [0, 1) with 53 random bits.
    double Next() {
        const uint64_t z = SplitMix(state_);
        state_ += 0x9E3779B97F4A7C15ULL;
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }
    uint64_t State() const { return state_; }
    void Reset(uint64_t state = 0) { state_ = state; }

  private:
    uint64_t state_ = 0;
};

} // namespace mesk
