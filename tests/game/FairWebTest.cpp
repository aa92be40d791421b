// Generate Web's Fair only: the first seed from the chosen one whose web is worth at most one point
// to either side, checked against the plain solver; the same choice finds the same web; a search
// that can find nothing ends after its tries.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "game/FairWeb.h"
#include "model/ProgramState.h"
#include "reference/PlainSolver.h"
#include "support/ScratchFolder.h"
#include "support/StartOnWeb.h"

namespace mesk::testing {
namespace {

// Red's total minus blue's under best play on the web, by the plain solver.
int PlainValue(const Web& web) {
    ScratchFolder folder("mesk-fair");
    ProgramState s;
    s.Board = web;
    StartGameOnTables(s, folder.Path("fair.web"), GameSetup{"A", "B", 1, 2});
    return reference::SolvePlainly(s, 1).Value;
}

TEST(FairWeb, FindsTheFirstSeedWhoseWebIsWithinOnePointAndFindsItAgain) {
    const ProgramState s;
    // From a fair first seed to one a few seeds on, for every shape.
    const WebChoice choices[] = {
        {WebShape::Grid, 12, 80, 1},   {WebShape::Grid, 12, 50, 3},
        {WebShape::Tree, 12, 50, 5},   {WebShape::Spider, 14, 50, 12},
        {WebShape::Mirror, 14, 90, 5}, {WebShape::Scatter, 16, 70, 70},
        {WebShape::Rings, 16, 50, 50},
    };
    int skipped = 0;
    for (const WebChoice& choice : choices) {
        SCOPED_TRACE(std::string(ShapeInfo(choice.Shape).Name) + " seed " +
                     std::to_string(choice.Seed));
        const FairWeb fair = GenerateFairWeb(choice, s.MapWidth, s.MapHeight);
        ASSERT_TRUE(fair.Found);
        EXPECT_TRUE(fair.Error.empty());
        const int value = PlainValue(fair.Board);
        EXPECT_LE(std::abs(value), FairEdge);
        EXPECT_EQ(fair.Low, value);
        EXPECT_EQ(fair.High, value);
        // The web is the one the seed makes, so Generate Web with that seed makes it again.
        WebChoice used = choice;
        used.Seed = fair.Seed;
        EXPECT_EQ(fair.Board, GenerateWeb(used, s.MapWidth, s.MapHeight).Board);
        // Every seed passed over was unfair.
        EXPECT_EQ(static_cast<uint32_t>(fair.Tries), fair.Seed - choice.Seed + 1);
        for (WebChoice passed = choice; passed.Seed != fair.Seed; ++passed.Seed) {
            EXPECT_GT(std::abs(PlainValue(GenerateWeb(passed, s.MapWidth, s.MapHeight).Board)),
                      FairEdge)
                << "seed " << passed.Seed;
            ++skipped;
        }
        const FairWeb again = GenerateFairWeb(choice, s.MapWidth, s.MapHeight);
        EXPECT_EQ(again.Seed, fair.Seed);
        EXPECT_EQ(again.Board, fair.Board);
    }
    EXPECT_GT(skipped, 0) << "some first seed should have made an unfair web";
}

// The search ends however it goes: after its seeds when every web is solved and unfair, after
// its positions when the webs are too large to solve, at once when told to stop, and without a
// search when the shape cannot hold the count.
TEST(FairWeb, GivesUpAtItsLimitsAndStopsWhenTold) {
    const ProgramState s;
    std::atomic<int64_t> progress{0};
    const WebChoice unfair{WebShape::Spider, 12, 50, 1};
    const FairWeb none = GenerateFairWeb(unfair, s.MapWidth, s.MapHeight, nullptr, &progress);
    EXPECT_FALSE(none.Found);
    EXPECT_FALSE(none.Stopped);
    EXPECT_TRUE(none.Error.empty());
    EXPECT_EQ(none.Tries, FairTries);
    EXPECT_EQ(none.Unsettled, 0);
    EXPECT_EQ(progress.load(), FairProgressEnd);
    for (WebChoice each = unfair; each.Seed < 4; ++each.Seed) {
        EXPECT_GT(std::abs(PlainValue(GenerateWeb(each, s.MapWidth, s.MapHeight).Board)), FairEdge);
    }

    const WebChoice huge{WebShape::Grid, 150, 100, 1};
    const FairLimits small{60, 20'000, 100'000};
    progress = 0;
    const FairWeb unsettled =
        GenerateFairWeb(huge, s.MapWidth, s.MapHeight, nullptr, &progress, small);
    EXPECT_FALSE(unsettled.Found);
    EXPECT_GE(unsettled.Positions, small.Total);
    EXPECT_LT(unsettled.Tries, small.Tries);
    EXPECT_EQ(unsettled.Unsettled, unsettled.Tries);
    EXPECT_EQ(progress.load(), FairProgressEnd);

    const std::atomic<bool> stop{true};
    const FairWeb stopped = GenerateFairWeb(huge, s.MapWidth, s.MapHeight, &stop);
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_FALSE(stopped.Found);
    EXPECT_EQ(stopped.Tries, 0);

    const WebChoice tooFew{WebShape::Grid, 1, 50, 1};
    const FairWeb refused = GenerateFairWeb(tooFew, s.MapWidth, s.MapHeight);
    EXPECT_FALSE(refused.Found);
    EXPECT_FALSE(refused.Error.empty());
    EXPECT_EQ(refused.Error, GenerateWeb(tooFew, s.MapWidth, s.MapHeight).Error);
}

TEST(FairWeb, SeedsRunOnFromTheLastBackToZero) {
    EXPECT_EQ(NextWebSeed(0), 1u);
    EXPECT_EQ(NextWebSeed(41), 42u);
    EXPECT_EQ(NextWebSeed(static_cast<uint32_t>(MaxWebSeed)), 0u);
}

} // namespace
} // namespace mesk::testing
