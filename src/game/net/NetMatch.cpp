/*
 * Runs one networked game as a state machine over Phase. Bytes go through Receive into the Reader,
 * and each whole message goes to Handle: during the greeting it passes to HandleGreeting, and
 * afterwards Handle only holds a single pending claim. The game loop takes that claim with
 * TakeRemoteClaim, which checks turn, range and rules before returning the node. This side's own
 * claims leave through Claimed, and Counted moves the match to Over once no claim can matter.
 * Outgoing messages collect in outgoing_ until TakeOutgoing empties it; Fail and Leave are the
 * only ways into Failed, after which Send adds nothing and Receive reads nothing.
 */
#include "game/net/NetMatch.h"

#include <utility>

#include "game/Claim.h"
#include "game/EndOfGame.h"
#include "game/GameStart.h"
#include "web/WebFormat.h"

namespace mesk::net {

namespace {

// Names a message kind inside fault texts; the return after the switch covers a value outside the
// enumerators.
std::string Word(MessageKind kind) {
    switch (kind) {
    case MessageKind::Hello:
        return "a greeting";
    case MessageKind::Join:
        return "a request to join";
    case MessageKind::Host:
        return "the host's name";
    case MessageKind::Title:
        return "the web's name";
    case MessageKind::Web:
        return "a web";
    case MessageKind::Claim:
        return "a claim";
    case MessageKind::Bye:
        return "a farewell";
    }
    return "a message";
}

} // namespace

Match::Match(Role role, ProgramState& state, int code, std::string localName)
    : role_(role), state_(state), code_(code), localName_(std::move(localName)) {}

// Once the guest's code is accepted the names and the HOST colour have already gone out, so the
// colour is fixed from then on; the guest and values other than 1 or 2 are refused too.
bool Match::SetHostPlayer(int16_t player) {
    if (role_ != Role::Host || phase_ != Phase::Greeting || joinSeen_ ||
        (player != 1 && player != 2)) {
        return false;
    }
    hostPlayer_ = player;
    return true;
}

// The guest sends its greeting and its join together without waiting for the host's greeting; the
// host greets and then waits for JOIN.
void Match::Connected() {
    Send(Hello());
    if (role_ == Role::Guest) {
        Send(Join(code_, localName_));
    }
}

void Match::Receive(std::string_view bytes) {
    if (phase_ == Phase::Failed) {
        return;
    }
    reader_.Feed(bytes);
    Message m;
    // Handles every whole message already fed, stopping at NeedMore, on a reader fault, or as soon
    // as a message made the match fail, so nothing after a fault is handled.
    for (;;) {
        const ReadStatus status = reader_.Next(m);
        if (status == ReadStatus::NeedMore) {
            return;
        }
        if (status == ReadStatus::Fault) {
            Fail(reader_.FaultText());
            return;
        }
        Handle(m);
        if (phase_ == Phase::Failed) {
            return;
        }
    }
}

void Match::Handle(const Message& m) {
    // A farewell is checked before the phase so it ends the game at any point; once Over it is
    // taken quietly, since the game is already decided.
    if (m.Kind == MessageKind::Bye) {
        if (phase_ != Phase::Over) {
            Fail("The other side left the game: " + m.Text);
        }
        return;
    }
    if (phase_ == Phase::Greeting) {
        HandleGreeting(m);
        return;
    }
    if (m.Kind != MessageKind::Claim) {
        Fail("The other side sent " + Word(m.Kind) + " during the game.");
        return;
    }
    if (phase_ == Phase::Over) {
        Fail("The other side claimed node " + std::to_string(m.Number) +
             " after the game was decided.");
        return;
    }
    // Only one remote claim is held at a time: a second claim before TakeRemoteClaim took the
    // first is a fault, so the peer cannot queue moves ahead.
    if (pendingClaim_ != 0) {
        Fail("The other side claimed node " + std::to_string(m.Number) +
             " before its claim of node " + std::to_string(pendingClaim_) + " was played.");
        return;
    }
    // The reader only accepts nodes 1 to 32767, so the cast keeps the value and a held claim is
    // never 0.
    pendingClaim_ = static_cast<int16_t>(m.Number);
}

void Match::HandleGreeting(const Message& m) {
    if (!helloSeen_) {
        if (m.Kind != MessageKind::Hello) {
            Fail("The other side did not greet as Mesk does: it sent " + Word(m.Kind) + " first.");
            return;
        }
        if (m.Number != ProtocolVersion) {
            Fail("The other side runs Mesk " + m.Text + ", which plays network version " +
                 std::to_string(m.Number) + "; this Mesk " + ProgramVersion +
                 " plays network version " + std::to_string(ProtocolVersion) +
                 ". Both players need versions that play the same.");
            return;
        }
        helloSeen_ = true;
        return;
    }
    if (role_ == Role::Host) {
        if (m.Kind != MessageKind::Join) {
            Fail("The other side sent " + Word(m.Kind) + " instead of " + Expecting() + ".");
            return;
        }
        // Bye goes out before Fail, because Send adds nothing once the phase is Failed.
        if (m.Number != code_) {
            Send(Bye("The game code is wrong."));
            Fail("Someone tried to join with the wrong game code (" + CodeText(m.Number) +
                 "). The game is no longer hosted.");
            return;
        }
        peerName_ = m.Text;
        // The host's own name takes the slot of the colour it chose and the guest's name takes the
        // other.
        joinSeen_ = true;
        (hostPlayer_ == 1 ? state_.Game.Setup.Player1Name : state_.Game.Setup.Player2Name) =
            localName_;
        (hostPlayer_ == 1 ? state_.Game.Setup.Player2Name : state_.Game.Setup.Player1Name) =
            peerName_;
        // Sent in the order the guest's branch below expects: HOST, then TITLE, then WEB.
        Send(HostName(hostPlayer_, localName_));
        Send(Title(state_.WebTitle));
        Send(WebText(FormatWeb(state_.Board)));
        phase_ = Phase::Playing;
        started_ = true;
        return;
    }
    // The guest: the host's name, the web's name, then the web.
    if (peerName_.empty() && m.Kind == MessageKind::Host) {
        // peerName_ and title_ serve as progress markers; the reader refuses empty names and
        // titles, so each of these steps can happen only once.
        peerName_ = m.Text;
        hostPlayer_ = static_cast<int16_t>(m.Number);
    } else if (!peerName_.empty() && title_.empty() && m.Kind == MessageKind::Title) {
        title_ = m.Text;
    } else if (!title_.empty() && m.Kind == MessageKind::Web) {
        StartGuestGame(m.Text);
    } else {
        Fail("The other side sent " + Word(m.Kind) + " instead of " + Expecting() + ".");
    }
}

std::string Match::Expecting() const {
    if (role_ == Role::Host) {
        return "a request to join";
    }
    return peerName_.empty() ? "the host's name" : title_.empty() ? "the web's name" : "the web";
}

// The guest's names follow the colour the host announced; if StartGameOnText refuses the web, the
// match fails with its message and the phase stays Greeting.
void Match::StartGuestGame(const std::string& web) {
    GameSetup setup;
    setup.Player1Name = hostPlayer_ == 1 ? peerName_ : localName_;
    setup.Player2Name = hostPlayer_ == 1 ? localName_ : peerName_;
    setup.Difficulty = NetworkDifficulty;
    setup.PlayerCount = 2;
    const GameStartResult start = StartGameOnText(state_, web, title_, setup);
    if (!start.Ok) {
        Fail(start.Message);
        return;
    }
    phase_ = Phase::Playing;
    started_ = true;
}

// While a claim is still held, the loss is not yet a fault: TakeRemoteClaim reports it once that
// claim has been taken. In Over, a lost connection is no fault at all.
void Match::Dropped() {
    dropped_ = true;
    if (phase_ == Phase::Greeting) {
        Fail("The connection was lost before the game began.");
    } else if (phase_ == Phase::Playing && pendingClaim_ == 0) {
        Fail("The connection to the other side was lost.");
    }
}

// Silence counts only while this side is actually waiting on the peer.
void Match::TimedOut(int seconds) {
    if (WaitingForPeer()) {
        Fail("The other side has not answered for " + std::to_string(seconds) +
             (seconds == 1 ? " second." : " seconds."));
    }
}

void Match::Leave(const std::string& reason) {
    if (phase_ == Phase::Failed) {
        return;
    }
    // The reason goes out before the phase turns Failed, since Send drops everything afterwards;
    // the reason also becomes FaultText.
    Send(Bye(reason));
    fault_ = reason;
    phase_ = Phase::Failed;
}

std::string Match::TakeOutgoing() {
    return std::exchange(outgoing_, {});
}

bool Match::TakeStarted() {
    return std::exchange(started_, false);
}

bool Match::WaitingForPeer() const {
    if (phase_ == Phase::Greeting) {
        return true;
    }
    // A held claim means the peer has already answered, so the silence does not count against it.
    return phase_ == Phase::Playing && pendingClaim_ == 0 && state_.Game.InProgress &&
           state_.Game.CurrentPlayer != LocalPlayer();
}

std::string Match::RefusePress() const {
    if (phase_ == Phase::Playing && state_.Game.CurrentPlayer != LocalPlayer()) {
        const std::string& other =
            LocalPlayer() == 1 ? state_.Game.Setup.Player2Name : state_.Game.Setup.Player1Name;
        return "It is " + other + "'s turn. Wait for their claim.";
    }
    return "";
}

// The checks run in order: phase, held claim, turn, node range, rules. For example, with a 40-node
// web, CLAIM 41 fails with "only 40 nodes".
int16_t Match::TakeRemoteClaim() {
    if (phase_ != Phase::Playing) {
        return 0;
    }
    // The held claim is cleared before checking, so a refused claim is never tried again.
    const int16_t node = std::exchange(pendingClaim_, int16_t{0});
    if (node == 0) {
        if (dropped_) {
            Fail("The connection to the other side was lost.");
        }
        return 0;
    }
    const int16_t remote = LocalPlayer() == 1 ? 2 : 1;
    if (!state_.Game.InProgress || state_.Game.CurrentPlayer != remote) {
        Fail("The other side claimed node " + std::to_string(node) + " out of its turn.");
        return 0;
    }
    if (node > state_.Board.NodeCount) {
        Fail("The other side claimed node " + std::to_string(node) + ", but the web has only " +
             std::to_string(state_.Board.NodeCount) + " nodes.");
        return 0;
    }
    if (!IsLegalClaim(state_, node, remote)) {
        Fail("The other side claimed node " + std::to_string(node) +
             ", which the rules do not allow it to claim.");
        return 0;
    }
    return node;
}

void Match::Claimed(int16_t player, int16_t node) {
    // Claimed is told of both players' claims; only this side's go out, because the peer's own
    // claims came from the peer.
    if (player == LocalPlayer() && phase_ == Phase::Playing) {
        Send(Claim(node));
    }
}

void Match::Counted(const BoardCounts& counts) {
    // Once the counts show that no further claim can matter, a later farewell or lost connection
    // is no longer a fault.
    if (phase_ == Phase::Playing && NoFurtherMovesMatter(state_, counts)) {
        phase_ = Phase::Over;
    }
}

void Match::Send(const Message& m) {
    if (phase_ != Phase::Failed) {
        outgoing_ += Encode(m);
    }
}

// The first fault's text is kept; later faults do not replace it.
void Match::Fail(std::string text) {
    if (phase_ == Phase::Failed) {
        return;
    }
    fault_ = std::move(text);
    phase_ = Phase::Failed;
}

} // namespace mesk::net
