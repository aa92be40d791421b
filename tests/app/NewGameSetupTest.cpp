#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/NewGameSetup.h"
#include "services/qt/QtFileStore.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "support/ScratchFolder.h"
#include "web/WebFile.h"

namespace mesk {
namespace {

using testing::RecordingFrontend;
using testing::RecordingStore;

// A session in a scratch folder whose game start only records the web it was given.
struct Fixture {
    QTemporaryDir dir;
    ProgramState state;
    RecordingFrontend fe;
    RecordingStore store{fe.Events};
    NewGameSession session;
    std::vector<std::string> loaded;

    Fixture() {
        session.PlayerFile = dir.filePath("Player.dat").toStdString();
        session.StartGameOn = [this](ProgramState&, const std::string& path, const GameSetup&) {
            loaded.push_back(path);
            return GameStartResult{true, "", "", MsgIcon::None};
        };
    }
    SessionStart Start(const std::string& answer = "/webs/spiral.web") {
        fe.FileAnswers.push_back(answer);
        return StartSession(session, state, fe);
    }
    std::vector<std::string> Messages() const { return fe.EventsStartingWith("Message"); }
};

TEST(NewGameSetup, WebFileIsAskedWithTheOpenDialogSettingsAndNamesTheWeb) {
    Fixture f;
    f.state.WebTitle = "old.web";
    EXPECT_EQ(f.Start("/home/me/webs/spiral.web"), SessionStart::FirstGame);
    EXPECT_EQ(
        f.fe.EventsStartingWith("OpenDialog"),
        std::vector<std::string>{"OpenDialog[Select Web File|web (*.web)|*.web|web|old.web] -> "
                                 "/home/me/webs/spiral.web"});
    EXPECT_EQ(f.state.WebPath, "/home/me/webs/spiral.web");
    EXPECT_EQ(f.state.WebTitle, "spiral.web");
}

// The web's name, the key of the Hall of Fame, follows the name rule; the file opened is the one
// chosen.
TEST(NewGameSetup, TheWebIsNamedByTheRuleButTheChosenFileIsOpened) {
    const struct {
        const char* chosen;
        const char* path;
        const char* title;
    } cases[] = {
        {"/webs/SPIDER.WEB", "/webs/SPIDER.WEB", "SPIDER.web"},
        {"/webs/my.board.web", "/webs/my.board.web", "my.web"},
        {"/webs/board.txt", "/webs/board.web", "board.web"},
        {"/webs/v1.2/board", "/webs/v1.2/board.web", "board.web"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.Start(c.chosen);
        EXPECT_EQ(f.state.WebPath, c.path) << c.chosen;
        EXPECT_EQ(f.state.WebTitle, c.title) << c.chosen;
        ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "Ann", ""));
        EXPECT_EQ(f.loaded, std::vector<std::string>{c.path}) << c.chosen;
    }
}

TEST(NewGameSetup, CancellingTheWebFileTouchesNothingElse) {
    Fixture f;
    f.state.WebPath = "/webs/old.web";
    f.state.WebTitle = "old.web";
    f.state.Game.Setup = {"Ann", "Bob", 2, 2};
    EXPECT_EQ(f.Start(""), SessionStart::NoWeb);
    EXPECT_TRUE(f.session.NoWebChosen);
    EXPECT_TRUE(f.state.WebPath.empty()) << "the caller must see that no game is to start";
    EXPECT_EQ(f.state.WebTitle, "old.web");
    EXPECT_TRUE(f.state.Game.FirstGame);
    EXPECT_EQ(f.state.Game.Setup.Player1Name, "Ann");
    EXPECT_EQ(f.state.Game.Setup.PlayerCount, 2);
    EXPECT_TRUE(f.fe.EventsStartingWith("Write").empty());
    EXPECT_TRUE(f.loaded.empty());
}

TEST(NewGameSetup, FirstGameStartsFromDefaultsOnceThenFromTheCurrentSetup) {
    Fixture f;
    f.state.Game.Setup = {"Ann", "Bob", 3, 2};
    EXPECT_EQ(f.Start(), SessionStart::FirstGame);
    EXPECT_FALSE(f.state.Game.FirstGame);
    const GameSetup& d = f.session.DialogSetup;
    EXPECT_EQ(d.Player1Name, "");
    EXPECT_EQ(d.Player2Name, "The Computer");
    EXPECT_EQ(d.Difficulty, 1);
    EXPECT_EQ(d.PlayerCount, 1);

    NewGameSession next;
    next.PlayerFile = f.session.PlayerFile;
    f.fe.FileAnswers.push_back("/webs/spiral.web");
    EXPECT_EQ(StartSession(next, f.state, f.fe), SessionStart::ShowSetup);
    EXPECT_EQ(next.DialogSetup.Player1Name, "Ann");
    EXPECT_EQ(next.DialogSetup.Difficulty, 3);
    EXPECT_EQ(next.DialogSetup.PlayerCount, 2);
}

TEST(NewGameSetup, OkChecksTheNamesInOrderAndStaysOpenOnTheFirstFailure) {
    struct Case {
        const char* what;
        int16_t playerCount;
        std::string p1, p2;
        std::string message; // empty: accepted
    };
    const Case cases[] = {
        {"player 1 empty, even with player 2 empty too", 2, "", "",
         "You must select or enter the Player 1."},
        {"player 1 empty against the computer", 1, "", "The Computer",
         "You must select or enter the Player 1."},
        {"player 2 empty in a two-person game", 2, "Ann", "",
         "You must select or enter the Player 2."},
        {"same name twice", 2, "Ann", "Ann", "Player 1 and Player 2 may not be the same person."},
        {"player 1 named like the computer's box", 1, "The Computer", "The Computer",
         "Player 1 and Player 2 may not be the same person."},
        {"first opening: the computer's box is still empty", 1, "The Computer", "", ""},
        {"names differing in case", 2, "bob", "Bob", ""},
        {"player 2 empty does not matter against the computer", 1, "Ann", "", ""},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.Start();
        f.session.DialogSetup.PlayerCount = c.playerCount;
        const bool closed = AcceptSetup(f.session, f.state, f.fe, f.store, c.p1, c.p2);
        EXPECT_EQ(closed, c.message.empty()) << c.what;
        if (c.message.empty()) {
            EXPECT_TRUE(f.Messages().empty()) << c.what;
            EXPECT_EQ(f.state.Game.Setup.Player1Name, c.p1) << c.what;
            EXPECT_EQ(f.loaded, std::vector<std::string>{"/webs/spiral.web"}) << c.what;
        } else {
            EXPECT_EQ(f.Messages(), std::vector<std::string>{"Message[MESK|None] " + c.message})
                << c.what;
            EXPECT_TRUE(f.loaded.empty()) << c.what;
            EXPECT_TRUE(f.fe.EventsStartingWith("Write").empty()) << c.what;
            EXPECT_EQ(f.state.Game.Setup.PlayerCount, 0) << c.what << ": setup not taken";
        }
    }
}

TEST(NewGameSetup, AcceptTakesTheSetupRemembersNamesAndLoadsTheWeb) {
    Fixture f;
    f.Start();
    ChoosePlayers(f.session.DialogSetup, 1);
    ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "Ann", "Bob"));
    EXPECT_EQ(f.state.Game.Setup.Player1Name, "Ann");
    EXPECT_EQ(f.state.Game.Setup.Player2Name, "Bob");
    EXPECT_EQ(f.state.Game.Setup.PlayerCount, 2);
    EXPECT_EQ(f.store.Files[f.session.PlayerFile], "Bob\r\nAnn\r\n");
    EXPECT_EQ(f.state.WebPath, "/webs/spiral.web");
    // Names are saved before the web is read.
    EXPECT_EQ(f.fe.Events.back(), "Write " + f.session.PlayerFile);
}

