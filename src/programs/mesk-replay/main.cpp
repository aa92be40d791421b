// mesk-replay WEBFILE [--players 1|2] [--difficulty 1|2|3|4] [--moves N,N,...]
// mesk-replay GAMEFILE [--moves N,N,...]
// mesk-replay --help | --version
//
// Plays one game on a web file without a window, started and played as the program does: the web
// is read, refused and named as New Game does, player 1 moves first, the random stream starts
// fresh, and each move is a click of the person whose turn it is. Prints one line per claim,
// count, refusal and result, nothing else; a web the game refuses is told on standard error.
// A saved game plays on from where it was saved, with its own web, players and level: its claims
// so far are told first, from the first.

#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "NetReplay.h"
#include "PrintingListener.h"
#include "game/GameHistory.h"
#include "game/GameStart.h"
#include "game/SavedGame.h"
#include "game/Turn.h"
#include "game/net/NetProtocol.h"
#include "model/BoundedFile.h"
#include "model/ProgramState.h"

namespace {

// Shared by Usage and Help. It lists the local, hosting, joining and saved-game forms.
constexpr const char* UsageLine =
    "usage: mesk-replay WEBFILE [--players 1|2] [--difficulty 1|2|3|4] [--moves N,N,...]\n"
    "       mesk-replay WEBFILE --host PORT [--colour red|blue] --code CODE [--name NAME]\n"
    "                   [--timeout S] --moves N,N,...\n"
    "       mesk-replay --join HOST[:PORT] --code CODE [--name NAME] [--timeout S]\n"
    "                   --moves N,N,...\n"
    "       mesk-replay GAMEFILE [--moves N,N,...]\n";

// Returns 1 for a bad command line. main uses 2 for a refused web or saved game, and RunNetReplay
// returns its own statuses.
int Usage(const std::string& problem) {
    std::cerr << "mesk-replay: " << problem << "\n" << UsageLine;
    return 1;
}

int Help() {
    std::cout << UsageLine
              << "Plays one game of Mesk on a web file without a window and prints one line per\n"
                 "claim, count, refused click and result. Player 1 moves first; player 2 is the\n"
                 "computer unless --players 2 is given. A saved game (GAMEFILE) plays on where it\n"
                 "was saved, with its own players and level; its claims so far come first.\n\n"
                 "  --players 1|2         one player against the computer (1) or two people (2)\n"
                 "  --difficulty 1|2|3|4  the computer's level: Easy, Medium, Hard or Expert\n"
                 "  --moves N,N,...       the clicks in turn; a number naming no node misses\n"
                 "  --host PORT           play over the network: wait on PORT (0: any free\n"
                 "                        port, told on standard error) for one guest\n"
                 "  --colour red|blue     the host's colour (red, which moves first, unless told)\n"
                 "  --join HOST[:PORT]    play over the network on the host's web, in the colour\n"
                 "                        the host does not play\n"
                 "  --code CODE           the host's four-digit game code\n"
                 "  --name NAME           this side's name (Player 1 for red's host, Player 2\n"
                 "                        for blue's host and for the guest)\n"
                 "  --timeout S           give up on a silent other side after S seconds (60)\n"
                 "Over the network each side clicks its own list on its turns and prints the\n"
                 "claims of both; a side whose list runs out on its turn stops with status 3.\n"
                 "  -h, --help            show this help and exit\n"
                 "  --version             show the version and exit\n";
    return 0;
}

// True only when the whole text is an int. Empty text, a "+" or trailing text fails, so "--players
// 2x" is refused. On a failure the caller stops with a usage error, whatever value holds.
bool ParseNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Splits at each comma and parses each piece, appending in order, so a repeated --moves extends
// the list. The loop runs while start <= size, so a trailing comma yields an empty last item that
// fails. For example, "3,-1,7" gives 3, -1 and 7, while "3," and "3,,7" are refused. Negative and
// too-large numbers pass here and become misses in Play.
bool ParseMoves(const std::string& text, std::vector<int>& moves) {
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int n = 0;
        if (!ParseNumber(item, n)) {
            return false;
        }
        moves.push_back(n);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return true;
}

// Stops at the first move after the game ends, leaving the rest unused, and always returns 0.
// Refusals and results reach standard output only through the listener.
int Play(mesk::ProgramState& state, mesk::Turn& turn, const std::vector<int>& moves) {
    for (int n : moves) {
        if (!state.Game.InProgress) {
            break;
        }
        // A number that names no node is a press beside every node.
        const bool isNode = n >= 1 && n <= state.Board.NodeCount;
        mesk::PressAtOnce(state, turn, static_cast<int16_t>(isNode ? n : 0));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string web;
    // The new-game dialog's first-time choices: one person against the computer at Easy.
    int players = 1;
    int difficulty = mesk::EasyDifficulty;
    std::vector<int> moves;
    mesk::replay::NetReplayOptions net;
    // These record which options were given, because the values cannot tell: --host 0 is a valid
    // port, and HostPlayer already defaults to red.
    bool host = false;
    bool join = false;
    bool code = false;
    bool colour = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            return Help();
        }
        if (arg == "--version") {
            std::cout << "mesk-replay " << mesk::ProgramVersion << "\n";
            return 0;
        }
        if (arg == "--players" && hasValue) {
            if (!ParseNumber(argv[++i], players) || (players != 1 && players != 2)) {
                return Usage("--players takes 1 or 2");
            }
        } else if (arg == "--difficulty" && hasValue) {
            if (!ParseNumber(argv[++i], difficulty) || difficulty < mesk::EasyDifficulty ||
                difficulty > mesk::ExpertDifficulty) {
                return Usage("--difficulty takes 1, 2, 3 or 4");
            }
        } else if (arg == "--moves" && hasValue) {
            if (!ParseMoves(argv[++i], moves)) {
                return Usage("--moves takes node numbers separated by commas");
            }
        } else if (arg == "--host" && hasValue) {
            // Range-checked here because RunNetReplay casts the port to quint16.
            if (!ParseNumber(argv[++i], net.Port) || net.Port < 0 || net.Port > 65535) {
                return Usage("--host takes a port number, 0 to 65535");
            }
            host = true;
        } else if (arg == "--join" && hasValue) {
            // ParseAddress fills both the address and the port; a port left out of HOST keeps
            // whatever ParseAddress sets.
            if (!mesk::net::ParseAddress(argv[++i], net.Address, net.Port)) {
                return Usage("--join takes HOST or HOST:PORT");
            }
            join = true;
        } else if (arg == "--code" && hasValue) {
            // ParseCode gives a negative number for anything but a valid code.
            net.Code = mesk::net::ParseCode(argv[++i]);
            if (net.Code < 0) {
                return Usage("--code takes four digits");
            }
            code = true;
        } else if (arg == "--colour" && hasValue) {
            const std::string value = argv[++i];
            if (value != "red" && value != "blue") {
                return Usage("--colour takes red or blue");
            }
            net.HostPlayer = value == "red" ? 1 : 2;
            colour = true;
        } else if (arg == "--name" && hasValue) {
            net.Name = argv[++i];
            if (!mesk::net::IsPlainText(net.Name)) {
                return Usage("--name takes a name of at most 200 bytes, no control characters");
            }
        } else if (arg == "--timeout" && hasValue) {
            if (!ParseNumber(argv[++i], net.TimeoutSeconds) || net.TimeoutSeconds < 1) {
                return Usage("--timeout takes a number of seconds");
            }
        } else if (arg.rfind("--", 0) == 0 || !web.empty()) {
            return Usage("unexpected argument " + arg);
        } else {
            web = arg;
        }
    }
    if (host || join) {
        // Both were given, since at least one is set here.
        if (host == join) {
            return Usage("--host and --join do not go together");
        }
        if (!code) {
            return Usage("a network game needs its --code");
        }
        if (join && colour) {
            return Usage("the host chooses the colours: no --colour with --join");
        }
        if (join && !web.empty()) {
            return Usage("the guest plays the host's web: no web file with --join");
        }
        // Players and difficulty keep their first-time values unless given, so any other value
        // means the option was used. "--players 1" itself still passes.
        if (players != 1 || difficulty != mesk::EasyDifficulty) {
            return Usage("a network game is two people: no --players or --difficulty");
        }
        net.Host = host;
        net.WebPath = web;
        net.Moves = moves;
        // Tested after the guest's checks, so a guest with a web file gets the more specific
        // message first.
        if (host && web.empty()) {
            return Usage("no web file");
        }
        return mesk::replay::RunNetReplay(argc, argv, net);
    }
    if (web.empty()) {
        return Usage("no web file");
    }
    // These only fill the network options, so they are refused outside a network game. --code and
    // --timeout are not checked on this path.
    if (colour || !net.Name.empty()) {
        return Usage("--colour and --name are for a network game");
    }

