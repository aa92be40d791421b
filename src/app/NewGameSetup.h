#pragma once
// What the new-game dialog does, apart from its widgets: choosing the web file, the working copy
// of the setup, the name checks of Ok, remembering the players and starting the game on the
// chosen web. The dialog window (src/ui/NewGameDialog) only mirrors this state in its controls.

#include <functional>
#include <string>

#include "game/GameStart.h"
#include "model/FileStore.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "services/PlayerNames.h"

namespace mesk {

using GameStarter =
    std::function<GameStartResult(ProgramState&, const std::string&, const GameSetup&)>;

// One opening of the dialog; every opening starts afresh.
struct NewGameSession {
    GameSetup DialogSetup;
    PlayerNameList Players;
    bool NoWebChosen = false;
    std::string PlayerFile = PlayerFileName;
    GameStarter StartGameOn; // StartGame unless a test replaces it

    NewGameSession();
};

// Asks for the web file to play on; sets WebTitle (the web's name by the name rule) when one was
// chosen. Returns the chosen file, empty when cancelled.
std::string SelectWebFile(ProgramState& state, Frontend& fe);

enum class SessionStart {
    NoWeb,     // no web file chosen: the dialog closes unseen, nothing else changed
    FirstGame, // the first-time defaults: the controls' initial state, the computer as player 2
    ShowSetup, // the controls must show DialogSetup
};

// The loading steps after centring: web file, remembered names, and the setup to start from.
SessionStart StartSession(NewGameSession& session, ProgramState& state, Frontend& fe);

// The players option: index 0 one person against the computer, 1 two people. Returns the text
// the player-2 box must show.
std::string ChoosePlayers(GameSetup& setup, int index);

// Ok with the texts of the two name boxes. A failed check shows its message and returns false
// (the dialog stays open); otherwise the setup is taken, the names remembered, the game started
// on the chosen web, and the result is true (the dialog closes). A web the game refuses (see
// StartGame) is reported and leaves WebPath empty: no game.
bool AcceptSetup(NewGameSession& session, ProgramState& state, Frontend& fe, FileStore& store,
                 const std::string& player1, const std::string& player2);

// Cancel, and any other way of closing the dialog: the chosen mode and difficulty are kept for
// the next opening, and no game starts.
void CancelSetup(const NewGameSession& session, ProgramState& state);

// Reads the remembered names for the dialog: the player's file, or the starting list while there
// is none; a file that cannot be read marks the player's file as never to be written this run.
void LoadSessionNames(NewGameSession& session, ProgramState& state);

// Adds the accepted names (of CurrentSetup) to the list and saves it, merged with the names the
// file holds by then; a failed save is reported, nothing more. A name too long for the file is
// played with but not remembered. A file that could not be read is never written, and the first
// skipped save says so.
void RememberPlayers(NewGameSession& session, ProgramState& state, Frontend& fe, FileStore& store,
                     const std::string& player1, const std::string& player2);

} // namespace mesk
