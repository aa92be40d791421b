#pragma once
// A game put away as a small text file (*.meskgame) and read back. The file holds the web itself,
// so the game plays on even if the web file changed or is gone, with the names, players and
// difficulty, every claim so far with what redo holds, and the random stream's state at each, so
// that a reopened game ends exactly as the same game played without a break.
//
// The reader is bounded: it reads at most the sizes a web can have, and refuses anything else with
// words that say what is wrong; a refused file changes nothing. A file is taken only when its
// claims are a game these rules could have played.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/ProgramState.h"

namespace mesk {

constexpr const char* SavedGameExtension = "meskgame";
constexpr int SavedGameVersion = 1;
// Far above what the largest web with all its claims writes.
constexpr std::size_t SavedGameMaxBytes = 8u << 20;

struct SavedGame {
    std::string WebTitle;
    std::string WebPath;
    GameSetup Setup;
    GameRecord Record;

    bool operator==(const SavedGame&) const = default;
};

enum class SavedGameFault {
    None,
    NotASavedGame, // no saved game's first line
    Newer,         // a saved game of a later version than this program reads
    Damaged,       // a saved game's first line, then something wrong
};

struct SavedGameRead {
    SavedGameFault Fault = SavedGameFault::None;
    std::string Detail; // what is wrong, for Damaged
    SavedGame Game;

    bool Ok() const { return Fault == SavedGameFault::None; }
};

std::string FormatSavedGame(const SavedGame& game);
SavedGameRead ParseSavedGame(std::string_view bytes, const PlayerColors& colors);

// The message for a file that could not be taken, naming path.
std::string SavedGameFaultText(const SavedGameRead& read, const std::string& path);

} // namespace mesk
