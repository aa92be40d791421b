#include "game/PartValues.h"

#include <algorithm>
#include <bit>

#include "model/Random.h"

namespace mesk {

namespace {

constexpr size_t TableSize = size_t{1} << 17;
// Beyond any part's worth, and within the table's bytes.
constexpr int Unbounded = 100;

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
    return {bordered + Rest(none, red, blue, 1, -Unbounded, Unbounded, positions),
            bordered - Rest(none, red, blue, 2, -Unbounded, Unbounded, positions)};
}

int PartValues::Rest(uint64_t none, uint64_t red, uint64_t blue, int who, int alpha, int beta,
                     int64_t& positions) {
    const uint64_t hash = SplitMix(none * 0x9E3779B97F4A7C15ULL ^ red * 0xC2B2AE3D27D4EB4FULL ^
                                   blue ^ static_cast<uint64_t>(who));
    Entry& slot = table_[hash & (TableSize - 1)];
    int low = -Unbounded;
    int high = Unbounded;
    if (slot.Who == who && slot.None == none && slot.Red == red && slot.Blue == blue) {
        low = slot.Low;
        high = slot.High;
        if (low == high || low >= beta || high <= alpha) {
            return low >= beta ? low : high <= alpha ? high : low;
        }
    }
    const uint64_t own = who == 1 ? red : blue;
    const uint64_t theirs = who == 1 ? blue : red;
    // Over once no node borders nobody and no link joins a node of each player's.
    bool over = none == 0;
    for (uint64_t r = red; over && r != 0; r &= r - 1) {
        over = (board_.LinksOf(std::countr_zero(r)) & blue) == 0;
    }
    if (over) {
        slot = Entry{none, red, blue, 0, 0, static_cast<int8_t>(who)};
        return 0;
    }
    // Claims with the most taken at once first, so that the window closes soonest.
    struct Claim {
        int Gain;
        int Bit;
    };
    Claim claims[SplitBoard::MostNodes];
    int count = 0;
    for (uint64_t c = none | own; c != 0; c &= c - 1) {
        const int bit = std::countr_zero(c);
        const uint64_t node = uint64_t{1} << bit;
        // The claim's own node when it bordered nobody, and every free node near it the other
        // could still have claimed: what the claim moves from the other's reach.
        const int gain =
            ((none & node) != 0 ? 1 : 0) + SplitBoard::Count(board_.LinksOf(bit) & (none | theirs));
        int j = count++;
        for (; j > 0 && claims[j - 1].Gain < gain; --j) {
            claims[j] = claims[j - 1];
        }
        claims[j] = {gain, bit};
    }
    const int floor = std::max(alpha, low);
    const int ceiling = std::min(beta, high);
    int best = -Unbounded;
    for (int i = 0; i < count && best < ceiling; ++i) {
        const uint64_t node = uint64_t{1} << claims[i].Bit;
        const uint64_t near = board_.LinksOf(claims[i].Bit);
        ++positions;
        const uint64_t nextNone = none & ~node & ~near;
        const uint64_t nextOwn = (own & ~node) | (none & near);
        const uint64_t nextTheirs = theirs & ~near;
        const int gain = claims[i].Gain;
        const int a = gain - ceiling;
        const int b = gain - std::max(floor, best);
        const int rest = who == 1 ? Rest(nextNone, nextOwn, nextTheirs, 2, a, b, positions)
                                  : Rest(nextNone, nextTheirs, nextOwn, 1, a, b, positions);
        best = std::max(best, gain - rest);
    }
    // Below the floor the value is at most best; at or past the ceiling, at least best.
    if (best <= floor) {
        high = std::min(high, best);
    } else if (best >= ceiling) {
        low = std::max(low, best);
    } else {
        low = high = best;
    }
    Entry& store = table_[hash & (TableSize - 1)];
    store = Entry{none,
                  red,
                  blue,
                  static_cast<int8_t>(low),
                  static_cast<int8_t>(high),
                  static_cast<int8_t>(who)};
    return best;
}

} // namespace mesk
