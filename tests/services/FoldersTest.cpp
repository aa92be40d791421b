/*
 * Drives ChooseFolders, which works from FolderFacts alone, through a table of cases. The cases
 * vary where the data lies, whether the binary's folder is writable and which settings and score
 * files exist. Each case checks the data folder, the folder for written files, the settings file
 * and the scores file to read. Further tests cover SharedDataFolder, the message when no data is
 * found and the starting file of player names.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/Folders.h"

namespace mesk {
namespace {

// Where a case's folders live; every case shares them.
const std::string Bin = "/opt/mesk/bin";
// Share is SharedDataFolder(Bin), share/mesk beside Bin's parent, so both searched places have
// fixed paths in the expectations.
const std::string Share = "/opt/mesk/share/mesk";
const std::string UserData = "/home/ann/.local/share/mesk";
const std::string UserConfig = "/home/ann/.config/mesk";

// One row per case: the facts that vary, then the choice expected; the binary folder and the
// player's folders come from the constants above for every row.
struct Case {
    const char* What;
    bool DataBeside, DataInShare, BesideWritable, UserSettings, UserScores, ShippedScores;
    // Expected: data folder (empty when none is found), write folder, settings file, scores read.
    std::string Data, Write, Settings, ScoresRead;
};

// In these rows, data beside the binary wins over share. Files are written beside it only when
// that folder is writable; otherwise, and always for an install, they go to the player's data
// folder. Only an installed copy reads the player's settings. Scores are read from the write
// folder unless the player has no table there and the data folder ships one.
const Case Cases[] = {
    {"portable copy writes beside the program", true, false, true, false, false, false, //
     Bin, Bin, Bin + "/MESK.INI", Bin + "/MESK.HOF"},
    {"portable copy ignores the player's settings", true, false, true, true, true, true, //
     Bin, Bin, Bin + "/MESK.INI", Bin + "/MESK.HOF"},
    {"data beside wins over an install next to it", true, true, true, false, false, false, //
     Bin, Bin, Bin + "/MESK.INI", Bin + "/MESK.HOF"},
    {"read-only portable copy writes to the player's folder", true, false, false, false, false,
     false, Bin, UserData, Bin + "/MESK.INI", UserData + "/MESK.HOF"},
    {"read-only portable copy starts from its own table", true, false, false, false, false, true,
     Bin, UserData, Bin + "/MESK.INI", Bin + "/MESK.HOF"},
    {"read-only portable copy keeps the player's table", true, false, false, false, true, true, Bin,
     UserData, Bin + "/MESK.INI", UserData + "/MESK.HOF"},
    {"installed copy writes to the player's folder", false, true, false, false, false, false, Share,
     UserData, Share + "/MESK.INI", UserData + "/MESK.HOF"},
    {"installed copy never writes into a writable install tree", false, true, true, false, false,
     false, Share, UserData, Share + "/MESK.INI", UserData + "/MESK.HOF"},
    {"installed copy starts from a shipped table", false, true, false, false, false, true, //
     Share, UserData, Share + "/MESK.INI", Share + "/MESK.HOF"},
    {"installed copy prefers the player's table", false, true, true, false, true, true, //
     Share, UserData, Share + "/MESK.INI", UserData + "/MESK.HOF"},
    {"installed copy reads the player's settings", false, true, false, true, false, false, //
     Share, UserData, UserConfig + "/MESK.INI", UserData + "/MESK.HOF"},
    {"no data anywhere", false, false, true, true, true, true, "", "", "", ""},
};

TEST(Folders, ChoiceForEachPlaceAndPermission) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.What);
        FolderFacts facts;
        facts.BinaryFolder = Bin;
        facts.DataBeside = c.DataBeside;
        facts.DataInShare = c.DataInShare;
        facts.BesideWritable = c.BesideWritable;
        facts.UserDataFolder = UserData;
        facts.UserConfigFolder = UserConfig;
        facts.UserSettingsExist = c.UserSettings;
        facts.UserScoresExist = c.UserScores;
        facts.ShippedScoresExist = c.ShippedScores;
        const FolderChoice choice = ChooseFolders(facts);
        // Found is true exactly when a data folder was chosen.
        EXPECT_EQ(choice.Found, !c.Data.empty());
        EXPECT_EQ(choice.DataFolder, c.Data);
        EXPECT_EQ(choice.WriteFolder, c.Write);
        EXPECT_EQ(choice.SettingsFile, c.Settings);
        EXPECT_EQ(choice.ScoresToRead, c.ScoresRead);
        // Bin then Share in every row, found or not, so the missing-data message can name both.
        EXPECT_EQ(choice.Searched, (std::vector<std::string>{Bin, Share}));
    }
}

TEST(Folders, SharedDataIsBesideTheBinaryFolder) {
    EXPECT_EQ(SharedDataFolder("/usr/bin"), "/usr/share/mesk");
    // From /bin the parent is the root, so the shared folder is /share/mesk.
    EXPECT_EQ(SharedDataFolder("/bin"), "/share/mesk");
}

TEST(Folders, MissingDataMessageNamesEveryPlaceSearched) {
    // Default facts find data nowhere.
    FolderFacts facts;
    facts.BinaryFolder = "/usr/local/bin";
    // The line ending is passed in; with "\n", each searched place stands on its own line after
    // two spaces.
    const std::string text = MissingDataMessage(ChooseFolders(facts), "\n");
    EXPECT_NE(text.find("cannot find its data files"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  /usr/local/bin\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  /usr/local/share/mesk\n"), std::string::npos) << text;
}

} // namespace
} // namespace mesk

namespace mesk {
namespace {

// A copy that writes elsewhere starts from the names beside its data, as it does from the table
// there; one that writes beside its data has only the one list.
TEST(Folders, PlayerNamesStartFromTheDataFolderWhenWrittenElsewhere) {
    // The same rows as above, with the settings and score flags left false, since only the data
    // and write folders bear on the starting file.
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.What);
        FolderFacts facts;
        facts.BinaryFolder = Bin;
        facts.DataBeside = c.DataBeside;
        facts.DataInShare = c.DataInShare;
        facts.BesideWritable = c.BesideWritable;
        facts.UserDataFolder = UserData;
        facts.UserConfigFolder = UserConfig;
        const FolderChoice choice = ChooseFolders(facts);
        // Nothing found, or written beside the data as in the writable portable rows, gives no
        // starting file; every other row starts from Player.dat in the data folder.
        if (!choice.Found || choice.WriteFolder == choice.DataFolder) {
            EXPECT_EQ(choice.StartingPlayerFile, "");
        } else {
            EXPECT_EQ(choice.StartingPlayerFile, choice.DataFolder + "/Player.dat");
        }
    }
}

} // namespace
} // namespace mesk
