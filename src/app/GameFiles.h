#pragma once
// Game > Save Game... and Open Game...: a game put away in a *.meskgame file and taken up again,
// from the menu or from the command line. A file that cannot be taken is told in a message and
// leaves the game on the map as it was.

#include <string>

#include "app/GameSession.h"
#include "model/FileStore.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// Asks where, then writes the game as it stands at the last moment a person was to move. False
// when nothing was written (no game in progress, cancelled, or the write failed and said so).
bool SaveGameCommand(ProgramState& state, Frontend& fe, FileStore& store);
// Asks first while a game runs, then for the file, then opens it.
void OpenGameCommand(ProgramState& state, Frontend& fe, GameSession& game);
// Opens the saved game at path in place of any game on the map; false, after a message, when it
// cannot.
bool OpenGameFile(ProgramState& state, Frontend& fe, GameSession& game, const std::string& path);

// Whether path names a saved game by its extension (how the command line tells one from a web).
bool IsSavedGamePath(const std::string& path);

} // namespace mesk
