#pragma once
// The one program-wide state, in parts with one job each: the web on the map, the game, the
// colours, the Hall of Fame table, the player names file, the Spinner's editor, the sound settings
// and the paths. The application owns exactly one instance and hands it by reference to the
// windows, the turn flow and the editor.
//
// Tables are 1-based with element 0 never used.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/GameRecord.h"
#include "model/NodeLinks.h"
#include "model/Random.h"
#include "model/Web.h"

namespace mesk {

class EditHistory;

// The computer's levels, as the New Game dialog numbers them; 0 before any choice.
constexpr int16_t NoDifficulty = 0;
constexpr int16_t EasyDifficulty = 1;
constexpr int16_t MediumDifficulty = 2;
constexpr int16_t HardDifficulty = 3;
constexpr int16_t ExpertDifficulty = 4;

// What the main window shows.
constexpr int16_t SpinnerMode = 0;
constexpr int16_t PlayingMode = 1;

// The Spinner's node popup: what was chosen, none while it is open or after it closed unchosen.
constexpr int16_t PopupNone = 0;
constexpr int16_t PopupDelete = 2;
constexpr int16_t PopupCancel = 3;
constexpr int16_t PopupConnect = 4;

struct GameSetup {
    std::string Player1Name;
    std::string Player2Name;
    int16_t Difficulty = 0;  // 1 Easy, 2 Medium, 3 Hard; 0 before any choice
    int16_t PlayerCount = 0; // 1 against the computer, 2 two people

    bool operator==(const GameSetup&) const = default;
};

struct ScoreEntry {
    std::string WebName;
    int16_t Difficulty = 0;
    std::string PlayerName;
    int32_t Score = 0;
};

constexpr int ScoreCapacity = 100;
constexpr const char* ProgramName = "MESK";
constexpr const char* ProgramVersion = MESK_VERSION; // the project version in CMakeLists.txt
// What --version prints under the name and version of each program.
constexpr const char* LicenceNotice =
    "Copyright (C) 2026 The Mesk developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The game on the map: whose turn, the setup it was started with and how it ended.
struct GameProgress {
    int16_t CurrentPlayer = 0;
    bool InProgress = false;
    int16_t Mode = PlayingMode;
    GameSetup Setup;
    int16_t Winner = 0;
    int16_t WinningScore = 0;
    bool FirstGame = true;
    // The computer or a pause holds the turn: presses on the map wait.
    bool Busy = false;
    // Every claim of this game, for undo, redo, restart and saving.
    GameRecord Record;
    // Options > Mark Last Claims: a ring on each player's last claim. Kept for the run, like
    // the other options; off at every start.
    bool MarkLastClaims = false;
};

// Player colours: set once at start-up, never changed afterwards.
struct PlayerColors {
    int16_t Player1 = 12;
    int16_t Player2 = 9;
    int16_t Both = 11;
};

// The Hall of Fame table and what this run knows of its file.
struct ScoreTable {
    // Element 0 never used.
    std::array<ScoreEntry, ScoreCapacity + 1> Entries{};
    int16_t Count = 0;
    // The file exists but could not be read at start-up: its records are not in the table, so
    // the table must not replace them, and the close says so once.
    bool FileUnreadable = false;
    bool NotSavedShown = false;
    // The records as this run last read them from the player's file or wrote them there, and
    // whether the table was cleared since: a write merges the table with what another copy of
    // the program may have written meanwhile, and these tell which records this run let go.
    std::vector<ScoreEntry> AsStored;
    bool Cleared = false;
};

// The player names file: it could not be read this run, so it is never written; the first
// skipped save says so.
struct PlayerFileState {
    bool Unreadable = false;
    bool NotSavedShown = false;
};

// The Spinner's editing: the move or link under way, the popup's answer, the pointer, the undo
// history, the grid and the Generate Web dialog's last choices.
struct EditorState {
    bool MovePending = false;
    bool LinkPending = false;
    int16_t EditNode = 0;
    // Back to idle: no node picked up, no link waiting for its second end.
    void EndPending() {
        MovePending = false;
        LinkPending = false;
        EditNode = 0;
    }
    int16_t PopupChoice = PopupNone;
    float PointerX = 0;
    float PointerY = 0;
    // The Spinner's undo and redo steps (web/EditHistory), made on first use. Only the Spinner's
    // state edits a web: a copy of the state taken for a game shares it and never touches it.
    std::shared_ptr<EditHistory> History;
    bool WebChanged = false;

    bool GridVisible = false;
    int16_t GridSpacing = 10;

    // Generate Web: the dialog's last choices, kept for the run. The shape is its place in the
    // dialog's list.
    int GenerateShape = 0;
    int GenerateNodes = 40;
    int GenerateDensity = 50;
    uint32_t GenerateSeed = 1;
    bool GenerateFair = false;
};

struct SoundSettings {
    bool Enabled = true;
    bool ProblemShown = false;
    std::string Opening;
    std::string Exit;
    std::string Winning;
    std::string Player1Move;
    std::string Player2Move;
};

struct ProgramPaths {
    // Program folder (absolute), set by start-up; data files are found there.
    std::string ProgramFolder;
    std::string HelpFile;
    // Where the files the player writes (Hall of Fame, player names) go; empty means the current
    // folder. An installed program sets the player's own data folder here.
    std::string WriteFolder;
    // A list to start from while the player has no file of their own (the one beside a portable
    // copy that cannot write there); empty when there is none.
    std::string StartingPlayerFile;
};

struct ProgramState {
    // The web on the map and the names it is known by.
    Web Board;
    std::string WebPath;
    std::string WebTitle;
    // Which links touch each node, built for the web a game was started on.
    NodeLinks LinkIndex;

    // The map's drawing area inside its border, in pixels: a node can be pressed only at 0 to
    // MapWidth - 1 across and 0 to MapHeight - 1 down. The main window sets both from its map.
    int MapWidth = 631;
    int MapHeight = 339;

    GameProgress Game;
    PlayerColors Colors;
    ScoreTable Scores;
    PlayerFileState PlayerFile;
    EditorState Editor;
    SoundSettings Sound;
    ProgramPaths Paths;

    std::string NewLine = "\r\n";
    // The one random stream of the program.
    SplitMix64 Random;
};

// Empties the model for a fresh web in the Spinner.
void ResetWeb(ProgramState& state);

// The colour of the player whose turn it is.
int16_t CurrentColor(const ProgramState& state);

} // namespace mesk
