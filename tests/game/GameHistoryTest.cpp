#include <gtest/gtest.h>

#include "game/Claim.h"
#include "game/GameHistory.h"
#include "game/Hint.h"
#include "game/Scoring.h"
#include "game/Turn.h"
#include "support/ScratchFolder.h"
#include "support/StartOnWeb.h"
#include "support/TestWebs.h"

namespace mesk::testing {
namespace {

// What a person sees and what the next claim depends on: the board, the counts, the turn and the
// random stream.
struct Moment {
    Web Board;
    BoardCounts Counts;
    int16_t Player = 0;
    uint64_t Random = 0;
    bool InProgress = false;

    bool operator==(const Moment&) const = default;
};

Moment Now(const ProgramState& s) {
    return {s.Board, CountBoard(s), s.Game.CurrentPlayer, s.Random.State(), s.Game.InProgress};
}

struct Game {
    ProgramState s;
    TurnListener quiet;
    Turn turn{s, quiet};

    Game(const ScratchFolder& folder, int nodes, const LinkList& links, int players, int difficulty,
         uint64_t random) {
        s.Random.Reset(random);
        PutWeb(s, nodes, links);
        StartGameOnTables(s, folder.Path("history.web"),
                          GameSetup{"Ann", players == 1 ? "The Computer" : "Bob",
                                    static_cast<int16_t>(difficulty),
                                    static_cast<int16_t>(players)});
    }
    void Press(int16_t node) { PressAtOnce(s, turn, node); }
};

// A person's claim that the rules allow, chosen by dice.
int16_t LegalPick(const ProgramState& s, SplitMix64& dice) {
    std::vector<int16_t> open;
    for (int16_t n = 1; n <= s.Board.NodeCount; ++n) {
        if (IsLegalClaim(s, n, s.Game.CurrentPlayer)) {
            open.push_back(n);
        }
    }
    return open.empty() ? int16_t{0} : open[static_cast<size_t>(dice.Next() * open.size())];
}

// Undo must give back exactly the game that the shortened list of presses gives when played from
// the start, whatever the claims did (spread, turned nodes neutral, ended the game); redo, and the
// same press made again, must bring back the very replies the computer gave the first time.
TEST(GameHistory, UndoEqualsAPlainReplayOfTheShorterGameAndRedoGivesTheSameReplies) {
    struct Setup {
        const char* name;
        int players, difficulty;
    };
    const Setup setups[] = {
        {"two people", 2, 1}, {"Easy", 1, 1}, {"Medium", 1, 2}, {"Hard", 1, 3}, {"Expert", 1, 4}};
    ScratchFolder folder{"mesk-history"};
    SplitMix64 dice;
    int neutralUndone = 0, endsUndone = 0;
    for (int web = 0; web < 24; ++web) {
        const Setup& setup = setups[web % std::size(setups)];
        SCOPED_TRACE(std::string(setup.name) + ", web " + std::to_string(web));
        const int nodes = 4 + static_cast<int>(dice.Next() * (setup.difficulty == 4 ? 9 : 20));
        LinkList links;
        for (int l = static_cast<int>(dice.Next() * nodes * 1.5); l > 0; --l) {
            links.push_back({1 + static_cast<int>(dice.Next() * nodes),
                             1 + static_cast<int>(dice.Next() * nodes)});
        }
        const uint64_t random = static_cast<uint64_t>(dice.Next() * 1e15);

        Game played(folder, nodes, links, setup.players, setup.difficulty, random);
        std::vector<int16_t> presses;
        std::vector<Moment> atRest{Now(played.s)};
        while (played.s.Game.InProgress) {
            const int16_t pick = LegalPick(played.s, dice);
            ASSERT_NE(pick, 0) << "a game in progress with no claim for the person";
            presses.push_back(pick);
            played.Press(pick);
            if (played.s.Game.InProgress) {
                atRest.push_back(Now(played.s));
            }
        }
        const std::vector<RecordedClaim> whole = played.s.Game.Record.Claims;
        const int16_t winner = played.s.Game.Winner;

        // Back from the end, one step at a time, against a fresh game of fewer presses.
        for (size_t k = presses.size(); k-- > 0;) {
            ASSERT_TRUE(CanUndoClaim(played.s));
            const Web beforeUndo = played.s.Board;
            UndoClaims(played.s);
            Game replay(folder, nodes, links, setup.players, setup.difficulty, random);
            for (size_t i = 0; i < k; ++i) {
                replay.Press(presses[i]);
            }
            ASSERT_EQ(Now(played.s), Now(replay.s)) << "after undoing to " << k << " presses";
            EXPECT_EQ(played.s.Game.Record.Claims, replay.s.Game.Record.Claims);
            ASSERT_EQ(Now(played.s), atRest[k]);
            endsUndone += k + 1 == presses.size();
            for (int16_t n = 1; n <= beforeUndo.NodeCount; ++n) {
                neutralUndone += beforeUndo.Nodes[n].OwnerColor == played.s.Colors.Both &&
                                 played.s.Board.Nodes[n].OwnerColor == FreeColor;
            }
        }
        EXPECT_FALSE(CanUndoClaim(played.s));
        EXPECT_TRUE(played.s.Game.Record.Assisted);

        // Forward again to the last moment before the end, then the last press once more: the
        // same claims, the same end.
        for (size_t k = 1; k < presses.size(); ++k) {
            RedoClaims(played.s);
            RunAtOnce(played.turn, played.turn.Reopen());
            ASSERT_EQ(Now(played.s), atRest[k]) << "after redoing to " << k << " presses";
        }
        played.Press(presses.back());
        EXPECT_EQ(played.s.Game.Record.Claims, whole);
        EXPECT_FALSE(played.s.Game.InProgress);
        EXPECT_EQ(played.s.Game.Winner, winner);

        // After the end, undo opens the game again, and redo ends it again.
        UndoClaims(played.s);
        EXPECT_TRUE(played.s.Game.InProgress);
        EXPECT_EQ(Now(played.s), atRest[presses.size() - 1]);
        RedoClaims(played.s);
        RunAtOnce(played.turn, played.turn.Reopen());
        EXPECT_FALSE(played.s.Game.InProgress);
        EXPECT_EQ(played.s.Game.Winner, winner);
        EXPECT_EQ(played.s.Game.Record.Claims, whole);
    }
    EXPECT_GT(neutralUndone, 0) << "no undo turned a neutral node free again";
    EXPECT_EQ(endsUndone, 24);
}

// Against the computer a step is the person's claim with its reply; a reply still to come (undo
// during the computer's pause) goes with the claim it answers.
TEST(GameHistory, StepsAndCaptionsNameWhatTheyTakeBack) {
    ScratchFolder folder{"mesk-history"};
    {
        Game g(folder, 8, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, 1, 1, 0);
        EXPECT_EQ(UndoClaimCaption(g.s), "Undo Claim");
        EXPECT_FALSE(CanUndoClaim(g.s));
        g.Press(1);
        const int16_t reply = g.s.Game.Record.Claims.at(1).Node;
        EXPECT_EQ(UndoClaimCaption(g.s), "Undo Ann's Claim of Node 1 and the Reply");
        UndoClaims(g.s);
        EXPECT_TRUE(g.s.Game.Record.Claims.empty());
        EXPECT_EQ(RedoClaimCaption(g.s), "Redo Ann's Claim of Node 1 and the Reply");
        RedoClaims(g.s);
        EXPECT_EQ(g.s.Game.Record.Claims.at(1).Node, reply);
        EXPECT_EQ(RedoClaimCaption(g.s), "Redo Claim");

        // The person claims in a pair nobody has touched, so the game goes on, and the
        // computer's pause begins: the reply has not come.
        int16_t untouched = 3;
        while (g.s.Board.Nodes[untouched].NeighborColor != FreeColor ||
               g.s.Board.Nodes[untouched].OwnerColor != FreeColor) {
            untouched += 2;
        }
        TurnWait wait = g.turn.Press(untouched);
        while (!wait.AtRest() && wait.Kind != WaitKind::Pause) {
            wait = g.turn.Resume();
        }
        ASSERT_EQ(g.s.Game.Record.Claims.back().Player, 1);
        EXPECT_EQ(UndoClaimCaption(g.s), "Undo Ann's Claim of Node " + std::to_string(untouched));
        const GameRecord atRest = RecordAtRest(g.s);
        ASSERT_EQ(atRest.Claims.size(), 2u);
        ASSERT_EQ(atRest.Redo.size(), 1u);
        EXPECT_EQ(atRest.Redo.back().Node, untouched);
        g.turn.Cancel();
        UndoClaims(g.s);
        EXPECT_EQ(g.s.Game.Record.Claims.size(), 2u);
        EXPECT_EQ(g.s.Game.CurrentPlayer, 1);
        EXPECT_FALSE(g.s.Game.Busy);
    }
    {
        Game g(folder, 4, {{1, 2}, {3, 4}}, 2, 1, 0);
        g.Press(1);
        g.Press(3);
        g.s.Game.Setup.Player2Name = "R&D";
        EXPECT_EQ(UndoClaimCaption(g.s), "Undo R&&D's Claim of Node 3");
        UndoClaims(g.s);
        EXPECT_EQ(g.s.Game.CurrentPlayer, 2);
        EXPECT_EQ(UndoClaimCaption(g.s), "Undo Ann's Claim of Node 1");
    }
}

// A new claim after undo makes a new history: what redo held is gone.
TEST(GameHistory, AClaimAfterUndoDropsRedoAndRestartForgetsTheHelp) {
    ScratchFolder folder{"mesk-history"};
    Game g(folder, 6, {{1, 2}, {3, 4}, {5, 6}}, 2, 1, 0);
    g.Press(1);
    g.Press(3);
    UndoClaims(g.s);
    EXPECT_TRUE(CanRedoClaim(g.s));
    g.Press(5);
    EXPECT_FALSE(CanRedoClaim(g.s));
    EXPECT_TRUE(g.s.Game.Record.Assisted);
    RestartRecord(g.s);
    EXPECT_FALSE(g.s.Game.Record.Assisted);
    EXPECT_TRUE(g.s.Game.Record.Claims.empty());
    EXPECT_EQ(g.s.Board, g.s.Game.Record.Start);
    EXPECT_EQ(g.s.Game.CurrentPlayer, 1);
}

// A hint is Expert's legal choice for the player to move and leaves the game's random stream
// where it was: the game then goes on exactly as without the hint.
TEST(GameHistory, AHintChoosesALegalNodeAndDrawsNothingFromTheGame) {
    ScratchFolder folder{"mesk-history"};
    for (int players : {1, 2}) {
        Game hinted(folder, 9, {{1, 2}, {2, 3}, {4, 5}, {6, 7}, {7, 8}}, players, 1, 77);
        Game plain(folder, 9, {{1, 2}, {2, 3}, {4, 5}, {6, 7}, {7, 8}}, players, 1, 77);
        for (int16_t press : {1, 6, 9}) {
            const uint64_t before = hinted.s.Random.State();
            const std::atomic<bool> stop{false};
            const int16_t node = HintWork(hinted.s)(stop);
            EXPECT_TRUE(IsLegalClaim(hinted.s, node, hinted.s.Game.CurrentPlayer)) << node;
            EXPECT_EQ(hinted.s.Random.State(), before);
            hinted.Press(press);
            plain.Press(press);
            EXPECT_EQ(hinted.s.Game.Record.Claims, plain.s.Game.Record.Claims);
        }
    }
}

} // namespace
} // namespace mesk::testing
