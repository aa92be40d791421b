#include "game/ExactSolver.h"

#include <algorithm>

#include "game/ExpertBoard.h"
#include "game/SearchBudget.h"
#include "game/SplitBoard.h"
#include "game/SplitSearch.h"
#include "game/ValueInterval.h"

namespace mesk {

namespace {

using Interval = ValueInterval;
constexpr int32_t Lowest = LowestValue;

class IntervalSearch {
  public:
    IntervalSearch(ExpertBoard& board, SearchBudget& budget) : board_(board), budget_(budget) {
        // Room for about one position in two of the budget, within a few tens of megabytes.
        const size_t wanted = static_cast<size_t>(std::max<int64_t>(budget.Share, 1)) / 2;
        size_t size = size_t{1} << 12;
        while (size < wanted && size < (size_t{1} << 21)) {
            size <<= 1;
        }
        table_.resize(size);
        mask_ = size - 1;
    }

    // The table's best claim for who in the position as it stands, 0 for none.
    int16_t BestGuess(int16_t /*who*/) const {
        // Keyed by the claims alone, as Search keys it.
        const Entry& entry = table_[board_.Key() & mask_];
        return entry.Used && entry.Key == board_.Key() ? entry.Move : int16_t{0};
    }

    // The value for who to move, in a position that is not over, searched depth claims deep where
    // the window (alpha, beta) leaves it open. The interval always holds the value; the search
    // stops narrowing it once it lies wholly at or below alpha, or at or above beta.
    Interval Search(int16_t who, int depth, int32_t alpha, int32_t beta) {
        const uint64_t key = board_.Key();
        Entry& entry = table_[key & mask_];
        const auto [low, high] = board_.MarginBounds(who);
        Interval known{low, high};
        int16_t first = 0;
        if (entry.Used && entry.Key == key) {
            known = known.Meet(entry.Value);
            first = entry.Move;
        }
        if (known.Exact() || known.Low >= beta || known.High <= alpha || depth <= 0 ||
            budget_.Spent) {
            return known;
        }
        std::vector<ScoredClaim> claims;
        board_.ScoredClaims(who, claims);
        if (first > 0) {
            const auto at = std::find_if(claims.begin(), claims.end(),
                                         [first](const ScoredClaim& c) { return c.Node == first; });
            if (at != claims.end()) {
                std::rotate(claims.begin(), at, at + 1);
            }
        }
        if (claims.empty()) {
            return known; // not reached: a game that is not over leaves its mover a claim
        }
        ClaimsSearched<int16_t> searched(0);
        for (const ScoredClaim& c : claims) {
            const Interval v = After(c.Node, who, depth - 1, std::max(alpha, searched.Best), beta);
            if (!searched.Add(v, c.Node, beta, known.High)) {
                break;
            }
        }
        const Interval found = searched.Found(known);
        const int16_t bestMove = searched.BestMove;
        Entry& slot = table_[key & mask_];
        if (!slot.Used || slot.Key != key) {
            slot = Entry{key, found, bestMove, true};
        } else {
            slot.Value = slot.Value.Meet(found);
            slot.Move = bestMove != 0 ? bestMove : slot.Move;
        }
        return found;
    }

    // The value for who once who has claimed node, as Search finds it for the other.
    Interval After(int16_t node, int16_t who, int depth, int32_t alpha, int32_t beta) {
        board_.Play(node, who);
        budget_.Count();
        const auto other = static_cast<int16_t>(3 - who);
        Interval v;
        if (board_.Over()) {
            const int32_t margin = board_.Counts().Margin(who);
            v = {margin, margin};
        } else {
            v = Search(other, depth, -beta, -alpha).Flip();
        }
        board_.Unplay();
        return v;
    }

  private:
    struct Entry {
        uint64_t Key = 0;
        Interval Value{0, 0};
        int16_t Move = 0;
        bool Used = false; // a slot never written holds no position, not the empty board
    };

