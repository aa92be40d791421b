#pragma once
// A game against a friend on another computer, in the windows: hosting it (the waiting window),
// joining it (the join window), and while it is played, carrying the claims both ways between
// the connection and the game session. The rules of the conversation are game/net's Match; the
// bytes go through services/qt's NetLink; this only ties them to the windows.
//
// Any fault (a peer that breaks the rules, goes silent on its turn or goes away) ends the game
// with a message: the board stays on screen as it was, nothing is recorded, and no port stays
// open.

#include <QObject>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "game/net/NetMatch.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "services/qt/DnsSd.h"
#include "services/qt/NetLink.h"

class QWidget;

namespace mesk {

class NetworkPlay : public QObject, public GamePartner {
    Q_OBJECT
  public:
    NetworkPlay(ProgramState& state, Frontend& fe, GameSession& game, QObject* parent = nullptr);
    ~NetworkPlay() override;

    // The host's game has just been started on its web: waits in the waiting window for the
    // guest. True when the guest came and the game may begin; false when the host cancelled or
    // the waiting failed (with its message).
    bool HostGame(QWidget* parent);
    // The join window, its name box filled with name. True when the host's game has come and
    // may begin: the program state then holds it.
    bool JoinGame(QWidget* parent, const std::string& name);
    // The name this side last hosted or joined with in this run; empty before the first.
    const std::string& LocalName() const { return localName_; }
    // The colour the waiting window offers first: the one last chosen in this run, else red.
    int16_t HostPlayer() const { return hostPlayer_; }

    // How long the other side may stay silent on its turn, and before the game begins.
    void SetTimeouts(int turnSeconds, int greetingSeconds);
    // The port the host listens on (the program's own unless a test needs another).
    void SetPort(quint16 port) { port_ = port; }
    bool Playing() const { return match_ != nullptr && !match_->Failed(); }

    // GamePartner: the session's events reach the match.
    void Claimed(int16_t player, int16_t node) override;
    void Counted(const BoardCounts& counts) override;
    std::string RefusePress() override;
    void AtRest() override;
    void Left() override;

  signals:
    // The greeting is over (the game begins) or failed: for the waiting and the join window.
    void GreetingDone(bool started);

  private:
    void Begin(net::Role role, int code, const std::string& name);
    void Pump();
    void Flush();
    // By value: the text is often the match's own, and the match goes before it is shown.
    void Fault(std::string text);
    void Stop();

    ProgramState& state_;
    Frontend& fe_;
    GameSession& game_;
    NetLink link_;
    // The hosted game announced on the local network while it waits for its guest.
    GamePublisher publisher_;
    std::unique_ptr<net::Match> match_;
    quint16 port_ = net::DefaultPort;
    std::string localName_;
    int16_t hostPlayer_ = 1;
    int turnSeconds_ = 600;
    int greetingSeconds_ = 30;
    bool watching_ = false;
    bool inGame_ = false; // attached to the session as its partner
};

} // namespace mesk
