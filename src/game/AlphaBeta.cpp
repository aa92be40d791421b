#include "game/AlphaBeta.h"

#include <algorithm>
#include <utility>

namespace mesk {

namespace {

constexpr int32_t Scale = 4;
// Table depth of a value that rests on finished games only: good at any depth.
constexpr int16_t SolvedDepth = 0x7fff;
// Webs up to this many nodes are searched full width; larger ones try the best few claims by
// Hard's score at each position, since every position there costs a scan of the whole web.
constexpr int FullWidthNodes = 600;
constexpr size_t RootWidth = 40;
constexpr size_t InnerWidth = 10;
// Positions with this many claims or fewer are always searched full width.
constexpr size_t SolveWidth = 14;
// Quarter points per node the mover's best claim takes at once, in a leaf's value.
constexpr int32_t GainWeight = 1;

} // namespace

AlphaBeta::AlphaBeta(ExpertBoard& board, SearchBudget& budget)
    : board_(board), budget_(budget), fullWidth_(board.NodeCount() <= FullWidthNodes) {
    const auto nodes = static_cast<size_t>(board.NodeCount() + 1);
    const size_t wanted = std::min(static_cast<size_t>(std::max<int64_t>(budget.Share, 1)) * 2,
                                   size_t{64} * nodes * nodes);
    size_t size = 1 << 10;
    while (size < wanted && size < (size_t{1} << 20)) {
        size <<= 1;
    }
    table_.resize(size);
    mask_ = size - 1;
}

int32_t AlphaBeta::Final(int16_t who) const {
    return Scale * board_.Counts().Margin(who);
}

// A position the search goes no deeper into is valued by the totals as they stand, and the
// mover's claim still to come: a quarter of what the best one takes at once, since the other
// answers in kind and a cut-off search overrates whoever moves next.
int32_t AlphaBeta::Eval(int16_t who) {
    return Final(who) + GainWeight * board_.BestGain(who);
}

// who's claims as the board gives them, the table's claim before all; true when some were left
// out for width.
bool AlphaBeta::Generate(int16_t who, int16_t first, size_t width, std::vector<ScoredClaim>& out) {
    board_.ScoredClaims(who, out);
    if (first > 0) {
        const auto at = std::find_if(out.begin(), out.end(),
                                     [first](const ScoredClaim& c) { return c.Node == first; });
        if (at != out.end()) {
            std::rotate(out.begin(), at, at + 1);
        }
    }
    if (width > 0 && out.size() > width && out.size() > SolveWidth) {
        out.resize(width);
        return true;
    }
    return false;
}

int32_t AlphaBeta::Search(int16_t who, int depth, int32_t alpha, int32_t beta, size_t ply,
                          bool& solved) {
    const uint64_t key = board_.Key();
    TableEntry& entry = table_[key & mask_];
    int16_t tableMove = 0;
    if (entry.Key == key) {
        tableMove = entry.Move;
        if (entry.Depth >= depth) {
            const bool usable = entry.Kind == Bound::Exact ||
                                (entry.Kind == Bound::Lower && entry.Value >= beta) ||
                                (entry.Kind == Bound::Upper && entry.Value <= alpha);
            if (usable) {
                solved = entry.Depth == SolvedDepth;
                return entry.Value;
            }
        }
    }
    if (depth <= 0) {
        solved = false;
        return Eval(who);
    }
    if (claimStack_.size() <= ply) {
        claimStack_.resize(ply + 1);
    }
    std::vector<ScoredClaim> claims;
    std::swap(claims, claimStack_[ply]);
    const bool cut = Generate(who, tableMove, fullWidth_ ? 0 : InnerWidth, claims);
    const auto other = static_cast<int16_t>(3 - who);
    const int32_t alphaIn = alpha;
    int32_t best = -Infinity;
    int16_t bestMove = 0;
    bool allSolved = !cut;
    for (const ScoredClaim& c : claims) {
        bool childSolved = true;
        const int32_t v = AfterClaim(board_, budget_, c.Node, who, [&] {
            if (board_.Over()) {
                return Final(who);
            }
            if (best > -Infinity && beta - alpha > 1) {
                // After the first claim, a null window proves the others no better; only one
                // that is better is searched again in full.
                const int32_t bound =
                    -Search(other, depth - 1, -alpha - 1, -alpha, ply + 1, childSolved);
                if (budget_.Spent || bound <= alpha || bound >= beta) {
                    return bound;
                }
                childSolved = true;
            }
            return -Search(other, depth - 1, -beta, -alpha, ply + 1, childSolved);
        });
        if (budget_.Spent) {
            break;
        }
        allSolved = allSolved && childSolved;
        if (v > best) {
            best = v;
            bestMove = c.Node;
        }
        alpha = std::max(alpha, best);
        if (alpha >= beta) {
            break;
        }
    }
    std::swap(claims, claimStack_[ply]);
    if (budget_.Spent) {
        return 0;
    }
    solved = allSolved;
    TableEntry& slot = table_[key & mask_];
    slot.Key = key;
    slot.Value = best;
    slot.Depth = allSolved ? SolvedDepth : static_cast<int16_t>(depth);
    slot.Move = bestMove;
    slot.Kind = best <= alphaIn ? Bound::Upper : best >= beta ? Bound::Lower : Bound::Exact;
    return best;
}

AlphaBeta::Deepening AlphaBeta::Deepen(int16_t player, double tieDraw) {
    Deepening result;
    std::vector<ScoredClaim> claims;
    const bool cut = Generate(player, 0, fullWidth_ ? 0 : RootWidth, claims);
    if (claims.empty()) {
        return result;
    }
    result.Node = claims.front().Node; // Hard's choice until a search says better
    const auto other = static_cast<int16_t>(3 - player);
    const int claimable = board_.FreeNodes();
    std::vector<int32_t> values(claims.size());
    std::vector<int32_t> ranked; // the last complete iteration's values, in claims' order
    for (int depth = 1; depth <= claimable; ++depth) {
        int32_t best = -Infinity;
        bool allSolved = !cut;
        size_t done = 0;
        for (size_t i = 0; i < claims.size(); ++i) {
            bool childSolved = true;
            const int32_t v = AfterClaim(board_, budget_, claims[i].Node, player, [&] {
                // Searched against best - 1, so a claim as good as the best shows its exact
                // value and ties can be told; a null window first proves most claims worse.
                if (board_.Over()) {
                    return Final(player);
                }
                if (best == -Infinity) {
                    return -Search(other, depth - 1, -Infinity, Infinity, 1, childSolved);
                }
                const int32_t bound = -Search(other, depth - 1, -best, -(best - 1), 1, childSolved);
                if (budget_.Spent || bound < best) {
                    return bound;
                }
                childSolved = true;
                return -Search(other, depth - 1, -Infinity, -(best - 1), 1, childSolved);
            });
            if (budget_.Spent) {
                break;
            }
            values[i] = v;
            best = std::max(best, v);
            allSolved = allSolved && childSolved;
            done = i + 1;
        }
        if (budget_.Spent && depth > 1) {
            break; // the last complete iteration stands
        }
        // Ties among the best claims, in the order tried, are broken by the draw.
        std::vector<size_t> ties;
        for (size_t i = 0; i < done; ++i) {
            if (values[i] == best) {
                ties.push_back(i);
            }
        }
        if (ties.empty()) {
            break;
        }
        result.Node = claims[ties[TiePick(tieDraw, ties.size())]].Node;
        result.Solved = allSolved && !budget_.Spent;
        result.Outcome = ResultOf(best);
        if (budget_.Spent || result.Solved) {
            break;
        }
        // The next iteration tries the best claims first.
        std::vector<size_t> order(claims.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return values[a] > values[b]; });
        std::vector<ScoredClaim> sorted;
        ranked.clear();
        for (size_t i : order) {
            sorted.push_back(claims[i]);
            ranked.push_back(values[i]);
        }
        claims = std::move(sorted);
    }
    result.Values = result.Solved ? values : ranked;
    result.Claims = std::move(claims);
    return result;
}

} // namespace mesk
