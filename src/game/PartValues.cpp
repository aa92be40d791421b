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
    const SplitPosition part{position.None & nodes, position.Red & nodes, position.Blue & nodes, 0};
    // The search counts what free nodes border as still to be decided, so their count is part of
    // what the part adds; each claim then changes red's lead by what it takes.
    const int bordered = SplitBoard::Count(part.Red) - SplitBoard::Count(part.Blue);
    return {bordered + Rest(part, 1, -Unbounded, Unbounded, positions),
            bordered - Rest(part, 2, -Unbounded, Unbounded, positions)};
}

int PartValues::Rest(const SplitPosition& p, int who, int alpha, int beta, int64_t& positions) {
    const uint64_t hash = SplitMix(p.None * 0x9E3779B97F4A7C15ULL ^ p.Red * 0xC2B2AE3D27D4EB4FULL ^
                                   p.Blue ^ static_cast<uint64_t>(who));
    Entry& slot = table_[hash & (TableSize - 1)];
    const bool known =
        slot.Who == who && slot.None == p.None && slot.Red == p.Red && slot.Blue == p.Blue;
    int low = known ? slot.Low : -Unbounded;
    int high = known ? slot.High : Unbounded;
    if (low == high || low >= beta || high <= alpha) {
        return low >= beta ? low : high <= alpha ? high : low;
    }
    if (board_.IsOver(p)) {
        slot = Entry{p.None, p.Red, p.Blue, 0, 0, static_cast<int8_t>(who)};
        return 0;
    }
    // Claims with the most taken at once first, so that the window closes soonest.
    struct Claim {
        int Gain;
        int Bit;
    };
    Claim claims[SplitBoard::MostNodes];
    int count = 0;
    for (uint64_t c = p.None | (who == 1 ? p.Red : p.Blue); c != 0; c &= c - 1) {
        const int bit = std::countr_zero(c);
        const int gain = board_.GainIn(p, bit, who);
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
        ++positions;
        const int gain = claims[i].Gain;
        const int rest = Rest(board_.After(p, claims[i].Bit, who), 3 - who, gain - ceiling,
                              gain - std::max(floor, best), positions);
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
    store = Entry{p.None,
                  p.Red,
                  p.Blue,
                  static_cast<int8_t>(low),
                  static_cast<int8_t>(high),
                  static_cast<int8_t>(who)};
    return best;
}

} // namespace mesk