    mesk::ProgramState state;
    mesk::replay::PrintingListener listener(std::cout);
    mesk::Turn turn(state, listener);
    // The file is read once, bounded by SavedGameMaxBytes, and tried as a saved game. If the read
    // fails or the text is not a saved game, it is treated as a web below, where StartGame reads
    // it again and gives its own message.
    const mesk::FileBytes file = mesk::ReadBoundedFile(web, mesk::SavedGameMaxBytes);
    const mesk::SavedGameRead saved =
        file.Ok() ? mesk::ParseSavedGame(file.Bytes, state.Colors) : mesk::SavedGameRead{};
    if (file.Ok() && saved.Fault != mesk::SavedGameFault::NotASavedGame) {
        if (!saved.Ok()) {
            std::cerr << mesk::SavedGameFaultText(saved, web) << "\n";
            return 2;
        }
        // The saved web, names, setup and record replace any --players or --difficulty.
        // RestoreFromRecord tells the listener the claims so far, and reopening the turn lets the
        // moves go on from the saved position.
        state.WebTitle = saved.Game.WebTitle;
        state.WebPath = saved.Game.WebPath;
        state.Game.Setup = saved.Game.Setup;
        state.Game.Record = saved.Game.Record;
        mesk::RestoreFromRecord(state, &listener);
        mesk::RunAtOnce(turn, turn.Reopen());
        return Play(state, turn, moves);
    }
    // Built as the new-game dialog builds it: the second name depends on whether the computer
    // plays.
    mesk::GameSetup setup;
    setup.Player1Name = "Player 1";
    setup.Player2Name = players == 1 ? "The Computer" : "Player 2";
    setup.Difficulty = static_cast<int16_t>(difficulty);
    setup.PlayerCount = static_cast<int16_t>(players);
    const mesk::GameStartResult started = mesk::StartGame(state, web, setup);
    if (!started.Ok) {
        std::string message = started.Message;
        // Every CR is removed, so each CR LF line ends in LF alone.
        for (size_t at = message.find('\r'); at != std::string::npos; at = message.find('\r')) {
            message.erase(at, 1); // message lines end in CR LF; a console wants LF
        }
        std::cerr << message << "\n";
        return 2;
    }
    return Play(state, turn, moves);
}