TEST(NewGameSetup, ComputerIsNeverRememberedAsPlayerTwoButIsAsPlayerOne) {
    {
        Fixture f;
        f.Start();
        ChoosePlayers(f.session.DialogSetup, 1);
        ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "Ann", "The Computer"));
        EXPECT_EQ(f.store.Files[f.session.PlayerFile], "Ann\r\n");
    }
    {
        Fixture f;
        f.Start();
        ChoosePlayers(f.session.DialogSetup, 1);
        ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "The Computer", "Ann"));
        EXPECT_EQ(f.store.Files[f.session.PlayerFile], "The Computer\r\nAnn\r\n");
    }
    {
        // Against the computer the second box is not looked at.
        Fixture f;
        f.Start();
        ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "Ann", "Typed"));
        EXPECT_EQ(f.store.Files[f.session.PlayerFile], "Ann\r\n");
        EXPECT_EQ(f.state.Game.Setup.Player2Name, "The Computer");
    }
}

TEST(NewGameSetup, FailedSaveOfNamesIsReportedAndTheGameStillStarts) {
    Fixture f;
    f.Start();
    f.store.FailWrites = true;
    ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "Ann", ""));
    const auto messages = f.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Message[Mesk Error|Exclamation] The player names could not be "
                                "saved",
                                0),
              0u)
        << messages[0];
    EXPECT_EQ(f.loaded.size(), 1u);
    EXPECT_EQ(f.state.WebPath, "/webs/spiral.web");
    EXPECT_EQ(f.state.Game.Setup.Player1Name, "Ann");
}

