#pragma once
// A game as a value that can be taken back and put away: the board it started on, where the random
// stream stood then, and every claim since with where the stream stood right after it. Any moment
// of the game is rebuilt from these by playing the claims again, so nothing else needs keeping.

#include <cstdint>
#include <vector>

#include "model/Web.h"

namespace mesk {

struct RecordedClaim {
    int16_t Player = 0; // 1 or 2; the computer is 2
    int16_t Node = 0;
    // The random stream's state once this claim was made: a game taken back to here goes on
    // drawing exactly what it drew the first time.
    uint64_t RandomAfter = 0;

    bool operator==(const RecordedClaim&) const = default;
};

struct GameRecord {
    // The web as the game started on it, every node free.
    Web Start;
    uint64_t StartRandom = 0;
    std::vector<RecordedClaim> Claims;
    // What undo took back, the next claim to redo last.
    std::vector<RecordedClaim> Redo;
    // An undo or a hint helped this game: its win is not a record.
    bool Assisted = false;
    // A game was started and this record belongs to it.
    bool Active = false;

    bool operator==(const GameRecord&) const = default;
};

} // namespace mesk
