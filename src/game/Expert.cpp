#include "game/Expert.h"

#include <algorithm>
#include <vector>

#include "game/AlphaBeta.h"
#include "game/ExactSolver.h"
#include "game/ExpertBoard.h"
#include "game/ExpertProof.h"
#include "game/SearchBudget.h"
#include "game/SlipChances.h"

namespace mesk {

namespace {

// A search cut off by its budget goes on to prove each claim's result only where this many claims
// or fewer are open: with more, the proof hardly ever finished within its own budget.
constexpr size_t ProveWidth = 24;
// About the same work per reply on every web: a position costs a scan of the web.
constexpr int64_t BudgetWork = 30'000'000;
// Webs up to this many nodes are near enough to an exact solve after the opening that more
// positions there decide games; they get SmallWebBudgetFactor times the budget once a quarter of
// their nodes is taken.
constexpr int SmallWebNodes = 100;
constexpr int64_t SmallWebBudgetFactor = 3;
// Positions with at most FreeNodes free nodes are first put to the exact solver (with more, it
// hardly ever finished within the cap below on the webs measured), with BudgetFactor times the
// budget but no more than MostBudget for the value: its positions cost a fraction of the
// search's, and where it finishes its value and best claims are exact, with no cut-off guess at
// all. Where it does not, the search still has its own budget to spend after it, so the cap keeps
// the slowest choice within about half a second of processor time. On webs of up to
// ExactWideWebNodes nodes, whose search is quicker, it is tried from more free nodes with a
// larger cap: there that decides the first replies. A won game needs one claim that keeps the
// value, the solver's own best claim nearly always; a drawn or lost one gets ExactClaimsShare of
// the value's budget to find the keepers among which to play for a slip, the solver's best claim
// first.
struct ExactReach {
    int FreeNodes;
    int64_t BudgetFactor;
    int64_t MostBudget;
};
constexpr int ExactWideWebNodes = 40;
constexpr ExactReach ExactOnWideWebs{39, 5, 900'000};
constexpr ExactReach ExactOnLargerWebs{34, 2, 250'000};
constexpr int64_t ExactClaimsShare = 4;

} // namespace

int64_t ExpertBudget(int nodeCount, int linkCount) {
    const int64_t budget = BudgetWork / (int64_t{nodeCount} + linkCount + 50);
    return std::clamp<int64_t>(budget, 400, 300'000);
}

int64_t ExpertBudgetFor(const ProgramState& state) {
    const int64_t budget = ExpertBudget(state.Board.NodeCount, state.Board.LinkCount);
    if (state.Board.NodeCount > SmallWebNodes) {
        return budget;
    }
    int taken = 0;
    for (int n = 1; n <= state.Board.NodeCount; ++n) {
        taken += state.Board.Nodes[static_cast<size_t>(n)].OwnerColor == FreeColor ? 0 : 1;
    }
    return 4 * taken >= state.Board.NodeCount ? budget * SmallWebBudgetFactor : budget;
}

struct ExpertSearch::Impl {
    Impl(const ProgramState& state, int16_t who, double draw, int64_t share, ExpertStages use)
        : board(state), budget(share, nullptr), search(board, budget), slips(board, budget, who),
          player(who), tieDraw(draw), stages(use) {
        position.Board = state.Board;
        position.Colors = state.Colors;
    }

    ProgramState position; // the web and its claims only, for the exact solver
    ExpertBoard board;
    SearchBudget budget;
    AlphaBeta search;
    SlipChances slips;
    int16_t player;
    double tieDraw;
    ExpertStages stages;

    // The game cannot be won against best play: among the claims that keep what it allows
    // (outcome at least floor), the one with the best chances against a plain player who slips.
    void PlayForSlips(const AlphaBeta::Deepening& d, const std::vector<int>& outcomes, int floor,
                      ExpertResult& result) {
        const std::vector<size_t> ties = slips.BestClaims(d.Claims, d.Values, outcomes, floor);
        if (!ties.empty()) {
            result.Node = d.Claims[ties[TiePick(tieDraw, ties.size())]].Node;
        }
    }

    // The search ran out of budget before it saw every game to its end: a claim proved to win is
    // played, a game proved drawn keeps the draw, and a game proved lost is played for a slip.
    // When the proof does not finish, the search's choice stands.
    void Prove(const AlphaBeta::Deepening& d, ExpertResult& result) {
        const ClaimOutcomes proof =
            ProveOutcomes(search, board, budget, d.Claims, player, result.Node);
        if (!proof.Done) {
            return;
        }
        result.Proved = true;
        if (proof.Win != 0) {
            result.Node = proof.Win;
            result.Outcome = 1;
            return;
        }
        const int best = *std::max_element(proof.Outcomes.begin(), proof.Outcomes.end());
        result.Outcome = best;
        const auto chosen =
            std::find_if(d.Claims.begin(), d.Claims.end(),
                         [&](const ScoredClaim& c) { return c.Node == result.Node; });
        const size_t first =
            chosen == d.Claims.end() ? 0 : static_cast<size_t>(chosen - d.Claims.begin());
        if (proof.Outcomes[first] < best) {
            // The search's choice gives away the draw: the best-valued claim that keeps it.
            for (size_t i = 0; i < d.Claims.size(); ++i) {
                if (proof.Outcomes[i] == best) {
                    result.Node = d.Claims[i].Node;
                    break;
                }
            }
        }
        if (best == 0) {
            // Every drawing claim keeps the draw; in a game proved lost the proof does not tell
            // by how much each claim loses, so the search's choice stands.
            PlayForSlips(d, proof.Outcomes, best, result);
        }
    }

    // Solves the game outright where the exact solver finishes within the budget: any claim that
    // keeps the value when it wins; in a drawn or lost game, of those the one with the best
    // chances against a plain player. False where it does not finish.
    bool SolveOutright(ExpertResult& result) {
        if (stages == ExpertStages::WithoutExactSolver ||
            position.Board.NodeCount > ExactSolverMostNodes) {
            return false;
        }
        const ExactReach reach =
            position.Board.NodeCount <= ExactWideWebNodes ? ExactOnWideWebs : ExactOnLargerWebs;
        if (board.FreeNodes() > reach.FreeNodes) {
            return false;
        }
        const int64_t share = std::min(budget.Share * reach.BudgetFactor, reach.MostBudget);
        const ExactSolution exact = SolveExactly(position, player, share,
                                                 {.Stop = budget.Stop,
                                                  .Aim = ExactAim::ValueOnly,
                                                  .OneWhenWon = true,
                                                  .BestClaimsBudget = share / ExactClaimsShare});
        result.Positions += exact.Positions;
        // Claims proved to keep the value before the budget ran out serve as well as all of them
        // would: only the choice of the one with the best chances is narrower.
        if (!exact.Solved || exact.BestClaims.empty()) {
            return false;
        }
        const int value = player == 1 ? exact.Low : -exact.Low;
        result.Node = exact.BestClaims[TiePick(tieDraw, exact.BestClaims.size())];
        result.Solved = true;
        result.Proved = true;
        result.Outcome = AlphaBeta::ResultOf(value);
        if (value <= 0) {
            AlphaBeta::Deepening d;
            board.ScoredClaims(player, d.Claims);
            std::vector<int> outcomes;
            for (const ScoredClaim& c : d.Claims) {
                const bool keeps =
                    std::count(exact.BestClaims.begin(), exact.BestClaims.end(), c.Node) > 0;
                d.Values.push_back(4 * (keeps ? value : value - 1));
                outcomes.push_back(keeps ? result.Outcome : result.Outcome - 1);
            }
            PlayForSlips(d, outcomes, result.Outcome, result);
        }
        return true;
    }

    ExpertResult Run() {
        ExpertResult result;
        if (SolveOutright(result)) {
            result.Positions += budget.Positions;
            result.Stopped = budget.Spent && budget.Stopped();
            return result;
        }
        const int64_t exactPositions = result.Positions;
        const AlphaBeta::Deepening d = search.Deepen(player, tieDraw);
        if (d.Node == 0) {
            return result;
        }
        result.Node = d.Node;
        result.Solved = d.Solved;
        result.Proved = d.Solved;
        result.Outcome = d.Outcome;
        if (d.Solved && d.Outcome <= 0) {
            // Only the claims that keep best play's value may be played for a slip: a loss is
            // never made bigger for the chance that the other errs.
            const int32_t best = *std::max_element(d.Values.begin(), d.Values.end());
            std::vector<int> keeps(d.Values.size());
            std::transform(d.Values.begin(), d.Values.end(), keeps.begin(),
                           [&](int32_t v) { return v == best ? d.Outcome : d.Outcome - 1; });
            PlayForSlips(d, keeps, d.Outcome, result);
        } else if (!d.Solved && !d.Values.empty() && !(budget.Spent && budget.Stopped()) &&
                   d.Claims.size() <= ProveWidth) {
            Prove(d, result);
        }
        result.Positions = exactPositions + budget.Positions;
        result.Stopped = budget.Spent && budget.Stopped();
        return result;
    }
};

ExpertSearch::ExpertSearch(const ProgramState& state, int16_t player, double tieDraw,
                           int64_t budget, ExpertStages stages)
    : impl_(std::make_unique<Impl>(state, player, tieDraw, budget, stages)) {}

ExpertSearch::~ExpertSearch() = default;

ExpertResult ExpertSearch::Run(const std::atomic<bool>* stop) {
    impl_->budget.Stop = stop;
    return impl_->Run();
}

int16_t ChooseExpertNode(ProgramState& state, int16_t player) {
    const double draw = state.Random.Next();
    ExpertSearch search(state, player, draw, ExpertBudgetFor(state));
    return search.Run().Node;
}

} // namespace mesk
