/*
 * Checks, through whole games on generated webs, that both lookahead choosers pick a legal claim
 * worth as much as the best legal claim by that chooser's own measure. The helpers below rebuild
 * those measures without the choosers' code. OneAhead plays the claim, then the opponent's first
 * top-scoring Hard reply. TwoAhead takes the worst margin over every opponent reply. Both work on
 * copies of the whole state, so measuring never changes the game being played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/Claim.h"
#include "game/EndOfGame.h"
#include "game/HardRule.h"
#include "game/Scoring.h"
#include "game/Yardsticks.h"
#include "model/Random.h"
#include "support/ScratchFolder.h"
#include "support/StartOnWeb.h"
#include "web/WebGenerator.h"

namespace mesk::testing {
namespace {

// Nodes are gathered in ascending order, so "first" in FirstTopClaim means the lowest-numbered
// node.
std::vector<int16_t> Legal(const ProgramState& s, int16_t who) {
    std::vector<int16_t> claims;
    for (int n = 1; n <= s.Board.NodeCount; ++n) {
        if (IsLegalClaim(s, static_cast<int16_t>(n), who)) {
            claims.push_back(static_cast<int16_t>(n));
        }
    }
    return claims;
}

int Margin(const ProgramState& s, int16_t who) {
    return CountBoard(s).Margin(who);
}

bool Over(ProgramState& s) {
    return NoFurtherMovesMatter(s, CountBoard(s));
}

// Hard's answer without its random tie-break: the first claim of the top score.
int16_t FirstTopClaim(ProgramState& s, int16_t who) {
    int16_t choice = 0;
    int32_t best = -1;
    for (int16_t c : Legal(s, who)) {
        const int32_t score = NodeScoreFor(s, c, HardDifficulty, who);
        // The strict comparison keeps the earliest of equal top scores: scores 5, 7, 7 on nodes 2,
        // 3, 4 give node 3.
        if (score > best) {
            best = score;
            choice = c;
        }
    }
    return choice;
}

// What each lookahead expects of a claim, worked out on copies of the whole state with the turn
// flow's own claim, count and end test.
int OneAhead(const ProgramState& s, int16_t c, int16_t who) {
    ProgramState after = s;
    ClaimNode(after, c, who);
    // The opponent replies only while moves can still matter; otherwise the margin right after the
    // claim stands.
    if (!Over(after)) {
        ClaimNode(after, FirstTopClaim(after, static_cast<int16_t>(3 - who)),
                  static_cast<int16_t>(3 - who));
    }
    return Margin(after, who);
}

int TwoAhead(const ProgramState& s, int16_t c, int16_t who) {
    ProgramState after = s;
    ClaimNode(after, c, who);
    if (Over(after)) {
        return Margin(after, who);
    }
    // The start lies far above any margin, so the first reply's margin replaces it.
    int worst = 1 << 20;
    for (int16_t answer : Legal(after, static_cast<int16_t>(3 - who))) {
        ProgramState answered = after;
        ClaimNode(answered, answer, static_cast<int16_t>(3 - who));
        worst = std::min(worst, Margin(answered, who));
    }
    return worst;
}

// Through whole games on generated webs, each lookahead's claim is legal and worth the most of any
// claim by its own measure, for either player.
TEST(Yardsticks, LookaheadsPlayTheClaimTheyValueMost) {
    ScratchFolder folder("mesk-yardsticks");
    SplitMix64 dice;
    int choices = 0;
    for (int web = 0; web < 16; ++web) {
        const WebShapeInfo& shape = WebShapes()[static_cast<size_t>(web) % WebShapes().size()];
        ProgramState s;
        const GeneratedWeb made = GenerateWeb(
            {shape.Shape, std::max(shape.MinNodes, 12 + web * 2), 20 + web * 6, 3u + web},
            s.MapWidth, s.MapHeight);
        ASSERT_TRUE(made.Ok) << made.Error;
        s.Board = made.Board;
        StartGameOnTables(s, folder.Path("web.web"), GameSetup{"A", "B", 1, 2});
        int16_t who = 1;
        while (!Over(s)) {
            SCOPED_TRACE(std::string(shape.Name) + " web " + std::to_string(web) + " claim " +
                         std::to_string(choices));
            const bool two = dice.Next() < 0.5;
            // The chooser gets a copy, so whatever it does to the state leaves s unchanged for the
            // measures below.
            ProgramState asked = s;
            const int16_t node =
                two ? ChooseLookahead2Node(asked, who) : ChooseLookaheadNode(asked, who);
            const std::vector<int16_t> legal = Legal(s, who);
            ASSERT_TRUE(std::count(legal.begin(), legal.end(), node)) << "claim " << node;
            int best = -(1 << 20);
            // Worth is compared instead of nodes, because several claims can tie for the best
            // value.
            for (int16_t c : legal) {
                best = std::max(best, two ? TwoAhead(s, c, who) : OneAhead(s, c, who));
            }
            EXPECT_EQ(two ? TwoAhead(s, node, who) : OneAhead(s, node, who), best)
                << (two ? "lookahead2" : "lookahead") << " claim " << node;
            ClaimNode(s, node, who);
            who = static_cast<int16_t>(3 - who);
            ++choices;
        }
    }
    // Fails if the games end too soon to check many choices.
    EXPECT_GT(choices, 100);
}

} // namespace
} // namespace mesk::testing
