#pragma once
// A claim and everything it sets off, as a value that moves on by events. Between two steps the
// turn waits for something outside the rules: a move sound to end, the computer's pause, the
// computer's thinking, the pause before the end, the result's sound. It never waits itself: each
// step returns what it waits for, and whoever drives the turn calls Resume once that is over. A
// game replaced or ended meanwhile is simply never resumed (Cancel), so no step has to ask whether
// its game is still the one being played.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "game/TurnListener.h"
#include "model/ProgramState.h"

namespace mesk {

enum class WaitKind {
    Nothing, // the turn is at rest: the next press may come
    Sound,   // a sound played to its end
    Pause,   // a pause of Seconds
    Think,   // Work run beside a pause of Seconds; over when both are
};

struct TurnWait {
    WaitKind Kind = WaitKind::Nothing;
    std::string Sound;
    int Seconds = 0;
    // Think: the computer's search, free to run on another thread (it works on its own copy of
    // the board); it answers the chosen node and gives up soon after stop becomes true.
    std::function<int16_t(const std::atomic<bool>& stop)> Work;

    bool AtRest() const { return Kind == WaitKind::Nothing; }
};

class Turn {
  public:
    Turn(ProgramState& state, TurnListener& listener) : state_(state), listener_(listener) {}

    // Something is under way: a press must wait until the turn is at rest again.
    bool Waiting() const { return step_ != Step::Rest; }

    // A person's press on node 1..NodeCount while the game is in progress and the turn at rest.
    TurnWait Press(int16_t node);
    // What the turn waited for is over; thought is what a Think's work answered.
    TurnWait Resume(int16_t thought = 0);
    // The game was replaced or ended: whatever the turn waited for is dropped.
    void Cancel();
    // The board was rebuilt from the game's record (undo, redo, an opened game): the turn is at
    // rest, unless no further claim can matter there, when the end comes as after any last claim,
    // or the person's last claim still waits for the computer's reply, which then comes.
    TurnWait Reopen();

  private:
    enum class Step {
        Rest,
        MoveSound,        // the person's move sound, then the node is examined
        PersonEndPause,   // the pause before the end, after the person's claim
        ComputerPause,    // the computer's pause (Easy, Medium, Hard)
        ComputerSound,    // its move sound, then it chooses
        ComputerThought,  // Expert thinks during the pause
        ChosenSound,      // Expert's move sound, its choice made
        ComputerEndPause, // the pause before the end, after the computer's claim
        Fanfare,          // the result's sound
    };

    TurnWait Examine();
    TurnWait AfterPersonClaim(bool over);
    TurnWait ComputerReply();
    TurnWait ComputerClaim(int16_t node);
    void Decide();
    TurnWait Announce();
    TurnWait Finish();
    TurnWait Rest();
    TurnWait WaitFor(Step step, TurnWait wait);
    // Claims node for player and counts the board: true when no further claim can matter.
    bool ClaimAndCount(int16_t node, int16_t player);

    ProgramState& state_;
    TurnListener& listener_;
    Step step_ = Step::Rest;
    int16_t node_ = 0;   // the person's node, then the computer's choice
    BoardCounts counts_; // as the last claim left them
};

// Drives a turn without waiting: pauses take no time, sounds are not played and a Think's work runs
// at once on this thread. For tools and tests that play games as fast as the rules go.
void RunAtOnce(Turn& turn, TurnWait wait);
// A press on node played at once, as the map takes a press: one that names no node, or comes while
// no game is in progress, does nothing.
void PressAtOnce(const ProgramState& state, Turn& turn, int16_t node);

} // namespace mesk
