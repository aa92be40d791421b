#pragma once
// The remembered player names offered by the new-game dialog, and their file "Player.dat".
//
// The list is kept in descending order of byte values (so lower-case names come before upper-case
// ones) and holds at most 25 names; when it is full a new name pushes out the one that sorts
// lowest.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/FileStore.h"

namespace mesk {

constexpr int16_t PlayerNameCapacity = 25;
constexpr const char* PlayerFileName = "Player.dat";
constexpr const char* ComputerPlayerName = "The Computer";

// Twenty-five names of any length a person types fit many times over; a larger file is not a
// list of names, and a FIFO or device in its place would never end.
constexpr std::size_t MaxPlayerFileBytes = 1024 * 1024;
// The longest name that is remembered: a full list of such names, each with its line end, still
// fits MaxPlayerFileBytes, so the program never writes a file it would refuse to read.
constexpr std::size_t MaxRememberedNameBytes = MaxPlayerFileBytes / PlayerNameCapacity - 2;

struct PlayerNameList {
    std::array<std::string, PlayerNameCapacity + 1> Names{}; // element 0 never used
    int16_t Count = 0;
};

// True when a sorts before b in the list, i.e. a is greater when bytes compare as unsigned values.
bool SortsBefore(const std::string& a, const std::string& b);

// Index 1..Count of the first entry equal to name (exact, case-sensitive); 0 when absent.
int16_t FindPlayerName(const PlayerNameList& list, const std::string& name);

// Adds a name that is not yet in the list; a full list gives up its lowest-sorting name.
void AddPlayerName(PlayerNameList& list, const std::string& name);

void SortPlayerNames(PlayerNameList& list);

// Only a file that was Read may be written over: any other is somebody's data, or more names than
// the list keeps, and a save would lose some of it.
enum class PlayerFileRead {
    Read,      // every line became a name
    Missing,   // no file: the list is empty
    Truncated, // names on more lines than the list holds: the first ones were kept
    NotNames,  // lines no person types as a name (control bytes, blank lines, very long lines):
               // the list is empty
    Failed,    // the file could not be read: the list is empty
};

// The player-name file in a folder for written files; an empty folder means the current one.
std::string PlayerFilePath(const std::string& writeFolder);

// Replaces the list with the names in the file, one per line (CR LF or LF endings; blank lines at
// the end are ignored), then sorts it. A line that is not UTF-8 is read as Windows-1252.
PlayerFileRead LoadPlayerNames(PlayerNameList& list, const std::string& path);

// The same for the file's bytes.
PlayerFileRead ParsePlayerNames(PlayerNameList& list, const std::string& bytes);

// The file's bytes: every name followed by CR LF.
std::string PlayerFileText(const PlayerNameList& list);

// Writes the list through the store (atomically); false when the write failed.
bool SavePlayerNames(const PlayerNameList& list, FileStore& store, const std::string& path);

} // namespace mesk