    ExpertBoard& board_;
    SearchBudget& budget_;
    std::vector<Entry> table_;
    uint64_t mask_ = 0;
};

// The narrowing questions and the best claims, on either search. classOf(node) tells claims that
// are alike as the position stands (equal non-zero classes) so that one answers for the rest.
template <class Engine, class ClassOf>
ExactSolution Solve(ExpertBoard& board, Engine& search, SearchBudget& spend, int16_t player,
                    const SolveControl& control, ClassOf classOf) {
    const ExactAim aim = control.Aim;
    ExactSolution solution;
    // Red's view of a value for the mover.
    const auto forRed = [player](Interval v) { return player == 1 ? v : v.Flip(); };
    const auto store = [&](Interval v) {
        const Interval red = forRed(v);
        solution.Low = red.Low;
        solution.High = red.High;
        solution.Solved = red.Exact();
    };
    if (board.Over()) {
        const int32_t margin = board.Counts().Margin(player);
        store({margin, margin});
        solution.BestKnown = true;
        return solution;
    }
    const int free = board.FreeNodes();
    // A narrow question at a time, is the value at least test: each answer proves a bound and the
    // next question asks just past it, so every search cuts wherever it can. The first asks
    // whether the mover can draw, the commonest answer on a fair web. Half the budget goes here
    // when bounds are wanted too.
    Interval value = search.Search(player, 0, Lowest, HighestValue);
    const bool bounds = aim == ExactAim::ValueOrBounds;
    spend.Limit = bounds ? spend.Share / 2 : spend.Share;
    int32_t test = std::clamp(0, value.Low + 1, value.High);
    while (!value.Exact() && !spend.Spent) {
        const Interval answer = search.Search(player, free, test - 1, test);
        value = value.Meet(answer);
        test = answer.Low >= test ? value.Low + 1 : value.High;
    }
    // Where that did not finish, the rest of the budget narrows the bounds from both ends: a
    // question far from the value is answered sooner, so each side asks a step in from its bound,
    // the step doubling after an answer and halving when a quarter of what is left ran out first.
    int32_t steps[2] = {1, 1};
    while (bounds && !value.Exact() && (steps[0] > 0 || steps[1] > 0) && !spend.Stopped()) {
        for (int side = 0; side < 2 && !value.Exact(); ++side) {
            const int64_t left = spend.Share - spend.Positions;
            if (steps[side] == 0 || left <= 0) {
                steps[side] = 0;
                continue;
            }
            const int32_t at = side == 0 ? std::min(value.Low + steps[side], value.High)
                                         : std::max(value.High - steps[side] + 1, value.Low + 1);
            spend.Limit = spend.Positions + std::max<int64_t>(left / 4, 1);
            spend.Spent = false;
            const Interval answer = search.Search(player, free, at - 1, at);
            value = value.Meet(answer);
            const bool answered = answer.Low >= at || answer.High < at;
            steps[side] = answered ? steps[side] * 2 : steps[side] / 2;
        }
    }
    spend.Spent = !value.Exact();
    store(value);
    solution.Positions = spend.Positions;
    solution.Stopped = spend.Stopped();
    if (!value.Exact() || !control.BestClaims) {
        return solution;
    }
    // Which claims keep the value: each is searched with a window just below it. Claims that
    // change nothing but their own node are all alike, so the first one answers for the rest.
    spend.Renew();
    if (control.BestClaimsBudget > 0) {
        spend.Limit = spend.Positions + control.BestClaimsBudget;
    }
    const int32_t target = value.Low;
    std::vector<std::pair<uint64_t, bool>> answers; // per class of alike claims
    // The search's best claim first, the rest in node order: it nearly always keeps the value, so
    // that a won game needs no other, and a budget that runs out still leaves a claim to play.
    const bool one = control.OneWhenWon && target > 0;
    std::vector<int16_t> order;
    const int16_t guess = search.BestGuess(player);
    if (guess > 0) {
        order.push_back(guess);
    }
    for (int n = 1; n <= board.NodeCount(); ++n) {
        if (n != guess) {
            order.push_back(static_cast<int16_t>(n));
        }
    }
    for (const int16_t node : order) {
        if (spend.Spent || (one && !solution.BestClaims.empty())) {
            break;
        }
        if (!board.IsLegal(node, player)) {
            continue;
        }
        const uint64_t kind = classOf(node);
        const auto answered = std::find_if(answers.begin(), answers.end(),
                                           [kind](const auto& a) { return a.first == kind; });
        if (kind != 0 && answered != answers.end()) {
            if (answered->second) {
                solution.BestClaims.push_back(node);
            }
            continue;
        }
        Interval v{0, 0};
        // The window narrows until the claim is shown to keep the value or to fall short of it.
        do {
            v = search.After(node, player, free, target - 1, target);
        } while (!spend.Spent && v.Low < target && v.High >= target);
        const bool keeps = v.Low >= target;
        if (kind != 0) {
            answers.emplace_back(kind, keeps);
        }
        if (keeps) {
            solution.BestClaims.push_back(node);
        }
    }
    std::sort(solution.BestClaims.begin(), solution.BestClaims.end());
    solution.BestKnown = !spend.Spent;
    solution.Positions = spend.Positions;
    solution.Stopped = spend.Spent && spend.Stopped();
    return solution;
}

} // namespace

ExactSolution SolveExactly(const ProgramState& state, int16_t player, int64_t budget,
                           const SolveControl& control) {
    ExpertBoard board(state);
    SearchBudget spend(budget, control.Stop);
    spend.Progress = control.Progress;
    const ExactBoard kind = control.Board;
    static_assert(ExactSolverMostNodes <= SplitBoard::MostNodes);
    if (kind == ExactBoard::Fitting && state.Board.NodeCount <= ExactSolverMostNodes) {
        SplitBoard split(state);
        SplitSearch search(split, spend);
        return Solve(board, search, spend, player, control,
                     [&](int16_t node) { return search.ClaimClass(node); });
    }
    IntervalSearch search(board, spend);
    return Solve(board, search, spend, player, control,
                 [&](int16_t node) -> uint64_t { return board.IsPass(node, player) ? 1 : 0; });
}

} // namespace mesk
