#pragma once
// The exact worth of a small part of a split position played alone, with either player first.
//
// Having the move never hurts in this game. The first player can claim any node and then play as
// the best second player would, as if that node were still free: every claim the other makes is
// legal in the game imagined, and where the imagined strategy wants the node already held, some
// other node is claimed and held instead. The real board is always the imagined one with one more
// claim of the first player's, and a claim never lowers its player's final count (its node and the
// nodes near it can only turn its player's way); where the real game ends first, what the imagined
// one could still bring that player lies near the held node and is already counted. So the value
// with the mover first is never below the value with the other first (the unit tests hold this to
// the plain solver).
//
// In games of that kind a sum of independent parts is bounded by its parts' values alone: with the
// mover first, the whole is worth at most the sum of each part played with the mover first (the
// other answers in whichever part the mover played), and at least the sum played with the other
// first plus the most one part gains by the mover's going first there (the mover opens in that
// part and then answers in whichever part the other plays). So a position whose parts are small
// enough is bounded, and where it has one part valued exactly, without a search of its own.

#include <cstdint>
#include <vector>

#include "game/SplitBoard.h"

namespace mesk {

class PartValues {
  public:
    // Parts of up to this many free nodes are valued; larger ones are left to the search.
    static constexpr int MostNodes = 10;

    explicit PartValues(const SplitBoard& board);

    // What the part of position made up of nodes adds to red's captured lead when played alone
    // to its end, the nodes each player borders then counted as theirs, red first and blue first.
    // positions counts the part's positions searched for it.
    struct Worth {
        int RedFirst = 0;
        int BlueFirst = 0;
    };
    Worth Of(const SplitPosition& position, uint64_t nodes, int64_t& positions);

  private:
    struct Entry {
        uint64_t None = 0;
        uint64_t Red = 0;
        uint64_t Blue = 0;
        int8_t Low = 0; // the value proved to lie in [Low, High]
        int8_t High = 0;
        int8_t Who = 0; // 0 for an unused slot
    };

    // What the rest of the part in p adds to who's lead, who to move, exact where it lies within
    // (alpha, beta), else a bound beyond the side it lies on. p's captured count is not read.
    int Rest(const SplitPosition& p, int who, int alpha, int beta, int64_t& positions);

    const SplitBoard& board_;
    std::vector<Entry> table_;
};

} // namespace mesk
