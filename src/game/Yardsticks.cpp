/*
 * Three ways to choose the computer's claim, each worked on its own ExpertBoard copy of the
 * position. The two lookaheads try every legal claim and rate it by the mover's margin after one
 * reply: the first assumes the other answers as Hard does, the second takes whichever reply leaves
 * the mover the least. Ties go to the better Hard score, then to a draw from the random stream.
 * The solver chooser asks the exact solver on small boards and otherwise plays Expert's claim.
 */
#include "game/Yardsticks.h"

#include <algorithm>
#include <vector>

#include "game/ExactSolver.h"
#include "game/Expert.h"
#include "game/ExpertBoard.h"
#include "game/SearchBudget.h"

namespace mesk {

namespace {

// Positions the solver player may search for one claim. Tried only once few nodes are left free,
// where it mostly finishes: earlier it would spend the budget and then play Expert's claim anyway.
constexpr int64_t SolverBudget = 20'000'000;
constexpr int SolverFreeNodes = 40;

std::vector<int16_t> LegalClaims(const ExpertBoard& board, int16_t who) {
    std::vector<int16_t> claims;
    for (int n = 1; n <= board.NodeCount(); ++n) {
        if (board.IsLegal(static_cast<int16_t>(n), who)) {
            claims.push_back(static_cast<int16_t>(n));
        }
    }
    return claims;
}

// The claim with the best value, then the best Hard score, then by the draw.
template <class Rate>
int16_t BestByValue(ExpertBoard& board, int16_t who, double draw, Rate value) {
    struct Rated {
        int16_t Node;
        int32_t Value;
        int32_t Score;
    };
    std::vector<Rated> rated;
    for (int16_t c : LegalClaims(board, who)) {
        const int32_t score = board.HardScore(c, who);
        // HardScore is read before Play, on the position the claim is made from. Each Play is
        // undone before the next claim, so every claim is rated from the same position.
        board.Play(c, who);
        rated.push_back({c, value(), score});
        board.Unplay();
    }
    // No legal claim gives 0, which names no node.
    if (rated.empty()) {
        return 0;
    }
    const auto best =
        std::max_element(rated.begin(), rated.end(), [](const Rated& a, const Rated& b) {
            return a.Value != b.Value ? a.Value < b.Value : a.Score < b.Score;
        });
    // Equal value and score are gathered again so the draw, not board order, picks among them.
    // With values 3, 3, 1 and scores 5, 5, 7, the first two tie.
    std::vector<int16_t> ties;
    for (const Rated& r : rated) {
        if (r.Value == best->Value && r.Score == best->Score) {
            ties.push_back(r.Node);
        }
    }
    return ties[TiePick(draw, ties.size())];
}

// The other's answer as Hard gives it: its first claim of the top score.
int16_t HardAnswer(ExpertBoard& board, int16_t who) {
    int16_t choice = 0;
    // The strict comparison keeps the first claim of the top score. With no legal claim the answer
    // stays 0.
    int32_t best = -1;
    for (int16_t c : LegalClaims(board, who)) {
        const int32_t score = board.HardScore(c, who);
        if (score > best) {
            best = score;
            choice = c;
        }
    }
    return choice;
}

} // namespace

int16_t ChooseLookaheadNode(ProgramState& state, int16_t player) {
    const double draw = state.Random.Next();
    ExpertBoard board(state);
    const auto other = static_cast<int16_t>(3 - player);
    return BestByValue(board, player, draw, [&] {
        // A claim that ends the game has no reply to wait for, so the margin stands as it is.
        if (board.Over()) {
            return board.Counts().Margin(player);
        }
        const int16_t answer = HardAnswer(board, other);
        board.Play(answer, other);
        const int margin = board.Counts().Margin(player);
        board.Unplay();
        return margin;
    });
}

int16_t ChooseLookahead2Node(ProgramState& state, int16_t player) {
    const double draw = state.Random.Next();
    ExpertBoard board(state);
    const auto other = static_cast<int16_t>(3 - player);
    return BestByValue(board, player, draw, [&] {
        if (board.Over()) {
            return board.Counts().Margin(player);
        }
        // The minimum starts from both totals added. Where the other has no legal reply, that sum
        // is the value.
        int worst = board.Counts().Total(player) + board.Counts().Total(other);
        for (int16_t answer : LegalClaims(board, other)) {
            board.Play(answer, other);
            worst = std::min(worst, board.Counts().Margin(player));
            board.Unplay();
        }
        return worst;
    });
}

int16_t ChooseSolverNode(ProgramState& state, int16_t player) {
    ExpertBoard board(state);
    if (board.FreeNodes() <= SolverFreeNodes) {
        // The draw is taken only here. On a larger board the stream is left untouched for Expert's
        // own choice.
        const double draw = state.Random.Next();
        const ExactSolution exact =
            SolveExactly(state, player, SolverBudget, {.Aim = ExactAim::ValueOnly});
        // A search cut short by the budget, or one that knows no best claim, falls through to
        // Expert's claim.
        if (exact.Solved && exact.BestKnown && !exact.BestClaims.empty()) {
            return exact.BestClaims[TiePick(draw, exact.BestClaims.size())];
        }
    }
    return ChooseExpertNode(state, player);
}

} // namespace mesk
