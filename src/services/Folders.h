#pragma once
// Where the program's data files are read from and where the files a player writes (the Hall of
// Fame and the player names) go.
//
// A portable copy (the build folder, an unpacked archive) keeps its data beside the binary and
// writes there too, unless that folder is read-only. An installed copy keeps its data in
// ../share/mesk from the binary and always writes to the player's own data folder, never into the
// install tree, whoever runs it.

#include <string>
#include <vector>

namespace mesk {

// What the platform side found out; the decision itself needs no file system.
struct FolderFacts {
    std::string BinaryFolder;        // absolute, without a trailing slash
    bool DataBeside = false;         // data files beside the binary
    bool DataInShare = false;        // data files in BinaryFolder/../share/mesk
    bool BesideWritable = false;     // the binary's folder accepts new files
    std::string UserDataFolder;      // e.g. ~/.local/share/mesk; may not exist yet
    std::string UserConfigFolder;    // e.g. ~/.config/mesk
    bool UserSettingsExist = false;  // a MESK.INI in UserConfigFolder
    bool UserScoresExist = false;    // a MESK.HOF in UserDataFolder
    bool ShippedScoresExist = false; // a MESK.HOF in the chosen data folder
};

struct FolderChoice {
    bool Found = false;       // false: no data anywhere; the folders below are empty
    std::string DataFolder;   // read-only data; the current directory while the program runs
    std::string WriteFolder;  // MESK.HOF and Player.dat
    std::string SettingsFile; // the MESK.INI to read
    // The MESK.HOF read at start-up: a shipped one while the player has none of their own.
    std::string ScoresToRead;
    // The player names to start from while the player has no Player.dat of their own: the one
    // beside the data when the program writes elsewhere; empty when it writes beside the data.
    std::string StartingPlayerFile;
    std::vector<std::string> Searched; // the data folders tried, in order
};

// The folder ../share/mesk relative to a binary's folder, as a plain path.
std::string SharedDataFolder(const std::string& binaryFolder);

FolderChoice ChooseFolders(const FolderFacts& facts);

// The one message for a program that found no data folder, naming the places searched.
std::string MissingDataMessage(const FolderChoice& choice, const std::string& newLine);

// Creates the folder a file is about to be written to, when it is missing: the player's own data
// folder does not exist before the first write. A failure shows up as the write's own failure.
void MakeFolderFor(const std::string& filePath);

// The names of files whose presence marks a folder as holding the program's data.
const std::vector<std::string>& DataMarkers();

} // namespace mesk
