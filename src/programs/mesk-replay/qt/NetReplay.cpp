/*
 * Plays one side of a network game inside a Qt event loop. The host starts the game on its web
 * first; the guest's state is left to the net::Match, which is built on the same ProgramState.
 * Each NetLink event (connected, received, dropped, silent) is handed to the match and followed by
 * step. step sends what the match has queued, plays the peer's claims, and plays this side's list
 * while its turn lasts. Game events reach both the printer and the match through BothListeners.
 * finish runs once: it sets the status, sends, flushes and closes the link, and leaves the loop.
 */
#include "NetReplay.h"

#include <QCoreApplication>
#include <cstdio>
#include <deque>
#include <iostream>

#include "PrintingListener.h"
#include "game/GameStart.h"
#include "game/Turn.h"
#include "game/net/NetMatch.h"
#include "model/ProgramState.h"
#include "services/qt/NetLink.h"

namespace mesk::replay {

namespace {

// Tells the printer and the match alike: the printed lines are the local game's, and the match
// sends this side's claims and notes the end.
class BothListeners : public TurnListener {
  public:
    // Forwards each callback to a and then b, so a line is printed before the match acts on the
    // same event. Both are held by reference and must outlive it.
    BothListeners(TurnListener& a, TurnListener& b) : a_(a), b_(b) {}
    void Claimed(int16_t player, int16_t node) override {
        a_.Claimed(player, node);
        b_.Claimed(player, node);
    }
    void Marked(int16_t node) override {
        a_.Marked(node);
        b_.Marked(node);
    }
    void Counted(const BoardCounts& c) override {
        a_.Counted(c);
        b_.Counted(c);
    }
    void Refused(int16_t node, const std::string& text) override {
        a_.Refused(node, text);
        b_.Refused(node, text);
    }
    void TurnPassed(int16_t player) override {
        a_.TurnPassed(player);
        b_.TurnPassed(player);
    }
    void Over() override {
        a_.Over();
        b_.Over();
    }
    void Result(int16_t winner, int16_t score) override {
        a_.Result(winner, score);
        b_.Result(winner, score);
    }
    void Announced(int16_t winner, int16_t score) override {
        a_.Announced(winner, score);
        b_.Announced(winner, score);
    }
    void Finished() override {
        a_.Finished();
        b_.Finished();
    }

  private:
    TurnListener& a_;
    TurnListener& b_;
};

// Removes every CR, so the match's and the game's CR LF lines print with LF alone.
std::string ConsoleText(std::string text) {
    for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r')) {
        text.erase(at, 1);
    }
    return text;
}

} // namespace

