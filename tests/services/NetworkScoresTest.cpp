#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "model/NetworkDifficulty.h"
#include "services/HallOfFame.h"
#include "services/ScoreLines.h"

namespace mesk::testing {
namespace {

// A game over the network is named "Network" on the panel; its wins keep their own entry (code 5)
// beside those of two people at one desk on the same web, survive the file, and read "Network" in
// the Hall of Fame.
TEST(NetworkScores, KeptUnderTheirOwnDifficultyAndNamed) {
    GameFixture g;
    g.Start(3, {{1, 2}}, 2, NetworkDifficulty);
    EXPECT_EQ(g.fe.Labels["LblDifficulty"], "Network");
    EXPECT_TRUE(g.s.Game.InProgress);
    EXPECT_FALSE(g.fe.Ended);

    ProgramState& s = g.s;
    s.WebTitle = "STAR.WEB";
    s.Game.Setup.Difficulty = EasyDifficulty;
    s.Game.WinningScore = 9;
    RecordWinner(s, "Ann");
    s.Game.Setup.Difficulty = NetworkDifficulty;
    s.Game.WinningScore = 7;
    RecordWinner(s, "Bob");
    SortScores(s);
    ASSERT_EQ(s.Scores.Count, 2);
    std::array<ScoreEntry, ScoreCapacity + 1> back{};
    ASSERT_EQ(DecodeScores(EncodeScores(s), back), 2);
    EXPECT_EQ(back[FindScore(s, "STAR.WEB", NetworkDifficulty)].PlayerName, "Bob");
    EXPECT_EQ(ScoreLines(s),
              (std::vector<std::string>{"STAR.WEB\tEasy\tAnn\t9", "STAR.WEB\tNetwork\tBob\t7"}));
}

} // namespace
} // namespace mesk::testing
