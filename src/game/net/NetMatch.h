#pragma once
// One game between two copies of Mesk, as either side sees it: the greeting, the code, the names
// and the web before the game, then the claims of both players. Plain C++ and no clock: whoever
// carries the bytes hands in what arrives, sends what Outgoing gives, tells of a lost connection
// or of a silence that lasted too long, and presses on the turn the claims TakeRemoteClaim gives.
//
// The host has the web and chooses its colour (red, player 1, moves first); the guest plays the
// other colour and gets the web, read by the same reader as a web file. Each side applies every
// claim through its own rules, and a claim its rules refuse is never applied: the game stops there
// with a message naming the fault. Every fault is final and leaves the board as it was.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/TurnListener.h"
#include "game/net/NetProtocol.h"
#include "model/NetworkDifficulty.h"
#include "model/ProgramState.h"

namespace mesk::net {

enum class Role { Host, Guest };

enum class Phase {
    Greeting, // connected; names, code and web not yet agreed
    Playing,  // the game is on
    Over,     // no further claim can matter: the connection may go
    Failed,   // stopped with FaultText; nothing more is read or sent
};

class Match : public TurnListener {
  public:
    // host: the game is already started on its web, and code is the game code the guest must
    // give; the names take their places once the guest has come. guest: code and name are what
    // the guest gives.
    Match(Role role, ProgramState& state, int code, std::string localName);

    Role GetRole() const { return role_; }
    Phase GetPhase() const { return phase_; }
    bool Failed() const { return phase_ == Phase::Failed; }
    const std::string& FaultText() const { return fault_; }
    // The player this side's person plays: 1 (red) or 2 (blue). The guest plays red's opposite
    // of what the host chose; until the host has told, the guest counts on blue.
    int16_t LocalPlayer() const { return role_ == Role::Host ? hostPlayer_ : 3 - hostPlayer_; }
    // The host's choice of colour, 1 (red) or 2 (blue): it may change until the guest has come,
    // and is told to the guest with the host's name. False once too late, or for the guest.
    bool SetHostPlayer(int16_t player);
    const std::string& PeerName() const { return peerName_; }

    // The connection is open: the greeting goes out.
    void Connected();
    // Bytes from the other side.
    void Receive(std::string_view bytes);
    // The connection is gone. Not a fault once the game is over, nor before a claim that came
    // with it has been applied.
    void Dropped();
    // The other side was silent for seconds while this side waited for it.
    void TimedOut(int seconds);
    // This side stops the game (its window closes, its player gives up): the other side is told
    // why and nothing more is read.
    void Leave(const std::string& reason);

    // Bytes to send, taken once.
    std::string TakeOutgoing();
    // The guest's game began (the web, names and code agreed): true once, then false.
    bool TakeStarted();
    // Whether this side waits on the other: for the greeting, or for a claim on its turn. A
    // silence here is what the timeout is for.
    bool WaitingForPeer() const;

    // Why this side's person may not press now (empty when the press may go to the turn): only
    // the player whose turn it is clicks.
    std::string RefusePress() const;
    // The other side's next claim once the turn is at rest, checked against the rules now: a node
    // to press for the other player, or 0 when there is none (or it was refused: Failed() says).
    int16_t TakeRemoteClaim();

    // TurnListener: this side's claims go out; the end of the game is noted.
    void Claimed(int16_t player, int16_t node) override;
    void Counted(const BoardCounts& counts) override;

  private:
    void Handle(const Message& m);
    void HandleGreeting(const Message& m);
    void StartGuestGame(const std::string& web);
    void Send(const Message& m);
    void Fail(std::string text);
    std::string Expecting() const;

    Role role_;
    ProgramState& state_;
    int code_;
    int16_t hostPlayer_ = 1;
    std::string localName_;
    std::string peerName_;
    std::string title_;
    Phase phase_ = Phase::Greeting;
    bool helloSeen_ = false;
    bool joinSeen_ = false; // the host: the guest's code was right
    bool started_ = false;
    bool dropped_ = false;
    int16_t pendingClaim_ = 0;
    Reader reader_;
    std::string outgoing_;
    std::string fault_;
};

} // namespace mesk::net
