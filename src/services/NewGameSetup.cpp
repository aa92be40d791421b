/*
 * Steps through the new-game dialog. StartSession asks for a web file, loads the remembered names
 * and fills session.DialogSetup. It must run before ChoosePlayers, AcceptSetup or CancelSetup,
 * which work on that setup. AcceptSetup checks the names, commits the setup, remembers the names
 * and loads the web, and CancelSetup gives up the web.
 */
#include "services/NewGameSetup.h"

#include "web/MapBounds.h"
#include "web/WebCommands.h"
#include "web/WebFile.h"

namespace mesk {

// AcceptSetup loads the web through this member, which starts as LoadWeb.
NewGameSession::NewGameSession() : LoadWebFile(LoadWeb) {}

std::string SelectWebFile(ProgramState& state, Frontend& fe) {
    // The Spinner's open dialog, preset to the web of the last game.
    return AskOpenFileName(state, fe, state.WebTitle);
}

SessionStart StartSession(NewGameSession& session, ProgramState& state, Frontend& fe) {
    state.WebPath = SelectWebFile(state, fe);
    // An empty path ends the session before any names are loaded.
    if (state.WebPath.empty()) {
        session.NoWebChosen = true;
        return SessionStart::NoWeb;
    }
    LoadPlayerNames(session.Players, session.PlayerFile);
    if (state.FirstGame) {
        state.FirstGame = false;
        session.DialogSetup = GameSetup{"", ComputerPlayerName, 1, 1};
        return SessionStart::FirstGame;
    }
    // Later games open the dialog with the current setup.
    session.DialogSetup = state.CurrentSetup;
    return SessionStart::ShowSetup;
}

std::string ChoosePlayers(GameSetup& setup, int index) {
    // Index 0 is a game against the computer; the returned text is for the player-2 box, which is
    // cleared when two players are chosen and it still held the computer's name.
    if (index == 0) {
        setup.PlayerCount = 1;
        setup.Player2Name = ComputerPlayerName;
        return setup.Player2Name;
    }
    setup.PlayerCount = 2;
    return setup.Player2Name == ComputerPlayerName ? std::string() : setup.Player2Name;
}

bool AcceptSetup(NewGameSession& session, ProgramState& state, Frontend& fe,
                 const std::string& player1, const std::string& player2) {
    GameSetup& setup = session.DialogSetup;
    if (player1.empty()) {
        fe.Message("You must select or enter the Player 1.", ProgramName);
        return false;
    }
    setup.Player1Name = player1;
    // With one player, Player2Name keeps the computer's name and player2 is not read.
    if (setup.PlayerCount == 2) {
        if (player2.empty()) {
            fe.Message("You must select or enter the Player 2.", ProgramName);
            return false;
        }
        setup.Player2Name = player2;
    }
    // Compared with the box's text even against the computer: there the box shows "The
    // Computer", so nobody plays against a namesake.
    if (player1 == player2) {
        fe.Message("Player 1 and Player 2 may not be the same person.", ProgramName);
        return false;
    }
    state.CurrentSetup = setup;
    RememberPlayers(session, state.CurrentSetup, fe, player1, player2);
    // The function returns true on both of these failures: the dialog is done, and an empty
    // WebPath tells the caller there is no game.
    if (!session.LoadWebFile(state, fe, state.WebPath)) {
        // The reader has said what is wrong with the file; without a web there is no game.
        state.WebPath.clear();
    } else if (const int16_t n = FirstNodeOutsideMap(state); n != 0) {
        // Nobody could press that node, so a game on this web could never end.
        const WebNode& node = state.Nodes[static_cast<size_t>(n)];
        fe.Message("The web file \"" + state.WebPath + "\" cannot be played: node " +
                       std::to_string(n) + " at (" + std::to_string(node.X) + ", " +
                       std::to_string(node.Y) + ") lies outside the map.",
                   "Mesk Error", MsgIcon::Exclamation);
        state.WebPath.clear();
    }
    return true;
}

void CancelSetup(const NewGameSession& session, ProgramState& state) {
    state.CurrentSetup = session.DialogSetup;
    state.WebPath.clear();
}

void RememberPlayers(NewGameSession& session, const GameSetup& accepted, Frontend& fe,
                     const std::string& player1, const std::string& player2) {
    PlayerNameList& list = session.Players;
    // Player 1 is always remembered; player 2 is remembered only in a two-player game and never
    // when it is the computer.
    if (FindPlayerName(list, player1) == 0) {
        AddPlayerName(list, player1);
    }
    if (accepted.PlayerCount == 2 && !player2.empty() && player2 != ComputerPlayerName &&
        FindPlayerName(list, player2) == 0) {
        AddPlayerName(list, player2);
    }
    SortPlayerNames(list);
    // A failed save is reported but does not stop the game.
    if (!SavePlayerNames(list, fe, session.PlayerFile)) {
        fe.Message("The player names could not be saved in \"" + session.PlayerFile + "\"." +
                       "\r\n" + "The game starts anyway; new names will not be offered next time.",
                   "Mesk Error", MsgIcon::Exclamation);
    }
}

} // namespace mesk
