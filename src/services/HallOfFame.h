#pragma once
// The Hall of Fame table and its file "MESK.HOF".
//
// The file is a headerless run of records, all numbers little-endian: name length (u16), web
// name, difficulty (i16), player-name length (u16), player name, score (i32). Text is one byte per
// character (the codec is in ScoreText.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/FileStore.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

constexpr const char* ScoreFileName = "MESK.HOF";

// A hundred of the longest records (two names of 65535 bytes each): the largest table the program
// writes, and so the most of a file that is ever read.
constexpr std::size_t MaxScoresFileBytes = 100 * (2 + 0xFFFF + 2 + 2 + 0xFFFF + 4);

using ScoreList = std::vector<ScoreEntry>;

// The Hall of Fame file in the state's WriteFolder.
std::string ScoresFilePath(const ProgramState& state);

// Replaces the table with the file's records; no file is an empty table (nothing is written
// before there is a record). A file that cannot be read, or that is not a whole table (bytes that
// are not records up to the end, more than 100 records, more bytes than MaxScoresFileBytes), is
// reported, leaves the table as it was and is marked as unreadable, so that it is not
// overwritten.
void ReadScoresFile(ProgramState& state, Frontend& fe, FileStore& store,
                    const std::string& path = ScoreFileName);

// Fills entries 1.. of the table with the records in the file's bytes (at most the first 100; an
// incomplete record ends the reading) and returns how many there were. whole, when given, tells
// whether those records were all the bytes held.
int16_t DecodeScores(const std::string& bytes, std::array<ScoreEntry, ScoreCapacity + 1>& table,
                     bool* whole = nullptr);
// Start-up's reading: like ReadScoresFile, but `path` may be a shipped starting table rather than
// ScoresFilePath. That one is never written, so a failure to read it is reported and does not stop
// the player's own file from being written later.
void ReadStartingScores(ProgramState& state, Frontend& fe, FileStore& store,
                        const std::string& path);

// Shell sort, ascending by web name followed by the difficulty's digits, byte by byte.
void SortScores(ProgramState& state);

// Makes the file empty.
void InitializeScoreFile(ProgramState& state, Frontend& fe, FileStore& store,
                         const std::string& path = ScoreFileName);
// Replaces the file with the table, in one atomic write: a failure keeps the previous file.
void SaveScoresFile(ProgramState& state, Frontend& fe, FileStore& store,
                    const std::string& path = ScoreFileName);

// Writes the table to ScoresFilePath when the main window closes in game mode, merged with what
// the file holds by then (see MergeScores), and takes the merged table as its own; a file that
// could not be read is left alone, and the first such close of the run says so. No file is made
// while there is no record to put in it.
void WriteScoresOnClose(ProgramState& state, Frontend& fe, FileStore& store);

// The table to write when this run's table is mine, the file held stored when the run last read
// or wrote it, and holds onDisk now (another copy of the program may have written it). The best
// score of each web and difficulty from both sides, except records one side let go: the file's
// records this run knew when it was cleared here, and this run's unchanged records that the file
// no longer holds. At most 100: the lowest scores give way. Not sorted.
ScoreList MergeScores(const ScoreList& mine, const ScoreList& stored, const ScoreList& onDisk,
                      bool cleared);

// Puts the entries into the table (at most 100) and sorts it.
void SetScores(ProgramState& state, const ScoreList& entries);

// Index 1..ScoreCount of the first entry for this web name (exact, case-sensitive) and
// difficulty, or 0.
int16_t FindScore(const ProgramState& state, const std::string& webName, int16_t difficulty);

// Enters WinningScore by name for WebTitle at the current difficulty: improves the entry for that
// pair, or adds one; with the table full, a new pair replaces the lowest score when it beats it.
void RecordWinner(ProgramState& state, const std::string& name);

// The file's bytes for entries 1..ScoreCount, or for a list of entries.
std::string EncodeScores(const ProgramState& state);
std::string EncodeScores(const ScoreList& entries);

} // namespace mesk