TEST(NewGameSetup, WebThatFailsToLoadIsReportedAndStartsNoGame) {
    Fixture f;
    f.session.StartGameOn = StartGame; // the real start
    const std::string path = f.dir.filePath("GONE.web").toStdString();
    f.Start(path);
    EXPECT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "Ann", ""));
    EXPECT_EQ(f.Messages(),
              std::vector<std::string>{"Message[Mesk Error|Exclamation] The web file \"" + path +
                                       "\" was not loaded.\r\nThe file cannot be opened."});
    EXPECT_TRUE(f.state.WebPath.empty());
    EXPECT_FALSE(f.state.Game.InProgress);
}

// A node off the map can never be pressed, so a game on such a web could never end.
TEST(NewGameSetup, WebWithANodeOffTheMapIsRefusedByNameAndStartsNoGame) {
    Fixture f;
    f.session.StartGameOn = StartGame; // the real start
    const std::string path = f.dir.filePath("WIDE.WEB").toStdString();
    // Node 2 lies on the map as written but the header's offsets (Y first, then X) shift its
    // clickable square (the centre, 6 pixels either way) clear off it; node 3 is shifted only
    // part of the way and still touches the map, as node 8 does as written; node 7 lies off it as
    // written. The first one off is named.
    std::ofstream(path, std::ios::binary)
        << "8 0 -10 0\n10 20\n20 3\n30 5\n40 20\n50 20\n60 20\n700 30\n-5 30\n";
    f.Start(path);
    ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "Ann", ""));
    EXPECT_EQ(f.Messages(),
              std::vector<std::string>{"Message[Mesk Error|Exclamation] The web file \"" + path +
                                       "\" cannot be played: node 2 at (20, -7) lies outside the "
                                       "map."});
    EXPECT_TRUE(f.state.WebPath.empty()) << "no game starts";
    EXPECT_EQ(f.state.Game.Setup.Player1Name, "Ann") << "the setup is still taken";

    // The map's size is the one the main window set; a node is on it while its square reaches
    // the map's last pixel (the node at x 700 reaches back to 694).
    const struct {
        int width, height;
        bool refused;
    } sizes[] = {{631, 339, true}, {701, 339, false}, {695, 339, false}, {694, 339, true}};
    for (const auto& size : sizes) {
        Fixture g;
        g.state.MapWidth = size.width;
        g.state.MapHeight = size.height;
        g.session.StartGameOn = StartGame;
        const std::string web = g.dir.filePath("EDGE.web").toStdString();
        std::ofstream(web, std::ios::binary) << "2 0 0 0\n0 0\n700 338\n";
        g.Start(web);
        ASSERT_TRUE(AcceptSetup(g.session, g.state, g.fe, g.store, "Ann", ""));
        EXPECT_EQ(g.state.WebPath.empty(), size.refused) << size.width;
        EXPECT_EQ(g.state.Game.InProgress, !size.refused) << size.width;
        EXPECT_EQ(g.Messages().size(), size.refused ? 1u : 0u) << size.width;
    }
}

TEST(NewGameSetup, CancelKeepsModeAndDifficultyButNotTheTypedNames) {
    Fixture f;
    f.state.Game.FirstGame = false;
    f.state.Game.Setup = {"Ann", "The Computer", 1, 1};
    ASSERT_EQ(f.Start(), SessionStart::ShowSetup);
    f.session.DialogSetup.Difficulty = 3;
    EXPECT_EQ(ChoosePlayers(f.session.DialogSetup, 1), "") << "the computer's name is cleared";
    CancelSetup(f.session, f.state);
    EXPECT_TRUE(f.state.WebPath.empty());
    EXPECT_EQ(f.state.Game.Setup.PlayerCount, 2);
    EXPECT_EQ(f.state.Game.Setup.Difficulty, 3);
    EXPECT_EQ(f.state.Game.Setup.Player1Name, "Ann");
    EXPECT_TRUE(f.fe.EventsStartingWith("Write").empty());
}

