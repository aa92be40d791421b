// mesk-solve WEBFILE [--budget N]
// mesk-solve --help | --version
//
// The web's value under best play from its start, red to move: red's total minus blue's, and
// red's first claims that keep it. Where the budget of positions runs out first, the bounds the
// search proved. The web is read as New Game reads it, so a web the game refuses is refused here.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "game/ExactSolver.h"
#include "game/GameStart.h"
#include "model/ProgramState.h"

namespace {

// Shared by Usage and Help.
constexpr const char* UsageLine = "usage: mesk-solve WEBFILE [--budget N]\n";

// Returns 1 for a bad command line; main uses 2 for a web the game refuses.
int Usage(const std::string& problem) {
    std::cerr << "mesk-solve: " << problem << "\n" << UsageLine;
    return 1;
}

int Help() {
    std::cout
        << UsageLine
        << "Solves a web: the game's value when both players play their best from the start,\n"
           "red (player 1) first. Prints:\n"
           "  value V          red's total minus blue's under best play\n"
           "  best N,N,...     red's first claims that keep that value\n"
           "  positions P      positions searched\n"
           "  time T s         the time it took\n"
           "When the budget runs out first, the first line is `bounds LO HI` instead: the value\n"
           "is proved to lie between them.\n\n"
           "  --budget N    positions the search may visit ("
        << mesk::DefaultSplitSolveBudget << " on webs of up to " << mesk::ExactSolverMostNodes
        << " nodes,\n"
           "                "
        << mesk::DefaultSolveBudget
        << " on larger ones)\n"
           "  -h, --help    show this help and exit\n"
           "  --version     show the version and exit\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int64_t budget = 0; // 0: the default for the web's size
    std::string web;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return Help();
        }
        if (arg == "--version") {
            std::cout << "mesk-solve " << mesk::ProgramVersion << "\n";
            return 0;
        }
        // Parsed straight into the int64_t, so budgets beyond the int range are accepted. Values
        // below 1 are refused, so 0 keeps meaning the default.
        if (arg == "--budget") {
            if (i + 1 >= argc) {
                return Usage("--budget takes a whole number from 1 up");
            }
            const std::string text = argv[++i];
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), budget);
            if (ec != std::errc() || ptr != text.data() + text.size() || budget < 1) {
                return Usage("--budget takes a whole number from 1 up");
            }
        } else if (arg.rfind("--", 0) == 0) {
            return Usage("unexpected argument " + arg);
        } else if (!web.empty()) {
            return Usage("one web file at a time");
        } else {
            web = arg;
        }
    }
    if (web.empty()) {
        return Usage("no web file");
    }

    mesk::ProgramState state;
    const mesk::GameStartResult started =
        mesk::StartGame(state, web, mesk::GameSetup{"Player 1", "Player 2", 1, 2});
    if (!started.Ok) {
        std::string message = started.Message;
        for (size_t at = message.find('\r'); at != std::string::npos; at = message.find('\r')) {
            message.erase(at, 1);
        }
        std::cerr << message << "\n";
        return 2;
    }
    if (budget == 0) {
        // The default is chosen by node count: split-solve budget up to ExactSolverMostNodes, the
        // larger budget above it.
        budget = mesk::DefaultSolveBudgetFor(state.Board.NodeCount);
    }
    const auto start = std::chrono::steady_clock::now();
    // Solved from the start with player 1, red, to move. The clock covers only the search, not
    // reading the web.
    const mesk::ExactSolution s = mesk::SolveExactly(state, 1, budget);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (s.Solved) {
        std::cout << "value " << s.Low << "\n";
        std::cout << "best ";
        // The value is proved, but the first claims that keep it were not all settled within the
        // budget.
        if (!s.BestKnown) {
            std::cout << "unknown (out of budget)";
        }
        for (size_t i = 0; s.BestKnown && i < s.BestClaims.size(); ++i) {
            std::cout << (i > 0 ? "," : "") << s.BestClaims[i];
        }
        std::cout << "\n";
    } else {
        std::cout << "bounds " << s.Low << " " << s.High << "\n";
    }
    char time[64];
    // Formatted with snprintf, so three decimals always show, whatever the stream's settings:
    // 1.23456 seconds prints as "1.235".
    std::snprintf(time, sizeof time, "%.3f", seconds);
    std::cout << "positions " << s.Positions << "\n"
              << "time " << time << " s\n";
    // Status 0 both when solved and when only bounds were found; the first line tells which.
    return 0;
}
