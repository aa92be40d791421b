#include <gtest/gtest.h>

#include <cmath>

#include "game/Claim.h"
#include "game/Computer.h"
#include "game/EndOfGame.h"
#include "game/HardRule.h"
#include "game/LinkIndex.h"
#include "game/Turn.h"
#include "model/NullFrontend.h"
#include "reference/ReferenceScans.h"
#include "support/RecordingFrontend.h"
#include "support/TestWebs.h"

namespace mesk::testing {
namespace {

// A web of random links (self-links and repeated links included) in the middle of a game: some
// nodes claimed by either player through the real spreading rule.
ProgramState RandomGame(SplitMix64& dice, int maxNodes) {
    ProgramState s;
    RecordingFrontend fe;
    const int nodes = 1 + static_cast<int>(dice.Next() * maxNodes);
    LinkList links;
    const int linkCount = static_cast<int>(dice.Next() * nodes * 3);
    for (int l = 0; l < linkCount; ++l) {
        const int a = 1 + static_cast<int>(dice.Next() * nodes);
        const int b = dice.Next() < 0.1 ? a : 1 + static_cast<int>(dice.Next() * nodes);
        links.push_back({a, b});
    }
    PutWeb(s, nodes, links);
    RebuildLinkIndex(s);
    const int claims = static_cast<int>(dice.Next() * nodes);
    for (int c = 0; c < claims; ++c) {
        const int16_t n = static_cast<int16_t>(1 + dice.Next() * nodes);
        s.Game.CurrentPlayer = dice.Next() < 0.5 ? 1 : 2;
        if (s.Board.Nodes[n].OwnerColor == FreeColor &&
            NodeState(s, n, CurrentColor(s)) == NodeOpen) {
            ClaimNode(s, n, s.Game.CurrentPlayer);
        }
    }
    s.Game.CurrentPlayer = 1;
    return s;
}

bool AnyLegal(const ProgramState& s) {
    for (int i = 1; i <= s.Board.NodeCount; ++i) {
        if (IsLegalClaim(s, static_cast<int16_t>(i), 2)) {
            return true;
        }
    }
    return false;
}

TEST(Computer, NeverPicksAnIllegalNode) {
    SplitMix64 dice;
    for (int game = 0; game < 300; ++game) {
        ProgramState s = RandomGame(dice, 30);
        if (!AnyLegal(s)) {
            continue;
        }
        for (int16_t difficulty = 1; difficulty <= 3; ++difficulty) {
            for (int draw = 0; draw < 5; ++draw) {
                const int16_t n = ChooseComputerNode(s, difficulty);
                ASSERT_GE(n, 1);
                ASSERT_LE(n, s.Board.NodeCount);
                EXPECT_TRUE(IsLegalClaim(s, n, 2))
                    << "difficulty " << difficulty << " chose node " << n;
            }
        }
    }
}

// The click and the computer go by one rule: in mid-game positions, a click by either player
// claims a node exactly when every level would count it as a legal claim for that player.
TEST(Computer, AClickClaimsExactlyTheNodesTheComputerMayClaim) {
    SplitMix64 dice;
    for (int game = 0; game < 150; ++game) {
        ProgramState s = RandomGame(dice, 20);
        s.Game.InProgress = true;
        s.Game.Setup = GameSetup{"Ann", "Bob", 1, 2};
        for (int16_t player = 1; player <= 2; ++player) {
            for (int16_t n = 1; n <= s.Board.NodeCount; ++n) {
                ProgramState clicked = s;
                clicked.Game.CurrentPlayer = player;
                TurnListener quiet;
                Turn turn(clicked, quiet);
                PressAtOnce(clicked, turn, n);
                const bool claimed =
                    clicked.Board.Nodes[n].OwnerColor != s.Board.Nodes[n].OwnerColor;
                EXPECT_EQ(claimed, IsLegalClaim(s, n, player))
                    << "game " << game << " player " << player << " node " << n;
            }
        }
    }
}

TEST(Computer, EasyNeverTakesANodeBorderingThePersonEvenWhenMostDo) {
    ProgramState s;
    RecordingFrontend fe;
    // Node 1 red borders 2..9; only 10 is legal.
    LinkList links;
    for (int i = 2; i <= 9; ++i) {
        links.push_back({1, i});
    }
    PutWeb(s, 10, links);
    s.Game.CurrentPlayer = 1;
    ClaimNode(s, 1, 1);
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_EQ(ChooseComputerNode(s, 1), 10);
    }
}

TEST(Computer, MediumTakesANodeBorderingNobodyBeforeOneBorderingItself) {
    ProgramState s;
    RecordingFrontend fe;
    // Blue 1 makes 2 and 3 border the computer (score 4); 4 borders nobody (score 5).
    PutWeb(s, 4, {{1, 2}, {1, 3}});
    ClaimNode(s, 1, 2);
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_EQ(ChooseComputerNode(s, 2), 4);
    }
    // With no score-5 node left, a score-4 node is taken.
    ClaimNode(s, 4, 1);
    const int16_t n = ChooseComputerNode(s, 2);
    EXPECT_TRUE(n == 2 || n == 3);
}

