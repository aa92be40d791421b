#pragma once
// The exact search on a SplitBoard: every position carries an interval proved to hold its value,
// narrowed by a window as in ExactSolver. Its table holds what the rest of the game is worth on
// top of what is already captured, keyed by the position's parts, so positions alike in what is
// left to play share an entry however they were reached; of several alike small parts only the
// first is tried.

#include <cstdint>
#include <vector>

#include "game/PartValues.h"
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
    // The table's best claim for who in the position as it stands (a node), 0 for none.
    int16_t BestGuess(int16_t who);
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
        uint8_t Work = 0; // bits in the count of positions searched below the entry
    };

    // The entry of key, or null.
    const Entry* Find(uint64_t key) const;
    void Store(uint64_t key, ValueInterval found, int move, int64_t work);

    // What the rest of the game adds to who's captured lead. Where before is given, it holds the
    // parts of the position before the claim of played, the last one played.
    ValueInterval Rest(int who, int depth, int32_t alpha, int32_t beta, size_t ply,
                       const std::vector<SplitPart>* before = nullptr, int played = -1);
    ValueInterval RestAfter(int bit, int who, int depth, int32_t alpha, int32_t beta, size_t ply,
                            const std::vector<SplitPart>* before = nullptr);

    // The bounds parts valued alone prove of the rest of the game, who to move; values the parts
    // not yet valued that are small enough.
    ValueInterval Bounds(std::vector<SplitPart>& parts, int who);

    SplitBoard& board_;
    SearchBudget& budget_;
    PartValues values_;
    // Two entries per bucket: the first kept for the one that cost the most positions to search,
    // the second for the latest, so that the costly entries near the root outlive the many cheap
    // ones near the leaves that would otherwise overwrite them.
    std::vector<Entry> table_;
    uint64_t mask_ = 0; // of buckets
    // Per ply, reused.
    std::vector<std::vector<SplitPart>> parts_;
    std::vector<std::vector<std::pair<int, int>>> claims_;
};

} // namespace mesk
