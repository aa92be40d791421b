#include "game/PartValues.h"

#include <algorithm>
#include <bit>

#include "model/Random.h"

namespace mesk {

namespace {

constexpr size_t TableSize = size_t{1} << 17;

} // namespace

PartValues::PartValues(const SplitBoard& board) : board_(board), table_(TableSize) {}

PartValues::Worth PartValues::Of(const SplitPosition& position, uint64_t nodes,
                                 int64_t& positions) {
    const uint64_t none = position.None & nodes;
    const uint64_t red = position.Red & nodes;
    const uint64_t blue = position.Blue & nodes;
    // The search counts what free nodes border as still to be decided, so their count is part of
    // what the part adds; each claim then changes red's lead by what it takes.
    const int bordered = SplitBoard::Count(red) - SplitBoard::Count(blue);
    return {bordered + Rest(none, red, blue, 1, positions),
            bordered - Rest(none, red, blue, 2, positions)};
}

int PartValues::Rest(uint64_t none, uint64_t red, uint64_t blue, int who, int64_t& positions) {
    const uint64_t hash = SplitMix(none * 0x9E3779B97F4A7C15ULL ^ red * 0xC2B2AE3D27D4EB4FULL ^
                                   blue ^ static_cast<uint64_t>(who));
    Entry& slot = table_[hash & (TableSize - 1)];
    if (slot.Who == who && slot.None == none && slot.Red == red && slot.Blue == blue) {
        return slot.Value;
    }
    const uint64_t own = who == 1 ? red : blue;
    const uint64_t theirs = who == 1 ? blue : red;
    // Over once no node borders nobody and no link joins a node of each player's.
    bool over = none == 0;
    for (uint64_t r = red; over && r != 0; r &= r - 1) {
        over = (board_.LinksOf(std::countr_zero(r)) & blue) == 0;
    }
    int best = 0;
    if (!over) {
        best = -(1 << 20);
        for (uint64_t claims = none | own; claims != 0; claims &= claims - 1) {
            const int bit = std::countr_zero(claims);
            const uint64_t node = uint64_t{1} << bit;
            const uint64_t near = board_.LinksOf(bit);
            ++positions;
            // The claim's own node when it bordered nobody, and every free node near it the
            // other could still have claimed: what the claim moves from the other's reach.
            const int gain =
                ((none & node) != 0 ? 1 : 0) + SplitBoard::Count(near & (none | theirs));
            const uint64_t nextNone = none & ~node & ~near;
            const uint64_t nextOwn = (own & ~node) | (none & near);
            const uint64_t nextTheirs = theirs & ~near;
            const int rest = who == 1 ? Rest(nextNone, nextOwn, nextTheirs, 2, positions)
                                      : Rest(nextNone, nextTheirs, nextOwn, 1, positions);
            best = std::max(best, gain - rest);
        }
    }
    Entry& store = table_[hash & (TableSize - 1)];
    store = Entry{none, red, blue, static_cast<int8_t>(best), static_cast<int8_t>(who)};
    return best;
}

} // namespace mesk
