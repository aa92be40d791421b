#include "game/TurnFlow.h"

#include <string>

#include "game/Claim.h"
#include "game/Computer.h"
#include "game/EndOfGame.h"
#include "game/GameListener.h"
#include "game/LinkIndex.h"
#include "game/Scoring.h"
#include "services/DifficultyName.h"
#include "web/MainWindowModes.h"

namespace mesk {

namespace {

constexpr int16_t White = 15;
constexpr int16_t LightRed = 12;
constexpr int16_t LightBlue = 9;

void Refuse(ProgramState& state, Frontend& fe, int16_t node, const std::string& text) {
    fe.Message(text, ProgramName);
    if (state.Listener) {
        state.Listener->Refused(node, text);
    }
}

// The name of a player who is not to move always reads in that player's colour: a flash tick
// may have left it white while its owner was still moving (the move sound lets ticks through).
void ShowWaitingPlayerColor(ProgramState& state, Frontend& fe) {
    if (state.CurrentPlayer == 1) {
        fe.SetLabelColor("lblPlayer2", LightBlue);
    } else {
        fe.SetLabelColor("lblPlayer1", LightRed);
    }
}

void ShowBothPlayerColors(Frontend& fe) {
    fe.SetLabelColor("lblPlayer1", LightRed);
    fe.SetLabelColor("lblPlayer2", LightBlue);
}

void Claim(ProgramState& state, Frontend& fe, int16_t node) {
    ClaimNode(state, fe, node, state.CurrentPlayer);
    int16_t end = ScoreAndCheckEnd(state, fe);
    if (end == GameReplaced) {
        return;
    }
    if (state.CurrentSetup.PlayerCount == 2) {
        // The turn passes also on the move that ends the game.
        state.CurrentPlayer = state.CurrentPlayer == 1 ? 2 : 1;
        ShowWaitingPlayerColor(state, fe);
    } else if (end == GameGoesOn) {
        end = ComputerReply(state, fe);
        if (end == GameReplaced) {
            return;
        }
    }
    if (end != GameGoesOn) {
        const int32_t game = state.GameNumber;
        AnnounceResult(state, fe);
        if (!StillPlaying(state, game)) {
            return;
        }
        state.GameInProgress = false;
        // No one is to move any more: no name may stay flashed to white.
        ShowBothPlayerColors(fe);
        fe.ClearMap();
        ClearScores(state, fe);
    }
}

} // namespace

void StartNewGame(ProgramState& state, Frontend& fe) {
    if (state.GameInProgress && !fe.Ask("Are you sure you wish to end the current game?",
                                        "End Current Game", MsgIcon::Question)) {
        return;
    }
    state.GameInProgress = false;
    ++state.GameNumber;
    fe.ClearMap();

    fe.RunNewGameDialog();
    fe.ProcessEvents();
    if (state.WebPath.empty()) {
        return;
    }
    RebuildLinkIndex(state);

    const int16_t difficulty = state.CurrentSetup.Difficulty;
    const std::string difficultyName = GetDifficultyName(state, fe);
    if (!IsDifficultyNameable(difficulty)) {
        return; // the program is ending
    }
    fe.SetLabelText("LblDifficulty", difficultyName);
    fe.SetLabelText("lblPlayer1", state.CurrentSetup.Player1Name);
    fe.SetLabelText("lblPlayer2", state.CurrentSetup.Player2Name);
    // The last game may have ended with a label flashed to white.
    ShowBothPlayerColors(fe);
    SetMainCaption(state, fe);
    fe.RedrawWeb();

    state.GameInProgress = true;
    state.CurrentPlayer = 1;
}

void GameMapPress(ProgramState& state, Frontend& fe, int16_t hit) {
    ShowCurrentPlayerColor(state, fe);
    if (state.GameInProgress && hit >= 1 && hit <= state.NodeCount) {
        PlayNodeClick(state, fe, hit);
    }
}

void PlayNodeClick(ProgramState& state, Frontend& fe, int16_t node) {
    state.Busy = true;
    const int32_t game = state.GameNumber;
    fe.PlaySound(state.CurrentPlayer == 1 ? state.Player1MoveSound : state.Player2MoveSound);
    // The node was found on the board as it stood before the sound; a game started or ended from
    // the menus meanwhile has other nodes, or none.
    if (!StillPlaying(state, game)) {
        state.Busy = false;
        return;
    }
    const int16_t color = CurrentColor(state);
    switch (NodeState(state, node, color)) {
    case NodeOpen:
        if (state.Nodes[node].OwnerColor == FreeColor) {
            Claim(state, fe, node);
        }
        break;
    case NodeBordersOther:
        Refuse(state, fe, node, state.CurrentPlayer == 1 ? "Blue neighbor" : "Red neighbor");
        break;
    case NodeNeutral:
        Refuse(state, fe, node, "Neighbor to both");
        break;
    default:
        Refuse(state, fe, node, "Already taken");
        break;
    }
    state.Busy = false;
}

void ShowCurrentPlayerColor(ProgramState& state, Frontend& fe) {
    if (state.CurrentPlayer == 1) {
        fe.SetLabelColor("lblPlayer1", LightRed);
    } else {
        fe.SetLabelColor("lblPlayer2", LightBlue);
    }
}

void PlayerTimerTick(ProgramState& state, Frontend& fe) {
    if (!state.GameInProgress) {
        return;
    }
    ShowWaitingPlayerColor(state, fe);
    const bool first = state.CurrentPlayer == 1;
    const char* label = first ? "lblPlayer1" : "lblPlayer2";
    const int16_t color = first ? LightRed : LightBlue;
    fe.SetLabelColor(label, fe.LabelColor(label) == White ? color : White);
}

} // namespace mesk
