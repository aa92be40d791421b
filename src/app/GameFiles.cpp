/*
 * Carries a game between the session and a saved-game file. Saving takes the game as it stands,
 * asks for a path, adds the extension when it is missing and writes the file atomically. Opening
 * reads the file up to a size bound, parses it, checks that its starting nodes lie on the current
 * map, and only then hands it to the session. Each failure ends in a message and leaves the
 * current game as it was.
 */
#include "app/GameFiles.h"

#include <algorithm>
#include <cctype>

#include "game/GameHistory.h"
#include "game/SavedGame.h"
#include "model/BoundedFile.h"
#include "web/MapBounds.h"

namespace mesk {
namespace {

// Shared by both dialogs; the filter is a label and a pattern joined by "|".
FileDialogSettings GameDialog(const std::string& title) {
    FileDialogSettings settings;
    settings.Title = title;
    settings.Filter =
        std::string("saved game (*.") + SavedGameExtension + ")|*." + SavedGameExtension;
    settings.DefaultExtension = SavedGameExtension;
    return settings;
}

} // namespace

bool IsSavedGamePath(const std::string& path) {
    const std::string ending = std::string(".") + SavedGameExtension;
    // A path that is only the extension, with no name before it, is not taken as a saved game.
    if (path.size() <= ending.size()) {
        return false;
    }
    std::string tail = path.substr(path.size() - ending.size());
    // The ending is compared in lower case, so an upper-case extension still matches.
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ending;
}

bool SaveGameCommand(ProgramState& state, Frontend& fe, FileStore& store) {
    // A game that is over has nothing left to play: its result is told and recorded already.
    if (!state.Game.InProgress || !state.Game.Record.Active) {
        return false;
    }
    // Taken before the dialog: a reply that comes while it is open does not change what is saved.
    const SavedGame game{state.WebTitle, state.WebPath, state.Game.Setup, RecordAtRest(state)};
    FileDialogSettings settings = GameDialog("Save Game");
    // The dialog offers the web's title as the file name.
    settings.PresetName = state.WebTitle + "." + SavedGameExtension;
    std::string path = fe.SaveFileDialog(settings);
    if (path.empty()) {
        return false;
    }
    // A name typed without the extension gets it appended; one that already ends in it, in any
    // case, is kept as typed.
    if (!IsSavedGamePath(path)) {
        path += std::string(".") + SavedGameExtension;
    }
    if (!store.WriteFileAtomically(path, FormatSavedGame(game))) {
        fe.Message("The game could not be saved to \"" + path + "\".", "Mesk Error",
                   MsgIcon::Exclamation);
        return false;
    }
    return true;
}

void OpenGameCommand(ProgramState& state, Frontend& fe, GameSession& game) {
    if (state.Game.InProgress && !fe.Ask("Are you sure you wish to end the current game?",
                                         "End Current Game", MsgIcon::Question)) {
        return;
    }
    const std::string path = fe.OpenFileDialog([] {
        FileDialogSettings settings = GameDialog("Open Game");
        settings.FileMustExist = true;
        return settings;
    }());
    if (!path.empty()) {
        OpenGameFile(state, fe, game, path);
    }
}

bool OpenGameFile(ProgramState& state, Frontend& fe, GameSession& game, const std::string& path) {
    // The read is bounded, so an oversized file is refused with its own message before any
    // parsing.
    const FileBytes file = ReadBoundedFile(path, SavedGameMaxBytes);
    if (!file.Ok()) {
        fe.Message(file.Fault == FileFault::TooLarge
                       ? "\"" + path + "\" is too large to be a saved game of Mesk."
                       : "The saved game \"" + path + "\" could not be read.",
                   "Mesk Error", MsgIcon::Exclamation);
        return false;
    }
    SavedGameRead read = ParseSavedGame(file.Bytes, state.Colors);
    if (read.Ok()) {
        // A fresh state holding only the map size and the saved starting board, so the bounds
        // check runs without touching the live game.
        ProgramState probe;
        probe.MapWidth = state.MapWidth;
        probe.MapHeight = state.MapHeight;
        probe.Board = read.Game.Record.Start;
        if (FirstNodeOutsideMap(probe) != 0) {
            // A node off the map becomes a Damaged fault, so it reaches the user through the same
            // message as a parse failure.
            read.Fault = SavedGameFault::Damaged;
            read.Detail = "a node lies outside the map";
        }
    }
    if (!read.Ok()) {
        fe.Message(SavedGameFaultText(read, path), "Mesk Error", MsgIcon::Exclamation);
        return false;
    }
    // Reached only after every check has passed, so the running game is left only for a good file.
    game.Open(read.Game);
    return true;
}

} // namespace mesk
