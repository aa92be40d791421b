#include <gtest/gtest.h>

#include "game/Expert.h"
#include "game/GameFixture.h"
#include "services/HallOfFame.h"
#include "services/ScoreLines.h"

namespace mesk::testing {
namespace {

// Expert wins keep their own entry (difficulty 4) beside Hard's on the same web, survive the file,
// and are named "Expert" in the Hall of Fame and on the panel.
TEST(ExpertScores, KeptUnderTheirOwnDifficultyAndNamed) {
    GameFixture g;
    g.Start(3, {{1, 2}}, 1, ExpertDifficulty);
    EXPECT_EQ(g.fe.Labels["LblDifficulty"], "Expert");
    EXPECT_TRUE(g.s.Game.InProgress);

    ProgramState& s = g.s;
    s.WebTitle = "STAR.WEB";
    s.Game.Setup.Difficulty = 3;
    s.Game.WinningScore = 9;
    RecordWinner(s, "The Computer");
    s.Game.Setup.Difficulty = ExpertDifficulty;
    s.Game.WinningScore = 7;
    RecordWinner(s, "Ann");
    s.Game.WinningScore = 8;
    RecordWinner(s, "Bob"); // a better Expert win replaces the Expert entry only
    SortScores(s);
    ASSERT_EQ(s.Scores.Count, 2);
    EXPECT_EQ(FindScore(s, "STAR.WEB", 3), 1);
    EXPECT_EQ(FindScore(s, "STAR.WEB", 4), 2);

    std::array<ScoreEntry, ScoreCapacity + 1> back{};
    ASSERT_EQ(DecodeScores(EncodeScores(s), back), 2);
    EXPECT_EQ(back[2].Difficulty, 4);
    EXPECT_EQ(back[2].PlayerName, "Bob");
    EXPECT_EQ(back[2].Score, 8);
    EXPECT_EQ(ScoreLines(s), (std::vector<std::string>{"STAR.WEB\tHard\tThe Computer\t9",
                                                       "STAR.WEB\tExpert\tBob\t8"}));
}

} // namespace
} // namespace mesk::testing
