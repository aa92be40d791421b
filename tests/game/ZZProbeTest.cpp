/*
 * Solves the opening of the web named by PROBE_WEB exactly and prints the solver's bounds,
 * position count and number of best claims rather than asserting them. If PROBE_CLAIM holds a
 * positive node, player 1 claims it first. Without PROBE_WEB the test is skipped.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "game/Claim.h"
#include "game/ExactSolver.h"
#include "game/GameStart.h"
#include "model/ProgramState.h"
namespace mesk::testing {
TEST(ZZProbe, FirstReplyCost) {
    const char* web = std::getenv("PROBE_WEB");
    if (!web) GTEST_SKIP();
    ProgramState s;
    ASSERT_TRUE(StartGame(s, web, GameSetup{"A", "B", 1, 2}).Ok);
    const int first = std::atoi(std::getenv("PROBE_CLAIM"));
    int16_t mover = 1;
    // With a claim made, player 2 moves next; zero or less leaves player 1 to move in the
    // untouched position.
    if (first > 0) { ClaimNode(s, static_cast<int16_t>(first), 1); mover = 2; }
    const ExactSolution e = SolveExactly(s, mover, 100'000'000,
        {.Aim = ExactAim::ValueOnly, .OneWhenWon = true, .BestClaimsBudget = 25'000'000});
    std::printf("solved %d low %d high %d positions %lld best %zu\n", e.Solved, e.Low, e.High,
                static_cast<long long>(e.Positions), e.BestClaims.size());
}
}
