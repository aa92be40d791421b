#include "game/Expert.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/Claim.h"
#include "game/Computer.h"
#include "game/EndOfGame.h"
#include "game/LinkIndex.h"
#include "game/Scoring.h"

namespace mesk {

namespace {

constexpr int32_t Infinity = 1 << 20;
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
// A search cut off by its budget goes on to prove each claim's result only where this many claims
// or fewer are open: with more, the proof hardly ever finished within its own budget.
constexpr size_t ProveWidth = 24;
// When the chances against a plain player cannot all be counted within the budget, they are
// counted again with only player's best few claims at each later turn: a lower bound, but one
// that finishes far more often and still finds most slips worth playing for.
constexpr size_t SlipWidth = 3;
// About the same work per reply on every web: a position costs a scan of the web.
constexpr int64_t BudgetWork = 30'000'000;
// Webs up to this many nodes are near enough to an exact solve after the opening that more
// positions there decide games; they get SmallWebBudgetFactor times the budget once a quarter of
// their nodes is taken.
constexpr int SmallWebNodes = 100;
constexpr int64_t SmallWebBudgetFactor = 3;
// Quarter points per node the mover's best claim takes at once, in a leaf's value.
constexpr int32_t GainWeight = 1;

enum class Bound : uint8_t { Exact, Lower, Upper };

struct TableEntry {
    uint64_t Key = 0;
    int32_t Value = 0;
    int16_t Depth = -1;
    int16_t Move = 0;
    Bound Kind = Bound::Exact;
};

struct Move {
    int16_t Node = 0;
    int32_t Order = 0;
};

// A value's result for the side it is counted for: 1 a win, 0 a draw, -1 a loss.
int32_t ResultOf(int32_t value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

int64_t ExpertBudget(int nodeCount, int linkCount) {
    const int64_t budget = BudgetWork / (int64_t{nodeCount} + linkCount + 50);
    return std::clamp<int64_t>(budget, 400, 300'000);
}

int64_t ExpertBudgetFor(const ProgramState& state) {
    const int64_t budget = ExpertBudget(state.NodeCount, state.LinkCount);
    if (state.NodeCount > SmallWebNodes) {
        return budget;
    }
    int taken = 0;
    for (int n = 1; n <= state.NodeCount; ++n) {
        taken += state.Nodes[static_cast<size_t>(n)].OwnerColor == FreeColor ? 0 : 1;
    }
    return 4 * taken >= state.NodeCount ? budget * SmallWebBudgetFactor : budget;
}

struct ExpertSearch::Impl {
    ProgramState board;
    int16_t player = 2;
    double tieDraw = 0;
    int64_t budget = 0;
    int64_t share = 0; // the budget as given: each stage of a choice gets this many more
    const std::atomic<bool>* stop = nullptr;

    BoardCounts counts;
    std::vector<std::pair<int16_t, WebNode>> undo;
    std::vector<uint64_t> keys; // two per node: claimed by player 1, by player 2
    uint64_t hash = 0;
    std::vector<TableEntry> table;
    uint64_t mask = 0;
    int64_t positions = 0;
    bool aborted = false;
    bool fullWidth = true;
    std::vector<std::vector<Move>> moveStack;
    std::vector<std::tuple<size_t, BoardCounts, uint64_t>> marks; // Play and Unplay from outside

    int16_t Color(int16_t who) const { return who == 1 ? board.Player1Color : board.Player2Color; }

    // who's total minus the other's, in quarter points.
    int32_t Final(int16_t who) const {
        const int32_t t1 = counts.P1Captured + counts.P1Potential;
        const int32_t t2 = counts.P2Captured + counts.P2Potential;
        return Scale * (who == 1 ? t1 - t2 : t2 - t1);
    }

    // What who's best claim would take from the other's total at once: the node itself when it
    // borders nobody, and each free neighbour that does not border who alone yet. A leaf costs a
    // scan of the web for this, so a node that could not take more than the best so far is passed
    // over, and the scan ends once a claim takes all the most any node could.
    std::vector<int32_t> gainBound; // per node: itself and its links to other nodes
    int32_t mostGain = 0;

    int32_t BestGain(int16_t who) {
        int32_t best = 0;
        for (int n = 1; n <= board.NodeCount && best < mostGain; ++n) {
            const auto node = static_cast<int16_t>(n);
            if (gainBound[static_cast<size_t>(n)] > best && LegalFor(board, node, who)) {
                best = std::max(best, Gain(node, who));
            }
        }
        return best;
    }

    // What who's claim of node takes at once, as BestGain counts it.
    int32_t Gain(int16_t node, int16_t who) {
        const int16_t own = Color(who);
        int32_t gain = board.Nodes[static_cast<size_t>(node)].NeighborColor == FreeColor ? 1 : 0;
        for (int16_t o : LinkedNodes(CurrentLinkIndex(board), node)) {
            const WebNode& linked = board.Nodes[static_cast<size_t>(o)];
            if (o != node && linked.OwnerColor == FreeColor && linked.NeighborColor != own) {
                ++gain;
            }
        }
        return gain;
    }

    // A position the search goes no deeper into is valued by the totals as they stand, and the
    // mover's claim still to come: a quarter of what the best one takes at once, since the other
    // answers in kind and a cut-off search overrates whoever moves next.
    int32_t Eval(int16_t who) { return Final(who) + GainWeight * BestGain(who); }

    bool Over() { return NoFurtherMovesMatter(board, counts); }

    void Play(int16_t node, int16_t who) {
        const int16_t color = Color(who);
        WebNode& claimed = board.Nodes[static_cast<size_t>(node)];
        undo.emplace_back(node, claimed);
        CountNode(board, claimed, counts, -1);
        claimed.OwnerColor = color;
        CountNode(board, claimed, counts, 1);
        SpreadClaimWith(board, node, color, [this](int16_t o, const WebNode& before) {
            undo.emplace_back(o, before);
            CountNode(board, before, counts, -1);
            CountNode(board, board.Nodes[static_cast<size_t>(o)], counts, 1);
        });
        hash ^= keys[static_cast<size_t>(node) * 2 + static_cast<size_t>(who - 1)];
        ++positions;
        if (positions > budget || (stop && (positions & 127) == 0 && stop->load())) {
            aborted = true;
        }
    }

    void Unplay(size_t mark) {
        while (undo.size() > mark) {
            board.Nodes[static_cast<size_t>(undo.back().first)] = undo.back().second;
            undo.pop_back();
        }
    }

    // A claim that changes nothing but moving the node from who's potential to who's captured:
    // it already borders who, and so does every free node linked to it. Such claims stay
    // available to who alone for the rest of the game and are all alike, so one stands for all.
    bool IsPass(int16_t node, int16_t who) {
        return board.Nodes[static_cast<size_t>(node)].NeighborColor == Color(who) &&
               Gain(node, who) == 0;
    }

    // who's legal claims, best first by Hard's score, the table's move before all; true when
    // some were left out for width.
    bool Generate(int16_t who, int16_t first, size_t width, std::vector<Move>& out) {
        out.clear();
        bool pass = false;
        for (int n = 1; n <= board.NodeCount; ++n) {
            const auto node = static_cast<int16_t>(n);
            if (!LegalFor(board, node, who)) {
                continue;
            }
            if (IsPass(node, who)) {
                if (pass) {
                    continue;
                }
                pass = true;
            }
            out.push_back(Move{node, NodeScoreFor(board, node, 3, who)});
        }
        std::stable_sort(out.begin(), out.end(),
                         [](const Move& a, const Move& b) { return a.Order > b.Order; });
        if (first > 0) {
            const auto at = std::find_if(out.begin(), out.end(),
                                         [first](const Move& m) { return m.Node == first; });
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

    // The value for who to move, in a position that is not over. solved: the value rests on
    // finished games only.
    int32_t Search(int16_t who, int depth, int32_t alpha, int32_t beta, size_t ply, bool& solved) {
        TableEntry& entry = table[hash & mask];
        int16_t tableMove = 0;
        if (entry.Key == hash) {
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
        if (moveStack.size() <= ply) {
            moveStack.resize(ply + 1);
        }
        std::vector<Move> moves;
        std::swap(moves, moveStack[ply]);
        const bool cut = Generate(who, tableMove, fullWidth ? 0 : InnerWidth, moves);
        const auto other = static_cast<int16_t>(3 - who);
        const int32_t alphaIn = alpha;
        int32_t best = -Infinity;
        int16_t bestMove = 0;
        bool allSolved = !cut;
        for (const Move& m : moves) {
            const BoardCounts saved = counts;
            const uint64_t savedHash = hash;
            const size_t mark = undo.size();
            Play(m.Node, who);
            int32_t v = 0;
            bool childSolved = true;
            if (!aborted) {
                if (Over()) {
                    v = Final(who);
                } else if (best > -Infinity && beta - alpha > 1) {
                    // After the first claim, a null window proves the others no better; only
                    // one that is better is searched again in full.
                    v = -Search(other, depth - 1, -alpha - 1, -alpha, ply + 1, childSolved);
                    if (!aborted && v > alpha && v < beta) {
                        childSolved = true;
                        v = -Search(other, depth - 1, -beta, -alpha, ply + 1, childSolved);
                    }
                } else {
                    v = -Search(other, depth - 1, -beta, -alpha, ply + 1, childSolved);
                }
            }
            Unplay(mark);
            counts = saved;
            hash = savedHash;
            if (aborted) {
                break;
            }
            allSolved = allSolved && childSolved;
            if (v > best) {
                best = v;
                bestMove = m.Node;
            }
            alpha = std::max(alpha, best);
            if (alpha >= beta) {
                break;
            }
        }
        std::swap(moves, moveStack[ply]);
        if (aborted) {
            return 0;
        }
        solved = allSolved;
        TableEntry& slot = table[hash & mask];
        slot.Key = hash;
        slot.Value = best;
        slot.Depth = allSolved ? SolvedDepth : static_cast<int16_t>(depth);
        slot.Move = bestMove;
        slot.Kind = best <= alphaIn ? Bound::Upper : best >= beta ? Bound::Lower : Bound::Exact;
        return best;
    }

    // Where best play cannot win, the search also asks what a claim is worth against a plain
    // player: one who plays as the game's own Hard does, a claim of the highest Hard score, and of
    // several equal ones each as likely as Hard's choice is to fall on it. The game ships no other
    // plain player, so its rule is taken whole rather than guessed at. A claim's chances are 1 for
    // a win and a half for a draw, the other's claims weighed so, player's own the best of them;
    // kept per position.
    std::unordered_map<uint64_t, double> chances;
    size_t slipWidth = 0; // how many of player's claims, best first, a later turn tries; 0: all

    double Outcome() const { return (ResultOf(Final(player)) + 1) / 2.0; }

    std::vector<int16_t> GreedyClaims(int16_t who) {
        std::vector<int16_t> top;
        int32_t best = -1;
        for (int n = 1; n <= board.NodeCount; ++n) {
            const auto node = static_cast<int16_t>(n);
            if (!LegalFor(board, node, who)) {
                continue;
            }
            const int32_t score = NodeScoreFor(board, node, 3, who);
            if (score > best) {
                best = score;
                top.clear();
            }
            if (score == best) {
                top.push_back(node);
            }
        }
        return top;
    }

    // Which of count equally good claims the draw chooses.
    size_t TiePick(size_t count) const {
        return std::min(static_cast<size_t>(tieDraw * static_cast<double>(count)), count - 1);
    }

    // who's legal claims as Generate gives them, full width.
    std::vector<int16_t> Claims(int16_t who) {
        std::vector<Move> moves;
        Generate(who, 0, 0, moves);
        std::vector<int16_t> nodes;
        for (const Move& m : moves) {
            nodes.push_back(m.Node);
        }
        return nodes;
    }

    // What value() makes of the board once who has claimed node, the board then left as it was;
    // zero, and value() not asked, once the budget is spent.
    template <class Value> auto AfterClaim(int16_t node, int16_t who, Value value) {
        const BoardCounts saved = counts;
        const uint64_t savedHash = hash;
        const size_t mark = undo.size();
        Play(node, who);
        const auto v = aborted ? decltype(value()){} : value();
        Unplay(mark);
        counts = saved;
        hash = savedHash;
        return v;
    }

    // player's chances once who has claimed node, the board left as it was.
    double ChancesAfter(int16_t node, int16_t who) {
        return AfterClaim(
            node, who, [&] { return Over() ? Outcome() : Chances(static_cast<int16_t>(3 - who)); });
    }

    // player's chances from here against the plain player, who to move; 0 once out of budget.
    double Chances(int16_t who) {
        const uint64_t key = hash ^ (who == player ? 0x5851F42D4C957F2DULL : 0);
        if (const auto it = chances.find(key); it != chances.end()) {
            return it->second;
        }
        std::vector<int16_t> claims = who == player ? Claims(who) : GreedyClaims(who);
        if (who == player && slipWidth > 0 && claims.size() > slipWidth) {
            claims.resize(slipWidth);
        }
        const std::vector<double> likely =
            who == player ? std::vector<double>{} : EqualScoreChances(claims.size());
        double best = 0;
        double sum = 0;
        for (size_t i = 0; i < claims.size(); ++i) {
            const double v = ChancesAfter(claims[i], who);
            if (aborted) {
                return 0;
            }
            best = std::max(best, v);
            sum += who == player ? 0.0 : likely[i] * v;
            if (who == player && best >= 1.0) {
                break; // a sure win: no claim does better
            }
        }
        const double value = who == player ? best : sum;
        chances.emplace(key, value);
        return value;
    }

    // The game is solved or proved, and cannot be won against best play. A lost game is lost by
    // every claim, so any of them may be played; a drawn one only by those that keep the draw
    // (outcome at least floor). Among those, the claim with the best chances against the plain
    // player is played, so a player who slips is made to pay, while best play still gets no more
    // than the game's result allows; equal chances go to the better value, then to the draw. When
    // this search does not finish within a budget of its own, even counting only player's best
    // few claims, or no claim does better than the game's own result, the choice stays as it was.
    void PlayForMistakes(const std::vector<Move>& moves, const std::vector<int32_t>& values,
                         const std::vector<int32_t>& outcomes, int32_t floor,
                         ExpertResult& result) {
        std::vector<std::pair<double, int32_t>> worth(moves.size(), {-1.0, -Infinity});
        for (const size_t width : {size_t{0}, SlipWidth}) {
            budget = positions + share;
            slipWidth = width;
            chances.clear();
            for (size_t i = 0; i < moves.size() && !aborted; ++i) {
                if (outcomes[i] >= floor) {
                    worth[i] = {ChancesAfter(moves[i].Node, player), values[i]};
                }
            }
            if (!aborted || (stop != nullptr && stop->load())) {
                break;
            }
            aborted = false;
        }
        if (aborted) {
            aborted = stop != nullptr && stop->load();
            return;
        }
        const auto best = *std::max_element(worth.begin(), worth.end());
        if (best.first <= (floor < 0 ? 0.0 : 0.5)) {
            return;
        }
        std::vector<size_t> ties;
        for (size_t i = 0; i < moves.size(); ++i) {
            if (worth[i] == best) {
                ties.push_back(i);
            }
        }
        result.Node = moves[ties[TiePick(ties.size())]].Node;
    }

    ExpertResult Run() {
        ExpertResult result;
        std::vector<Move> moves;
        const bool cut = Generate(player, 0, fullWidth ? 0 : RootWidth, moves);
        if (moves.empty()) {
            return result;
        }
        result.Node = moves.front().Node; // Hard's choice until a search says better
        const auto other = static_cast<int16_t>(3 - player);
        int claimable = 0;
        for (int n = 1; n <= board.NodeCount; ++n) {
            claimable += board.Nodes[static_cast<size_t>(n)].OwnerColor == FreeColor ? 1 : 0;
        }
        std::vector<int32_t> values(moves.size());
        std::vector<int32_t> ranked; // the last complete iteration's values, in moves' order
        for (int depth = 1; depth <= claimable; ++depth) {
            int32_t best = -Infinity;
            bool allSolved = !cut;
            size_t done = 0;
            for (size_t i = 0; i < moves.size(); ++i) {
                bool childSolved = true;
                const int32_t v = AfterClaim(moves[i].Node, player, [&] {
                    // Searched against best - 1, so a claim as good as the best shows its exact
                    // value and ties can be told; a null window first proves most claims worse.
                    if (Over()) {
                        return Final(player);
                    }
                    if (best == -Infinity) {
                        return -Search(other, depth - 1, -Infinity, Infinity, 1, childSolved);
                    }
                    const int32_t bound =
                        -Search(other, depth - 1, -best, -(best - 1), 1, childSolved);
                    if (aborted || bound < best) {
                        return bound;
                    }
                    childSolved = true;
                    return -Search(other, depth - 1, -Infinity, -(best - 1), 1, childSolved);
                });
                if (aborted) {
                    break;
                }
                values[i] = v;
                best = std::max(best, v);
                allSolved = allSolved && childSolved;
                done = i + 1;
            }
            if (aborted && depth > 1) {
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
            result.Node = moves[ties[TiePick(ties.size())]].Node;
            result.Value = best / Scale;
            result.Depth = depth;
            result.Solved = allSolved && !aborted;
            result.Proved = result.Solved;
            result.Outcome = ResultOf(best);
            if (result.Solved && best <= 0) {
                std::vector<int32_t> outcomes(values.size());
                std::transform(values.begin(), values.end(), outcomes.begin(), ResultOf);
                PlayForMistakes(moves, values, outcomes, result.Outcome, result);
            }
            if (aborted || result.Solved) {
                break;
            }
            // The next iteration tries the best claims first.
            std::vector<size_t> order(moves.size());
            for (size_t i = 0; i < order.size(); ++i) {
                order[i] = i;
            }
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) { return values[a] > values[b]; });
            std::vector<Move> sorted;
            ranked.clear();
            for (size_t i : order) {
                sorted.push_back(moves[i]);
                ranked.push_back(values[i]);
            }
            moves = std::move(sorted);
        }
        if (!result.Solved && !ranked.empty() && !(aborted && stop && stop->load()) &&
            moves.size() <= ProveWidth) {
            ProveOutcomes(moves, ranked, claimable, result);
        }
        result.Positions = positions;
        result.Stopped = aborted && stop && stop->load();
        return result;
    }

    // The search ran out of budget before it saw every game to its end. Whether a claim wins,
    // draws or loses is a far narrower question than by how much, so it is asked of each claim,
    // to the end of the game, with a budget of its own: a claim proved to win is played, a game
    // proved drawn keeps the draw, and a game proved lost is played for a slip. When the proof
    // does not finish, the search's choice stands.
    void ProveOutcomes(const std::vector<Move>& moves, const std::vector<int32_t>& values,
                       int claimable, ExpertResult& result) {
        aborted = false;
        budget = positions + share;
        const auto other = static_cast<int16_t>(3 - player);
        // The search's own choice is asked first, so that it stands when it wins.
        std::vector<size_t> order;
        for (size_t i = 0; i < moves.size(); ++i) {
            if (moves[i].Node == result.Node) {
                order.insert(order.begin(), i);
            } else {
                order.push_back(i);
            }
        }
        std::vector<int32_t> outcomes(moves.size());
        for (size_t i : order) {
            bool childSolved = true;
            const int32_t v = AfterClaim(moves[i].Node, player, [&] {
                // A window of one quarter point either side of a draw: the value's sign is exact.
                return Over() ? Final(player)
                              : -Search(other, claimable - 1, -1, 1, 1, childSolved);
            });
            if (aborted || !childSolved) {
                aborted = stop != nullptr && stop->load();
                return;
            }
            outcomes[i] = ResultOf(v);
            if (outcomes[i] > 0) {
                result.Node = moves[i].Node;
                result.Proved = true;
                result.Outcome = 1;
                return;
            }
        }
        const int32_t best = *std::max_element(outcomes.begin(), outcomes.end());
        result.Proved = true;
        result.Outcome = best;
        if (outcomes[order.front()] < best) {
            // The search's choice gives away the draw: the best-valued claim that keeps it.
            for (size_t i = 0; i < moves.size(); ++i) {
                if (outcomes[i] == best) {
                    result.Node = moves[i].Node;
                    break;
                }
            }
        }
        PlayForMistakes(moves, values, outcomes, best, result);
    }
};

ExpertSearch::ExpertSearch(const ProgramState& state, int16_t player, double tieDraw,
                           int64_t budget)
    : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.board.Nodes = state.Nodes;
    s.board.Links = state.Links;
    s.board.NodeCount = state.NodeCount;
    s.board.LinkCount = state.LinkCount;
    s.board.Player1Color = state.Player1Color;
    s.board.Player2Color = state.Player2Color;
    s.board.BothColor = state.BothColor;
    RebuildLinkIndex(s.board);
    s.gainBound.assign(static_cast<size_t>(state.NodeCount) + 1, 0);
    for (int n = 1; n <= state.NodeCount; ++n) {
        int32_t bound = 1;
        for (int16_t o : LinkedNodes(CurrentLinkIndex(s.board), n)) {
            bound += o != n ? 1 : 0;
        }
        s.gainBound[static_cast<size_t>(n)] = bound;
        s.mostGain = std::max(s.mostGain, bound);
    }
    s.player = player;
    s.tieDraw = tieDraw;
    s.budget = budget;
    s.share = budget;
    s.fullWidth = state.NodeCount <= FullWidthNodes;
    s.counts = CountBoard(s.board);
    s.keys.resize((static_cast<size_t>(state.NodeCount) + 1) * 2);
    for (size_t i = 0; i < s.keys.size(); ++i) {
        s.keys[i] = Mix(i * 0x632BE59BD9B4E019ULL + 1);
    }
    // The table's size follows the budget and the web (a small web has few positions), so the
    // same search always gets the same table.
    const size_t wanted = std::min(static_cast<size_t>(std::max<int64_t>(budget, 1)) * 2,
                                   size_t{64} * static_cast<size_t>(state.NodeCount + 1) *
                                       static_cast<size_t>(state.NodeCount + 1));
    size_t size = 1 << 10;
    while (size < wanted && size < (size_t{1} << 20)) {
        size <<= 1;
    }
    s.table.resize(size);
    s.mask = size - 1;
}

ExpertSearch::~ExpertSearch() = default;

void ExpertSearch::Play(int16_t node, int16_t who) {
    impl_->marks.emplace_back(impl_->undo.size(), impl_->counts, impl_->hash);
    impl_->Play(node, who);
}

void ExpertSearch::Unplay() {
    auto [mark, counts, hash] = impl_->marks.back();
    impl_->marks.pop_back();
    impl_->Unplay(mark);
    impl_->counts = counts;
    impl_->hash = hash;
}

BoardCounts ExpertSearch::Counts() const {
    return impl_->counts;
}

const std::vector<WebNode>& ExpertSearch::Nodes() const {
    return impl_->board.Nodes;
}

bool ExpertSearch::Over() {
    return impl_->Over();
}

std::vector<int16_t> ExpertSearch::Claims(int16_t who) {
    return impl_->Claims(who);
}

int32_t ExpertSearch::BestGain(int16_t who) {
    return impl_->BestGain(who);
}

ExpertResult ExpertSearch::Run(const std::atomic<bool>* stop) {
    impl_->stop = stop;
    return impl_->Run();
}

int16_t ChooseExpertNode(ProgramState& state, int16_t player) {
    const double draw = state.Random.Next();
    ExpertSearch search(state, player, draw, ExpertBudgetFor(state));
    return search.Run().Node;
}

} // namespace mesk
