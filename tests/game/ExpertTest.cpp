#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/AlphaBeta.h"
#include "game/Claim.h"
#include "game/Computer.h"
#include "game/EndOfGame.h"
#include "game/Expert.h"
#include "game/ExpertBoard.h"
#include "game/ExpertProof.h"
#include "game/GameFixture.h"
#include "game/GameStart.h"
#include "game/HardRule.h"
#include "game/LinkIndex.h"
#include "game/Scoring.h"
#include "game/SearchBudget.h"
#include "model/NullFrontend.h"
#include "reference/PlainSolver.h"

namespace mesk::testing {
namespace {

// Random links over nodes, self-links and repeated links included.
LinkList RandomLinks(SplitMix64& dice, int nodes, double perNode, bool exactly = false) {
    LinkList links;
    const int count = static_cast<int>((exactly ? 1.0 : dice.Next()) * nodes * perNode);
    for (int l = 0; l < count; ++l) {
        const int a = 1 + static_cast<int>(dice.Next() * nodes);
        const int b = dice.Next() < 0.05 ? a : 1 + static_cast<int>(dice.Next() * nodes);
        links.push_back({a, b});
    }
    return links;
}

// The claims the turn flow accepts from who: free nodes that NodeState lets who claim.
std::vector<int16_t> TurnFlowClaims(ProgramState& s, int16_t who) {
    const int16_t saved = s.Game.CurrentPlayer;
    s.Game.CurrentPlayer = who;
    std::vector<int16_t> claims;
    for (int n = 1; n <= s.Board.NodeCount; ++n) {
        const auto node = static_cast<int16_t>(n);
        if (s.Board.Nodes[n].OwnerColor == FreeColor &&
            NodeState(s, node, CurrentColor(s)) == NodeOpen) {
            claims.push_back(node);
        }
    }
    s.Game.CurrentPlayer = saved;
    return claims;
}

// What who's best claim takes at once, by a plain scan of every legal node and every link: the
// node itself when it borders nobody, and each free node at the other end of one of its links that
// does not border who yet.
int32_t PlainBestGain(ProgramState& s, int16_t who) {
    const int16_t own = who == 1 ? s.Colors.Player1 : s.Colors.Player2;
    int32_t best = 0;
    for (int16_t c : TurnFlowClaims(s, who)) {
        int32_t gain = s.Board.Nodes[c].NeighborColor == FreeColor ? 1 : 0;
        for (int l = 1; l <= s.Board.LinkCount; ++l) {
            const WebLink& link = s.Board.Links[l];
            const int16_t o = link.Node1 == c ? link.Node2 : link.Node2 == c ? link.Node1 : 0;
            if (o != 0 && o != c && s.Board.Nodes[o].OwnerColor == FreeColor &&
                s.Board.Nodes[o].NeighborColor != own) {
                ++gain;
            }
        }
        best = std::max(best, gain);
    }
    return best;
}

bool SameBoard(const std::vector<WebNode>& a, const std::vector<WebNode>& b, int count) {
    for (int n = 1; n <= count; ++n) {
        if (a[n].OwnerColor != b[n].OwnerColor || a[n].NeighborColor != b[n].NeighborColor) {
            return false;
        }
    }
    return true;
}

// Random two-person games through the real clicks, with Expert's board following every claim:
// the same claims allowed, the same node table, the same counts, the same end, the same best
// gain of a claim as a plain scan finds, and every claim taken back leaves the board as it was.
TEST(ExpertRules, SearchBoardFollowsTheTurnFlow) {
    SplitMix64 dice;
    for (int game = 0; game < 200; ++game) {
        const int nodes = 1 + static_cast<int>(dice.Next() * 30);
        GameFixture g;
        g.Start(nodes, RandomLinks(dice, nodes, 2.5));
        const ProgramState start = g.s;
        ExpertBoard board(g.s);
        ProgramState view = start; // counted with the game's own CountBoard
        int plies = 0;
        while (g.s.Game.InProgress) {
            SCOPED_TRACE("game " + std::to_string(game) + " ply " + std::to_string(plies));
            const int16_t who = g.s.Game.CurrentPlayer;
            const std::vector<int16_t> legal = TurnFlowClaims(g.s, who);
            const std::vector<int16_t> tried = board.Claims(who);
            EXPECT_EQ(board.BestGain(who), PlainBestGain(g.s, who));
            for (int16_t c : tried) {
                EXPECT_TRUE(std::count(legal.begin(), legal.end(), c)) << "claim " << c;
            }
            // A legal claim the search leaves out changes nothing but its own node, exactly like
            // a claim it keeps for them all.
            for (int16_t c : legal) {
                if (std::count(tried.begin(), tried.end(), c)) {
                    continue;
                }
                const std::vector<WebNode> before = board.Nodes();
                const BoardCounts counts = board.Counts();
                board.Play(c, who);
                std::vector<WebNode> after = board.Nodes();
                after[c] = before[c];
                EXPECT_TRUE(SameBoard(before, after, nodes)) << "left out " << c;
                EXPECT_EQ(board.Counts().P1Captured + board.Counts().P1Potential,
                          counts.P1Captured + counts.P1Potential);
                EXPECT_EQ(board.Counts().P2Captured + board.Counts().P2Potential,
                          counts.P2Captured + counts.P2Potential);
                board.Unplay();
            }
            if (legal.empty()) {
                break; // a web without nodes never ends
            }
            const int16_t pick = legal[static_cast<size_t>(dice.Next() * legal.size())];
            g.Click(pick);
            board.Play(pick, who);
            ++plies;
            view.Board.Nodes = g.s.Board.Nodes;
            ASSERT_TRUE(SameBoard(board.Nodes(), g.s.Board.Nodes, nodes));
            EXPECT_EQ(board.Counts(), CountBoard(view));
            EXPECT_EQ(board.Over(), !g.s.Game.InProgress);
        }
        for (; plies > 0; --plies) {
            board.Unplay();
        }
        EXPECT_TRUE(SameBoard(board.Nodes(), start.Board.Nodes, nodes)) << "game " << game;
        EXPECT_EQ(board.Counts(), CountBoard(start));
    }
}

// A two-player game on a generated web of fewest to fewest + spread - 1 nodes, after red's
// opening claim on a random node.
void StartAfterRandomOpening(GameFixture& g, SplitMix64& dice, int fewest, int spread) {
    const int nodes = fewest + static_cast<int>(dice.Next() * spread);
    g.Start(nodes, RandomLinks(dice, nodes, 1.0 + dice.Next() * 1.5, true), 2);
    g.Click(1 + static_cast<int>(dice.Next() * nodes));
}

// On webs of up to 14 nodes Expert solves the game: against a perfect player 1, through the real
// clicks and replies at difficulty 4, it ends with exactly the game's value, won, drawn or lost:
// playing for a slip never costs it a point against best play.
TEST(ExpertStrength, ReachesTheExactValueAgainstPerfectPlayOnSmallWebs) {
    SplitMix64 dice;
    int decided = 0;
    for (int web = 0; web < 300; ++web) {
        SCOPED_TRACE("web " + std::to_string(web));
        const int nodes = 2 + static_cast<int>(dice.Next() * 13);
        // As many links as nodes or more, like the sample webs: a web of loose nodes only has
        // positions past counting for the plain solver.
        const LinkList links = RandomLinks(dice, nodes, 1.0 + dice.Next() * 1.5, true);
        GameFixture g;
        g.Start(nodes, links, 1, ExpertDifficulty);
        const int exact = reference::SolvePlainly(g.s, 1).Value;
        while (g.s.Game.InProgress) {
            g.Click(reference::SolvePlainly(g.s, 1).BestClaims.front());
        }
        const BoardCounts& last = g.fe.LastCounts;
        const int result =
            (last.P1Captured + last.P1Potential) - (last.P2Captured + last.P2Potential);
        ASSERT_EQ(result, exact);
        decided += exact != 0 ? 1 : 0;
    }
    EXPECT_GT(decided, 100) << "the webs should not all be draws";
}

// Where the budget ends the search before the game is solved, what it proves is the game's own
// result against best play, and the claim it plays keeps a proved win or draw. The exact solver
// is left out: on webs this small it would finish first, and the proof is for webs where it
// cannot.
TEST(ExpertStrength, ProvesTheGamesResultWhenTheBudgetCannotSolveIt) {
    SplitMix64 dice;
    NullFrontend fe;
    int proved = 0;
    for (int web = 0; web < 120; ++web) {
        SCOPED_TRACE("web " + std::to_string(web));
        GameFixture g;
        StartAfterRandomOpening(g, dice, 8, 7);
        if (!g.s.Game.InProgress) {
            continue;
        }
        // Player 2's total minus player 1's, with best play from here.
        const int value = -reference::SolvePlainly(g.s, 2).Value;
        for (int64_t budget : {40, 150, 600}) {
            ExpertSearch search(g.s, 2, 0.5, budget, ExpertStages::WithoutExactSolver);
            const ExpertResult r = search.Run();
            if (!r.Proved || r.Solved) {
                continue;
            }
            ++proved;
            ASSERT_EQ(r.Outcome, value > 0 ? 1 : value < 0 ? -1 : 0) << "budget " << budget;
            ProgramState after = g.s;
            ClaimNode(after, r.Node, 2);
            const BoardCounts c = CountBoard(after);
            const int claimed =
                NoFurtherMovesMatter(after, c)
                    ? (c.P2Captured + c.P2Potential) - (c.P1Captured + c.P1Potential)
                    : -reference::SolvePlainly(after, 1).Value;
            if (value >= 0) {
                EXPECT_EQ(claimed > 0, value > 0) << "budget " << budget << " claim " << r.Node;
                EXPECT_GE(claimed, 0) << "budget " << budget << " claim " << r.Node;
            }
        }
    }
    EXPECT_GT(proved, 30) << "the budgets should leave games to prove";
}

// The proof on its own: asked with room enough, each claim's result for player 2 is the result the
// plain exhaustive search finds after that claim, and a claim it proves to win does win.
TEST(ExpertProof, EachClaimsResultIsTheExhaustiveSearchsResult) {
    SplitMix64 dice;
    NullFrontend fe;
    int wins = 0;
    int others = 0;
    for (int web = 0; web < 80; ++web) {
        SCOPED_TRACE("web " + std::to_string(web));
        GameFixture g;
        StartAfterRandomOpening(g, dice, 6, 7);
        if (!g.s.Game.InProgress) {
            continue;
        }
        // Player 2's total minus player 1's once player 2 has claimed node, with best play after.
        auto valueAfter = [&](int16_t node) {
            ProgramState after = g.s;
            ClaimNode(after, node, 2);
            const BoardCounts c = CountBoard(after);
            return NoFurtherMovesMatter(after, c)
                       ? (c.P2Captured + c.P2Potential) - (c.P1Captured + c.P1Potential)
                       : -reference::SolvePlainly(after, 1).Value;
        };
        ExpertBoard board(g.s);
        SearchBudget budget(1'000'000, nullptr);
        AlphaBeta search(board, budget);
        std::vector<ScoredClaim> claims;
        board.ScoredClaims(2, claims);
        const ClaimOutcomes proof =
            ProveOutcomes(search, board, budget, claims, 2, claims.back().Node);
        ASSERT_TRUE(proof.Done);
        if (proof.Win != 0) {
            ++wins;
            EXPECT_GT(valueAfter(proof.Win), 0) << "claim " << proof.Win;
            continue;
        }
        ++others;
        for (size_t i = 0; i < claims.size(); ++i) {
            const int v = valueAfter(claims[i].Node);
            EXPECT_EQ(proof.Outcomes[i], v > 0 ? 1 : v < 0 ? -1 : 0) << "claim " << claims[i].Node;
        }
    }
    EXPECT_GT(wins, 5);
    EXPECT_GT(others, 5);
}

// Where best play cannot win, Expert plays for the other's slip without giving up a point: in
// games that red wins against best play after its opening, a red of Hard's rule never ends further
// ahead than best play would, and often loses to Expert.
TEST(ExpertStrength, PlaysForAPlainPlayersSlipInALostGame) {
    SplitMix64 dice;
    int lost = 0;
    int turned = 0;
    for (int web = 0; web < 150; ++web) {
        SCOPED_TRACE("web " + std::to_string(web));
        const int nodes = 6 + static_cast<int>(dice.Next() * 7);
        GameFixture g;
        g.Start(nodes, RandomLinks(dice, nodes, 1.0 + dice.Next() * 1.5, true), 1,
                ExpertDifficulty);
        const int opening = 1 + static_cast<int>(dice.Next() * nodes);
        ProgramState after = g.s;
        ClaimNode(after, static_cast<int16_t>(opening), 1);
        if (NoFurtherMovesMatter(after, CountBoard(after))) {
            continue;
        }
        const int value = reference::SolvePlainly(after, 2).Value;
        if (value <= 0) {
            continue;
        }
        ++lost;
        g.Click(opening);
        while (g.s.Game.InProgress) {
            g.Click(ChooseNodeFor(g.s, HardDifficulty, 1));
        }
        const BoardCounts& last = g.fe.LastCounts;
        const int result = last.Total(1) - last.Total(2);
        EXPECT_LE(result, value) << "opening " << opening;
        turned += result < 0 ? 1 : 0;
    }
    EXPECT_GT(lost, 30);
    EXPECT_GT(turned, 2) << "Expert should turn some lost games against a plain red";
}

// Player 2's chances against a plain red, counted the plain way: red takes one of the claims with
// Hard's top score, each as likely as the next, player 2 its best claim; a win counts 1 and a draw
// a half.
double PlainChances(ProgramState& s, int16_t who);

double PlainChancesAfter(ProgramState& s, int16_t node, int16_t who) {
    NullFrontend fe;
    const std::vector<WebNode> saved = s.Board.Nodes;
    ClaimNode(s, node, who);
    const BoardCounts c = CountBoard(s);
    const int margin = (c.P2Captured + c.P2Potential) - (c.P1Captured + c.P1Potential);
    const double v = !NoFurtherMovesMatter(s, c) ? PlainChances(s, static_cast<int16_t>(3 - who))
                     : margin > 0                ? 1.0
                     : margin == 0               ? 0.5
                                                 : 0.0;
    s.Board.Nodes = saved;
    return v;
}

double PlainChances(ProgramState& s, int16_t who) {
    std::vector<int16_t> claims = TurnFlowClaims(s, who);
    if (who == 1) {
        int32_t top = -1;
        for (int16_t n : claims) {
            top = std::max(top, NodeScoreFor(s, n, 3, 1));
        }
        std::erase_if(claims, [&](int16_t n) { return NodeScoreFor(s, n, 3, 1) < top; });
    }
    double best = 0;
    double sum = 0;
    for (size_t i = 0; i < claims.size(); ++i) {
        const double v = PlainChancesAfter(s, claims[i], who);
        best = std::max(best, v);
        sum += v / static_cast<double>(claims.size());
    }
    return who == 2 ? best : sum;
}

// In a solved game that best play would win for red, Expert keeps the least loss best play
// allows, and of the claims that keep it plays one with the best chances against a red who takes
// Hard's top claims, counted the plain way.
TEST(ExpertStrength, PlaysTheClaimWithTheBestChancesInALostGame) {
    SplitMix64 dice;
    int lost = 0;
    int slips = 0;
    for (int web = 0; web < 600; ++web) {
        SCOPED_TRACE("web " + std::to_string(web));
        GameFixture g;
        StartAfterRandomOpening(g, dice, 6, 7);
        if (!g.s.Game.InProgress) {
            continue;
        }
        const reference::PlainSolution plain = reference::SolvePlainly(g.s, 2);
        if (plain.Value <= 0) {
            continue;
        }
        ++lost;
        ExpertSearch search(g.s, 2, dice.Next(), 1'000'000);
        const ExpertResult r = search.Run();
        ASSERT_TRUE(r.Solved);
        ASSERT_TRUE(std::count(plain.BestClaims.begin(), plain.BestClaims.end(), r.Node))
            << "claim " << r.Node << " loses by more than " << plain.Value;
        double best = 0;
        for (int16_t n : plain.BestClaims) {
            best = std::max(best, PlainChancesAfter(g.s, n, 2));
        }
        EXPECT_NEAR(PlainChancesAfter(g.s, r.Node, 2), best, 1e-9) << "claim " << r.Node;
        slips += best > 0 ? 1 : 0;
    }
    EXPECT_GT(slips, 10) << "the webs should leave lost games with slips to play for";
    EXPECT_GT(lost, slips);
}

// On STAR, after red's opening on node 4, every claim of blue loses; 2 and 6 lose by a point, 21
// (the claim with the most chances against a red of Hard's own tie-break) by three. Expert keeps
// the one-point loss, whatever its draw.
TEST(ExpertStrength, NeverGivesAwayPointsForAChanceToWin) {
    ProgramState s;
    ASSERT_TRUE(
        StartGame(s, std::string(MESK_PROGRAM_DIR) + "/webs/STAR.WEB", GameSetup{"A", "B", 1, 2})
            .Ok);
    ClaimNode(s, 4, 1);
    const reference::PlainSolution plain = reference::SolvePlainly(s, 2);
    ASSERT_EQ(plain.Value, 1);
    ASSERT_EQ(plain.BestClaims, (std::vector<int16_t>{2, 6}));
    for (double draw : {0.0, 0.25, 0.5, 0.75, 0.99}) {
        ExpertSearch search(s, 2, draw, ExpertBudgetFor(s));
        const int16_t node = search.Run().Node;
        EXPECT_TRUE(node == 2 || node == 6) << "draw " << draw << " claim " << node;
    }
}

// The choice depends on the position and the random stream only, also when the budget cuts the
// search short; it takes exactly one draw.
TEST(ExpertStrength, SameBoardAndDrawGiveTheSameClaim) {
    SplitMix64 dice;
    for (int game = 0; game < 8; ++game) {
        const int nodes = 60 + static_cast<int>(dice.Next() * 60);
        GameFixture g;
        g.Start(nodes, RandomLinks(dice, nodes, 2), 2);
        g.Click(1 + static_cast<int>(dice.Next() * nodes));
        for (int64_t budget : {50, 2000}) {
            ExpertSearch a(g.s, 2, 0.37, budget);
            ExpertSearch b(g.s, 2, 0.37, budget);
            const ExpertResult ra = a.Run();
            EXPECT_EQ(ra.Node, b.Run().Node);
            EXPECT_TRUE(IsLegalClaim(g.s, ra.Node, 2));
        }
        ProgramState copy = g.s;
        const uint64_t before = g.s.Random.State();
        EXPECT_EQ(ChooseExpertNode(g.s, 2), ChooseExpertNode(copy, 2));
        SplitMix64 oneDraw;
        oneDraw.Reset(before);
        oneDraw.Next();
        EXPECT_EQ(g.s.Random.State(), oneDraw.State());
    }
}

// A raised stop flag ends the search at once with a legal claim.
TEST(ExpertStrength, StopsWhenAsked) {
    SplitMix64 dice;
    GameFixture g;
    g.Start(300, RandomLinks(dice, 300, 2), 2);
    g.Click(5);
    ExpertSearch search(g.s, 2, 0.5, 10'000'000);
    const std::atomic<bool> stop{true};
    const ExpertResult r = search.Run(&stop);
    EXPECT_TRUE(r.Stopped);
    EXPECT_LT(r.Positions, 1000);
    EXPECT_TRUE(IsLegalClaim(g.s, r.Node, 2));
}

} // namespace
} // namespace mesk::testing
