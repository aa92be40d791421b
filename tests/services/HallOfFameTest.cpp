#include <gtest/gtest.h>

#include <filesystem>

#include "app/ModeSwitch.h"
#include "services/Commands.h"
#include "services/HallOfFame.h"
#include "services/ScoreText.h"
#include "support/HostileFiles.h"
#include "support/RecordingFrontend.h"
#include "support/ScratchFolder.h"

namespace mesk::testing {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class HallOfFameFile : public ::testing::Test {
  protected:
    std::string Path() const { return folder_.Path("MESK.HOF"); }
    void PutFile(const std::string& bytes) const { folder_.Write("MESK.HOF", bytes); }

    ScratchFolder folder_{"mesk-hof"};
    ProgramState s;
    RecordingFrontend fe;
};

void Add(ProgramState& s, std::string web, int16_t difficulty, std::string name, int32_t score) {
    s.Scores[++s.ScoreCount] = ScoreEntry{std::move(web), difficulty, std::move(name), score};
}

// "W<i>.WEB", built by appending (GCC 12 warns wrongly about "W" + std::to_string(i)).
std::string NumberedWeb(int i) {
    std::string name = "W";
    name.append(std::to_string(i)).append(".WEB");
    return name;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

TEST_F(HallOfFameFile, RecordsAreByteExactAndReadBack) {
    Add(s, "A.WEB", 2, "Ann", 14);
    Add(s, "B.WEB", 3, "", -2);
    Add(s, "C.WEB", 1, "\xC3\x85sa", 70000); // "Åsa": one Latin-1 byte for Å
    const std::string expected =
        Bytes({5, 0}) + "A.WEB" + Bytes({2, 0, 3, 0}) + "Ann" + Bytes({14, 0, 0, 0}) +
        Bytes({5, 0}) + "B.WEB" + Bytes({3, 0, 0, 0}) + Bytes({0xFE, 0xFF, 0xFF, 0xFF}) +
        Bytes({5, 0}) + "C.WEB" + Bytes({1, 0, 3, 0, 0xC5}) + "sa" + Bytes({0x70, 0x11, 1, 0});
    WriteScoresOnClose(s, fe);
    ASSERT_EQ(fe.Files["MESK.HOF"], expected);

    PutFile(expected);
    ProgramState back;
    ReadScoresFile(back, fe, Path());
    ASSERT_EQ(back.ScoreCount, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(back.Scores[i].WebName, s.Scores[i].WebName);
        EXPECT_EQ(back.Scores[i].Difficulty, s.Scores[i].Difficulty);
        EXPECT_EQ(back.Scores[i].PlayerName, s.Scores[i].PlayerName);
        EXPECT_EQ(back.Scores[i].Score, s.Scores[i].Score);
    }
}

TEST(HallOfFameText, EveryNameReadsBackUnchanged) {
    const std::string names[] = {
        "",
        "Ann",
        "\xC3\xA9t\xC3\xA9",                // Latin-1 only
        "\xC3\x84\xC2\xBF",                 // Latin-1 whose bytes look like another UTF-8 text
        "\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0", // Cyrillic
        "Zo\xC3\xAB \xE2\x82\xAC",          // Latin-1 with a euro sign
        "\xF0\x9F\x8E\xB2 dice",            // beyond the basic plane
        "bad \xFF\xFE bytes",               // not UTF-8 at all
        std::string("\0lead", 5),           // a leading NUL
    };
    for (const std::string& name : names) {
        EXPECT_EQ(DecodeScoreText(EncodeScoreText(name)), name) << name;
    }
    EXPECT_EQ(EncodeScoreText("\xC3\xA9t\xC3\xA9"), "\xE9t\xE9");
    EXPECT_EQ(EncodeScoreText("\xD0\x94"), std::string("\0\xD0\x94", 3));
}

TEST_F(HallOfFameFile, TrailingPartialRecordIsIgnored) {
    Add(s, "A.WEB", 1, "Ann", 5);
    Add(s, "B.WEB", 1, "Bob", 6);
    WriteScoresOnClose(s, fe);
    const std::string whole = fe.Files["MESK.HOF"];
    for (size_t cut = 1; cut < 18; ++cut) {
        PutFile(whole.substr(0, whole.size() - cut));
        ProgramState back;
        ReadScoresFile(back, fe, Path());
        EXPECT_EQ(back.ScoreCount, 1) << "cut " << cut;
        EXPECT_EQ(back.Scores[1].PlayerName, "Ann");
    }
}

TEST_F(HallOfFameFile, MoreThanAHundredRecordsKeepTheFirstHundred) {
    ProgramState big;
    std::string bytes;
    for (int i = 1; i <= 130; ++i) {
        ProgramState one;
        Add(one, NumberedWeb(i), 1, "P", i);
        bytes += EncodeScores(one);
    }
    PutFile(bytes);
    ReadScoresFile(big, fe, Path());
    ASSERT_EQ(big.ScoreCount, 100);
    EXPECT_EQ(big.Scores[1].WebName, "W1.WEB");
    EXPECT_EQ(big.Scores[100].WebName, "W100.WEB");
    EXPECT_TRUE(fe.EventsStartingWith("Message").empty());
}

TEST_F(HallOfFameFile, MissingFileIsCreatedEmpty) {
    s.ScoreCount = 3;
    ReadScoresFile(s, fe, Path());
    EXPECT_EQ(s.ScoreCount, 0);
    EXPECT_EQ(fe.Events, (Strings{"Write " + Path()}));
    EXPECT_EQ(fe.Files[Path()], "");

    // A file that cannot even be created: the report claims no earlier file.
    fe.Events.clear();
    fe.Files.clear();
    fe.FailWrites = true;
    ReadScoresFile(s, fe, Path());
    EXPECT_EQ(fe.EventsStartingWith("Message"),
              (Strings{"Message[Runtime Error Occurred|None] Routine: ReadScoresFile\r\nError #: "
                       "61\r\nMessage: The file could not be written (a read-only folder or a "
                       "full disk); any file of that name was left as it was\r\n"}));
}

TEST_F(HallOfFameFile, UnreadableFileIsReportedAndTheTableKept) {
    fs::create_directory(Path()); // a folder where the file should be
    Add(s, "A.WEB", 1, "Ann", 5);
    ReadScoresFile(s, fe, Path());
    EXPECT_EQ(s.ScoreCount, 1);
    EXPECT_EQ(fe.Events, (Strings{"Message[Runtime Error Occurred|None] Routine: ReadScoresFile\r\n"
                                  "Error #: 75\r\nMessage: Path/File access error (the name is "
                                  "not a readable file)\r\n"}));
}

// The records of a file that could not be read never reached the table: closing in game mode,
// with or without a game played, must not put the table in their place.
TEST_F(HallOfFameFile, UnreadableFileIsNeverOverwrittenAndTheCloseSaysSoOnce) {
    fs::create_directory(Path()); // a folder where the file should be
    ReadScoresFile(s, fe, Path());
    s.WebTitle = "A.WEB";
    s.CurrentSetup.Difficulty = 1;
    s.WinningScore = 9;
    RecordWinner(s, "Ann");
    fe.Events.clear();
    ASSERT_TRUE(CloseMainWindow(s, fe));
    ASSERT_TRUE(CloseMainWindow(s, fe));
    EXPECT_EQ(fe.Events, (Strings{"Message[Mesk Error|Exclamation] The Hall of Fame was not saved: "
                                  "MESK.HOF could not be read when MESK started, so it was left "
                                  "as it was."}));
    EXPECT_TRUE(fe.Files.empty());
    EXPECT_TRUE(fs::is_directory(Path()));
}

TEST(HallOfFameHostile, AFifoADeviceAFolderOrAHugeFileIsReportedAtOnceKeptAndNeverOverwritten) {
    ScratchFolder dir("mesk-hof");
    const std::uintmax_t limit = 100u * (2 + 0xFFFF + 2 + 2 + 0xFFFF + 4);
    for (const HostileFile& f : MakeHostileFiles(dir, "MESK.HOF", limit)) {
        ProgramState s;
        RecordingFrontend fe;
        Add(s, "KEPT.web", 1, "Ann", 5);
        ReadScoresFile(s, fe, f.Path);
        ASSERT_EQ(fe.Events.size(), 1u) << f.Kind;
        EXPECT_EQ(fe.Events[0].rfind("Message[Runtime Error Occurred|", 0), 0u) << fe.Events[0];
        EXPECT_NE(fe.Events[0].find("Routine: ReadScoresFile"), std::string::npos);
        EXPECT_TRUE(s.ScoresFileUnreadable) << f.Kind;
        EXPECT_EQ(s.ScoreCount, 1) << f.Kind;
        EXPECT_EQ(s.Scores[1].WebName, "KEPT.web") << f.Kind;
        EXPECT_TRUE(fe.Files.empty()) << f.Kind; // nothing written in its place
    }
}

TEST_F(HallOfFameFile, UnreadableStartingTableIsToldButThePlayersOwnIsStillWritten) {
    const fs::path player = fs::path(folder_.Dir()) / "player";
    s.WriteFolder = player.string();
    fs::create_directories(Path()); // the shipped table: a folder cannot be read

    ReadStartingScores(s, fe, Path());
    EXPECT_EQ(fe.EventsStartingWith("Message[Runtime Error Occurred").size(), 1u);
    Add(s, "A.WEB", 1, "Ann", 5);
    WriteScoresOnClose(s, fe);
    EXPECT_EQ(fe.EventsStartingWith("Write"), (Strings{"Write " + (player / "MESK.HOF").string()}));

    // The player's own file unreadable: it is left alone, as ever.
    ProgramState own;
    RecordingFrontend ownFe;
    own.WriteFolder = folder_.Dir().string();
    ReadStartingScores(own, ownFe, Path());
    WriteScoresOnClose(own, ownFe);
    EXPECT_TRUE(ownFe.EventsStartingWith("Write").empty());
}

TEST(HallOfFame, FailedWriteIsReportedAndKeepsTheOldFile) {
    ProgramState s;
    RecordingFrontend fe;
    fe.Files["MESK.HOF"] = "old";
    fe.FailWrites = true;
    Add(s, "A.WEB", 1, "Ann", 5);
    WriteScoresOnClose(s, fe);
    EXPECT_EQ(fe.Files["MESK.HOF"], "old");
    EXPECT_EQ(fe.Events,
              (Strings{"Write MESK.HOF",
                       "Message[Runtime Error Occurred|None] Routine: SaveScoresFile\r\nError #: "
                       "61\r\nMessage: The file could not be written (a read-only folder or a "
                       "full disk); any file of that name was left as it was\r\n"}));
}

TEST_F(HallOfFameFile, ClosingWritesIntoTheFolderForWrittenFilesMadeOnTheFirstWrite) {
    Add(s, "A.WEB", 1, "Ann", 5);
    const fs::path player = fs::path(folder_.Dir()) / "home" / ".local" / "share" / "mesk";
    s.WriteFolder = player.string();
    WriteScoresOnClose(s, fe);
    EXPECT_EQ(fe.Events, (Strings{"Write " + (player / "MESK.HOF").string()}));
    EXPECT_TRUE(fs::is_directory(player));
}

TEST(HallOfFame, SortsByWebNameThenDifficultyUpperCaseFirst) {
    ProgramState s;
    Add(s, "b.web", 1, "", 0);
    Add(s, "a.web", 1, "", 0);
    Add(s, "SPIRAL.WEB", 3, "", 0);
    Add(s, "A.WEB", 2, "", 0);
    Add(s, "SPIRAL.WEB", 1, "", 0);
    Add(s, "A.WEB", 1, "", 0);
    Add(s, "B.WEB", 1, "", 0);
    SortScores(s);
    Strings keys;
    for (int i = 1; i <= s.ScoreCount; ++i) {
        keys.push_back(s.Scores[i].WebName + std::to_string(s.Scores[i].Difficulty));
    }
    EXPECT_EQ(keys, (Strings{"A.WEB1", "A.WEB2", "B.WEB1", "SPIRAL.WEB1", "SPIRAL.WEB3", "a.web1",
                             "b.web1"}));

    // Any table of any size comes out in key order.
    SplitMix64 dice;
    for (int round = 0; round < 50; ++round) {
        ProgramState t;
        const int n = static_cast<int>(dice.Next() * 101);
        for (int i = 0; i < n; ++i) {
            Add(t, std::string(1, static_cast<char>('A' + dice.Next() * 40)), 1, "", i);
        }
        SortScores(t);
        for (int i = 1; i < t.ScoreCount; ++i) {
            ASSERT_LE(t.Scores[i].WebName, t.Scores[i + 1].WebName);
        }
    }
}

TEST(HallOfFame, ClearEmptiesTheTableOnlyOnYes) {
    for (const bool yes : {true, false}) {
        ProgramState s;
        RecordingFrontend fe;
        Add(s, "A.WEB", 1, "Ann", 5);
        fe.Answers = {yes};
        ClearHallOfFame(s, fe);
        EXPECT_EQ(s.ScoreCount, yes ? 0 : 1);
        EXPECT_EQ(fe.Events, (Strings{std::string("Ask[Clear High Scores|Question|defaultNo] Are "
                                                  "you sure you want to clear high scores? -> ") +
                                      (yes ? "Yes" : "No")}));
    }
}

TEST(HallOfFame, WinImprovesItsEntryOnlyWithAHigherScore) {
    ProgramState s;
    s.WebTitle = "A.WEB";
    s.CurrentSetup.Difficulty = 2;
    Add(s, "a.web", 2, "Low", 50);
    Add(s, "A.WEB", 1, "Easy", 50);
    s.WinningScore = 10;
    RecordWinner(s, "Ann");
    ASSERT_EQ(s.ScoreCount, 3);
    EXPECT_EQ(FindScore(s, "A.WEB", 2), 3);
    s.WinningScore = 10;
    RecordWinner(s, "Bob");
    s.WinningScore = 9;
    RecordWinner(s, "Cid");
    EXPECT_EQ(s.Scores[3].PlayerName, "Ann");
    s.WinningScore = 11;
    RecordWinner(s, "Dee");
    EXPECT_EQ(s.ScoreCount, 3);
    EXPECT_EQ(s.Scores[3].PlayerName, "Dee");
    EXPECT_EQ(s.Scores[3].Score, 11);
}

TEST(HallOfFame, FullTableGivesTheLowestPlaceToAHigherNewScoreOnly) {
    ProgramState s;
    for (int i = 1; i <= ScoreCapacity; ++i) {
        Add(s, NumberedWeb(i), 1, "P", i == 40 ? 3 : 10 + i);
    }
    s.WebTitle = "NEW.WEB";
    s.CurrentSetup.Difficulty = 3;
    s.WinningScore = 3;
    RecordWinner(s, "Ann");
    EXPECT_EQ(s.ScoreCount, ScoreCapacity);
    EXPECT_EQ(FindScore(s, "NEW.WEB", 3), 0) << "an equal score does not push anybody out";
    s.WinningScore = 4;
    RecordWinner(s, "Ann");
    EXPECT_EQ(s.ScoreCount, ScoreCapacity);
    EXPECT_EQ(FindScore(s, "NEW.WEB", 3), 40);
    EXPECT_EQ(FindScore(s, "W40.WEB", 1), 0);
    EXPECT_EQ(s.Scores[40].PlayerName, "Ann");
}

} // namespace
} // namespace mesk::testing
