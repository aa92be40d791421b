#pragma once
// A game in the main window: starting it from the Game menu, the presses on the map, the flashing
// name of the player to move, and leaving it. The turn reports what happened; this presents it
// (the map, the panel, the messages, the Hall of Fame) and has the waiter carry out each wait.

#include <cstdint>
#include <functional>
#include <string>

#include "app/Waiter.h"
#include "game/SavedGame.h"
#include "game/Turn.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// A third party to a game besides the two players at the map: the other side of a network game.
// It hears the claims and counts of the turn, may refuse a press at the map (it is the other
// side's turn), is told when the turn is at rest (so that it can press the claims that came from
// elsewhere) and when the game is left.
class GamePartner {
  public:
    virtual ~GamePartner() = default;
    virtual void Claimed(int16_t /*player*/, int16_t /*node*/) {}
    virtual void Counted(const BoardCounts& /*counts*/) {}
    // Why a press at the map may not go to the turn now; empty when it may.
    virtual std::string RefusePress() { return ""; }
    virtual void AtRest() {}
    virtual void Left() {}
};

class GameSession : private TurnListener {
  public:
    GameSession(ProgramState& state, Frontend& fe, Waiter& waiter);
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The Game menu's New while playing.
    void NewGame();
    // New with another way of choosing the game in place of the New Game dialog (joining a
    // network game): choose leaves the game in the state, or WebPath empty for none.
    void NewGame(const std::function<void()>& choose);
    // A press on the map while playing; hit is the node under the pointer or 0.
    void Press(int16_t hit);
    // One tick of timPlayer: flashes the name of the player to move.
    void Tick();
    // The game ends without a result (the window closes): whatever it waited for is dropped.
    void Leave();

    // Game > Undo Claim and Redo Claim: a step back or forward, a reply still to come dropped.
    void UndoClaim();
    void RedoClaim();
    // Game > Restart: the same web and setup from the first claim, asked first while it runs.
    void Restart();
    // The board was put in place from the game's record (undo, redo, an opened game): shows it
    // and goes on from there.
    void Reopen();
    // Game > Hint: Expert's choice for the player to move is shown, nothing claimed. It runs
    // beside the game and is dropped by any claim, undo, New or close.
    void Hint();
    bool Hinting() const { return hinting_; }
    // Options > Mark Last Claims switched: the rings follow the option.
    void ToggleMarkLastClaims();
    // A saved game, already checked, takes the place of whatever is on the map.
    void Open(const SavedGame& saved);

    // Runs whenever what undo, redo, restart, save or hint could do has changed, also when that
    // happened between two of the window's handlers (a reply from the event loop).
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // A claim is under way: its sound, a pause or the computer's reply is still to come.
    bool Waiting() const { return turn_.Waiting(); }

    // The partner of the games to come, or nullptr for none; it is not owned.
    void SetPartner(GamePartner* partner) { partner_ = partner; }
    // A game with a partner is shared with another program: taking claims back, starting again,
    // putting it away or asking for a hint would leave the two sides playing different games.
    bool Shared() const { return partner_ != nullptr; }
    // A claim the partner brings (the other side's): pressed for the player to move, with its
    // sound and flash as a press at the map, while the game is in progress and the turn at rest.
    void PressForPartner(int16_t node);

  private:
    void Drive(TurnWait wait);
    void ShowName(int16_t player, bool lit);
    void ShowBothNames();
    // The panel's word that undo or a hint helped this game.
    void ShowHelped();
    // Drops a hint still being worked out and takes a shown one off the map.
    void DropHint();
    void ShowHint(int16_t node);
    // Tells the map each player's last claim, for the rings of Mark Last Claims.
    void ShowLastClaims();
    void Changed();

    void Claimed(int16_t player, int16_t node) override;
    void Marked(int16_t node) override;
    void Counted(const BoardCounts& counts) override;
    void Refused(int16_t node, const std::string& text) override;
    void TurnPassed(int16_t player) override;
    void Over() override;
    void Announced(int16_t winner, int16_t score) override;
    void Finished() override;

    ProgramState& state_;
    Frontend& fe_;
    Waiter& waiter_;
    Turn turn_;
    // Whether each player's name shows in that player's colour (else white); index 1 and 2.
    bool lit_[3] = {true, true, true};
    GamePartner* partner_ = nullptr;
    bool hinting_ = false;
    std::function<void()> onChange_;
    bool hintShown_ = false;
};

} // namespace mesk
