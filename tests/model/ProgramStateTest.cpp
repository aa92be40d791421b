/*
 * Pins ProgramState's starting values, the 16-bit layout of node and link records, what ResetWeb
 * discards and which colour CurrentColor gives each player. Also checks that SplitMix64 is
 * deterministic and stays in [0, 1).
 */
#include <gtest/gtest.h>

#include "model/ProgramState.h"

namespace mesk {
namespace {

TEST(ProgramState, StartsWithEmptyTablesAndStartValues) {
    ProgramState s;
    // Each table holds one slot more than its count: index 0 is unused and nodes and links are
    // numbered from 1, so an empty web still has size 1.
    EXPECT_EQ(s.Board.Nodes.size(), 1u);
    EXPECT_EQ(s.Board.Links.size(), 1u);
    EXPECT_EQ(s.Board.NodeCount, 0);
    EXPECT_EQ(s.Board.LinkCount, 0);
    EXPECT_EQ(s.Colors.Player1, 12);
    EXPECT_EQ(s.Colors.Player2, 9);
    EXPECT_EQ(s.Colors.Both, 11);
    EXPECT_EQ(FreeColor, 15);
    EXPECT_EQ(s.Game.CurrentPlayer, 0);
    EXPECT_FALSE(s.Game.InProgress);
    EXPECT_EQ(s.Game.Mode, 1);
    EXPECT_EQ(s.Game.Setup.Difficulty, 0);
    EXPECT_EQ(s.Game.Setup.PlayerCount, 0);
    EXPECT_TRUE(s.Game.Setup.Player1Name.empty());
    EXPECT_EQ(s.Game.Winner, 0);
    EXPECT_EQ(s.Game.WinningScore, 0);
    EXPECT_TRUE(s.WebPath.empty());
    EXPECT_TRUE(s.Game.FirstGame);
    EXPECT_EQ(s.NewLine, "\r\n");
    EXPECT_EQ(s.Editor.GridSpacing, 10);
    EXPECT_FALSE(s.Editor.GridVisible);
    EXPECT_TRUE(s.Sound.Enabled);
    // 101 slots: the 100 records at indexes 1 to 100 and the unused index 0.
    EXPECT_EQ(s.Scores.Entries.size(), 101u);
}

TEST(ProgramState, FieldsOfTheRecordsAreSixteenBit) {
    // Eight and four bytes leave room for only four and two 16-bit fields, so neither record has a
    // wider member or padding.
    static_assert(sizeof(WebNode) == 8);
    static_assert(sizeof(WebLink) == 4);
    static_assert(std::is_same_v<decltype(Web::NodeCount), int16_t>);
}

TEST(ProgramState, ResetWebDiscardsTheWebAndEditorState) {
    ProgramState s;
    s.Board.NodeCount = 2;
    s.Board.Nodes.resize(3);
    s.Board.LinkCount = 1;
    s.Board.Links.resize(2);
    s.WebPath = "/a/b.web";
    s.WebTitle = "b.web";
    s.Editor.WebChanged = true;
    s.Editor.MovePending = true;
    s.Editor.EditNode = 2;
    // Both tables go back to the single spare slot; LinkPending is expected false whether or not
    // it was set.
    ResetWeb(s);
    EXPECT_EQ(s.Board.NodeCount, 0);
    EXPECT_EQ(s.Board.LinkCount, 0);
    EXPECT_EQ(s.Board.Nodes.size(), 1u);
    EXPECT_EQ(s.Board.Links.size(), 1u);
    EXPECT_TRUE(s.WebPath.empty());
    EXPECT_TRUE(s.WebTitle.empty());
    EXPECT_FALSE(s.Editor.WebChanged);
    EXPECT_FALSE(s.Editor.MovePending);
    EXPECT_FALSE(s.Editor.LinkPending);
}

TEST(ProgramState, CurrentColorFollowsThePlayerToMove) {
    ProgramState s;
    s.Game.CurrentPlayer = 1;
    // Player 1 moves with colour 12 and player 2 with 9, the start values of Colors.Player1 and
    // Colors.Player2.
    EXPECT_EQ(CurrentColor(s), 12);
    s.Game.CurrentPlayer = 2;
    EXPECT_EQ(CurrentColor(s), 9);
}

// Next keeps the top 53 bits of a 64-bit output (a shift right by 11) and divides by 2^53, so
// every value is at least 0 and below 1.
TEST(SplitMix64, StartsFromStateZeroAndStaysInUnitInterval) {
    // Two default-built generators give the same sequence, so the default state is fixed rather
    // than seeded.
    SplitMix64 a, b;
    for (int i = 0; i < 1000; ++i) {
        double x = a.Next();
        EXPECT_EQ(x, b.Next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    SplitMix64 c;
    c.Next();
    // The first output of SplitMix64 from seed 0 is 0xE220A8397B1DCDAF.
    EXPECT_DOUBLE_EQ(SplitMix64().Next(),
                     static_cast<double>(0xE220A8397B1DCDAFULL >> 11) / 9007199254740992.0);
}

} // namespace
} // namespace mesk