TEST(NewGameSetup, SwitchingPlayersSetsTheSecondName) {
    GameSetup s{"Ann", "Bob", 2, 2};
    EXPECT_EQ(ChoosePlayers(s, 1), "Bob");
    EXPECT_EQ(ChoosePlayers(s, 0), "The Computer");
    EXPECT_EQ(s.Player2Name, "The Computer");
    EXPECT_EQ(s.PlayerCount, 1);
    EXPECT_EQ(ChoosePlayers(s, 1), "");
    EXPECT_EQ(s.PlayerCount, 2);
}

TEST(NewGameSetup, NamesFileWithMoreThanTwentyFiveLinesIsNotDestroyedBySaving) {
    Fixture f;
    std::string bytes;
    for (int i = 0; i < 30; ++i) {
        bytes += 'N';
        bytes += std::to_string(10 + i);
        bytes += "\r\n";
    }
    std::ofstream(f.session.PlayerFile, std::ios::binary) << bytes;
    f.Start();
    ASSERT_EQ(f.session.Players.Count, 25) << "the names that fit are offered";
    ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "N10", ""));
    // Rewriting the list would drop five of its names.
    EXPECT_TRUE(f.fe.EventsStartingWith("Write").empty());
    EXPECT_EQ(f.Messages().size(), 1u);
    EXPECT_EQ(testing::ReadFile(f.session.PlayerFile), bytes);
}

// "Åsa" as an older program wrote it, in the Western single-byte code page (C5 73 61).
TEST(NewGameSetup, NameFromAnOlderSingleByteFileIsOfferedAndChosenAsWritten) {
    Fixture f;
    std::ofstream(f.session.PlayerFile, std::ios::binary) << "\xC5sa\r\nBob\r\n";
    f.Start();
    ASSERT_EQ(f.session.Players.Count, 2);
    EXPECT_EQ(f.session.Players.Names[1], "\xC3\x85sa");
    ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "\xC3\x85sa", ""));
    EXPECT_EQ(f.store.Files[f.session.PlayerFile], "\xC3\x85sa\r\nBob\r\n");
}

} // namespace
} // namespace mesk

namespace mesk {
namespace {

// Names of any length can be typed; a file the program writes never goes past what its reader
// takes, so the next start still offers every name.
TEST(PlayerFile, LongNamesNeverMakeAFileTheReaderRefuses) {
    Fixture f;
    std::string typedBefore;
    for (int i = 0; i < 26; ++i) {
        f.Start();
        ChoosePlayers(f.session.DialogSetup, 0);
        const std::string name = std::string(60000 + i, static_cast<char>('A' + i));
        ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, i == 25 ? "Short" : name, ""));
        ASSERT_TRUE(f.Messages().empty()) << f.Messages()[0];
        const std::string& saved = f.store.Files[f.session.PlayerFile];
        ASSERT_LE(saved.size(), MaxPlayerFileBytes) << i;
        std::ofstream(f.session.PlayerFile, std::ios::binary | std::ios::trunc) << saved;
        f.store.Files.erase(f.session.PlayerFile);
    }
    PlayerNameList back;
    EXPECT_EQ(LoadPlayerNames(back, f.session.PlayerFile), PlayerFileRead::Read);
    EXPECT_NE(FindPlayerName(back, "Short"), 0);
    EXPECT_EQ(back.Count, 1) << "names too long for the file are played with, not remembered";

    // The longest name that is remembered: a full list of them still fits.
    PlayerNameList full;
    for (int i = 0; i < PlayerNameCapacity; ++i) {
        AddPlayerName(full, std::string(MaxRememberedNameBytes, static_cast<char>('a' + i)));
    }
    EXPECT_LE(PlayerFileText(full).size(), MaxPlayerFileBytes);
}

// A list that could not be read keeps its names: it is never written in that run, and the first
// skipped save says so once.
TEST(PlayerFile, AnUnreadableListIsNeverOverwrittenAndTheSkippedSaveSaysSoOnce) {
    Fixture f;
    const std::string huge(MaxPlayerFileBytes + 1, 'n');
    std::ofstream(f.session.PlayerFile, std::ios::binary) << huge;
    for (const char* name : {"Ann", "Bob"}) {
        f.Start();
        EXPECT_EQ(f.session.Players.Count, 0);
        ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, name, ""));
    }
    EXPECT_TRUE(f.fe.EventsStartingWith("Write").empty());
    EXPECT_EQ(f.Messages(),
              (std::vector<std::string>{"Message[Mesk Error|Exclamation] The player names were "
                                        "not saved: \"" +
                                        f.session.PlayerFile +
                                        "\" could not be read as a list of at most 25 player "
                                        "names, so it was left as it was.\r\nThe game starts "
                                        "anyway; new names will not be offered next time."}));
    EXPECT_EQ(testing::ReadFile(f.session.PlayerFile), huge);
    EXPECT_EQ(f.state.WebPath, "/webs/spiral.web") << "the game starts anyway";
}

