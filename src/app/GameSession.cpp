#include "app/GameSession.h"

#include <string>

#include "game/LinkIndex.h"
#include "services/DifficultyName.h"
#include "services/HallOfFame.h"
#include "web/MainWindowModes.h"

namespace mesk {

GameSession::GameSession(ProgramState& state, Frontend& fe, Waiter& waiter)
    : state_(state), fe_(fe), waiter_(waiter), turn_(state, *this) {}

GameSession::~GameSession() {
    waiter_.Cancel();
}

void GameSession::NewGame() {
    if (state_.Game.InProgress && !fe_.Ask("Are you sure you wish to end the current game?",
                                           "End Current Game", MsgIcon::Question)) {
        return;
    }
    Leave();
    fe_.ClearMap();

    fe_.RunNewGameDialog();
    if (state_.WebPath.empty()) {
        return;
    }
    RebuildLinkIndex(state_);

    const int16_t difficulty = state_.Game.Setup.Difficulty;
    const std::string difficultyName = GetDifficultyName(state_, fe_);
    if (!IsDifficultyNameable(difficulty)) {
        return; // the program is ending
    }
    fe_.ShowPlayers(difficultyName, state_.Game.Setup.Player1Name, state_.Game.Setup.Player2Name);
    // The last game may have ended with a name flashed to white.
    ShowBothNames();
    SetMainCaption(state_, fe_);
    fe_.RedrawWeb();

    state_.Game.InProgress = true;
    state_.Game.CurrentPlayer = 1;
}

void GameSession::Press(int16_t hit) {
    // The name of the player to move shows in its colour at every press, so only that name
    // flashes while the other keeps the colour of the player who has just moved.
    ShowName(state_.Game.CurrentPlayer == 1 ? 1 : 2, true);
    if (state_.Game.InProgress && hit >= 1 && hit <= state_.Board.NodeCount && !turn_.Waiting()) {
        if (partner_) {
            if (const std::string refusal = partner_->RefusePress(); !refusal.empty()) {
                fe_.Message(refusal, ProgramName);
                return;
            }
        }
        Drive(turn_.Press(hit));
    }
}

void GameSession::PressForPartner(int16_t node) {
    ShowName(state_.Game.CurrentPlayer == 1 ? 1 : 2, true);
    if (state_.Game.InProgress && node >= 1 && node <= state_.Board.NodeCount && !turn_.Waiting()) {
        Drive(turn_.Press(node));
    }
}

void GameSession::Tick() {
    if (!state_.Game.InProgress) {
        return;
    }
    // The name of a player who is not to move always reads in that player's colour.
    const int16_t mover = state_.Game.CurrentPlayer == 1 ? 1 : 2;
    ShowName(mover == 1 ? 2 : 1, true);
    ShowName(mover, !lit_[mover]);
}

void GameSession::Leave() {
    if (partner_) {
        partner_->Left();
    }
    waiter_.Cancel();
    turn_.Cancel();
    state_.Game.InProgress = false;
}

void GameSession::Drive(TurnWait wait) {
    while (!wait.AtRest()) {
        int16_t thought = 0;
        if (waiter_.Begin(wait, thought, [this](int16_t t) { Drive(turn_.Resume(t)); })) {
            return;
        }
        wait = turn_.Resume(thought);
    }
    if (partner_) {
        partner_->AtRest();
    }
}

void GameSession::ShowName(int16_t player, bool lit) {
    lit_[player] = lit;
    fe_.ShowPlayerName(player, lit);
}

void GameSession::ShowBothNames() {
    ShowName(1, true);
    ShowName(2, true);
}

void GameSession::Claimed(int16_t player, int16_t node) {
    fe_.DrawNode(node);
    if (partner_) {
        partner_->Claimed(player, node);
    }
}

void GameSession::Marked(int16_t node) {
    fe_.DrawNode(node);
}

void GameSession::Counted(const BoardCounts& counts) {
    fe_.ShowCounts(counts, state_.Board.NodeCount);
    if (partner_) {
        partner_->Counted(counts);
    }
}

void GameSession::Refused(int16_t, const std::string& text) {
    fe_.Message(text, ProgramName);
}

void GameSession::TurnPassed(int16_t player) {
    // The name flashed last may have been left white: the one who waits now reads in colour.
    ShowName(player == 1 ? 2 : 1, true);
}

void GameSession::Over() {
    fe_.Message("No further moves will matter", ProgramName);
}

void GameSession::Announced(int16_t winner, int16_t score) {
    if (winner != 1 && winner != 2) {
        fe_.Message("The game was a draw!", "Game Over");
        return;
    }
    const std::string& name =
        winner == 1 ? state_.Game.Setup.Player1Name : state_.Game.Setup.Player2Name;
    fe_.Message(name + " is the Winner" + state_.NewLine + "with " + std::to_string(score) +
                    " points!",
                "Game Over");
    RecordWinner(state_, name);
    SortScores(state_);
    fe_.ShowHallOfFame();
}

void GameSession::Finished() {
    // No one is to move any more: no name may stay flashed to white.
    ShowBothNames();
    fe_.ClearMap();
    fe_.ShowCounts(BoardCounts{}, 0);
}

} // namespace mesk
