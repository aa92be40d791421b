#include <gtest/gtest.h>

#include "model/ProgramState.h"

namespace mesk {
namespace {

TEST(ProgramState, StartsWithEmptyTablesAndStartValues) {
    ProgramState s;
    EXPECT_EQ(s.Board.Nodes.size(), 1u);
    EXPECT_EQ(s.Board.Links.size(), 1u);
    EXPECT_EQ(s.Board.NodeCount, 0);
    EXPECT_EQ(s.Board.LinkCount, 0);
    EXPECT_EQ(s.Player1Color, 12);
    EXPECT_EQ(s.Player2Color, 9);
    EXPECT_EQ(s.BothColor, 11);
    EXPECT_EQ(FreeColor, 15);
    EXPECT_EQ(s.CurrentPlayer, 0);
    EXPECT_FALSE(s.GameInProgress);
    EXPECT_EQ(s.GameMode, 1);
    EXPECT_EQ(s.CurrentSetup.Difficulty, 0);
    EXPECT_EQ(s.CurrentSetup.PlayerCount, 0);
    EXPECT_TRUE(s.CurrentSetup.Player1Name.empty());
    EXPECT_EQ(s.Winner, 0);
    EXPECT_EQ(s.WinningScore, 0);
    EXPECT_TRUE(s.WebPath.empty());
    EXPECT_TRUE(s.FirstGame);
    EXPECT_EQ(s.NewLine, "\r\n");
    EXPECT_EQ(s.GridSpacing, 10);
    EXPECT_FALSE(s.GridVisible);
    EXPECT_TRUE(s.SoundEnabled);
    EXPECT_EQ(s.Scores.size(), 101u);
}

TEST(ProgramState, FieldsOfTheRecordsAreSixteenBit) {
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
    s.WebChanged = true;
    s.MovePending = true;
    s.EditNode = 2;
    ResetWeb(s);
    EXPECT_EQ(s.Board.NodeCount, 0);
    EXPECT_EQ(s.Board.LinkCount, 0);
    EXPECT_EQ(s.Board.Nodes.size(), 1u);
    EXPECT_EQ(s.Board.Links.size(), 1u);
    EXPECT_TRUE(s.WebPath.empty());
    EXPECT_TRUE(s.WebTitle.empty());
    EXPECT_FALSE(s.WebChanged);
    EXPECT_FALSE(s.MovePending);
    EXPECT_FALSE(s.LinkPending);
}

TEST(ProgramState, CurrentColorFollowsThePlayerToMove) {
    ProgramState s;
    s.CurrentPlayer = 1;
    EXPECT_EQ(CurrentColor(s), 12);
    s.CurrentPlayer = 2;
    EXPECT_EQ(CurrentColor(s), 9);
}

TEST(SplitMix64, StartsFromStateZeroAndStaysInUnitInterval) {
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
