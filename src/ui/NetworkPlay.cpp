/*
 * Ties a net::Match to the NetLink connection, to the hosting and joining windows and to the game
 * session. Each link signal hands its news to the match and then calls Pump. Pump sends what the
 * match has queued, turns a failed match into a message, reports the end of the greeting to the
 * open window, passes the peer's claims to the session one at a time, and starts or stops the
 * silence watch. Once a game begins, this object is the session's partner, and the session's
 * events come back through the GamePartner methods. Stop tears everything down and can be called
 * in any state.
 */
#include "ui/NetworkPlay.h"

#include <QTimer>
#include <random>

#include "ui/HostWaitDialog.h"
#include "ui/JoinDialog.h"

namespace mesk {

namespace {

constexpr const char* NetworkTitle = "Network Game";

} // namespace

NetworkPlay::NetworkPlay(ProgramState& state, Frontend& fe, GameSession& game, QObject* parent)
    : QObject(parent), state_(state), fe_(fe), game_(game) {
    // The first guest to connect ends the announcement, so no second guest finds the game.
    connect(&link_, &NetLink::Connected, this, [this] {
        publisher_.Withdraw(); // one guest: the game is no longer open to others
        if (match_) {
            match_->Connected();
            Pump();
        }
    });
    connect(&link_, &NetLink::Received, this, [this](const QByteArray& bytes) {
        if (match_) {
            match_->Receive(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
            Pump();
        }
    });
    connect(&link_, &NetLink::Dropped, this, [this](const QString& why) {
        if (!match_) {
            return;
        }
        // While the greeting is still going on, the drop ends the attempt with the link's own
        // reason; after that, the match decides what the drop means.
        if (match_->GetPhase() == net::Phase::Greeting) {
            Fault(why.toStdString());
            return;
        }
        match_->Dropped();
        Pump();
    });
    connect(&link_, &NetLink::Silent, this, [this] {
        if (!match_) {
            return;
        }
        const bool greeting = match_->GetPhase() == net::Phase::Greeting;
        // During the greeting with no connection yet, the guest's connect attempt itself has gone
        // unanswered; otherwise the match is told which timeout ran out.
        if (greeting && !link_.IsConnected()) {
            Fault("The host did not answer within " + std::to_string(greetingSeconds_) +
                  " seconds.");
            return;
        }
        match_->TimedOut(greeting ? greetingSeconds_ : turnSeconds_);
        Pump();
    });
}

// The session may be gone already (the main window ends its members before its children), and
// a session never calls its partner on its way out: nothing to tell it here.
NetworkPlay::~NetworkPlay() = default;

void NetworkPlay::SetTimeouts(int turnSeconds, int greetingSeconds) {
    turnSeconds_ = turnSeconds;
    greetingSeconds_ = greetingSeconds;
}

void NetworkPlay::Begin(net::Role role, int code, const std::string& name) {
    Stop();
    match_ = std::make_unique<net::Match>(role, state_, code, name);
    localName_ = name;
}

bool NetworkPlay::HostGame(QWidget* parent) {
    std::random_device seed;
    // A four-digit code from 0 to 9999, for example 123456 % 10000 = 3456, shown to the host
    // through net::CodeText.
    const int code = static_cast<int>(seed() % 10000);
    Begin(net::Role::Host, code, state_.Game.Setup.Player1Name);
    match_->SetHostPlayer(hostPlayer_);
    QString error;
    if (!link_.Host(port_, error)) {
        // Dropping the match makes Playing() false, and the dialog is never shown.
        match_.reset();
        fe_.Message(error.toStdString(), NetworkTitle, MsgIcon::Exclamation);
        return false;
    }
    publisher_.Publish(QString::fromStdString(localName_), link_.ListeningPort());
    HostWaitDialog wait(NetLink::LocalAddresses(), link_.ListeningPort(),
                        QString::fromStdString(net::CodeText(code)), hostPlayer_, parent);
    connect(&wait, &HostWaitDialog::ColourChosen, this, [this](int player) {
        // A choice that comes after the guest is no longer the host's to make.
        if (match_ && match_->SetHostPlayer(static_cast<int16_t>(player))) {
            hostPlayer_ = static_cast<int16_t>(player);
        }
    });
    connect(this, &NetworkPlay::GreetingDone, &wait,
            [&wait](bool started) { started ? wait.accept() : wait.reject(); });
    // An accepted window is not enough: the match must also not have failed meanwhile.
    const bool started = wait.exec() == QDialog::Accepted && Playing();
    if (!started) {
        Stop();
        return false;
    }
    game_.SetPartner(this);
    inGame_ = true;
    // Claims that came with the greeting wait for the game to begin.
    QTimer::singleShot(0, this, [this] { Pump(); });
    return true;
}

bool NetworkPlay::JoinGame(QWidget* parent, const std::string& name) {
    JoinDialog join(QString::fromStdString(name), parent);
    GameBrowser browser;
    connect(&browser, &GameBrowser::GamesChanged, &join,
            [&join, &browser] { join.ShowLocalGames(browser.Games()); });
    connect(&browser, &GameBrowser::Unavailable, &join, [&join] { join.HideLocalGames(); });
    browser.Start();
    connect(&join, &JoinDialog::JoinAsked, this,
            [this](const QString& host, int port, int code, const QString& player) {
                Begin(net::Role::Guest, code, player.toStdString());
                link_.Join(host, static_cast<quint16>(port));
                // The guest waits on the host from the start, so the watch begins here with the
                // greeting timeout, and watching_ keeps Pump from starting it again.
                link_.WatchForSilence(greetingSeconds_ * 1000);
                watching_ = true;
            });
    connect(&join, &JoinDialog::rejected, this, [this] { Stop(); });
    connect(this, &NetworkPlay::GreetingDone, &join, [&join](bool started) {
        if (started) {
            join.accept();
        } else {
            join.ShowFailed();
        }
    });
    const bool started = join.exec() == QDialog::Accepted && Playing();
    if (!started) {
        Stop();
        return false;
    }
    match_->TakeStarted();
    game_.SetPartner(this);
    inGame_ = true;
    QTimer::singleShot(0, this, [this] { Pump(); });
    return true;
}

// The order matters: queued bytes go out before a failure is reported, so the peer can still
// receive the last message.
void NetworkPlay::Pump() {
    if (!match_) {
        return;
    }
    Flush();
    if (match_->Failed()) {
        Fault(match_->FaultText());
        return;
    }
    if (!inGame_) {
        if (match_->GetPhase() != net::Phase::Greeting) {
            emit GreetingDone(true);
        }
    } else if (state_.Game.InProgress && !game_.Waiting()) {
        // A zero node means no claim is waiting. Only one claim is handed over per pass; AtRest
        // calls Pump again once the session has finished with it.
        if (const int16_t node = match_->TakeRemoteClaim()) {
            game_.PressForPartner(node);
            return; // the press comes back here once the turn is at rest
        }
        if (match_->Failed()) {
            Fault(match_->FaultText());
            return;
        }
    }
    // Checked again, because the code reached above may already have dropped the match.
    if (!match_) {
        return;
    }
    // The watch runs from the moment this side starts waiting on the other; bytes that arrive
    // meanwhile start it again.
    if (match_->WaitingForPeer()) {
        if (!watching_) {
            const bool greeting = match_->GetPhase() == net::Phase::Greeting;
            link_.WatchForSilence((greeting ? greetingSeconds_ : turnSeconds_) * 1000);
            watching_ = true;
        }
    } else {
        link_.StopWatch();
        watching_ = false;
    }
    // The match is over and the session has finished the game, so the link is no longer needed.
    if (match_->GetPhase() == net::Phase::Over && !state_.Game.InProgress) {
        Stop(); // the game has been told: the connection may go
    }
}

void NetworkPlay::Flush() {
    if (match_) {
        // TakeOutgoing empties the match's queue, so each message is sent only once.
        link_.Send(QByteArray::fromStdString(match_->TakeOutgoing()));
    }
}

void NetworkPlay::Fault(std::string text) {
    // Read before Stop, which clears inGame_.
    const bool wasInGame = inGame_;
    Stop();
    if (wasInGame) {
        // The game stops where it is: the board stays on screen, no result is recorded.
        game_.Leave();
    }
    // Closes or marks as failed whichever window is still waiting; the message comes after, once
    // the connection is already closed.
    emit GreetingDone(false);
    fe_.Message(text, NetworkTitle, MsgIcon::Exclamation);
}

void NetworkPlay::Stop() {
    // Flushed before the link closes, so a last message such as a leave notice still goes out.
    if (match_) {
        Flush();
    }
    publisher_.Withdraw();
    link_.Close();
    watching_ = false;
    // Only a session that had this object as its partner is detached.
    if (inGame_) {
        inGame_ = false;
        game_.SetPartner(nullptr);
    }
    match_.reset();
}

void NetworkPlay::Claimed(int16_t player, int16_t node) {
    if (match_) {
        match_->Claimed(player, node);
        // A local claim is sent at once. Counted only updates the match; its bytes go out at the
        // next flush.
        Flush();
    }
}

void NetworkPlay::Counted(const BoardCounts& counts) {
    if (match_) {
        match_->Counted(counts);
    }
}

std::string NetworkPlay::RefusePress() {
    // With no match there is nothing to refuse, so the text is empty.
    return match_ ? match_->RefusePress() : "";
}

void NetworkPlay::AtRest() {
    // Deferred to the event loop so that Pump, which may press for the partner, does not run
    // inside the session's own call.
    QTimer::singleShot(0, this, [this] { Pump(); });
}

void NetworkPlay::Left() {
    // A leave notice is queued only while the match is still live; Stop then flushes it before
    // closing the link.
    if (match_ && !match_->Failed() && match_->GetPhase() != net::Phase::Over) {
        match_->Leave("The other player ended the game.");
    }
    Stop();
}

} // namespace mesk
