#pragma once
// The one way into a game. New Game once its Ok is accepted, the command-line programs and the
// tests' fixtures all start games here, so that every one of them reads, refuses and names a web
// exactly as the game does. It only changes the state: the caller shows the outcome.

#include <string>
#include <string_view>

#include "model/MessageIcon.h"
#include "model/ProgramState.h"

namespace mesk {

struct GameStartResult {
    bool Ok = false;
    // Why no game started, as the game tells it in a message box; empty when Ok.
    std::string Message;
    std::string Title;
    MsgIcon Icon = MsgIcon::None;
};

// Starts a game on the web file at webPath with this setup: the web is read with the web reader
// and refused when a node lies off the map (nobody could press it, so the game could never end).
// The setup is taken whatever the outcome, as New Game keeps it for its next opening. Started:
// WebPath is webPath, WebTitle the web's name by the name rule (the Hall of Fame's key), the link
// index is built, and the game is in progress with player 1 to move. Refused: WebPath is empty and
// no game is in progress; a file that could not be read leaves the previous web in the tables.
GameStartResult StartGame(ProgramState& state, const std::string& webPath, const GameSetup& setup);

// The same start on a web that came as a web file's text rather than as a file (a network game's
// guest gets it from the host): read by the same reader and refused the same way. name stands for
// the file's name: WebPath is name and WebTitle the web's name by the name rule.
GameStartResult StartGameOnText(ProgramState& state, std::string_view text, const std::string& name,
                                const GameSetup& setup);

} // namespace mesk