// Only a list of names is rewritten: a picture or a letter that Player.dat is, or links to, stays
// as it is, and the skipped save says why.
TEST(PlayerFile, AFileThatIsNotAListOfNamesIsKeptThroughALinkToo) {
    const struct {
        const char* kind;
        std::string bytes;
        bool link;
    } cases[] = {
        {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20), false},
        {"a link to a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20), true},
        {"a link to a letter", "Dear Ann,\n\nThe game is on Sunday.\n", true},
    };
    for (const auto& c : cases) {
        Fixture f;
        const std::string target =
            c.link ? f.dir.filePath("elsewhere").toStdString() : f.session.PlayerFile;
        std::ofstream(target, std::ios::binary) << c.bytes;
        if (c.link) {
            std::filesystem::create_symlink(target, f.session.PlayerFile);
        }
        f.Start();
        EXPECT_EQ(f.session.Players.Count, 0) << c.kind;
        QtFileStore disk;
        ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, disk, "Cid", "")) << c.kind;
        EXPECT_EQ(testing::ReadFile(target), c.bytes) << c.kind;
        EXPECT_EQ(std::filesystem::is_symlink(f.session.PlayerFile), c.link) << c.kind;
        ASSERT_EQ(f.Messages().size(), 1u) << c.kind;
        EXPECT_NE(f.Messages()[0].find("could not be read as a list of at most 25 player names"),
                  std::string::npos)
            << f.Messages()[0];
    }

    // A list with blank lines after its names, as an editor leaves it, is still a list.
    Fixture f;
    std::ofstream(f.session.PlayerFile, std::ios::binary) << "Ann\r\n\r\n\n";
    f.Start();
    QtFileStore disk;
    ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, disk, "Cid", ""));
    EXPECT_TRUE(f.Messages().empty());
    EXPECT_EQ(testing::ReadFile(f.session.PlayerFile), "Cid\r\nAnn\r\n");
}

// Two New Game dialogs open at once (two copies of the program, or one after the other) each
// keep the names the other saved.
TEST(PlayerFile, TwoDialogsAcceptedInTurnKeepBothNames) {
    Fixture a;
    std::ofstream(a.session.PlayerFile, std::ios::binary) << "Old\r\n";
    Fixture b;
    b.session.PlayerFile = a.session.PlayerFile;
    a.Start();
    b.Start();
    ASSERT_TRUE(AcceptSetup(a.session, a.state, a.fe, a.store, "Ann", ""));
    std::ofstream(a.session.PlayerFile, std::ios::binary | std::ios::trunc)
        << a.store.Files[a.session.PlayerFile];
    ASSERT_TRUE(AcceptSetup(b.session, b.state, b.fe, b.store, "Bob", ""));
    EXPECT_EQ(b.store.Files[b.session.PlayerFile], "Old\r\nBob\r\nAnn\r\n");
}

// A portable copy that cannot write beside itself starts from the names beside it, as it does
// for the Hall of Fame, until the player has a list of their own.
TEST(PlayerFile, TheListBesideTheProgramIsTheStartingList) {
    Fixture f;
    QTemporaryDir shipped;
    const std::string starting = shipped.filePath("Player.dat").toStdString();
    std::ofstream(starting, std::ios::binary) << "Zoe\r\nAnn\r\n";
    f.state.Paths.StartingPlayerFile = starting;
    f.Start();
    EXPECT_EQ(f.session.Players.Count, 2);
    ASSERT_TRUE(AcceptSetup(f.session, f.state, f.fe, f.store, "Bob", ""));
    EXPECT_EQ(f.store.Files[f.session.PlayerFile], "Zoe\r\nBob\r\nAnn\r\n");
    EXPECT_EQ(testing::ReadFile(starting), "Zoe\r\nAnn\r\n") << "the starting list is not written";

    // Once the player has a list, it is the one read.
    std::ofstream(f.session.PlayerFile, std::ios::binary) << "Cid\r\n";
    f.Start();
    EXPECT_EQ(f.session.Players.Count, 1);
}

} // namespace
} // namespace mesk
