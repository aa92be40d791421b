#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/Scoring.h"

namespace mesk::testing {
namespace {

using Strings = std::vector<std::string>;

// A click that may not claim leaves the board and the turn alone and says why.
TEST(TurnFlow, RefusedClickChangesNothingAndKeepsTheTurn) {
    struct Case {
        const char* name;
        std::vector<int> before; // claims made first, alternating from player 1
        int click;
        Strings messages;
    };
    // Web: 1-2, 2-3, 4 and 5 alone. After 1 (red) and 3 (blue), node 2 is neutral.
    const Case cases[] = {
        {"player 1 on a node bordering blue", {4, 3}, 2, {"Message[MESK|None] Blue neighbor"}},
        {"player 2 on a node bordering red", {1}, 2, {"Message[MESK|None] Red neighbor"}},
        {"a neutral node", {1, 3}, 2, {"Message[MESK|None] Neighbor to both"}},
        {"a node the player owns", {1, 4}, 1, {"Message[MESK|None] Already taken"}},
        {"a node the other player owns", {1}, 1, {"Message[MESK|None] Already taken"}},
        // Node 2 was claimed while it bordered red, and keeps that neighbour field.
        {"an owned node bordering its owner", {1, 4, 2}, 2, {"Message[MESK|None] Already taken"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture g;
        g.Start(5, {{1, 2}, {2, 3}});
        for (int n : c.before) {
            g.Click(n);
        }
        const auto nodes = g.s.Board.Nodes;
        const int16_t player = g.s.Game.CurrentPlayer;
        const std::string sound = player == 1 ? "Sound p1.wav" : "Sound p2.wav";
        g.fe.Events.clear();
        g.Click(c.click);
        Strings expected = {sound};
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(g.fe.Events, expected);
        EXPECT_EQ(g.s.Game.CurrentPlayer, player);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(g.s.Board.Nodes[i].OwnerColor, nodes[i].OwnerColor);
            EXPECT_EQ(g.s.Board.Nodes[i].NeighborColor, nodes[i].NeighborColor);
        }
        EXPECT_FALSE(g.s.Game.Busy);
    }
}

TEST(TurnFlow, NodeBorderingBothBecomesNeutralAtTheSecondClaim) {
    GameFixture g;
    g.Start(4, {{1, 2}, {2, 3}});
    g.Click(1);
    EXPECT_EQ(g.Owner(2), FreeColor);
    EXPECT_EQ(g.Neighbor(2), 12);
    g.fe.Events.clear();
    g.Click(3);
    EXPECT_EQ(g.Owner(3), 9);
    EXPECT_EQ(g.Owner(2), 11);
    EXPECT_EQ(g.Neighbor(2), 11);
    // The claimed node is drawn, then its neighbour, already neutral.
    EXPECT_EQ(g.fe.EventsStartingWith("DrawNode"), (Strings{"DrawNode 3", "DrawNode 2"}));
    EXPECT_EQ(g.fe.Labels["LblNeutral"], "1");
}

// Every node is in exactly one class, whatever the game did: the panel's numbers must add up.
TEST(TurnFlow, CountsAlwaysAddUpToTheNodeCount) {
    SplitMix64 dice;
    for (int web = 0; web < 30; ++web) {
        GameFixture g;
        const int nodes = 2 + static_cast<int>(dice.Next() * 25);
        LinkList links;
        const int linkCount = static_cast<int>(dice.Next() * nodes * 2);
        for (int l = 0; l < linkCount; ++l) {
            links.push_back({1 + static_cast<int>(dice.Next() * nodes),
                             1 + static_cast<int>(dice.Next() * nodes)});
        }
        g.Start(nodes, links, web % 3 == 0 ? 2 : 1, 1 + web % 3);
        for (int move = 0; move < 200 && g.s.Game.InProgress; ++move) {
            g.Click(1 + static_cast<int>(dice.Next() * nodes));
            if (!g.s.Game.InProgress) {
                break;
            }
            const BoardCounts c = CountBoard(g.s);
            EXPECT_EQ(c.P1Captured + c.P2Captured + c.Neutral + c.P1Potential + c.P2Potential -
                          c.Free,
                      nodes);
            EXPECT_EQ(g.fe.Labels["LblP1Total"], std::to_string(c.P1Captured + c.P1Potential));
            EXPECT_EQ(g.fe.Labels["LblP2Total"], std::to_string(c.P2Captured + c.P2Potential));
            EXPECT_EQ(g.fe.Labels["LblGrandTotal"], std::to_string(nodes));
        }
        EXPECT_FALSE(g.s.Game.InProgress) << "a game on web " << web << " did not end";
    }
}

TEST(TurnFlow, ContestedPairKeepsTheGameGoingWhenNothingIsFree) {
    // 2 borders red after 1, 3 borders blue after 4: nothing is free, but 2-3 is contested.
    GameFixture g;
    g.Start(4, {{1, 2}, {2, 3}, {3, 4}});
    g.Click(1);
    g.Click(4);
    EXPECT_TRUE(g.s.Game.InProgress);
    EXPECT_EQ(g.fe.Labels["LblFree"], "0");
    EXPECT_TRUE(g.fe.EventsStartingWith("Message").empty());
    g.fe.Events.clear();
    g.Click(2); // player 1 takes 2: 3 turns neutral, and now nothing can matter
    EXPECT_EQ(g.fe.Events,
              (Strings{"Sound p1.wav", "DrawNode 2", "DrawNode 1", "DrawNode 3", "Wait 2",
                       "Message[MESK|None] No further moves will matter", "Sound win.wav",
                       "Message[Game Over|None] Ann is the Winner\r\nwith 2 points!", "HallOfFame",
                       "ClearMap"}));
    EXPECT_EQ(g.s.Game.Winner, 1);
    EXPECT_EQ(g.s.Game.WinningScore, 2);
    EXPECT_FALSE(g.s.Game.InProgress);
    EXPECT_EQ(g.s.Game.CurrentPlayer, 2) << "the turn passes also on the last move";
    EXPECT_EQ(g.s.Board.NodeCount, 0);
    EXPECT_EQ(g.fe.Labels["LblGrandTotal"], "0");
    EXPECT_EQ(g.fe.Labels["LblP1Total"], "0");
}

TEST(TurnFlow, EqualTotalsAreADrawWithoutHallOfFame) {
    // Without the middle link there is no contested pair: 2 against 2 once 1 and 4 are taken.
    GameFixture g;
    g.s.Game.WinningScore = 77;
    g.Start(4, {{1, 2}, {3, 4}});
    g.Click(1);
    g.fe.Events.clear();
    g.Click(4);
    EXPECT_EQ(g.fe.Events,
              (Strings{"Sound p2.wav", "DrawNode 4", "DrawNode 3", "Wait 2",
                       "Message[MESK|None] No further moves will matter", "Sound win.wav",
                       "Message[Game Over|None] The game was a draw!", "ClearMap"}));
    EXPECT_EQ(g.s.Game.Winner, 0);
    EXPECT_EQ(g.s.Game.WinningScore, 77);
    EXPECT_EQ(g.s.Scores.Count, 0);
}

TEST(TurnFlow, OneNodeWebIsWonByTheFirstClaim) {
    GameFixture g;
    g.Start(1, {});
    g.Click(1);
    EXPECT_EQ(g.fe.Events,
              (Strings{"Sound p1.wav", "DrawNode 1", "Wait 2",
                       "Message[MESK|None] No further moves will matter", "Sound win.wav",
                       "Message[Game Over|None] Ann is the Winner\r\nwith 1 points!", "HallOfFame",
                       "ClearMap"}));
    ASSERT_EQ(g.s.Scores.Count, 1);
    EXPECT_EQ(g.s.Scores.Entries[1].WebName, "test.web");
    EXPECT_EQ(g.s.Scores.Entries[1].PlayerName, "Ann");
    EXPECT_EQ(g.s.Scores.Entries[1].Score, 1);
    EXPECT_EQ(g.s.Scores.Entries[1].Difficulty, 1);
}

TEST(TurnFlow, WebWithoutLinksEndsOnTheLastFreeNode) {
    GameFixture g;
    g.Start(3, {});
    g.Click(1);
    EXPECT_EQ(g.fe.Labels["LblP1Potential"], "2");
    EXPECT_EQ(g.fe.Labels["LblP2Potential"], "2");
    EXPECT_EQ(g.fe.Labels["LblFree"], "2");
    EXPECT_EQ(g.fe.Labels["LblP1Total"], "3");
    EXPECT_EQ(g.fe.Labels["LblP2Total"], "2");
    g.Click(2);
    EXPECT_TRUE(g.s.Game.InProgress);
    EXPECT_EQ(g.fe.Labels["LblNeutral"], "0");
    g.Click(3);
    EXPECT_FALSE(g.s.Game.InProgress);
    EXPECT_EQ(g.s.Game.Winner, 1);
    EXPECT_EQ(g.s.Game.WinningScore, 2);
}

TEST(TurnFlow, ComputerRepliesWithinThePersonsClick) {
    GameFixture g;
    g.Start(3, {{1, 2}}, 1, 2);
    g.Click(1);
    // Medium: node 2 borders the person, node 3 is the only legal node.
    EXPECT_EQ(
        g.fe.Events,
        (Strings{"Sound p1.wav", "DrawNode 1", "DrawNode 2", "Wait 1", "Sound p2.wav", "DrawNode 3",
                 "Wait 2", "Message[MESK|None] No further moves will matter", "Sound win.wav",
                 "Message[Game Over|None] Ann is the Winner\r\nwith 2 points!", "HallOfFame",
                 "ClearMap"}));
    EXPECT_EQ(g.s.Game.CurrentPlayer, 1);
}

// A menu command chosen while a claim waits (its sound, the computer's pause, the pause before
// the end, the result's sound) starts another game or ends this one. The rest of the old claim
// never comes: it plays nothing on, wipes nothing and credits no win.
TEST(TurnFlow, GameStartedOrEndedWhileAClaimWaitsIsNotPlayedOnOrCredited) {
    struct Case {
        const char* moment;
        const char* wait; // the event of the wait during which the menu runs
        int nodes;        // of the game being played; the person claims node 1
        bool endGame;     // the window is closed instead of another game started
    };
    const Case cases[] = {
        {"the person's move sound", "Sound p1.wav", 3, false},
        {"the computer's pause", "Wait 1", 3, false},
        {"the computer's move sound", "Sound p2.wav", 3, false},
        {"the pause before the result", "Wait 2", 1, false},
        {"the winning sound", "Sound win.wav", 1, false},
        {"the winning sound, window closed", "Sound win.wav", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        GameFixture g;
        g.fe.NewGameDialog = g.Dialog(c.nodes, {}, 1, 2, "old.web");
        g.game.NewGame();
        g.waiter.HoldIf = RecordingWaiter::At(c.wait);
        g.Click(1);
        ASSERT_TRUE(g.waiter.Holding());
        EXPECT_TRUE(g.s.Game.Busy) << "presses on the map wait for the claim";
        if (c.endGame) {
            g.game.Leave(); // what closing the main window does to a game
        } else {
            g.fe.Answers = {true};
            g.fe.NewGameDialog = g.Dialog(5, {}, 1, 2, "new.web");
            g.game.NewGame();
        }
        g.fe.Events.clear();
        g.waiter.Finish();
        EXPECT_TRUE(g.fe.Events.empty()) << g.fe.Events.front();
        EXPECT_EQ(g.s.Game.InProgress, !c.endGame);
        if (!c.endGame) {
            EXPECT_EQ(g.s.Board.NodeCount, 5);
            for (int i = 1; i <= 5; ++i) {
                EXPECT_EQ(g.s.Board.Nodes[i].OwnerColor, FreeColor) << "node " << i;
            }
        }
        EXPECT_FALSE(g.s.Game.Busy);
        EXPECT_EQ(g.s.Scores.Count, 0);
    }
}

// A question answered No leaves the claim to go on where it waited.
TEST(TurnFlow, ClaimGoesOnAfterTheQuestionToEndTheGameIsAnsweredNo) {
    GameFixture g;
    g.Start(3, {}, 1, 2);
    g.waiter.HoldIf = RecordingWaiter::At("Wait 1");
    g.Click(1);
    g.fe.Answers = {false};
    g.game.NewGame();
    g.waiter.Finish();
    EXPECT_TRUE(g.s.Game.InProgress);
    EXPECT_EQ(g.Owner(2), 9) << "Medium's reply on a web without links is the first free node";
    EXPECT_FALSE(g.s.Game.Busy);
}

TEST(TurnFlow, StartingAsksBeforeEndingARunningGame) {
    GameFixture g;
    g.Start(3, {});
    g.Click(1);
    g.fe.Events.clear();
    g.fe.Answers = {false};
    g.game.NewGame();
    EXPECT_EQ(g.fe.Events,
              (Strings{"Ask[End Current Game|Question] Are you sure you wish to end the current "
                       "game? -> No"}));
    EXPECT_TRUE(g.s.Game.InProgress);

    // Yes, then the dialog is cancelled: the game is over without a result.
    g.fe.Events.clear();
    g.fe.Answers = {true};
    g.fe.NewGameDialog = [&] { g.s.WebPath.clear(); };
    g.game.NewGame();
    EXPECT_EQ(g.fe.Events, (Strings{"Ask[End Current Game|Question] Are you sure you wish to end "
                                    "the current game? -> Yes",
                                    "ClearMap", "NewGameDialog"}));
    EXPECT_FALSE(g.s.Game.InProgress);
    EXPECT_EQ(g.s.Scores.Count, 0);
}

TEST(TurnFlow, StartShowsNamesDifficultyAndCaption) {
    GameFixture g;
    g.s.Game.CurrentPlayer = 2;
    // The flashing of the last game may have left both names white.
    g.fe.LabelColors = {{"lblPlayer1", 15}, {"lblPlayer2", 15}};
    g.Start(2, {}, 1, 3);
    EXPECT_EQ(g.fe.LabelColors["lblPlayer1"], 12);
    EXPECT_EQ(g.fe.LabelColors["lblPlayer2"], 9);
    EXPECT_EQ(g.fe.Labels["LblDifficulty"], "Hard");
    EXPECT_EQ(g.fe.Labels["lblPlayer1"], "Ann");
    EXPECT_EQ(g.fe.Labels["lblPlayer2"], "The Computer");
    EXPECT_EQ(g.fe.Caption, "MESK (test.web)");
    EXPECT_TRUE(g.s.Game.InProgress);
    EXPECT_EQ(g.s.Game.CurrentPlayer, 1);
}

TEST(TurnFlow, UnknownDifficultyEndsTheProgramWithoutStarting) {
    GameFixture g;
    g.fe.NewGameDialog = [&] {
        g.s.Game.Setup.Difficulty = 7;
        g.s.WebPath = "/w.web";
        PutWeb(g.s, 2, {});
    };
    g.game.NewGame();
    EXPECT_EQ(g.fe.EventsStartingWith("Message"),
              (Strings{"Message[MESK|None] Unexpected condition in GetDifficultyName.  Program "
                       "Terminating."}));
    EXPECT_TRUE(g.fe.Ended);
    EXPECT_FALSE(g.s.Game.InProgress);
}

TEST(TurnFlow, OnlyTheNameOfThePlayerToMoveFlashes) {
    GameFixture g;
    g.Start(4, {});
    g.game.Tick();
    EXPECT_EQ(g.fe.LabelColors["lblPlayer1"], 15) << "the colour turns white";
    g.game.Tick();
    EXPECT_EQ(g.fe.LabelColors["lblPlayer1"], 12) << "and white turns back";
    g.game.Tick();
    g.Click(1); // the press restores player 1's colour before the move
    EXPECT_EQ(g.fe.LabelColors["lblPlayer1"], 12);
    g.game.Tick();
    EXPECT_EQ(g.fe.LabelColors["lblPlayer2"], 15);
    EXPECT_EQ(g.fe.LabelColors["lblPlayer1"], 12) << "the player who waits keeps the colour";
    g.game.Tick();
    EXPECT_EQ(g.fe.LabelColors["lblPlayer2"], 9);
    g.game.Tick();

    g.s.Game.InProgress = false;
    g.game.Tick();
    EXPECT_EQ(g.fe.LabelColors["lblPlayer2"], 15) << "no flashing without a game";
    g.fe.Events.clear();
    g.Click(2); // a press without a game only restores the colour
    EXPECT_EQ(g.fe.LabelColors["lblPlayer2"], 9);
    EXPECT_TRUE(g.fe.Events.empty());
}

} // namespace
} // namespace mesk::testing

namespace mesk::testing {
namespace {

// Node numbers reach the top of 16 bits on the largest web the file format holds; a loop counter
// of the same width never gets past it.
TEST(TurnFlow, LargestWebPlaysUpToTheLastNodeNumber) {
    constexpr int Largest = 32767;
    LinkList chain;
    for (int i = 1; i < Largest; ++i) {
        chain.push_back({i, i + 1});
    }
    chain.push_back({Largest, Largest});
    GameFixture g;
    g.Start(Largest, chain, 1, 3);
    g.Click(Largest);
    EXPECT_TRUE(g.s.Game.InProgress);
    EXPECT_EQ(g.Owner(Largest), 12);
    EXPECT_EQ(g.fe.Labels["LblP1Captured"], "1");
    EXPECT_EQ(g.fe.Labels["LblP2Captured"], "1");
    EXPECT_EQ(g.fe.Labels["LblGrandTotal"], std::to_string(Largest));
}

} // namespace
} // namespace mesk::testing

namespace mesk::testing {
namespace {

// A second web of the same size can reuse the first one's table memory; the links of the web the
// game runs on must still be the ones that spread a claim.
TEST(TurnFlow, NewGameOnAWebOfTheSameSizeUsesItsOwnLinks) {
    GameFixture g;
    g.Start(3, {{1, 2}});
    g.Click(1);
    g.fe.Answers = {true};
    g.Start(3, {{2, 3}});
    g.Click(1);
    EXPECT_EQ(g.Neighbor(2), FreeColor);
    g.Click(3);
    EXPECT_EQ(g.Neighbor(2), 9);
}

} // namespace
} // namespace mesk::testing
