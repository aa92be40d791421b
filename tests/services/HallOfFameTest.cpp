/*
 * Tests the Hall of Fame table and its file MESK.HOF: record bytes, name encoding, reading a file
 * that is wrong in each way, writing on close, sorting, clearing, recording wins and two running
 * copies sharing one file. Most tests use RecordingStore, which keeps written files in memory and
 * logs each write in the frontend's event list, so one ordered list shows writes and messages.
 * Others write through QtFileStore or a plain folder to reach the disk. Throughout, a file not
 * read as a whole table is reported once, marked FileUnreadable and never written over in that
 * run, through a link as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ModeSwitch.h"
#include "services/Commands.h"
#include "services/HallOfFame.h"
#include "services/PlayerNames.h"
#include "services/ScoreText.h"
#include "services/qt/QtFileStore.h"
#include "support/HostileFiles.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "support/ScratchFolder.h"

namespace mesk::testing {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Each test gets its own scratch folder, state and recording pair.
class HallOfFameFile : public ::testing::Test {
  protected:
    // Path is MESK.HOF in the scratch folder; PutFile writes raw bytes there without going through
    // the store.
    std::string Path() const { return folder_.Path("MESK.HOF"); }
    void PutFile(const std::string& bytes) const { folder_.Write("MESK.HOF", bytes); }

    ScratchFolder folder_{"mesk-hof"};
    ProgramState s;
    RecordingFrontend fe;
    // Declared after fe because it is built on fe.Events, and members are made in declaration
    // order.
    RecordingStore store{fe.Events};
};

// Count is raised before the store, so the first entry lands at index 1 and index 0 stays unused;
// callers keep within ScoreCapacity.
void Add(ProgramState& s, std::string web, int16_t difficulty, std::string name, int32_t score) {
    s.Scores.Entries[++s.Scores.Count] =
        ScoreEntry{std::move(web), difficulty, std::move(name), score};
}

// "W<i>.WEB", built by appending (GCC 12 warns wrongly about "W" + std::to_string(i)).
std::string NumberedWeb(int i) {
    std::string name = "W";
    name.append(std::to_string(i)).append(".WEB");
    return name;
}

// Each value from 0 to 255 becomes one byte, so expected records can be spelled out byte by byte.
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
    // Each record is a 16-bit little-endian length and the web name, a 16-bit difficulty, a 16-bit
    // length and the player's name, then a 32-bit little-endian score. So 70000 = 0x00011170 gives
    // bytes 70 11 01 00, and -2 gives FE FF FF FF.
    const std::string expected =
        Bytes({5, 0}) + "A.WEB" + Bytes({2, 0, 3, 0}) + "Ann" + Bytes({14, 0, 0, 0}) +
        Bytes({5, 0}) + "B.WEB" + Bytes({3, 0, 0, 0}) + Bytes({0xFE, 0xFF, 0xFF, 0xFF}) +
        Bytes({5, 0}) + "C.WEB" + Bytes({1, 0, 3, 0, 0xC5}) + "sa" + Bytes({0x70, 0x11, 1, 0});
    // With no write folder set, the store sees the bare name MESK.HOF.
    WriteScoresOnClose(s, fe, store);
    ASSERT_EQ(store.Files["MESK.HOF"], expected);

    // The same bytes go on disk at Path and are read back field by field.
    PutFile(expected);
    ProgramState back;
    ReadScoresFile(back, fe, store, Path());
    ASSERT_EQ(back.Scores.Count, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(back.Scores.Entries[i].WebName, s.Scores.Entries[i].WebName);
        EXPECT_EQ(back.Scores.Entries[i].Difficulty, s.Scores.Entries[i].Difficulty);
        EXPECT_EQ(back.Scores.Entries[i].PlayerName, s.Scores.Entries[i].PlayerName);
        EXPECT_EQ(back.Scores.Entries[i].Score, s.Scores.Entries[i].Score);
    }
}

// Every name survives encoding and then decoding unchanged, including an empty one, one that is
// not UTF-8 and one beyond the basic plane.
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
    // A name Latin-1 can hold is written one byte per character; any other becomes a NUL followed
    // by its UTF-8 bytes. So a name that itself begins with NUL must still round-trip.
    EXPECT_EQ(EncodeScoreText("\xC3\xA9t\xC3\xA9"), "\xE9t\xE9");
    EXPECT_EQ(EncodeScoreText("\xD0\x94"), std::string("\0\xD0\x94", 3));
}

// Single-byte names read as Player.dat reads them: the same bytes give the same name in both
// files, and the program writes the names of that code page as those bytes.
TEST(HallOfFameText, SingleByteNamesAreWindows1252LikePlayerNames) {
    // Pairs of file bytes and the UTF-8 name that both readers must give for them.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\x80", "\xE2\x82\xAC"},           // €
        {"\x8A", "\xC5\xA0"},               // Š
        {"\x8C", "\xC5\x92"},               // Œ
        {"O\x92Neil", "O\xE2\x80\x99Neil"}, // ’
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"}, // é, the same in Latin-1
        {"\x81", "\xC2\x81"},               // a byte the code page leaves undefined keeps its value
        {"Ren\xC3\xA9", "Ren\xC3\xA9"},     // bytes that are UTF-8 are taken as they are
    };
    for (const auto& [bytes, name] : cases) {
        PlayerNameList players;
        // The line ends in "\r\n", as a Player.dat line does.
        ParsePlayerNames(players, bytes + "\r\n");
        ASSERT_EQ(players.Count, 1);
        EXPECT_EQ(players.Names[1], name) << bytes;
        EXPECT_EQ(DecodeScoreText(bytes), name) << bytes;
        EXPECT_EQ(DecodeScoreText(EncodeScoreText(name)), name) << bytes;
    }
    // Encoding turns those names back into the code page's single bytes.
    EXPECT_EQ(EncodeScoreText("\xE2\x82\xAC"), "\x80");
    EXPECT_EQ(EncodeScoreText("O\xE2\x80\x99Neil"), "O\x92Neil");
}

// A file that is not whole records (cut short, a text file, a link to another file's data) is
// somebody's data: it is reported once, kept out of the table and never overwritten in that run,
// and the close says why.
TEST_F(HallOfFameFile, BytesThatAreNotWholeRecordsAreReportedAndNeverOverwritten) {
    Add(s, "A.WEB", 1, "Ann", 5);
    Add(s, "B.WEB", 1, "Bob", 6);
    WriteScoresOnClose(s, fe, store);
    // The two-record file exactly as the close wrote it.
    const std::string whole = store.Files["MESK.HOF"];
    fs::create_directories(folder_.Dir() / "text");
    const std::string notes = folder_.Write("text/notes.txt", "Shopping: eggs, milk, bread\n");
    std::vector<std::pair<std::string, std::string>> cases;
    // The second record takes 2 + 5 + 2 + 2 + 3 + 4 = 18 bytes, so cutting 1 to 17 keeps the first
    // record whole and leaves the second cut short; cutting 18 would leave a whole table.
    for (size_t cut = 1; cut < 18; ++cut) {
        cases.push_back({"cut by " + std::to_string(cut), whole.substr(0, whole.size() - cut)});
    }
    cases.push_back({"a text file", "Shopping: eggs, milk, bread\n"});
    // Its bytes go unused: the link is made to the notes file instead.
    cases.push_back({"a link to a text file", ""});
    for (const auto& [kind, bytes] : cases) {
        fs::remove(Path());
        if (kind == "a link to a text file") {
            fs::create_symlink(notes, Path());
        } else {
            PutFile(bytes);
        }
        ProgramState back;
        RecordingFrontend backFe;
        RecordingStore backStore{backFe.Events};
        ReadScoresFile(back, backFe, backStore, Path());
        // A bad file adds nothing to a fresh table.
        EXPECT_EQ(back.Scores.Count, 0) << kind;
        EXPECT_TRUE(back.Scores.FileUnreadable) << kind;
        EXPECT_EQ(backFe.Events,
                  (Strings{"Message[Runtime Error Occurred|None] Routine: ReadScoresFile\r\nError "
                           "#: 321\r\nMessage: Invalid file format (not a Hall of Fame file); it "
                           "was left as it was\r\n"}))
            << kind;
        // A win is then recorded and the window closed twice, to show that nothing is written and
        // the warning comes only once.
        back.Paths.WriteFolder = folder_.Dir().string();
        back.WebTitle = "NEW.WEB";
        back.Game.Setup.Difficulty = 1;
        back.Game.WinningScore = 3;
        RecordWinner(back, "Cid");
        backFe.Events.clear();
        ASSERT_TRUE(CloseMainWindow(back, backFe, backStore));
        ASSERT_TRUE(CloseMainWindow(back, backFe, backStore));
        EXPECT_EQ(backFe.EventsStartingWith("Message"),
                  (Strings{"Message[Mesk Error|Exclamation] The Hall of Fame was not saved: "
                           "MESK.HOF could not be read when MESK started, so it was left as it "
                           "was."}))
            << kind;
        // Nothing is written, so the notes file behind the link stays as it was.
        EXPECT_TRUE(backStore.Files.empty()) << kind;
    }
    EXPECT_EQ(ReadFile(notes), "Shopping: eggs, milk, bread\n");
}

// The file turned into something else while the program ran: the close leaves it alone too.
TEST_F(HallOfFameFile, AFileThatTurnedUnreadableBeforeTheCloseIsLeftAlone) {
    // An empty file reads as an empty table without complaint, so the close still means to save.
    PutFile("");
    ReadScoresFile(s, fe, store, Path());
    s.Paths.WriteFolder = folder_.Dir().string();
    Add(s, "A.WEB", 1, "Ann", 5);
    // The file is replaced before the close; the close reads it again, finds no table, leaves it
    // and says so.
    PutFile("not a table");
    WriteScoresOnClose(s, fe, store);
    EXPECT_EQ(fe.EventsStartingWith("Message"),
              (Strings{"Message[Mesk Error|Exclamation] The Hall of Fame was not saved: MESK.HOF "
                       "could not be read when MESK came to save it, so it was left as it was."}));
    EXPECT_EQ(ReadFile(Path()), "not a table");
}

// A table is whole only where the file ends with its records, and no table the program writes is
// longer than MaxScoresFileBytes. Anything else (a 101st record, a disk image that begins with
// zeros and so reads as a hundred empty records, a file past the bound) is somebody's data: it is
// reported and never written, through a link as well. A hundred records and nothing more is a
// table, and the close writes it.
TEST_F(HallOfFameFile, OnlyAFileThatEndsWithItsRecordsIsATableEvenThroughALink) {
    // 130 one-record tables are joined into one stream, and the first 100 are kept aside as a full
    // table.
    std::string records;
    std::string hundred;
    for (int i = 1; i <= 130; ++i) {
        ProgramState one;
        Add(one, NumberedWeb(i), 1, "P", i);
        records += EncodeScores(one);
        if (i == 100) {
            hundred = records;
        }
    }
    const std::string zeros(32 * 1024, '\0');
    const std::string image = zeros + "a file system follows";
    struct Case {
        std::string kind;
        std::string bytes;
        bool link;
    };
    // The 101-record case ends just before the 102nd record's 2-byte length, so it holds exactly
    // 101 whole records.
    const std::vector<Case> cases = {
        {"101 records", records.substr(0, records.find("W102.WEB") - 2), false},
        {"130 records", records, false},
        {"100 records and junk", hundred + "junk", false},
        {"zeros, then data", image, false},
        {"a link to zeros, then data", image, true},
        {"past the byte bound", hundred + std::string(MaxScoresFileBytes, 'z'), false},
    };
    // The link cases put the bytes in disk.img and make MESK.HOF a link to it.
    const std::string target = folder_.Path("disk.img");
    for (const Case& c : cases) {
        fs::remove(Path());
        if (c.link) {
            folder_.Write("disk.img", c.bytes);
            fs::create_symlink(target, Path());
        } else {
            PutFile(c.bytes);
        }
        ProgramState big;
        RecordingFrontend bigFe;
        // QtFileStore writes to the real disk, so the checks below look at the files themselves.
        QtFileStore disk;
        big.Paths.WriteFolder = folder_.Dir().string();
        ReadScoresFile(big, bigFe, disk, Path());
        EXPECT_EQ(bigFe.Events,
                  (Strings{"Message[Runtime Error Occurred|None] Routine: ReadScoresFile\r\nError "
                           "#: 321\r\nMessage: Invalid file format (not a Hall of Fame file); it "
                           "was left as it was\r\n"}))
            << c.kind;
        EXPECT_TRUE(big.Scores.FileUnreadable) << c.kind;
        big.WebTitle = "NEW.WEB";
        big.Game.Setup.Difficulty = 1;
        big.Game.WinningScore = 3;
        RecordWinner(big, "Cid");
        WriteScoresOnClose(big, bigFe, disk);
        // After the close the bytes are unchanged, in the link's target where there is one.
        EXPECT_EQ(ReadFile(c.link ? fs::path(target) : fs::path(Path())), c.bytes) << c.kind;
        // A link stays a link: the close did not put a plain file in its place.
        EXPECT_EQ(fs::is_symlink(Path()), c.link) << c.kind;
    }

    fs::remove(Path());
    // Exactly 100 records and nothing more is a table: it is read, changed and written back.
    PutFile(hundred);
    ProgramState full;
    RecordingFrontend fullFe;
    QtFileStore disk;
    full.Paths.WriteFolder = folder_.Dir().string();
    ReadScoresFile(full, fullFe, disk, Path());
    ASSERT_EQ(full.Scores.Count, 100);
    EXPECT_FALSE(full.Scores.FileUnreadable);
    // A change, so the close has something new to write.
    full.Scores.Entries[1].Score = 1000;
    WriteScoresOnClose(full, fullFe, disk);
    EXPECT_TRUE(fullFe.Events.empty());
    ProgramState back;
    ReadScoresFile(back, fullFe, disk, Path());
    EXPECT_EQ(back.Scores.Count, 100);
    // The record comes back at the same index with its new score.
    EXPECT_EQ(FindScore(back, "W1.WEB", 1), FindScore(full, "W1.WEB", 1));
    EXPECT_EQ(back.Scores.Entries[FindScore(back, "W1.WEB", 1)].Score, 1000);
}

// Nothing is written before there is something to keep: no file is made by reading, nor by a
// close with an empty table; the first record makes it.
TEST_F(HallOfFameFile, NoFileIsMadeUntilThereIsARecord) {
    s.Paths.WriteFolder = folder_.Dir().string();
    // A count with no entries behind it; reading a missing file empties the table.
    s.Scores.Count = 3;
    ReadScoresFile(s, fe, store, Path());
    EXPECT_EQ(s.Scores.Count, 0);
    // An empty table makes no file at the close and no event.
    WriteScoresOnClose(s, fe, store);
    EXPECT_TRUE(fe.Events.empty());
    EXPECT_FALSE(fs::exists(Path()));

    Add(s, "A.WEB", 1, "Ann", 5);
    WriteScoresOnClose(s, fe, store);
    // The first record is written in one step into the write folder.
    EXPECT_EQ(fe.Events, (Strings{"Write " + Path()}));
    EXPECT_EQ(store.Files[Path()], EncodeScores(s));
}

TEST_F(HallOfFameFile, UnreadableFileIsReportedAndTheTableKept) {
    fs::create_directory(Path()); // a folder where the file should be
    Add(s, "A.WEB", 1, "Ann", 5);
    ReadScoresFile(s, fe, store, Path());
    // A folder gives access error 75, not the format error 321, and the table already held is left
    // as it was.
    EXPECT_EQ(s.Scores.Count, 1);
    EXPECT_EQ(fe.Events, (Strings{"Message[Runtime Error Occurred|None] Routine: ReadScoresFile\r\n"
                                  "Error #: 75\r\nMessage: Path/File access error (the name is "
                                  "not a readable file)\r\n"}));
}

// The records of a file that could not be read never reached the table: closing in game mode,
// with or without a game played, must not put the table in their place.
TEST_F(HallOfFameFile, UnreadableFileIsNeverOverwrittenAndTheCloseSaysSoOnce) {
    fs::create_directory(Path()); // a folder where the file should be
    ReadScoresFile(s, fe, store, Path());
    s.WebTitle = "A.WEB";
    s.Game.Setup.Difficulty = 1;
    s.Game.WinningScore = 9;
    RecordWinner(s, "Ann");
    fe.Events.clear();
    // Two closes give one message and no write, and the folder still stands.
    ASSERT_TRUE(CloseMainWindow(s, fe, store));
    ASSERT_TRUE(CloseMainWindow(s, fe, store));
    EXPECT_EQ(fe.Events, (Strings{"Message[Mesk Error|Exclamation] The Hall of Fame was not saved: "
                                  "MESK.HOF could not be read when MESK started, so it was left "
                                  "as it was."}));
    EXPECT_TRUE(store.Files.empty());
    EXPECT_TRUE(fs::is_directory(Path()));
}

TEST(HallOfFameHostile, AFifoADeviceAFolderOrAHugeFileIsReportedAtOnceKeptAndNeverOverwritten) {
    ScratchFolder dir("mesk-hof");
    // The largest table the format can hold is 100 records, each with two 2-byte lengths and up to
    // 0xFFFF name bytes apiece, a 2-byte difficulty and a 4-byte score. That size is the bound
    // given to MakeHostileFiles.
    const std::uintmax_t limit = 100u * (2 + 0xFFFF + 2 + 2 + 0xFFFF + 4);
    for (const HostileFile& f : MakeHostileFiles(dir, "MESK.HOF", limit)) {
        ProgramState s;
        RecordingFrontend fe;
        RecordingStore store{fe.Events};
        Add(s, "KEPT.web", 1, "Ann", 5);
        ReadScoresFile(s, fe, store, f.Path);
        ASSERT_EQ(fe.Events.size(), 1u) << f.Kind;
        // Each kind gives exactly one runtime error from ReadScoresFile, whatever its number.
        EXPECT_EQ(fe.Events[0].rfind("Message[Runtime Error Occurred|", 0), 0u) << fe.Events[0];
        EXPECT_NE(fe.Events[0].find("Routine: ReadScoresFile"), std::string::npos);
        EXPECT_TRUE(s.Scores.FileUnreadable) << f.Kind;
        // The one record already in the table stays.
        EXPECT_EQ(s.Scores.Count, 1) << f.Kind;
        EXPECT_EQ(s.Scores.Entries[1].WebName, "KEPT.web") << f.Kind;
        EXPECT_TRUE(store.Files.empty()) << f.Kind; // nothing written in its place
    }
}

TEST_F(HallOfFameFile, UnreadableStartingTableIsToldButThePlayersOwnIsStillWritten) {
    const fs::path player = fs::path(folder_.Dir()) / "player";
    s.Paths.WriteFolder = player.string();
    // The starting table is a folder here, while the player's write folder lies elsewhere.
    fs::create_directories(Path()); // the shipped table: a folder cannot be read

    ReadStartingScores(s, fe, store, Path());
    EXPECT_EQ(fe.EventsStartingWith("Message[Runtime Error Occurred").size(), 1u);
    Add(s, "A.WEB", 1, "Ann", 5);
    WriteScoresOnClose(s, fe, store);
    // The player's own table is still written, to the player's folder, which differs from the
    // unreadable one.
    EXPECT_EQ(fe.EventsStartingWith("Write"), (Strings{"Write " + (player / "MESK.HOF").string()}));

    // The player's own file unreadable: it is left alone, as ever.
    ProgramState own;
    RecordingFrontend ownFe;
    RecordingStore ownStore{ownFe.Events};
    // This time the write folder is where the unreadable table lies, so the close writes nothing.
    own.Paths.WriteFolder = folder_.Dir().string();
    ReadStartingScores(own, ownFe, ownStore, Path());
    WriteScoresOnClose(own, ownFe, ownStore);
    EXPECT_TRUE(ownFe.EventsStartingWith("Write").empty());
}

// A starting table that is not there is an empty one: nothing is created in the install tree and
// nothing is said.
TEST_F(HallOfFameFile, AMissingStartingTableIsEmptyAndNeverCreated) {
    s.Paths.WriteFolder = (folder_.Dir() / "player").string();
    // A stale entry shows that reading a missing starting table empties the table.
    Add(s, "STALE.WEB", 1, "Old", 1);
    ReadStartingScores(s, fe, store, Path());
    EXPECT_EQ(s.Scores.Count, 0);
    EXPECT_TRUE(fe.Events.empty());
    // Nothing is created where the starting table should be.
    EXPECT_FALSE(fs::exists(Path()));
}

TEST(HallOfFame, FailedWriteIsReportedAndKeepsTheOldFile) {
    ProgramState s;
    RecordingFrontend fe;
    RecordingStore store{fe.Events};
    ProgramState old;
    Add(old, "OLD.WEB", 1, "Old", 1);
    store.Files["MESK.HOF"] = EncodeScores(old);
    // Every write fails, so the old bytes must stay.
    store.FailWrites = true;
    Add(s, "A.WEB", 1, "Ann", 5);
    WriteScoresOnClose(s, fe, store);
    EXPECT_EQ(store.Files["MESK.HOF"], EncodeScores(old));
    // The write is tried and logged, then error 61 is reported from SaveScoresFile.
    EXPECT_EQ(fe.Events,
              (Strings{"Write MESK.HOF",
                       "Message[Runtime Error Occurred|None] Routine: SaveScoresFile\r\nError #: "
                       "61\r\nMessage: The file could not be written (a read-only folder or a "
                       "full disk); any file of that name was left as it was\r\n"}));
}

TEST_F(HallOfFameFile, ClosingWritesIntoTheFolderForWrittenFilesMadeOnTheFirstWrite) {
    Add(s, "A.WEB", 1, "Ann", 5);
    // A write folder that does not exist yet, several levels deep.
    const fs::path player = fs::path(folder_.Dir()) / "home" / ".local" / "share" / "mesk";
    s.Paths.WriteFolder = player.string();
    WriteScoresOnClose(s, fe, store);
    EXPECT_EQ(fe.Events, (Strings{"Write " + (player / "MESK.HOF").string()}));
    // The close made the whole chain of folders.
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
    // Names compare byte by byte, so capitals come before small letters, and under one name
    // difficulty rises.
    SortScores(s);
    Strings keys;
    for (int i = 1; i <= s.Scores.Count; ++i) {
        keys.push_back(s.Scores.Entries[i].WebName +
                       std::to_string(s.Scores.Entries[i].Difficulty));
    }
    EXPECT_EQ(keys, (Strings{"A.WEB1", "A.WEB2", "B.WEB1", "SPIRAL.WEB1", "SPIRAL.WEB3", "a.web1",
                             "b.web1"}));

    // Any table of any size comes out in key order.
    SplitMix64 dice;
    for (int round = 0; round < 50; ++round) {
        ProgramState t;
        const int n = static_cast<int>(dice.Next() * 101);
        for (int i = 0; i < n; ++i) {
            // Next() * 40 adds 0 to 39 to 'A', giving one-character names from 'A' to 'h':
            // capitals, the six signs between them and small letters. n runs from 0 to 100.
            Add(t, std::string(1, static_cast<char>('A' + dice.Next() * 40)), 1, "", i);
        }
        SortScores(t);
        for (int i = 1; i < t.Scores.Count; ++i) {
            ASSERT_LE(t.Scores.Entries[i].WebName, t.Scores.Entries[i + 1].WebName);
        }
    }
}

TEST(HallOfFame, ClearEmptiesTheTableOnlyOnYes) {
    for (const bool yes : {true, false}) {
        ProgramState s;
        RecordingFrontend fe;
        RecordingStore store{fe.Events};
        Add(s, "A.WEB", 1, "Ann", 5);
        // The one answer queued for the question.
        fe.Answers = {yes};
        ClearHallOfFame(s, fe);
        EXPECT_EQ(s.Scores.Count, yes ? 0 : 1);
        EXPECT_EQ(fe.Events, (Strings{std::string("Ask[Clear High Scores|Question|defaultNo] Are "
                                                  "you sure you want to clear high scores? -> ") +
                                      (yes ? "Yes" : "No")}));
    }
}

TEST(HallOfFame, WinImprovesItsEntryOnlyWithAHigherScore) {
    ProgramState s;
    s.WebTitle = "A.WEB";
    s.Game.Setup.Difficulty = 2;
    // "a.web" differs from the game's web by case and "A.WEB" at difficulty 1 by difficulty, so
    // neither matches and the win makes a third entry.
    Add(s, "a.web", 2, "Low", 50);
    Add(s, "A.WEB", 1, "Easy", 50);
    s.Game.WinningScore = 10;
    RecordWinner(s, "Ann");
    ASSERT_EQ(s.Scores.Count, 3);
    EXPECT_EQ(FindScore(s, "A.WEB", 2), 3);
    // An equal 10 and a lower 9 leave the entry as it was; 11 replaces it in place, and the count
    // stays 3.
    s.Game.WinningScore = 10;
    RecordWinner(s, "Bob");
    s.Game.WinningScore = 9;
    RecordWinner(s, "Cid");
    EXPECT_EQ(s.Scores.Entries[3].PlayerName, "Ann");
    s.Game.WinningScore = 11;
    RecordWinner(s, "Dee");
    EXPECT_EQ(s.Scores.Count, 3);
    EXPECT_EQ(s.Scores.Entries[3].PlayerName, "Dee");
    EXPECT_EQ(s.Scores.Entries[3].Score, 11);
}

TEST(HallOfFame, FullTableGivesTheLowestPlaceToAHigherNewScoreOnly) {
    ProgramState s;
    for (int i = 1; i <= ScoreCapacity; ++i) {
        // Scores run from 11 to 110, except W40.WEB with 3, the lowest.
        Add(s, NumberedWeb(i), 1, "P", i == 40 ? 3 : 10 + i);
    }
    s.WebTitle = "NEW.WEB";
    s.Game.Setup.Difficulty = 3;
    s.Game.WinningScore = 3;
    RecordWinner(s, "Ann");
    EXPECT_EQ(s.Scores.Count, ScoreCapacity);
    EXPECT_EQ(FindScore(s, "NEW.WEB", 3), 0) << "an equal score does not push anybody out";
    // 4 beats the lowest score, 3, so the new entry takes index 40 and W40.WEB drops out.
    s.Game.WinningScore = 4;
    RecordWinner(s, "Ann");
    EXPECT_EQ(s.Scores.Count, ScoreCapacity);
    EXPECT_EQ(FindScore(s, "NEW.WEB", 3), 40);
    EXPECT_EQ(FindScore(s, "W40.WEB", 1), 0);
    EXPECT_EQ(s.Scores.Entries[40].PlayerName, "Ann");
}

} // namespace
} // namespace mesk::testing

namespace mesk::testing {
namespace {

// Two copies of the program sharing one MESK.HOF: each reads it at start and writes at its close.
// The disk is a real folder, written through the plain store without a lock: the copies take
// turns.
struct Disk : RecordingFrontend, FileStore {
    // The shared file lives in this folder.
    ScratchFolder Folder{"mesk-shared"};
    bool WriteFileAtomically(const std::string& path, const std::string& bytes) override {
        // Truncates and writes in place, with no lock and no temporary file, and reports success
        // every time.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return true;
    }
    std::string File() const { return ReadFile(Folder.Dir() / "MESK.HOF"); }
};

struct Copy {
    ProgramState State;
    void Start(Disk& disk) {
        State.Paths.WriteFolder = disk.Folder.Dir().string();
        // Each copy reads MESK.HOF from its write folder at start, then sorts.
        ReadScoresFile(State, disk, disk, ScoresFilePath(State));
        SortScores(State);
    }
    void Win(const std::string& web, int16_t difficulty, const std::string& name, int16_t score) {
        State.WebTitle = web;
        State.Game.Setup.Difficulty = difficulty;
        State.Game.WinningScore = score;
        RecordWinner(State, name);
        SortScores(State);
    }
    void Clear() {
        // A frontend that answers yes to the clear question.
        RecordingFrontend yes;
        yes.Answers = {true};
        ClearHallOfFame(State, yes);
    }
    // The close works with whatever is on disk at that moment, as the expectations below show.
    void Close(Disk& disk) { WriteScoresOnClose(State, disk, disk); }
};

Strings Records(const std::string& bytes) {
    // One line per record: web name and difficulty run together, then name and score.
    std::array<ScoreEntry, ScoreCapacity + 1> table{};
    bool whole = false;
    const int16_t count = DecodeScores(bytes, table, &whole);
    Strings out;
    for (int i = 1; i <= count; ++i) {
        out.push_back(table[i].WebName + std::to_string(table[i].Difficulty) + " " +
                      table[i].PlayerName + " " + std::to_string(table[i].Score));
    }
    return out;
}

TEST(SharedHallOfFame, TwoCopiesKeepEveryWinAndAClearOnlyClearsWhatItSaw) {
    {
        SCOPED_TRACE("both win, then close in turn");
        Disk disk;
        Copy a, b;
        a.Start(disk);
        b.Start(disk);
        a.Win("A.WEB", 1, "Ann", 5);
        b.Win("B.WEB", 2, "Bob", 6);
        b.Win("A.WEB", 1, "Bob", 4); // lower than Ann's: Ann keeps the place
        a.Close(disk);
        b.Close(disk);
        // Each pair appears once, with the higher score where both copies won the same pair.
        EXPECT_EQ(Records(disk.File()), (Strings{"A.WEB1 Ann 5", "B.WEB2 Bob 6"}));
        EXPECT_EQ(b.State.Scores.Count, 2) << "the closing copy's table shows both";
    }
    {
        SCOPED_TRACE("a copy that only looked at the title closes last");
        Disk disk;
        Copy first;
        first.Start(disk);
        first.Win("A.WEB", 1, "Ann", 5);
        first.Close(disk);
        Copy a, b;
        a.Start(disk);
        b.Start(disk);
        a.Win("A.WEB", 1, "Cid", 9);
        a.Win("C.WEB", 3, "Cid", 2);
        a.Close(disk);
        b.Close(disk);
        // The copy that changed nothing closes last without bringing back the older entry it had
        // read.
        EXPECT_EQ(Records(disk.File()), (Strings{"A.WEB1 Cid 9", "C.WEB3 Cid 2"}));
    }
    {
        SCOPED_TRACE("a clear, with and without wins after it, against a copy that won meanwhile");
        Disk disk;
        Copy first;
        first.Start(disk);
        first.Win("A.WEB", 1, "Ann", 5);
        first.Win("B.WEB", 1, "Ann", 5);
        first.Close(disk);
        Copy a, b, c;
        a.Start(disk);
        b.Start(disk);
        c.Start(disk);
        b.Win("D.WEB", 2, "Dee", 7);
        b.Close(disk); // before the clear reaches the disk
        // The clear removes only the entries this copy had seen at start; a win made elsewhere
        // meanwhile survives it.
        a.Clear();
        a.Close(disk);
        EXPECT_EQ(Records(disk.File()), (Strings{"D.WEB2 Dee 7"}));
        c.Close(disk); // it still holds A and B, unchanged: they stay cleared
        EXPECT_EQ(Records(disk.File()), (Strings{"D.WEB2 Dee 7"}));
        a.Win("E.WEB", 1, "Eve", 1);
        a.Close(disk);
        EXPECT_EQ(Records(disk.File()), (Strings{"D.WEB2 Dee 7", "E.WEB1 Eve 1"}));
    }
    {
        SCOPED_TRACE("a clear alone empties the file");
        Disk disk;
        Copy first;
        first.Start(disk);
        first.Win("A.WEB", 1, "Ann", 5);
        first.Close(disk);
        Copy a;
        a.Start(disk);
        a.Clear();
        a.Close(disk);
        // A clear with nothing else leaves no records in the file.
        EXPECT_EQ(disk.File(), "");
    }
}

// 120 distinct pairs, scored 1 to 60 and 101 to 160, are merged into at most 100. The 20 lowest, 1
// to 20, drop out and leave 21 as the lowest.
TEST(SharedHallOfFame, AMergeOverAHundredPairsKeepsTheHundredBestAndAnyDifficulty) {
    ScoreList mine, theirs;
    for (int i = 1; i <= 60; ++i) {
        mine.push_back(ScoreEntry{NumberedWeb(i), 4, "Exp", i});              // any difficulty code
        theirs.push_back(ScoreEntry{NumberedWeb(i + 60), 1, "Low", 100 + i}); // other pairs
    }
    const ScoreList merged = MergeScores(mine, {}, theirs, false);
    ASSERT_EQ(merged.size(), 100u);
    int lowest = 1 << 30;
    for (const ScoreEntry& e : merged) {
        lowest = std::min(lowest, e.Score);
    }
    EXPECT_EQ(lowest, 21) << "the twenty lowest scores give way";
}

} // namespace
} // namespace mesk::testing
