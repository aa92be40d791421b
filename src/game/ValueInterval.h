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

// What the mover's claims, searched one after another, prove of the position's value: the best
// lower bound any of them reached and the most any could be worth. Both exact searches narrow a
// position by this one rule.
template <class Move> struct ClaimsSearched {
    int32_t Best = LowestValue;
    int32_t Most = LowestValue;
    Move BestMove;
    bool Complete = true;

    explicit ClaimsSearched(Move none) : BestMove(none) {}

    // One more claim's interval; false once the claims not yet searched need not be: the value
    // already lies at or above beta, or at the most the position's bounds allow.
    bool Add(ValueInterval v, Move move, int32_t beta, int32_t high) {
        if (v.Low > Best) {
            Best = v.Low;
            BestMove = move;
        }
        Most = std::max(Most, v.High);
        if (Best >= beta || Best >= high) {
            Complete = false; // the claims not searched cannot raise the value past high
            return false;
        }
        return true;
    }
    // The position's value, within known: an unsearched claim is worth at most known's High.
    ValueInterval Found(ValueInterval known) const {
        return ValueInterval{Best, Complete ? Most : known.High}.Meet(known);
    }
};

} // namespace mesk
