#pragma once
// The exact search on a SplitBoard: every position carries an interval proved to hold its value,
// narrowed by a window as in ExactSolver. Its table holds what the rest of the game is worth on
// top of what is already captured, keyed by the position's parts, so positions alike in what is
// left to play share an entry however they were reached; of several alike small parts only the
// first is tried.

#include <cstdint>
#include <vector>

#include "game/SearchBudget.h"
#include "game/SplitBoard.h"
#include "game/ValueInterval.h"

namespace mesk {

class SplitSearch {
  public:
    SplitSearch(SplitBoard& board, SearchBudget& budget);

    // The value (the mover's total minus the other's) for who to move, in a position that is not
    // over, depth claims deep, narrowed until it lies at or below alpha, at or above beta, or is
    // exact.
    ValueInterval Search(int16_t who, int depth, int32_t alpha, int32_t beta);
    // The value for who once who has claimed node.
    ValueInterval After(int16_t node, int16_t who, int depth, int32_t alpha, int32_t beta);
    // Nodes whose claims by the mover are alike as the position stands (lone nodes of one kind
    // that nothing links to any more): equal classes, 0 for a node alike to no other.
    uint64_t ClaimClass(int16_t node) const;

  private:
    struct Entry {
        uint64_t Key = 0;
        int16_t Low = 0;
        int16_t High = 0;
        int8_t Move = -1;
        bool Used = false;
    };

    // What the rest of the game adds to who's captured lead.
    ValueInterval Rest(int who, int depth, int32_t alpha, int32_t beta, size_t ply);
    ValueInterval RestAfter(int bit, int who, int depth, int32_t alpha, int32_t beta, size_t ply);

    SplitBoard& board_;
    SearchBudget& budget_;
    std::vector<Entry> table_;
    uint64_t mask_ = 0;
    // Per ply, reused.
    std::vector<std::vector<SplitPart>> parts_;
    std::vector<std::vector<std::pair<int, int>>> claims_;
};

} // namespace mesk