TEST(Computer, HardPrefersNodesNextToFreeNodesBorderingThePerson) {
    ProgramState s;
    RecordingFrontend fe;
    // Red 1 borders 2 and 3. Node 4 links to 2 and 3 (+3 +3); node 5 links to 6 and 7 (+2 +2).
    PutWeb(s, 7, {{1, 2}, {1, 3}, {4, 2}, {4, 3}, {5, 6}, {5, 7}});
    ClaimNode(s, 1, 1);
    EXPECT_EQ(ComputerNodeScore(s, 4, 3), 11);
    EXPECT_EQ(ComputerNodeScore(s, 5, 3), 9);
    EXPECT_EQ(ComputerNodeScore(s, 4, 2), 5);
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_EQ(ChooseComputerNode(s, 3), 4);
    }
}

TEST(Computer, HardCountsEveryLinkIncludingSelfLinksAndRepeats) {
    ProgramState s;
    RecordingFrontend fe;
    // 1 links to itself once and to 2 twice; 3 is blue so 2 borders the computer (+1 per link).
    PutWeb(s, 3, {{1, 1}, {1, 2}, {2, 1}, {2, 3}});
    ClaimNode(s, 3, 2);
    // Node 1: base 5, itself free bordering nobody +2, node 2 twice +1 +1.
    EXPECT_EQ(ComputerNodeScore(s, 1, 3), 9);
}

// Among k nodes sharing the best score, the j-th wins with 0.3 * 0.7^(k-j), the first with
// 0.7^(k-1): a later tie replaces the choice 3 times in 10. The chances the Expert's count of a
// plain player's slips gives those claims are the same.
TEST(Computer, TiesGoToLaterNodesThreeTimesInTen) {
    ProgramState s;
    PutWeb(s, 4, {});
    const int draws = 40000;
    std::array<int, 5> wins{};
    for (int d = 0; d < draws; ++d) {
        ++wins[static_cast<size_t>(ChooseComputerNode(s, 2))];
    }
    const double expected[5] = {0, 0.343, 0.147, 0.21, 0.3};
    const std::vector<double> chances = EqualScoreChances(4);
    ASSERT_EQ(chances.size(), 4u);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(static_cast<double>(wins[j]) / draws, expected[j], 0.012) << "node " << j;
        EXPECT_NEAR(chances[static_cast<size_t>(j - 1)], expected[j], 1e-12) << "node " << j;
    }
    EXPECT_EQ(EqualScoreChances(1), std::vector<double>{1.0});
}

TEST(Computer, EasyPicksEveryLegalNodeEvenly) {
    ProgramState s;
    PutWeb(s, 5, {});
    s.Board.Nodes[3].OwnerColor = 12;
    std::array<int, 6> wins{};
    const int draws = 40000;
    for (int d = 0; d < draws; ++d) {
        ++wins[static_cast<size_t>(ChooseComputerNode(s, 1))];
    }
    EXPECT_EQ(wins[3], 0);
    for (int j : {1, 2, 4, 5}) {
        EXPECT_NEAR(static_cast<double>(wins[j]) / draws, 0.25, 0.012) << "node " << j;
    }
}

// The state from which the stream's next draw is the largest value below 1: the output with its
// top 53 bits set, taken back through the generator's mixing steps, which are all invertible.
uint64_t StateBeforeLargestDraw() {
    const auto undoShiftXor = [](uint64_t y, int shift) {
        uint64_t x = y;
        for (int i = 0; i <= 64 / shift; ++i) {
            x = y ^ (x >> shift);
        }
        return x;
    };
    const auto inverse = [](uint64_t m) { // of an odd number, modulo 2^64 (Newton's method)
        uint64_t x = m;
        for (int i = 0; i < 6; ++i) {
            x *= 2 - m * x;
        }
        return x;
    };
    uint64_t z = ~uint64_t{0};
    z = undoShiftXor(z, 31) * inverse(0x94D049BB133111EBULL);
    z = undoShiftXor(z, 27) * inverse(0xBF58476D1CE4E5B9ULL);
    return undoShiftXor(z, 30) - 0x9E3779B97F4A7C15ULL;
}

