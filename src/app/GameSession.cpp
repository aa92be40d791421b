/*
 * Runs one game for the main window. Commands and presses go to the Turn; each TurnWait it returns
 * is handed by Drive to the Waiter until the turn is at rest. The Turn reports back through the
 * TurnListener overrides, which redraw the map, counts, names and messages and pass claims and
 * counts on to any partner. Undo, redo, restart and opening all cancel pending waits, change the
 * record, then redraw the board from it through Reopen. Hints run through the same waiter, guarded
 * by hinting_.
 */
#include "app/GameSession.h"

#include <string>

#include "game/GameHistory.h"
#include "game/Hint.h"
#include "game/LinkIndex.h"
#include "game/Scoring.h"
#include "services/DifficultyName.h"
#include "services/HallOfFame.h"
#include "web/MainWindowModes.h"

namespace mesk {

GameSession::GameSession(ProgramState& state, Frontend& fe, Waiter& waiter)
    : state_(state), fe_(fe), waiter_(waiter), turn_(state, *this) {}

// The waiter's callbacks capture this, so any pending wait is cancelled before the session goes.
GameSession::~GameSession() {
    waiter_.Cancel();
}

void GameSession::NewGame() {
    NewGame([this] { fe_.RunNewGameDialog(); });
}

void GameSession::NewGame(const std::function<void()>& choose) {
    if (state_.Game.InProgress && !fe_.Ask("Are you sure you wish to end the current game?",
                                           "End Current Game", MsgIcon::Question)) {
        return;
    }
    // Leave runs only after the question is answered, so a refusal keeps the old game untouched.
    Leave();
    fe_.ClearMap();

    choose();
    // If choose sets no web, the game stays ended, because Leave has already cleared InProgress.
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

    // The game goes live only once the panel is set up; player 1 always moves first.
    state_.Game.InProgress = true;
    state_.Game.CurrentPlayer = 1;
    ShowHelped();
}

void GameSession::Press(int16_t hit) {
    // The name of the player to move shows in its colour at every press, so only that name
    // flashes while the other keeps the colour of the player who has just moved.
    ShowName(state_.Game.CurrentPlayer == 1 ? 1 : 2, true);
    // A miss (0), a number outside the board, or a press during a pending sound, pause or reply is
    // ignored. The partner's refusal is checked before DropHint, so a refused press leaves any
    // hint on the map.
    if (state_.Game.InProgress && hit >= 1 && hit <= state_.Board.NodeCount && !turn_.Waiting()) {
        if (partner_) {
            if (const std::string refusal = partner_->RefusePress(); !refusal.empty()) {
                fe_.Message(refusal, ProgramName);
                return;
            }
        }
        DropHint();
        Drive(turn_.Press(hit));
    }
}

void GameSession::PressForPartner(int16_t node) {
    ShowName(state_.Game.CurrentPlayer == 1 ? 1 : 2, true);
    if (state_.Game.InProgress && node >= 1 && node <= state_.Board.NodeCount && !turn_.Waiting()) {
        // The partner's own claim skips RefusePress, which would turn it away.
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
    // Each tick flips the mover's lit_ flag, so that name alternates between its colour and white
    // at the timer's rate.
    ShowName(mover, !lit_[mover]);
}

// The partner hears of the leaving first, and waits are cancelled before the record is forgotten.
// With InProgress now false, ShowLastClaims sends 0 and 0, which clears the rings.
void GameSession::Leave() {
    if (partner_) {
        partner_->Left();
    }
    DropHint();
    waiter_.Cancel();
    turn_.Cancel();
    state_.Game.InProgress = false;
    ForgetRecord(state_);
    ShowHelped();
    ShowLastClaims();
}

void GameSession::UndoClaim() {
    // Refused in shared games. The waiter and turn are cancelled before the record changes, so no
    // reply lands on the changed board.
    if (Shared() || !CanUndoClaim(state_)) {
        return;
    }
    DropHint();
    waiter_.Cancel();
    turn_.Cancel();
    UndoClaims(state_);
    Reopen();
}

void GameSession::RedoClaim() {
    if (Shared() || !CanRedoClaim(state_)) {
        return;
    }
    DropHint();
    waiter_.Cancel();
    turn_.Cancel();
    RedoClaims(state_);
    Reopen();
}

void GameSession::Restart() {
    if (Shared() || !state_.Game.Record.Active) {
        return;
    }
    // The question is asked only while the game runs; a finished game with an active record
    // restarts without asking.
    if (state_.Game.InProgress && !fe_.Ask("Are you sure you wish to end the current game?",
                                           "End Current Game", MsgIcon::Question)) {
        return;
    }
    DropHint();
    waiter_.Cancel();
    turn_.Cancel();
    RestartRecord(state_);
    Reopen();
}

void GameSession::Reopen() {
    fe_.ClearMap();
    // The web is drawn as at a game's start; each node that a claim reached is drawn over it.
    fe_.RedrawWeb();
    for (int16_t n = 1; n <= state_.Board.NodeCount; ++n) {
        const WebNode& node = state_.Board.Nodes[n];
        // Only nodes with an owner or neighbour colour differ from the freshly drawn web.
        if (node.OwnerColor != FreeColor || node.NeighborColor != FreeColor) {
            fe_.DrawNode(n);
        }
    }
    fe_.ShowCounts(CountBoard(state_), state_.Board.NodeCount);
    ShowBothNames();
    ShowHelped();
    ShowLastClaims();
    // Whatever wait the turn needs from the restored position is carried out as for a claim.
    Drive(turn_.Reopen());
}

void GameSession::ToggleMarkLastClaims() {
    state_.Game.MarkLastClaims = !state_.Game.MarkLastClaims;
    fe_.SetMenuChecked("mnuMarkLast", state_.Game.MarkLastClaims);
    ShowLastClaims();
}

void GameSession::Changed() {
    if (onChange_) {
        onChange_();
    }
}

void GameSession::ShowLastClaims() {
    int16_t last[3] = {0, 0, 0};
    if (state_.Game.InProgress) {
        // A later claim overwrites an earlier one, so each slot ends on that player's last claim.
        // Claims (1,4), (2,9), (1,7) give 7 and 9; any player number other than 2 counts as player
        // 1.
        for (const RecordedClaim& c : state_.Game.Record.Claims) {
            last[c.Player == 2 ? 2 : 1] = c.Node;
        }
    }
    fe_.ShowLastClaims(last[1], last[2]);
    Changed();
}

void GameSession::Open(const SavedGame& saved) {
    // The old game is left first; RestoreFromRecord then rebuilds the board from the copied record
    // before it is shown.
    Leave();
    state_.WebTitle = saved.WebTitle;
    state_.WebPath = saved.WebPath;
    state_.Game.Setup = saved.Setup;
    state_.Game.Record = saved.Record;
    RestoreFromRecord(state_);
    fe_.ShowPlayers(GetDifficultyName(state_, fe_), saved.Setup.Player1Name,
                    saved.Setup.Player2Name);
    SetMainCaption(state_, fe_);
    Reopen();
}

void GameSession::Hint() {
    if (Shared() || !state_.Game.InProgress || turn_.Waiting() || hinting_) {
        return;
    }
    // Asked is helped, whatever the answer.
    state_.Game.Record.Assisted = true;
    ShowHelped();
    TurnWait wait;
    wait.Kind = WaitKind::Think;
    wait.Work = HintWork(state_);
    hinting_ = true;
    int16_t node = 0;
    // When Begin returns true the answer comes later through the callback; otherwise node already
    // holds it and it is shown at once.
    if (waiter_.Begin(wait, node, [this](int16_t found) {
            hinting_ = false;
            ShowHint(found);
        })) {
        return;
    }
    hinting_ = false;
    ShowHint(node);
}

void GameSession::ShowHint(int16_t node) {
    // A node of 0 clears the hint, and hintShown_ then lets DropHint skip the frontend call.
    hintShown_ = node != 0;
    fe_.ShowHint(node);
}

void GameSession::DropHint() {
    // The waiter is cancelled only while a hint is being found, so a shown hint alone is simply
    // taken off.
    if (hinting_) {
        waiter_.Cancel();
        hinting_ = false;
    }
    if (hintShown_) {
        ShowHint(0);
    }
}

void GameSession::ShowHelped() {
    const bool helped = state_.Game.Record.Active && state_.Game.Record.Assisted;
    fe_.SetLabelText("lblHelped", helped ? "Helped: no record" : "");
    fe_.SetControlVisible("lblHelped", helped);
}

void GameSession::Drive(TurnWait wait) {
    // Each wait that is not at rest goes to the waiter. If it finishes later, the callback resumes
    // the turn and re-enters Drive, and this call ends. If it finishes at once, the loop resumes
    // with the result. The partner hears AtRest only when the loop ends.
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
    ShowLastClaims();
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
    // Any winner other than 1 or 2 is treated as a draw.
    if (winner != 1 && winner != 2) {
        fe_.Message("The game was a draw!", "Game Over");
        return;
    }
    const std::string& name =
        winner == 1 ? state_.Game.Setup.Player1Name : state_.Game.Setup.Player2Name;
    std::string text =
        name + " is the Winner" + state_.NewLine + "with " + std::to_string(score) + " points!";
    // An assisted win is announced but never recorded, and the Hall of Fame is not shown.
    if (state_.Game.Record.Assisted) {
        fe_.Message(text + state_.NewLine + state_.NewLine +
                        "Undo or a hint was used in this game, so its win does not enter the "
                        "Hall of Fame.",
                    "Game Over");
        return;
    }
    fe_.Message(text, "Game Over");
    // The winner is recorded and the scores sorted before the Hall of Fame is shown.
    RecordWinner(state_, name);
    SortScores(state_);
    fe_.ShowHallOfFame();
}

void GameSession::Finished() {
    // No one is to move any more: no name may stay flashed to white.
    ShowBothNames();
    fe_.ClearMap();
    // Zero counts over zero nodes empty the panel.
    fe_.ShowCounts(BoardCounts{}, 0);
    ShowLastClaims();
}

} // namespace mesk
