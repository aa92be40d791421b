/*
 * Tests the remembered player names. A `PlayerNameList` keeps up to 25 names in slots 1 to
 * `Count`, sorted in descending unsigned byte order. `AddPlayerName` skips exact duplicates and,
 * when the list is full, gives up the lowest-sorting name. `FindPlayerName` returns a slot, or 0
 * if the name is absent. `SavePlayerNames` writes through a store with CRLF line ends, and
 * `LoadPlayerNames` replaces the list and reports a `PlayerFileRead` outcome.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "services/PlayerNames.h"
#include "support/HostileFiles.h"
#include "support/RecordingStore.h"

namespace mesk {
namespace {

// Slot 0 is unused, so the names are slots 1 to `Count` inclusive.
std::vector<std::string> Names(const PlayerNameList& list) {
    return {list.Names.begin() + 1, list.Names.begin() + 1 + list.Count};
}

PlayerNameList ListOf(const std::vector<std::string>& names) {
    PlayerNameList list;
    for (const auto& n : names) {
        AddPlayerName(list, n);
    }
    return list;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(PlayerNames, ListIsInDescendingByteOrderWithLowerCaseFirst) {
    // Bytes above 127 must compare as unsigned: a UTF-8 name would otherwise sort below "A".
    const PlayerNameList list = ListOf({"Anna", "bob", "Bob", "Zed", "\xC3\x89mile", "anna", "Z"});
    // Lower case comes before upper case because 'a' is 0x61 and 'Z' is 0x5A. The name starting
    // with byte 0xC3 sorts above every ASCII name.
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{"\xC3\x89mile", "bob", "anna", "Zed", "Z", "Bob", "Anna"}));
}

TEST(PlayerNames, NameAlreadyListedIsNotAddedTwiceButOtherCaseIs) {
    PlayerNameList list = ListOf({"Bob", "Ann"});
    AddPlayerName(list, "Bob");
    AddPlayerName(list, "bob");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"bob", "Bob", "Ann"}));
    // "Bob" sits in slot 2, behind "bob". Lookup is case-sensitive, so "BOB" gives 0, meaning not
    // found.
    EXPECT_EQ(FindPlayerName(list, "Bob"), 2);
    EXPECT_EQ(FindPlayerName(list, "BOB"), 0);
}

TEST(PlayerNames, FullListGivesUpTheLowestSortingNameForANewOne) {
    PlayerNameList list;
    // The letters 'B' through 'Z' make 25 names, which fills the list.
    for (char c = 'B'; c < 'B' + 25; ++c) {
        AddPlayerName(list, std::string{c, 'n', 'a', 'm', 'e'});
    }
    ASSERT_EQ(list.Count, 25);
    AddPlayerName(list, "Mid");
    EXPECT_EQ(list.Count, 25);
    // "Bname" is the lowest name, so it makes room for "Mid".
    EXPECT_EQ(FindPlayerName(list, "Bname"), 0) << "the lowest name must go";
    EXPECT_NE(FindPlayerName(list, "Mid"), 0);
    EXPECT_EQ(list.Names[1], "Zname");

    // A new name that sorts lowest of all still takes the last place.
    AddPlayerName(list, "Aaron");
    EXPECT_EQ(list.Count, 25);
    // "Aaron" sorts below every name, so it lands in slot 25, displacing "Cname", which was then
    // the lowest.
    EXPECT_EQ(list.Names[25], "Aaron");
    EXPECT_EQ(FindPlayerName(list, "Cname"), 0);
}

TEST(PlayerNames, FileRoundTripsWithCrLfAndSpacesKept) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("Player.dat").toStdString();
    const PlayerNameList list = ListOf({" spaced name ", "Ann", "zoe"});
    std::vector<std::string> writes;
    testing::RecordingStore store{writes};
    ASSERT_TRUE(SavePlayerNames(list, store, path));
    // Names are written highest first, one per CRLF line, with leading and trailing spaces kept.
    EXPECT_EQ(store.Files[path], "zoe\r\nAnn\r\n spaced name \r\n");

    // The store only records what was written, so the bytes are put on disk for `LoadPlayerNames`
    // to read.
    WriteFile(path, store.Files[path]);
    PlayerNameList read;
    EXPECT_EQ(LoadPlayerNames(read, path), PlayerFileRead::Read);
    EXPECT_EQ(Names(read), Names(list));
}

TEST(PlayerNames, SavingMakesThePlayersFolderOnTheFirstWrite) {
    QTemporaryDir dir;
    // The nested folder does not exist yet; saving must create it.
    const std::string folder = dir.filePath("home/.local/share/mesk").toStdString();
    std::vector<std::string> writes;
    testing::RecordingStore store{writes};
    const std::string path = PlayerFilePath(folder);
    EXPECT_EQ(path, folder + "/Player.dat");
    ASSERT_TRUE(SavePlayerNames(ListOf({"Ann"}), store, path));
    EXPECT_EQ(store.Files[path], "Ann\r\n");
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists());
}

TEST(PlayerNames, ReadingCases) {
    struct Case {
        const char* what;
        std::string bytes;
        PlayerFileRead result;
        std::vector<std::string> names;
    };
    // Twenty-six lines, "Pa" to "Pz". Only the first 25 are kept, so "Pz" is dropped.
    std::string twentySix;
    for (int i = 0; i < 26; ++i) {
        twentySix += std::string{'P', static_cast<char>('a' + i), '\r', '\n'};
    }
    std::vector<std::string> firstTwentyFive;
    // The kept names come back in descending order, so "Py" comes first and "Pa" last.
    for (int i = 24; i >= 0; --i) {
        firstTwentyFive.push_back(std::string{'P', static_cast<char>('a' + i)});
    }
    const Case cases[] = {
        {"empty file", "", PlayerFileRead::Read, {}},
        {"LF endings and no final line end", "Ann\nBob", PlayerFileRead::Read, {"Bob", "Ann"}},
        {"unsorted file is sorted", "Ann\r\nZoe\r\n", PlayerFileRead::Read, {"Zoe", "Ann"}},
        {"more than 25 lines keep the first 25", twentySix, PlayerFileRead::Truncated,
         firstTwentyFive},
        // What no person types as a name makes the file somebody else's, never to be rewritten.
        {"control bytes", "Ann\r\n\x89PNG\x1A\x01\r\n", PlayerFileRead::NotNames, {}},
        {"a blank line between names", "Ann\r\n\r\nBob\r\n", PlayerFileRead::NotNames, {}},
        {"a line longer than any name kept",
         std::string(MaxRememberedNameBytes + 1, 'a'),
         PlayerFileRead::NotNames,
         {}},
        {"blank lines after the names", "Ann\r\n\r\n\n", PlayerFileRead::Read, {"Ann"}},
        // Lines from older programs in the Western single-byte code page, beside UTF-8 ones; a
        // line that is not UTF-8 as a whole is read as Windows-1252 as a whole.
        {"Windows-1252 lines become UTF-8",
         "\xC5sa\r\n\x80\x9F\x81\x8D\x8F\x90\x9D\xFF\r\nZo\xC3\xAB\r\n\xC3\x85sa\xE9\r\n",
         PlayerFileRead::Read,
         {"\xE2\x82\xAC\xC5\xB8\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xC3\xBF", "\xC3\x85sa",
          "\xC3\x83\xE2\x80\xA6sa\xC3\xA9", "Zo\xC3\xAB"}},
    };
    QTemporaryDir dir;
    const std::string path = dir.filePath("Player.dat").toStdString();
    for (const Case& c : cases) {
        WriteFile(path, c.bytes);
        // Starting with a stale name shows that every outcome replaces the list. For `NotNames`
        // the list is left empty.
        PlayerNameList list = ListOf({"stale"});
        EXPECT_EQ(LoadPlayerNames(list, path), c.result) << c.what;
        EXPECT_EQ(Names(list), c.names) << c.what;
    }

    PlayerNameList list = ListOf({"stale"});
    EXPECT_EQ(LoadPlayerNames(list, dir.filePath("none.dat").toStdString()),
              PlayerFileRead::Missing);
    // A missing file also empties the list.
    EXPECT_EQ(list.Count, 0);
}

TEST(PlayerNames, AFifoADeviceAFolderOrAHugeFileReadsAsAFailureAtOnce) {
    testing::ScratchFolder dir("mesk-players");
    for (const testing::HostileFile& f : testing::MakeHostileFiles(dir, "Player.dat", 1 << 20)) {
        PlayerNameList list = ListOf({"stale"});
        // Each hostile kind must fail straight away and leave no names behind, not even the stale
        // one.
        EXPECT_EQ(LoadPlayerNames(list, f.Path), PlayerFileRead::Failed) << f.Kind;
        EXPECT_EQ(list.Count, 0) << f.Kind;
    }
}

} // namespace
} // namespace mesk
