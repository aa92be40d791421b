#pragma once
// The Hall of Fame table and its file "MESK.HOF".
//
// The file is a headerless run of records, all numbers little-endian: name length (u16), web
// name, difficulty (i16), player-name length (u16), player name, score (i32). Text is one byte per
// character (the codec is in ScoreText.h).

#include <array>
#include <cstdint>
#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

constexpr const char* ScoreFileName = "MESK.HOF";

// The Hall of Fame file in the state's WriteFolder.
std::string ScoresFilePath(const ProgramState& state);

// Replaces the table with the file's records (at most the first 100; a trailing partial record
// is ignored), creating an empty file when there is none. A failure is reported, leaves the
// table as it was and marks the file as unreadable, so that it is not overwritten.
void ReadScoresFile(ProgramState& state, Frontend& fe, const std::string& path = ScoreFileName);

// Fills entries 1.. of the table with the records in the file's bytes (at most the first 100; a
// trailing partial record is ignored) and returns how many there were.
int16_t DecodeScores(const std::string& bytes, std::array<ScoreEntry, ScoreCapacity + 1>& table);
// Start-up's reading: like ReadScoresFile, but `path` may be a shipped starting table rather than
// ScoresFilePath. That one is never written, so a failure to read it is reported and does not stop
// the player's own file from being written later.
void ReadStartingScores(ProgramState& state, Frontend& fe, const std::string& path);

// Shell sort, ascending by web name followed by the difficulty's digits, byte by byte.
void SortScores(ProgramState& state);

// Makes the file empty.
void InitializeScoreFile(ProgramState& state, Frontend& fe,
                         const std::string& path = ScoreFileName);
// Replaces the file with the table, in one atomic write: a failure keeps the previous file.
void SaveScoresFile(ProgramState& state, Frontend& fe, const std::string& path = ScoreFileName);

// Writes the table to ScoresFilePath when the main window closes in game mode; a file that could
// not be read is left alone, and the first such close of the run says so.
void WriteScoresOnClose(ProgramState& state, Frontend& fe);

// Index 1..ScoreCount of the first entry for this web name (exact, case-sensitive) and
// difficulty, or 0.
int16_t FindScore(const ProgramState& state, const std::string& webName, int16_t difficulty);

// Enters WinningScore by name for WebTitle at the current difficulty: improves the entry for that
// pair, or adds one; with the table full, a new pair replaces the lowest score when it beats it.
void RecordWinner(ProgramState& state, const std::string& name);

// The file's bytes for entries 1..ScoreCount.
std::string EncodeScores(const ProgramState& state);

} // namespace mesk
