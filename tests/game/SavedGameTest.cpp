#include <gtest/gtest.h>

#include "game/Claim.h"
#include "game/GameHistory.h"
#include "game/SavedGame.h"
#include "game/Turn.h"
#include "support/ScratchFolder.h"
#include "support/StartOnWeb.h"
#include "support/TestWebs.h"

namespace mesk::testing {
namespace {

struct Game {
    ProgramState s;
    TurnListener quiet;
    Turn turn{s, quiet};
    void Press(int16_t node) { PressAtOnce(s, turn, node); }
};

// A node the person to move may claim.
int16_t Pick(const ProgramState& s, SplitMix64& dice) {
    std::vector<int16_t> open;
    for (int16_t n = 1; n <= s.Board.NodeCount; ++n) {
        if (IsLegalClaim(s, n, s.Game.CurrentPlayer)) {
            open.push_back(n);
        }
    }
    return open[static_cast<size_t>(dice.Next() * open.size())];
}

SavedGame Saved(const ProgramState& s, const GameRecord& record) {
    return {s.WebTitle, s.WebPath, s.Game.Setup, record};
}

// Opens what was saved in a fresh program, as Open Game does: the board rebuilt from the record
// and the turn told so.
void Open(Game& g, const std::string& bytes) {
    const SavedGameRead read = ParseSavedGame(bytes, g.s.Colors);
    ASSERT_TRUE(read.Ok()) << read.Detail << "\n" << bytes;
    g.s.WebTitle = read.Game.WebTitle;
    g.s.WebPath = read.Game.WebPath;
    g.s.Game.Setup = read.Game.Setup;
    g.s.Game.Record = read.Game.Record;
    RestoreFromRecord(g.s);
    RunAtOnce(g.turn, g.turn.Reopen());
}

// A game put away at any moment (between claims, during the computer's pause, with undo and redo
// under way) and opened again in a fresh program ends exactly as the game played without a break.
TEST(SavedGame, SavedAndReopenedAtEveryMomentEndsAsTheUnbrokenGame) {
    ScratchFolder folder{"mesk-saved"};
    SplitMix64 dice;
    for (int web = 0; web < 30; ++web) {
        const int players = web % 3 == 0 ? 2 : 1;
        const int difficulty = 1 + web % 4;
        SCOPED_TRACE("web " + std::to_string(web));
        const int nodes = 3 + static_cast<int>(dice.Next() * (difficulty == 4 ? 9 : 22));
        LinkList links;
        for (int l = static_cast<int>(dice.Next() * nodes * 1.6); l > 0; --l) {
            links.push_back({1 + static_cast<int>(dice.Next() * nodes),
                             1 + static_cast<int>(dice.Next() * nodes)});
        }
        auto fresh = [&](Game& g) {
            g.s.Random.Reset(static_cast<uint64_t>(web) * 7919);
            PutWeb(g.s, nodes, links);
            StartGameOnTables(g.s, folder.Path("saved.web"),
                              GameSetup{"Ann", players == 1 ? "The Computer" : "Bob & Co",
                                        static_cast<int16_t>(difficulty),
                                        static_cast<int16_t>(players)});
        };
        // Some presses, an undo now and then (so redo holds something), to the end.
        Game whole;
        fresh(whole);
        std::vector<int16_t> presses;
        while (whole.s.Game.InProgress) {
            presses.push_back(Pick(whole.s, dice));
            whole.Press(presses.back());
        }
        ASSERT_FALSE(whole.s.Game.InProgress);
        const GameRecord ending = whole.s.Game.Record;

        for (size_t k = 0; k < presses.size(); ++k) {
            SCOPED_TRACE("saved after " + std::to_string(k) + " presses");
            Game before;
            fresh(before);
            for (size_t i = 0; i < k; ++i) {
                before.Press(presses[i]);
            }
            // Saved at rest, and once more in the middle of the next press (the computer's
            // pause), with one undo and its redo in the file.
            std::vector<std::string> files{FormatSavedGame(Saved(before.s, before.s.Game.Record))};
            if (CanUndoClaim(before.s)) {
                Game undone;
                fresh(undone);
                for (size_t i = 0; i < k; ++i) {
                    undone.Press(presses[i]);
                }
                UndoClaims(undone.s);
                files.push_back(FormatSavedGame(Saved(undone.s, undone.s.Game.Record)));
            }
            TurnWait wait = before.turn.Press(presses[k]);
            while (!wait.AtRest() && wait.Kind != WaitKind::Pause && wait.Kind != WaitKind::Think) {
                wait = before.turn.Resume();
            }
            files.push_back(FormatSavedGame(Saved(before.s, RecordAtRest(before.s))));

            for (const std::string& file : files) {
                Game opened;
                Open(opened, file);
                // Play on: first what the file holds for redo, then the unbroken game's presses.
                while (CanRedoClaim(opened.s)) {
                    RedoClaims(opened.s);
                    RunAtOnce(opened.turn, opened.turn.Reopen());
                }
                const size_t done = [&] {
                    size_t persons = 0;
                    for (const RecordedClaim& c : opened.s.Game.Record.Claims) {
                        persons += players == 2 || c.Player == 1;
                    }
                    return persons;
                }();
                for (size_t i = done; i < presses.size() && opened.s.Game.InProgress; ++i) {
                    opened.Press(presses[i]);
                }
                EXPECT_EQ(opened.s.Game.Record.Claims, ending.Claims);
                EXPECT_FALSE(opened.s.Game.InProgress);
                EXPECT_EQ(opened.s.Game.Winner, whole.s.Game.Winner);
                EXPECT_EQ(opened.s.Game.WinningScore, whole.s.Game.WinningScore);
            }
        }
    }
}

// A file that is not a saved game, one from a newer version, and a damaged one are refused with
// words that say which, and nothing of them is taken.
TEST(SavedGame, FilesThatAreNotAWholeGameAreRefusedAndSaySo) {
    ScratchFolder folder{"mesk-saved"};
    Game g;
    PutWeb(g.s, 4, {{1, 2}, {2, 3}, {3, 4}});
    StartGameOnTables(g.s, folder.Path("bad.web"), GameSetup{"Ann", "Bob", 1, 2});
    g.Press(1);
    g.Press(4);
    const std::string good = FormatSavedGame(Saved(g.s, g.s.Game.Record));
    ASSERT_TRUE(ParseSavedGame(good, g.s.Colors).Ok());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string bytes;
        SavedGameFault fault;
        const char* detail;
    };
    const Case cases[] = {
        {"empty", "", SavedGameFault::NotASavedGame, ""},
        {"a web file", "4\n1\n2\n", SavedGameFault::NotASavedGame, ""},
        {"a newer version", replaced("GAME 1", "GAME 2"), SavedGameFault::Newer, ""},
        {"a huge version", replaced("GAME 1", "GAME 99999999999999999999"), SavedGameFault::Newer,
         ""},
        {"no version", replaced("GAME 1", "GAME x"), SavedGameFault::Damaged, "no version"},
        {"cut short", good.substr(0, good.size() - 4), SavedGameFault::Damaged, "ends too early"},
        {"cut mid line", good.substr(0, good.find("link 2") + 6), SavedGameFault::Damaged,
         "out of place"},
        {"text after the end", good + "more\n", SavedGameFault::Damaged, "follows its end"},
        {"a claim of a node it may not have", replaced("claim 2 4", "claim 2 2"),
         SavedGameFault::Damaged, "could claim"},
        {"a claim out of turn", replaced("claim 2 4", "claim 1 4"), SavedGameFault::Damaged,
         "whose turn"},
        {"a node beyond the web", replaced("claim 2 4", "claim 2 5"), SavedGameFault::Damaged,
         "out of place"},
        {"a link beyond the web", replaced("link 3 4", "link 3 9"), SavedGameFault::Damaged,
         "out of place"},
        {"a third player", replaced("players 2", "players 3"), SavedGameFault::Damaged,
         "out of place"},
        {"a count too large", replaced("nodes 4", "nodes 40000"), SavedGameFault::Damaged,
         "out of place"},
        {"a control character in a name", replaced("Ann", "A\x01n"), SavedGameFault::Damaged,
         "control character"},
        {"a computer with no level", replaced("players 2\ndifficulty 1", "players 1\ndifficulty 0"),
         SavedGameFault::Damaged, "no difficulty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedGameRead read = ParseSavedGame(c.bytes, g.s.Colors);
        EXPECT_EQ(read.Fault, c.fault);
        EXPECT_NE(read.Detail.find(c.detail), std::string::npos) << read.Detail;
        EXPECT_EQ(read.Game, SavedGame{});
        EXPECT_FALSE(SavedGameFaultText(read, "/x/y.meskgame").empty());
    }
    // Every cut at a line's end but the last is refused too.
    for (size_t at = good.find('\n'); at + 1 < good.size(); at = good.find('\n', at + 1)) {
        EXPECT_FALSE(ParseSavedGame(good.substr(0, at + 1), g.s.Colors).Ok()) << at;
    }
}

} // namespace
} // namespace mesk::testing
