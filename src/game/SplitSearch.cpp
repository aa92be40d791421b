#include "game/SplitSearch.h"

#include <algorithm>
#include <bit>

namespace mesk {

namespace {

int Count(uint64_t set) {
    return SplitBoard::Count(set);
}

// Captured lead of who over the other.
int Lead(const SplitPosition& p, int who) {
    return who == 1 ? p.Captured : -p.Captured;
}

} // namespace

SplitSearch::SplitSearch(SplitBoard& board, SearchBudget& budget)
    : board_(board), budget_(budget), values_(board) {
    // Room for about one position in two of the budget, within a few tens of megabytes.
    const size_t wanted = static_cast<size_t>(std::max<int64_t>(budget.Share, 1)) / 2;
    size_t size = size_t{1} << 10;
    while (size < wanted && size < (size_t{1} << 21)) {
        size <<= 1;
    }
    table_.resize(size);
    mask_ = size / 2 - 1;
    // A game is never deeper than the web has nodes: the per-ply lists are never resized while a
    // search holds one of them.
    parts_.resize(SplitBoard::MostNodes + 2);
    claims_.resize(SplitBoard::MostNodes + 2);
}

const SplitSearch::Entry* SplitSearch::Find(uint64_t key) const {
    const Entry* bucket = &table_[(key & mask_) * 2];
    for (int i = 0; i < 2; ++i) {
        if (bucket[i].Used && bucket[i].Key == key) {
            return &bucket[i];
        }
    }
    return nullptr;
}

void SplitSearch::Store(uint64_t key, ValueInterval found, int move, int64_t work) {
    const auto bits = static_cast<uint8_t>(std::bit_width(static_cast<uint64_t>(work)));
    Entry* bucket = &table_[(key & mask_) * 2];
    for (int i = 0; i < 2; ++i) {
        Entry& slot = bucket[i];
        if (slot.Used && slot.Key == key) {
            const ValueInterval both = found.Meet({slot.Low, slot.High});
            slot.Low = static_cast<int16_t>(both.Low);
            slot.High = static_cast<int16_t>(both.High);
            slot.Move = move >= 0 ? static_cast<int8_t>(move) : slot.Move;
            slot.Work = std::max(slot.Work, bits);
            return;
        }
    }
    const Entry entry{key,
                      static_cast<int16_t>(found.Low),
                      static_cast<int16_t>(found.High),
                      static_cast<int8_t>(move),
                      true,
                      bits};
    if (!bucket[0].Used || bits >= bucket[0].Work) {
        bucket[1] = bucket[0];
        bucket[0] = entry;
    } else {
        bucket[1] = entry;
    }
}

ValueInterval SplitSearch::Search(int16_t who, int depth, int32_t alpha, int32_t beta) {
    const int lead = Lead(board_.Position(), who);
    return Rest(who, depth, alpha - lead, beta - lead, 0).Plus(lead);
}

ValueInterval SplitSearch::After(int16_t node, int16_t who, int depth, int32_t alpha,
                                 int32_t beta) {
    const int lead = Lead(board_.Position(), who);
    return RestAfter(node - 1, who, depth, alpha - lead, beta - lead, 0).Plus(lead);
}

int16_t SplitSearch::BestGuess(int16_t who) {
    std::vector<SplitPart>& parts = parts_[0];
    board_.Parts(parts);
    const Entry* entry = Find(SplitBoard::KeyOf(parts, who));
    return entry != nullptr && entry->Move >= 0 ? static_cast<int16_t>(entry->Move + 1)
                                                : int16_t{0};
}

uint64_t SplitSearch::ClaimClass(int16_t node) const {
    std::vector<SplitPart> parts;
    board_.Parts(parts);
    for (const SplitPart& p : parts) {
        if ((p.Nodes >> (node - 1)) & 1) {
            return Count(p.Nodes) == 1 ? p.Key : 0;
        }
    }
    return 0;
}

ValueInterval SplitSearch::Bounds(std::vector<SplitPart>& parts, int who) {
    const SplitPosition& p = board_.Position();
    int32_t first = 0;  // every valued part with the mover first
    int32_t second = 0; // every valued part with the other first
    int32_t edge = 0;   // the most going first gains in one valued part
    uint64_t rough = 0; // the parts too large to be valued
    for (SplitPart& part : parts) {
        if (!part.Valued && !budget_.Spent && Count(part.Nodes) <= PartValues::MostNodes) {
            int64_t positions = 0;
            const PartValues::Worth worth = values_.Of(p, part.Nodes, positions);
            budget_.CountMany(positions);
            part.Valued = true;
            part.RedFirst = static_cast<int8_t>(worth.RedFirst);
            part.BlueFirst = static_cast<int8_t>(worth.BlueFirst);
        }
        if (!part.Valued) {
            rough |= part.Nodes;
            continue;
        }
        const int moverFirst = who == 1 ? part.RedFirst : -part.BlueFirst;
        const int otherFirst = who == 1 ? part.BlueFirst : -part.RedFirst;
        first += moverFirst;
        second += otherFirst;
        edge = std::max(edge, moverFirst - otherFirst);
    }
    // In the large parts every free node ends the mover's, neutral or the other's: the mover
    // keeps at least its safe nodes, and the other at least its own.
    const int other = 3 - who;
    const uint64_t none = p.None & rough;
    const uint64_t own = (who == 1 ? p.Red : p.Blue) & rough;
    const uint64_t theirs = (who == 1 ? p.Blue : p.Red) & rough;
    return {second + edge + board_.Safe(who, rough) - Count(none) - Count(theirs),
            first + Count(none) + Count(own) - board_.Safe(other, rough)};
}

ValueInterval SplitSearch::RestAfter(int bit, int who, int depth, int32_t alpha, int32_t beta,
                                     size_t ply, const std::vector<SplitPart>* before) {
    board_.Play(bit, who);
    budget_.Count();
    const int other = 3 - who;
    ValueInterval v{0, 0};
    if (board_.Over()) {
        const SplitPosition& p = board_.Position();
        const int potentials = Count(p.Red) - Count(p.Blue);
        const int rest = 1 + (who == 1 ? potentials : -potentials);
        v = {rest, rest};
    } else {
        // The claim itself is one node captured; the rest is what the other's rest leaves.
        v = Rest(other, depth, 1 - beta, 1 - alpha, ply + 1, before, bit).Flip().Plus(1);
    }
    board_.Unplay();
    return v;
}

ValueInterval SplitSearch::Rest(int who, int depth, int32_t alpha, int32_t beta, size_t ply,
                                const std::vector<SplitPart>* before, int played) {
    std::vector<SplitPart>& parts = parts_[ply];
    if (before != nullptr) {
        board_.PartsAfter(*before, played, parts);
    } else {
        board_.Parts(parts);
    }
    ValueInterval known = Bounds(parts, who);
    // Where the parts' values alone answer, the table is not asked: its cache miss is what a
    // position costs most.
    if (known.Exact() || known.Low >= beta || known.High <= alpha || budget_.Spent) {
        return known;
    }
    const uint64_t key = SplitBoard::KeyOf(parts, who);
    int first = -1;
    if (const Entry* entry = Find(key)) {
        known = known.Meet({entry->Low, entry->High});
        first = entry->Move;
    }
    if (known.Exact() || known.Low >= beta || known.High <= alpha || depth <= 0 || budget_.Spent) {
        return known;
    }
    // One claim per node of who's, but only in the first of several alike small parts.
    std::vector<std::pair<int, int>>& claims = claims_[ply];
    claims.clear();
    const uint64_t legal = board_.Legal(who);
    for (size_t i = 0; i < parts.size(); ++i) {
        const SplitPart& part = parts[i];
        uint64_t nodes = part.Nodes & legal;
        // A part worth the same whoever moves first there adds that worth to any sum it is in,
        // whatever is played: its claims need no search (and a position of such parts alone was
        // exact above).
        if (nodes == 0 || (part.Valued && part.RedFirst == part.BlueFirst)) {
            continue;
        }
        if (part.ByShape) {
            bool seen = false;
            for (size_t j = 0; j < i && !seen; ++j) {
                seen = parts[j].ByShape && parts[j].Key == part.Key;
            }
            if (seen) {
                continue;
            }
        }
        for (; nodes != 0; nodes &= nodes - 1) {
            const int bit = std::countr_zero(nodes);
            claims.emplace_back(bit == first ? 1 << 20 : board_.Gain(bit, who), bit);
        }
    }
    // Best first, equal ones in node order: an insertion sort, the lists being short.
    for (size_t i = 1; i < claims.size(); ++i) {
        const auto c = claims[i];
        size_t j = i;
        for (; j > 0 && claims[j - 1].first < c.first; --j) {
            claims[j] = claims[j - 1];
        }
        claims[j] = c;
    }
    const int64_t start = budget_.Positions;
    const int32_t floor = alpha;
    ClaimsSearched<int> searched(-1);
    for (size_t i = 0; i < claims.size(); ++i) {
        const int bit = claims[i].second;
        const ValueInterval v =
            RestAfter(bit, who, depth - 1, std::max(alpha, searched.Best), beta, ply, &parts);
        if (!searched.Add(v, bit, beta, known.High)) {
            break;
        }
    }
    const ValueInterval found = searched.Found(known);
    // Where every claim fell short of the window, the best of them is no better a first try than
    // the one the entry holds.
    Store(key, found, searched.Best > floor ? searched.BestMove : -1, budget_.Positions - start);
    return found;
}

} // namespace mesk
