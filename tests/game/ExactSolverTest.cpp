#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "game/AlphaBeta.h"
#include "game/Claim.h"
#include "game/EndOfGame.h"
#include "game/ExactSolver.h"
#include "game/Expert.h"
#include "game/ExpertBoard.h"
#include "game/PartValues.h"
#include "game/Scoring.h"
#include "game/SearchBudget.h"
#include "game/SplitBoard.h"
#include "model/Random.h"
#include "reference/PlainSolver.h"
#include "support/ScratchFolder.h"
#include "support/StartOnWeb.h"
#include "web/WebGenerator.h"

namespace mesk::testing {
namespace {

// A position on a generated web of at most mostNodes nodes, as a game started on it leaves it and
// then after a few random claims, so that either player may be to move and parts of the web may
// already be cut off from each other.
struct Position {
    ProgramState s;
    int16_t mover = 1;
    std::string name;
};

std::vector<Position> GeneratedPositions(int mostNodes, int count, int mostOpening = 2) {
    ScratchFolder folder("mesk-exact");
    SplitMix64 dice;
    std::vector<Position> out;
    for (int i = 0; static_cast<int>(out.size()) < count; ++i) {
        const WebShapeInfo& shape = WebShapes()[static_cast<size_t>(i) % WebShapes().size()];
        const int nodes =
            shape.MinNodes + static_cast<int>(dice.Next() * (mostNodes - shape.MinNodes + 1));
        const WebChoice choice{shape.Shape, nodes, static_cast<int>(dice.Next() * 101),
                               static_cast<uint32_t>(1 + i)};
        Position p;
        const GeneratedWeb web = GenerateWeb(choice, p.s.MapWidth, p.s.MapHeight);
        if (!web.Ok) {
            continue;
        }
        p.s.Board = web.Board;
        StartGameOnTables(p.s, folder.Path("generated.web"), GameSetup{"A", "B", 1, 2});
        const int opening = static_cast<int>(dice.Next() * (mostOpening + 1));
        for (int c = 0; c < opening; ++c) {
            std::vector<int16_t> legal;
            for (int n = 1; n <= p.s.Board.NodeCount; ++n) {
                if (IsLegalClaim(p.s, static_cast<int16_t>(n), p.mover)) {
                    legal.push_back(static_cast<int16_t>(n));
                }
            }
            if (legal.empty()) {
                break;
            }
            ClaimNode(p.s, legal[static_cast<size_t>(dice.Next() * legal.size())], p.mover);
            p.mover = static_cast<int16_t>(3 - p.mover);
        }
        p.name = std::string(shape.Name) + " nodes " + std::to_string(nodes) + " density " +
                 std::to_string(choice.Density) + " seed " + std::to_string(choice.Seed) +
                 " opening " + std::to_string(opening);
        out.push_back(std::move(p));
    }
    return out;
}

// The exact solver, given room, finds the plain solver's value and exactly its best claims (or one
// of them, where one is enough); with
// too little room, the bounds it proves still hold the value, and the claims it found to keep a
// value it proved are best claims. Both of its boards are held to it,
// on positions early in a game and on positions a longer opening has cut into parts.
TEST(ExactSolver, AgreesWithThePlainSolverAndItsBoundsHold) {
    struct Case {
        const char* name;
        ExactBoard kind;
        int mostNodes;
        int count;
        int mostOpening;
    };
    const Case cases[] = {
        {"parts, early", ExactBoard::Fitting, 16, 120, 2},
        {"parts, cut apart", ExactBoard::Fitting, 18, 80, 9},
        {"claim by claim, early", ExactBoard::ClaimWise, 16, 120, 2},
        {"claim by claim, cut apart", ExactBoard::ClaimWise, 18, 40, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int decided = 0;
        int bounded = 0;
        int partial = 0;
        for (const Position& p : GeneratedPositions(c.mostNodes, c.count, c.mostOpening)) {
            SCOPED_TRACE(p.name);
            const reference::PlainSolution plain = reference::SolvePlainly(p.s, p.mover);
            const ExactSolution exact = SolveExactly(p.s, p.mover, 1'000'000, {.Board = c.kind});
            ASSERT_TRUE(exact.Solved);
            ASSERT_TRUE(exact.BestKnown);
            EXPECT_EQ(exact.Low, plain.Value);
            EXPECT_EQ(exact.BestClaims, plain.BestClaims);
            decided += plain.Value != 0 ? 1 : 0;
            // Asked for one keeper only where the mover wins: one of the best claims there, and
            // all of them elsewhere (none once the game is over).
            const ExactSolution one =
                SolveExactly(p.s, p.mover, 1'000'000, {.Board = c.kind, .OneWhenWon = true});
            ASSERT_TRUE(one.BestKnown);
            EXPECT_EQ(one.Low, plain.Value);
            if ((p.mover == 1 ? plain.Value : -plain.Value) > 0 && !plain.BestClaims.empty()) {
                ASSERT_EQ(one.BestClaims.size(), 1u);
                EXPECT_TRUE(std::count(plain.BestClaims.begin(), plain.BestClaims.end(),
                                       one.BestClaims.front()))
                    << "claim " << one.BestClaims.front();
            } else {
                EXPECT_EQ(one.BestClaims, plain.BestClaims);
            }
            for (int64_t budget : {1, 30, 300, 3000}) {
                const ExactSolution cut = SolveExactly(p.s, p.mover, budget, {.Board = c.kind});
                EXPECT_LE(cut.Low, plain.Value) << "budget " << budget;
                EXPECT_GE(cut.High, plain.Value) << "budget " << budget;
                EXPECT_EQ(cut.Solved, cut.Low == cut.High);
                // The same budget for the best claims alone, once the value is found.
                const ExactSolution few = SolveExactly(
                    p.s, p.mover, 1'000'000, {.Board = c.kind, .BestClaimsBudget = budget});
                ASSERT_TRUE(few.Solved);
                EXPECT_EQ(few.Low, plain.Value);
                for (const ExactSolution* s : {&cut, &few}) {
                    for (const int16_t node : s->BestClaims) {
                        EXPECT_TRUE(
                            std::count(plain.BestClaims.begin(), plain.BestClaims.end(), node))
                            << "budget " << budget << " claim " << node;
                    }
                    partial += s->Solved && !s->BestKnown && !s->BestClaims.empty() ? 1 : 0;
                }
                bounded += cut.Solved ? 0 : 1;
            }
        }
        EXPECT_GT(decided, c.count / 4) << "the webs should not all be draws";
        EXPECT_GT(bounded, c.count / 2) << "small budgets should leave bounds to check";
        EXPECT_GT(partial, 0) << "some budget should run out among the best claims";
    }
}

// A watcher on another thread sees the positions as they are spent, and a search for the value
// alone finds the same value without the best claims.
TEST(ExactSolver, ReportsItsProgressAndCanLeaveTheBestClaimsOut) {
    for (const Position& p : GeneratedPositions(16, 12)) {
        SCOPED_TRACE(p.name);
        const ExactSolution full = SolveExactly(p.s, p.mover, 1'000'000);
        std::atomic<int64_t> progress{0};
        SolveControl control;
        control.Progress = &progress;
        control.BestClaims = false;
        const ExactSolution value = SolveExactly(p.s, p.mover, 1'000'000, control);
        ASSERT_TRUE(value.Solved);
        EXPECT_EQ(value.Low, full.Low);
        if (!full.BestClaims.empty()) { // a game already over has none to leave out
            EXPECT_FALSE(value.BestKnown);
        }
        EXPECT_TRUE(value.BestClaims.empty());
        EXPECT_LE(value.Positions, full.Positions);
        // Brought up to date every 128 positions.
        EXPECT_EQ(progress.load(), value.Positions / 128 * 128);
    }
    // Told to stop before it starts, a search of a web too large for its budget stops at once,
    // with bounds that still hold the value.
    ScratchFolder folder("mesk-exact-stop");
    ProgramState large;
    large.Board = GenerateWeb({WebShape::Tree, 30, 50, 1}, large.MapWidth, large.MapHeight).Board;
    StartGameOnTables(large, folder.Path("large.web"), GameSetup{"A", "B", 1, 2});
    const ExactSolution longer = SolveExactly(large, 1, 100'000);
    ASSERT_GT(longer.Positions, 50'000);
    const std::atomic<bool> stop{true};
    SolveControl control;
    control.Stop = &stop;
    const ExactSolution stopped = SolveExactly(large, 1, 100'000, control);
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_FALSE(stopped.Solved);
    EXPECT_LT(stopped.Positions, 5000);
    EXPECT_LE(stopped.Low, longer.High);
    EXPECT_GE(stopped.High, longer.Low);
}

// Expert's own search, solving the game, values it as the plain solver does, and in a game it
// can win or draw it plays a claim that keeps the value.
TEST(ExpertValue, EqualsThePlainSolversOnGeneratedWebs) {
    for (const Position& p : GeneratedPositions(16, 80)) {
        SCOPED_TRACE(p.name);
        const reference::PlainSolution plain = reference::SolvePlainly(p.s, p.mover);
        if (plain.BestClaims.empty()) {
            continue; // over before the mover's turn
        }
        const int forMover = p.mover == 1 ? plain.Value : -plain.Value;
        ExpertBoard board(p.s);
        SearchBudget budget(5'000'000, nullptr);
        AlphaBeta search(board, budget);
        const AlphaBeta::Deepening d = search.Deepen(p.mover, 0.5);
        ASSERT_TRUE(d.Solved);
        const int32_t best = *std::max_element(d.Values.begin(), d.Values.end());
        EXPECT_EQ(best, 4 * forMover);
        for (size_t i = 0; i < d.Claims.size(); ++i) {
            const bool keeps =
                std::count(plain.BestClaims.begin(), plain.BestClaims.end(), d.Claims[i].Node) > 0;
            EXPECT_EQ(d.Values[i] == best, keeps) << "claim " << d.Claims[i].Node;
        }
        if (forMover >= 0) {
            ExpertSearch expert(p.s, p.mover, 0.5, ExpertBudgetFor(p.s));
            const int16_t node = expert.Run().Node;
            EXPECT_TRUE(std::count(plain.BestClaims.begin(), plain.BestClaims.end(), node))
                << "claim " << node << " gives away value " << forMover;
        }
    }
}

// On generated webs of 18 to 24 nodes, past what the plain solver does in a test, Expert in either
// seat ends a game against exact play (the exact solver, held to the plain one above) at the web's
// value at least.
TEST(ExpertValue, ReachesTheExactValueInEitherSeatOnLargerWebs) {
    ScratchFolder folder("mesk-exact-duel");
    int decided = 0;
    for (int i = 0; i < 12; ++i) {
        const WebShapeInfo& shape = WebShapes()[static_cast<size_t>(i) % WebShapes().size()];
        const int nodes = std::max(shape.MinNodes, 18 + (i * 3) % 7);
        const WebChoice choice{shape.Shape, nodes, 60, static_cast<uint32_t>(11 + i)};
        ProgramState start;
        const GeneratedWeb web = GenerateWeb(choice, start.MapWidth, start.MapHeight);
        ASSERT_TRUE(web.Ok) << web.Error;
        start.Board = web.Board;
        StartGameOnTables(start, folder.Path("duel.web"), GameSetup{"A", "B", 1, 2});
        const std::string name = std::string(shape.Name) + " nodes " + std::to_string(nodes);
        SCOPED_TRACE(name);
        const ExactSolution exact = SolveExactly(start, 1, 1'000'000);
        ASSERT_TRUE(exact.Solved);
        decided += exact.Low != 0 ? 1 : 0;
        for (int16_t seat : {1, 2}) {
            ProgramState s = start;
            int16_t mover = 1;
            std::string moves;
            while (!NoFurtherMovesMatter(s, CountBoard(s))) {
                int16_t node = 0;
                if (mover == seat) {
                    node = ChooseExpertNode(s, seat);
                } else {
                    const ExactSolution best = SolveExactly(s, mover, 1'000'000);
                    ASSERT_TRUE(best.BestKnown);
                    node = best.BestClaims.front();
                }
                ClaimNode(s, node, mover);
                moves += std::to_string(node) + " ";
                mover = static_cast<int16_t>(3 - mover);
            }
            const BoardCounts c = CountBoard(s);
            const int margin = c.Total(1) - c.Total(2);
            if (seat == 1) {
                EXPECT_GE(margin, exact.Low) << "Expert red, claims " << moves;
            } else {
                EXPECT_LE(margin, exact.Low) << "Expert blue, claims " << moves;
            }
        }
    }
    EXPECT_GT(decided, 3) << "the webs should not all be draws";
}

// What the split search's bounds rest on, held to the plain solver: having the move never hurts,
// a part valued alone is worth what the plain solver finds for it, and a position of several parts
// lies between the sum of its parts with the mover first and the sum with the other first plus the
// most going first gains in one part.
TEST(PartValues, BoundTheValueAsThePlainSolverFindsIt) {
    int single = 0;
    int several = 0;
    for (int opening : {0, 2, 4, 6, 8}) {
        for (Position& p : GeneratedPositions(14, 200, opening)) {
            SCOPED_TRACE(p.name);
            const int redFirst = reference::SolvePlainly(p.s, 1).Value;
            const int blueFirst = reference::SolvePlainly(p.s, 2).Value;
            EXPECT_GE(redFirst, blueFirst);
            const SplitBoard board(p.s);
            std::vector<SplitPart> parts;
            board.Parts(parts);
            PartValues values(board);
            int64_t positions = 0;
            int sumRedFirst = 0;
            int sumBlueFirst = 0;
            int edge = 0; // the most going first gains in one part
            bool valued = true;
            for (const SplitPart& part : parts) {
                if (SplitBoard::Count(part.Nodes) > PartValues::MostNodes) {
                    valued = false;
                    break;
                }
                const PartValues::Worth w = values.Of(board.Position(), part.Nodes, positions);
                sumRedFirst += w.RedFirst;
                sumBlueFirst += w.BlueFirst;
                edge = std::max(edge, w.RedFirst - w.BlueFirst);
            }
            if (!valued || parts.empty()) {
                continue;
            }
            const int lead = board.Position().Captured;
            if (parts.size() == 1) {
                ++single;
                EXPECT_EQ(lead + sumRedFirst, redFirst);
                EXPECT_EQ(lead + sumBlueFirst, blueFirst);
                continue;
            }
            ++several;
            EXPECT_LE(redFirst, lead + sumRedFirst);
            EXPECT_GE(redFirst, lead + sumBlueFirst + edge);
            EXPECT_GE(blueFirst, lead + sumBlueFirst);
            EXPECT_LE(blueFirst, lead + sumRedFirst - edge);
        }
    }
    // The positions cover both kinds.
    EXPECT_GT(single, 100);
    EXPECT_GT(several, 100);
}

} // namespace
} // namespace mesk::testing