// r * NodeCount + 1 rounds up to NodeCount + 1 for that draw when NodeCount is a power of two.
TEST(Computer, EasyDrawJustBelowOneTakesTheLastNode) {
    SplitMix64 stream;
    stream.Reset(StateBeforeLargestDraw());
    ASSERT_EQ(stream.Next(), std::nextafter(1.0, 0.0));
    const uint64_t afterOneDraw = stream.State();
    for (int nodes : {1, 2, 4, 64, 1024, 3, 7}) {
        ProgramState s;
        PutWeb(s, nodes, {});
        s.Random.Reset(StateBeforeLargestDraw());
        EXPECT_EQ(ChooseComputerNode(s, 1), nodes) << nodes << " nodes";
        EXPECT_EQ(s.Random.State(), afterOneDraw) << nodes << " nodes: one draw is enough";
    }
}

// The indexed rules must give exactly what the straight scans give, random draws included.
TEST(Computer, IndexedScansAgreeWithThePlainScans) {
    SplitMix64 dice;
    for (int game = 0; game < 400; ++game) {
        ProgramState s = RandomGame(dice, 40);
        ASSERT_EQ(CountContestedPairs(s), reference::CountContestedPairs(s));
        if (AnyLegal(s)) {
            for (int16_t difficulty = 1; difficulty <= 3; ++difficulty) {
                ProgramState plain = s;
                const int16_t indexed = ChooseComputerNode(s, difficulty);
                ASSERT_EQ(indexed, reference::ChooseComputerNode(plain, difficulty))
                    << "game " << game << " difficulty " << difficulty;
                ASSERT_EQ(s.Random.State(), plain.Random.State());
            }
        }
        // One more claim both ways: same board, same redraws in the same order.
        for (int16_t n = 1; n <= s.Board.NodeCount; ++n) { // small webs only
            if (s.Board.Nodes[n].OwnerColor != FreeColor) {
                continue;
            }
            ProgramState plain = s;
            RecordingFrontend fe;
            RecordingFrontend plainFe;
            const int16_t color = s.Board.Nodes[n].NeighborColor == 12 ? 12 : 9;
            s.Board.Nodes[n].OwnerColor = color;
            plain.Board.Nodes[n].OwnerColor = color;
            SpreadClaimWith(s, n, color, [&fe](int16_t o, const WebNode&) { fe.DrawNode(o); });
            reference::SpreadClaim(plain, plainFe, n);
            ASSERT_EQ(fe.Events, plainFe.Events);
            for (int i = 1; i <= s.Board.NodeCount; ++i) {
                ASSERT_EQ(s.Board.Nodes[i].OwnerColor, plain.Board.Nodes[i].OwnerColor);
                ASSERT_EQ(s.Board.Nodes[i].NeighborColor, plain.Board.Nodes[i].NeighborColor);
            }
            ASSERT_EQ(CountContestedPairs(s), reference::CountContestedPairs(s));
            break;
        }
    }
}

TEST(Computer, IndexFollowsAWebReplacedWithoutAGameStart) {
    ProgramState s;
    PutWeb(s, 3, {{1, 2}});
    RebuildLinkIndex(s);
    PutWeb(s, 3, {{2, 3}, {3, 3}});
    const NodeLinks& index = CurrentLinkIndex(s);
    EXPECT_EQ(std::vector<int16_t>(LinkedNodes(index, 3).begin(), LinkedNodes(index, 3).end()),
              (std::vector<int16_t>{2, 3}));
    EXPECT_TRUE(LinkedNodes(index, 1).empty());
}

} // namespace
} // namespace mesk::testing

namespace mesk::testing {
namespace {

// 16400 self-links give node 1 a Hard score of 32805, past 16 bits: it must still beat the 5 of
// a lone node instead of wrapping below it.
TEST(Computer, HardScoreOfAVeryDenseNodeDoesNotWrap) {
    ProgramState s;
    PutWeb(s, 2, LinkList(16400, {1, 1}));
    EXPECT_EQ(ComputerNodeScore(s, 1, 3), 32805);
    EXPECT_EQ(ChooseComputerNode(s, 3), 1);
}

} // namespace
} // namespace mesk::testing
