#include "app/NewGameSetup.h"

#include <optional>
#include <vector>

#include "services/Folders.h"
#include "web/WebCommands.h"

namespace mesk {

NewGameSession::NewGameSession() : StartGameOn(StartGame) {}

std::string SelectWebFile(ProgramState& state, Frontend& fe) {
    // The Spinner's open dialog, preset to the web of the last game.
    return AskOpenFileName(state, fe, state.WebTitle);
}

void LoadSessionNames(NewGameSession& session, ProgramState& state) {
    switch (LoadPlayerNames(session.Players, session.PlayerFile)) {
    case PlayerFileRead::Failed:
    case PlayerFileRead::NotNames:
    case PlayerFileRead::Truncated:
        // Writing the list would put the names the dialog knows in place of what the file holds.
        state.PlayerFile.Unreadable = true;
        break;
    case PlayerFileRead::Missing:
        // Until the player has a list of their own, the one shipped beside the program is where
        // it starts; it is never written.
        if (!state.Paths.StartingPlayerFile.empty() &&
            state.Paths.StartingPlayerFile != session.PlayerFile) {
            LoadPlayerNames(session.Players, state.Paths.StartingPlayerFile);
        }
        break;
    case PlayerFileRead::Read:
        break;
    }
}

SessionStart StartSession(NewGameSession& session, ProgramState& state, Frontend& fe) {
    state.WebPath = SelectWebFile(state, fe);
    if (state.WebPath.empty()) {
        session.NoWebChosen = true;
        return SessionStart::NoWeb;
    }
    LoadSessionNames(session, state);
    if (state.Game.FirstGame) {
        state.Game.FirstGame = false;
        session.DialogSetup = GameSetup{"", ComputerPlayerName, 1, 1};
        return SessionStart::FirstGame;
    }
    session.DialogSetup = state.Game.Setup;
    return SessionStart::ShowSetup;
}

std::string ChoosePlayers(GameSetup& setup, int index) {
    if (index == 0) {
        setup.PlayerCount = 1;
        setup.Player2Name = ComputerPlayerName;
        return setup.Player2Name;
    }
    setup.PlayerCount = 2;
    return setup.Player2Name == ComputerPlayerName ? std::string() : setup.Player2Name;
}

bool AcceptSetup(NewGameSession& session, ProgramState& state, Frontend& fe, FileStore& store,
                 const std::string& player1, const std::string& player2) {
    GameSetup& setup = session.DialogSetup;
    if (player1.empty()) {
        fe.Message("You must select or enter the Player 1.", ProgramName);
        return false;
    }
    setup.Player1Name = player1;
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
    state.Game.Setup = setup;
    RememberPlayers(session, state, fe, store, player1, player2);
    const GameStartResult started = session.StartGameOn(state, state.WebPath, setup);
    if (!started.Ok) {
        fe.Message(started.Message, started.Title, started.Icon);
    }
    return true;
}

void CancelSetup(const NewGameSession& session, ProgramState& state) {
    state.Game.Setup = session.DialogSetup;
    state.WebPath.clear();
}

namespace {

void TellPlayersNotSaved(ProgramState& state, Frontend& fe, const std::string& path) {
    if (state.PlayerFile.NotSavedShown) {
        return;
    }
    state.PlayerFile.NotSavedShown = true;
    fe.Message("The player names were not saved: \"" + path +
                   "\" could not be read as a list of at most " +
                   std::to_string(PlayerNameCapacity) + " player names, so it was left as it was." +
                   "\r\n" + "The game starts anyway; new names will not be offered next time.",
               "Mesk Error", MsgIcon::Exclamation);
}

// Whether a name is short enough to keep: a full list of the longest names still fits the bound
// of the file's reader.
bool FitsTheFile(const std::string& name) {
    return name.size() <= MaxRememberedNameBytes;
}

} // namespace

void RememberPlayers(NewGameSession& session, ProgramState& state, Frontend& fe, FileStore& store,
                     const std::string& player1, const std::string& player2) {
    const GameSetup& accepted = state.Game.Setup;
    std::vector<std::string> fresh;
    if (FitsTheFile(player1)) {
        fresh.push_back(player1);
    }
    if (accepted.PlayerCount == 2 && !player2.empty() && player2 != ComputerPlayerName &&
        FitsTheFile(player2)) {
        fresh.push_back(player2);
    }
    for (const std::string& name : fresh) {
        AddPlayerName(session.Players, name);
    }
    if (state.PlayerFile.Unreadable) {
        TellPlayersNotSaved(state, fe, session.PlayerFile);
        return;
    }
    // Read again under the lock: another copy of the program may have saved names since this
    // dialog opened, and they stay.
    bool unreadable = false;
    PlayerNameList merged;
    MakeFolderFor(session.PlayerFile);
    const FileUpdate result = store.UpdateFileAtomically(
        session.PlayerFile, MaxPlayerFileBytes, [&](const FileBytes& now) {
            merged = PlayerNameList{};
            const bool names =
                now.Ok() && !now.Cut && ParsePlayerNames(merged, now.Bytes) == PlayerFileRead::Read;
            if (!names && now.Fault != FileFault::Missing) {
                unreadable = true;
                return std::optional<std::string>();
            }
            // The names this dialog knew fill the room that is left; the accepted ones are in
            // whatever it costs, as when the list is full.
            for (int16_t i = 1; i <= session.Players.Count; ++i) {
                if (merged.Count < PlayerNameCapacity) {
                    AddPlayerName(merged, session.Players.Names[i]);
                }
            }
            for (const std::string& name : fresh) {
                AddPlayerName(merged, name);
            }
            return std::optional<std::string>(PlayerFileText(merged));
        });
    if (unreadable) {
        state.PlayerFile.Unreadable = true;
        TellPlayersNotSaved(state, fe, session.PlayerFile);
        return;
    }
    if (result == FileUpdate::Locked) {
        fe.Message("The player names were not saved: another copy of " + std::string(ProgramName) +
                       " kept the lock file \"" + LockFileOf(session.PlayerFile) +
                       "\" all the while." + "\r\n" +
                       "If no other copy is running, delete that file.",
                   "Mesk Error", MsgIcon::Exclamation);
        return;
    }
    if (result == FileUpdate::Failed) {
        fe.Message("The player names could not be saved in \"" + session.PlayerFile + "\"." +
                       "\r\n" + "The game starts anyway; new names will not be offered next time.",
                   "Mesk Error", MsgIcon::Exclamation);
        return;
    }
    session.Players = merged;
}

} // namespace mesk
