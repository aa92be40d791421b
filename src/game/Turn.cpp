#include "game/Turn.h"

#include <memory>

#include "game/Claim.h"
#include "game/Computer.h"
#include "game/EndOfGame.h"
#include "game/Expert.h"
#include "game/GameHistory.h"
#include "game/Scoring.h"

namespace mesk {

namespace {

// The computer's pause before its reply, and the pause that keeps the last claim and the final
// counts on screen before the end is told.
constexpr int ComputerPauseSeconds = 1;
constexpr int EndPauseSeconds = 2;

TurnWait SoundWait(const std::string& file) {
    TurnWait wait;
    wait.Kind = WaitKind::Sound;
    wait.Sound = file;
    return wait;
}

TurnWait PauseWait(int seconds) {
    TurnWait wait;
    wait.Kind = WaitKind::Pause;
    wait.Seconds = seconds;
    return wait;
}

std::string RefusalText(int16_t nodeState, int16_t player) {
    switch (nodeState) {
    case NodeBordersOther:
        return player == 1 ? "Blue neighbor" : "Red neighbor";
    case NodeNeutral:
        return "Neighbor to both";
    default:
        return "Already taken";
    }
}

} // namespace

TurnWait Turn::Press(int16_t node) {
    state_.Game.Busy = true;
    node_ = node;
    // Every press that reaches a node sounds, before the node is examined: a refused one too.
    return WaitFor(Step::MoveSound,
                   SoundWait(state_.Game.CurrentPlayer == 1 ? state_.Sound.Player1Move
                                                            : state_.Sound.Player2Move));
}

TurnWait Turn::Resume(int16_t thought) {
    switch (step_) {
    case Step::Rest:
        break;
    case Step::MoveSound:
        return Examine();
    case Step::PersonEndPause:
        Decide();
        return AfterPersonClaim(true);
    case Step::ComputerPause:
        return WaitFor(Step::ComputerSound, SoundWait(state_.Sound.Player2Move));
    case Step::ComputerSound:
        return ComputerClaim(ChooseComputerNode(state_, state_.Game.Setup.Difficulty));
    case Step::ComputerThought:
        node_ = thought;
        return WaitFor(Step::ChosenSound, SoundWait(state_.Sound.Player2Move));
    case Step::ChosenSound:
        return ComputerClaim(node_);
    case Step::ComputerEndPause:
        Decide();
        return Announce();
    case Step::Fanfare:
        return Finish();
    }
    return Rest();
}

void Turn::Cancel() {
    step_ = Step::Rest;
    state_.Game.Busy = false;
}

TurnWait Turn::Reopen() {
    step_ = Step::Rest;
    counts_ = CountBoard(state_);
    const std::vector<RecordedClaim>& claims = state_.Game.Record.Claims;
    state_.Game.Busy = true;
    if (NoFurtherMovesMatter(state_, counts_)) {
        return WaitFor(Step::ComputerEndPause, PauseWait(EndPauseSeconds));
    }
    if (state_.Game.Setup.PlayerCount == 1 && !claims.empty() && claims.back().Player == 1) {
        // The person's claim came back without its reply (it was taken back during the
        // computer's pause): the computer answers it now, from the same point of the stream.
        return ComputerReply();
    }
    return Rest();
}

TurnWait Turn::Examine() {
    const int16_t node = node_;
    const int16_t player = state_.Game.CurrentPlayer;
    const int16_t examined = NodeState(state_, node, CurrentColor(state_));
    if (examined != NodeOpen) {
        listener_.Refused(node, RefusalText(examined, player));
        return Rest();
    }
    if (state_.Board.Nodes[node].OwnerColor != FreeColor) {
        return Rest(); // the player's own node: nothing happens
    }
    if (ClaimAndCount(node, player)) {
        return WaitFor(Step::PersonEndPause, PauseWait(EndPauseSeconds));
    }
    return AfterPersonClaim(false);
}

TurnWait Turn::AfterPersonClaim(bool over) {
    if (state_.Game.Setup.PlayerCount == 2) {
        // The turn passes also on the claim that ends the game.
        state_.Game.CurrentPlayer = state_.Game.CurrentPlayer == 1 ? 2 : 1;
        listener_.TurnPassed(state_.Game.CurrentPlayer);
    } else if (!over) {
        return ComputerReply();
    }
    return over ? Announce() : Rest();
}

TurnWait Turn::ComputerReply() {
    if (state_.Game.Setup.Difficulty != ExpertDifficulty) {
        return WaitFor(Step::ComputerPause, PauseWait(ComputerPauseSeconds));
    }
    // Expert thinks during the pause, on its own copy of the board. Its one draw from the random
    // stream is taken now, so the game replays the same however long the thinking takes.
    auto search = std::make_shared<ExpertSearch>(state_, int16_t{2}, state_.Random.Next(),
                                                 ExpertBudgetFor(state_));
    TurnWait wait;
    wait.Kind = WaitKind::Think;
    wait.Seconds = ComputerPauseSeconds;
    wait.Work = [search](const std::atomic<bool>& stop) { return search->Run(&stop).Node; };
    return WaitFor(Step::ComputerThought, std::move(wait));
}

TurnWait Turn::ComputerClaim(int16_t node) {
    if (node < 1) {
        return Rest(); // no legal node: the end test keeps this from happening in a game
    }
    if (ClaimAndCount(node, 2)) {
        return WaitFor(Step::ComputerEndPause, PauseWait(EndPauseSeconds));
    }
    return Rest();
}

void Turn::Decide() {
    listener_.Over();
    DecideWinner(state_, counts_);
}

TurnWait Turn::Announce() {
    listener_.Result(state_.Game.Winner, state_.Game.WinningScore);
    return WaitFor(Step::Fanfare, SoundWait(state_.Sound.Winning));
}

TurnWait Turn::Finish() {
    listener_.Announced(state_.Game.Winner, state_.Game.WinningScore);
    state_.Game.InProgress = false;
    // No node is reachable any more: every count reads 0.
    state_.Board.NodeCount = 0;
    state_.Board.LinkCount = 0;
    listener_.Finished();
    return Rest();
}

TurnWait Turn::Rest() {
    step_ = Step::Rest;
    state_.Game.Busy = false;
    return {};
}

TurnWait Turn::WaitFor(Step step, TurnWait wait) {
    step_ = step;
    return wait;
}

bool Turn::ClaimAndCount(int16_t node, int16_t player) {
    const int16_t color = player == 1 ? state_.Colors.Player1 : state_.Colors.Player2;
    state_.Board.Nodes[node].OwnerColor = color;
    RecordClaim(state_, player, node);
    listener_.Claimed(player, node);
    SpreadClaimWith(state_, node, color,
                    [this](int16_t o, const WebNode&) { listener_.Marked(o); });
    counts_ = CountBoard(state_);
    listener_.Counted(counts_);
    return NoFurtherMovesMatter(state_, counts_);
}

void RunAtOnce(Turn& turn, TurnWait wait) {
    const std::atomic<bool> stop{false};
    while (!wait.AtRest()) {
        const int16_t thought = wait.Kind == WaitKind::Think ? wait.Work(stop) : int16_t{0};
        wait = turn.Resume(thought);
    }
}

void PressAtOnce(const ProgramState& state, Turn& turn, int16_t node) {
    if (state.Game.InProgress && node >= 1 && node <= state.Board.NodeCount && !turn.Waiting()) {
        RunAtOnce(turn, turn.Press(node));
    }
}

} // namespace mesk
