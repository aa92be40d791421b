#pragma once
// The positions one choice of Expert's may visit, counted claim by claim on its board by every
// stage alike: the search, the proof and the count of slip chances. A budget of positions, never
// of time, so that a game replays exactly on any machine.

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "game/ExpertBoard.h"

namespace mesk {

struct SearchBudget {
    SearchBudget(int64_t share, const std::atomic<bool>* stop)
        : Limit(share), Share(share), Stop(stop) {}

    int64_t Positions = 0;
    int64_t Limit;
    int64_t Share; // the budget as given: each later stage of a choice gets this many more
    const std::atomic<bool>* Stop;
    // Where a watcher on another thread reads how far the search has come; may stay null.
    std::atomic<int64_t>* Progress = nullptr;
    bool Spent = false; // out of positions, or stopped from outside

    // One more position visited.
    void Count() {
        ++Positions;
        if (Positions > Limit) {
            Spent = true;
        } else if ((Positions & 127) == 0) {
            // Now and then only: the other thread needs no more, and the search no cache traffic.
            if (Progress) {
                Progress->store(Positions, std::memory_order_relaxed);
            }
            if (Stop && Stop->load()) {
                Spent = true;
            }
        }
    }
    // Many positions visited at once, by a search that does not stop halfway.
    void CountMany(int64_t many) {
        for (; many > 0 && !Spent; --many) {
            Count();
        }
        Positions += many;
    }
    // A later stage starts with a budget of its own.
    void Renew() { Limit = Positions + Share; }
    bool Stopped() const { return Stop != nullptr && Stop->load(); }
};

// What value() makes of the board once who has claimed node, the claim counted as a position and
// then taken back; zero, and value() not asked, once the budget is spent.
template <class Value>
auto AfterClaim(ExpertBoard& board, SearchBudget& budget, int16_t node, int16_t who, Value value) {
    board.Play(node, who);
    budget.Count();
    const auto v = budget.Spent ? decltype(value()){} : value();
    board.Unplay();
    return v;
}

// Which of count equally good claims (count > 0) a draw in [0, 1) chooses.
inline size_t TiePick(double draw, size_t count) {
    return std::min(static_cast<size_t>(draw * static_cast<double>(count)), count - 1);
}

} // namespace mesk