int RunNetReplay(int argc, char** argv, const NetReplayOptions& options) {
    QCoreApplication app(argc, argv);
    const net::Role role = options.Host ? net::Role::Host : net::Role::Guest;
    // An empty name falls back to "Player 1" only for a red host; the guest and a blue host are
    // "Player 2".
    const std::string name = !options.Name.empty()                     ? options.Name
                             : options.Host && options.HostPlayer == 1 ? "Player 1"
                                                                       : "Player 2";
    ProgramState state;
    if (options.Host) {
        // The names take their places once the guest has come.
        const GameStartResult started =
            StartGame(state, options.WebPath, GameSetup{name, "", NetworkDifficulty, 2});
        if (!started.Ok) {
            std::cerr << ConsoleText(started.Message) << "\n";
            return 2;
        }
    }
    net::Match match(role, state, options.Code, name);
    match.SetHostPlayer(static_cast<int16_t>(options.HostPlayer));
    PrintingListener printer(std::cout);
    BothListeners listener(printer, match);
    Turn turn(state, listener);
    NetLink link;
    std::deque<int> moves(options.Moves.begin(), options.Moves.end());
    const int timeoutMs = options.TimeoutSeconds * 1000;
    bool watching = false;
    // -1 while the game runs; finish sets the exit status once.
    int status = -1;

    auto finish = [&](int code, const std::string& why) {
        // Later calls are ignored, so the first reason is the one printed and its code is the one
        // returned.
        if (status >= 0) {
            return;
        }
        status = code;
        if (!why.empty()) {
            std::cerr << "mesk-replay: " << ConsoleText(why) << "\n";
        }
        // The last queued bytes, such as a Leave message, are sent and given up to 5000 ms to go
        // out before the close.
        link.Send(QByteArray::fromStdString(match.TakeOutgoing()));
        link.Flush(5000);
        link.Close();
        QCoreApplication::exit(code);
    };

    // Everything that follows an event: send what the match has to say, play the other side's
    // claims and this side's list on their turns, and keep the watch on a silent peer.
    auto step = [&] {
        // Loops until this side must wait. After each press or peer claim it starts over, so new
        // outgoing bytes are sent and a failure or the end is seen at once.
        for (;;) {
            if (status >= 0) {
                return;
            }
            link.Send(QByteArray::fromStdString(match.TakeOutgoing()));
            if (match.Failed()) {
                finish(4, match.FaultText());
                return;
            }
            match.TakeStarted();
            // The game has not begun yet, so nothing can be pressed until more bytes arrive.
            if (match.GetPhase() == net::Phase::Greeting) {
                break;
            }
            if (!state.Game.InProgress) {
                finish(0, "");
                return;
            }
            if (const int16_t node = match.TakeRemoteClaim()) {
                PressAtOnce(state, turn, node);
                continue;
            }
            // A failure raised by the peer's claim is handled at the top of the loop, which
            // finishes with status 4.
            if (match.Failed()) {
                continue;
            }
            // A press that would now be refused means it is the peer's turn, so step waits for its
            // bytes.
            if (!match.RefusePress().empty()) {
                break; // the other side's turn
            }
            if (moves.empty()) {
                const std::string why = name + " has no claim left in its list.";
                match.Leave(why);
                finish(3, why);
                return;
            }
            const int n = moves.front();
            moves.pop_front();
            const bool isNode = n >= 1 && n <= state.Board.NodeCount;
            PressAtOnce(state, turn, static_cast<int16_t>(isNode ? n : 0));
        }
        // WatchForSilence is called only when waiting begins, not on every step while it lasts.
        // StopWatch is called whenever this side is not waiting.
        const bool waiting = match.WaitingForPeer();
        if (waiting && !watching) {
            link.WatchForSilence(timeoutMs);
        } else if (!waiting) {
            link.StopWatch();
        }
        watching = waiting;
    };

    QObject::connect(&link, &NetLink::Connected, [&] {
        match.Connected();
        step();
    });
    QObject::connect(&link, &NetLink::Received, [&](const QByteArray& bytes) {
        match.Receive(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        step();
    });
    QObject::connect(&link, &NetLink::Dropped, [&](const QString& why) {
        // A drop before the greeting ends at once with status 4. Later, the match is told first so
        // step can finish with its account.
        if (match.GetPhase() == net::Phase::Greeting) {
            finish(4, why.toStdString());
            return;
        }
        match.Dropped();
        step();
    });
    QObject::connect(&link, &NetLink::Silent, [&] {
        // Only the guest watches before a connection, so silence while unconnected means the host
        // never answered.
        if (!link.IsConnected()) {
            finish(4, "The host did not answer within " + std::to_string(options.TimeoutSeconds) +
                          " seconds.");
            return;
        }
        match.TimedOut(options.TimeoutSeconds);
        step();
    });

    if (options.Host) {
        QString error;
        if (!link.Host(static_cast<quint16>(options.Port), error)) {
            std::cerr << "mesk-replay: " << error.toStdString() << "\n";
            // Returns before the loop starts; nothing was sent.
            return 4;
        }
        // The one line a script waits for before it starts the guest.
        std::cerr << "mesk-replay: waiting for a guest on port " << link.ListeningPort() << "\n";
    } else {
        link.Join(QString::fromStdString(options.Address), static_cast<quint16>(options.Port));
    }
    if (!options.Host) {
        // The guest waits for the host's answer as for any silence; the host waits for its guest
        // as long as it takes, as a person hosting in the window does.
        link.WatchForSilence(timeoutMs);
        watching = true;
    }
    std::cout.flush();
    // If finish already ran, exec is skipped: QCoreApplication::exit has no effect before the loop
    // runs, so exec would never return.
    const int code = status >= 0 ? status : QCoreApplication::exec();
    std::cout.flush();
    return code;
}

} // namespace mesk::replay
