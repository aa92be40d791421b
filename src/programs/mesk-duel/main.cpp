// mesk-duel [--p1 LEVEL] [--p2 LEVEL] [--seeds N] WEBFILE...
// mesk-duel --help | --version
//
// Pits two levels of the computer against each other on web files, without a window. Each game is
// started as New Game starts one (the web read, refused and named alike) and played through the
// program's own turn flow as a two-person game whose clicks are the levels' choices, so
// `mesk-replay WEBFILE --players 2 --moves ...` replays it claim for claim. Player 1 plays the
// same rules as player 2, for red. The random stream starts at the game's seed.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "game/Computer.h"
#include "game/GameStart.h"
#include "game/Turn.h"
#include "game/Yardsticks.h"
#include "model/ProgramState.h"

namespace {

// Shared by the help text and every error message.
constexpr const char* UsageLine =
    "usage: mesk-duel [--p1 LEVEL] [--p2 LEVEL] [--seeds N] WEBFILE...\n";

// Writes the problem and the usage line to standard error and gives status 1, which main returns
// at once.
int Usage(const std::string& problem) {
    std::cerr << "mesk-duel: " << problem << "\n" << UsageLine;
    return 1;
}

int Help() {
    std::cout
        << UsageLine
        << "Plays the computer against itself on web files, one game per web and seed, and\n"
           "prints one line per game and a last line with the tally:\n"
           "  WEBNAME SEED TOTAL1 TOTAL2 RESULT moves=N,N,...\n"
           "  p1 W1 p2 W2 draw D games G margin M\n"
           "RESULT is p1, p2 or draw and M the sum of TOTAL1 - TOTAL2 over the games;\n"
           "`mesk-replay WEBFILE --players 2 --moves N,N,...` replays a game. The slowest\n"
           "choice of the run is told on standard error, in wall time and, for each\n"
           "player, in processor time.\n\n"
           "  --p1 LEVEL    player 1 (red, moves first): a level of the game, easy, medium,\n"
           "                hard or expert, or a yardstick: lookahead (one claim ahead, expecting\n"
           "                Hard's answer), lookahead2 (two claims ahead, expecting the best\n"
           "                answer) or solver (exact play where it can solve, else expert) (hard)\n"
           "  --p2 LEVEL    player 2 (blue), from the same (expert)\n"
           "  --seeds N     games per web, with the random stream started at 1..N (1)\n"
           "  -h, --help    show this help and exit\n"
           "  --version     show the version and exit\n";
    return 0;
}

// The game's four levels keep their difficulty numbers; the yardsticks follow them.
constexpr const char* LevelNames[] = {"easy",      "medium",     "hard",  "expert",
                                      "lookahead", "lookahead2", "solver"};
// The yardsticks follow the game's four levels in LevelNames' order, so each one's number is its
// position there plus one.
constexpr int16_t Lookahead = 5;
constexpr int16_t Lookahead2 = 6;
constexpr int16_t Solver = 7;

// Returns position plus one, so "easy" gives 1 and "solver" gives 7. Matching is exact and
// case-sensitive, and an unknown name gives 0, which main treats as an error.
int16_t ParseLevel(const std::string& text) {
    const auto& names = LevelNames;
    for (int i = 0; i < 7; ++i) {
        if (text == names[i]) {
            return static_cast<int16_t>(i + 1);
        }
    }
    return 0;
}

// The yardstick numbers go to their own choosers, and every other level goes to ChooseNodeFor as
// the game's difficulty number.
int16_t Choose(mesk::ProgramState& state, int16_t level, int16_t player) {
    switch (level) {
    case Lookahead:
        return mesk::ChooseLookaheadNode(state, player);
    case Lookahead2:
        return mesk::ChooseLookahead2Node(state, player);
    case Solver:
        return mesk::ChooseSolverNode(state, player);
    default:
        return mesk::ChooseNodeFor(state, level, player);
    }
}

// Keeps only the latest counts the turn flow reports, so once the game ends Last holds the final
// totals.
class FinalCounts : public mesk::TurnListener {
  public:
    mesk::BoardCounts Last;
    void Counted(const mesk::BoardCounts& counts) override { Last = counts; }
};

// The slowest timed choice so far, labelled with the web title, the seed and the node that was
// claimed.
struct Slowest {
    double Seconds = 0;
    std::string Where;
};

} // namespace

int main(int argc, char** argv) {
    // Indexed by player number, with element 0 unused; the defaults are hard (3) for player 1 and
    // expert (4) for player 2.
    int16_t levels[3] = {0, 3, 4};
    int seeds = 1;
    std::vector<std::string> webs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last with no value after it fails this test, falls through to the "--"
        // check below, and is reported as an unexpected argument.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            return Help();
        }
        if (arg == "--version") {
            std::cout << "mesk-duel " << mesk::ProgramVersion << "\n";
            return 0;
        }
        if ((arg == "--p1" || arg == "--p2") && hasValue) {
            const int16_t level = ParseLevel(argv[++i]);
            if (level == 0) {
                return Usage(arg +
                             " takes easy, medium, hard, expert, lookahead, lookahead2 or solver");
            }
            levels[arg == "--p1" ? 1 : 2] = level;
        } else if (arg == "--seeds" && hasValue) {
            const std::string text = argv[++i];
            // The whole text must be consumed and be at least 1, so "3x", "" and "0" are all
            // refused.
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seeds);
            if (ec != std::errc() || ptr != text.data() + text.size() || seeds < 1) {
                return Usage("--seeds takes a whole number from 1 up");
            }
        } else if (arg.rfind("--", 0) == 0) {
            return Usage("unexpected argument " + arg);
        } else {
            webs.push_back(arg);
        }
    }
    if (webs.empty()) {
        return Usage("no web file");
    }

    int wins1 = 0;
    long margin = 0; // player 1's totals less player 2's, summed over the games
    int wins2 = 0;
    int draws = 0;
    int status = 0;
    Slowest slowest;
    Slowest slowestCpu[3]; // per player, in seconds of processor time, which other work on the
                           // machine does not stretch
    for (const std::string& web : webs) {
        for (int seed = 1; seed <= seeds; ++seed) {
            mesk::ProgramState state;
            // Each game starts from a fresh state with the random stream at its seed, so the same
            // web and seed always replay alike.
            state.Random.Reset(static_cast<uint64_t>(seed));
            const mesk::GameStartResult started =
                mesk::StartGame(state, web, mesk::GameSetup{"Player 1", "Player 2", 1, 2});
            // A refused web prints its message, sets status 2 and skips that web's remaining
            // seeds; the following webs still run.
            if (!started.Ok) {
                std::string message = started.Message;
                // Removes every carriage return, so each line of the message ends in a plain
                // newline on the terminal.
                for (size_t at = message.find('\r'); at != std::string::npos;
                     at = message.find('\r')) {
                    message.erase(at, 1);
                }
                std::cerr << message << "\n";
                status = 2;
                break;
            }
            FinalCounts counts;
            mesk::Turn turn(state, counts);
            std::string moves;
            while (state.Game.InProgress) {
                const int16_t player = state.Game.CurrentPlayer;
                // Each choice is timed twice: in wall time, and in processor time, which
                // std::clock measures for the whole process.
                const auto start = std::chrono::steady_clock::now();
                const std::clock_t startCpu = std::clock();
                const int16_t n = Choose(state, levels[player], player);
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                const double cpu = static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC;
                if (n < 1) {
                    break; // a web without nodes never ends by itself
                }
                if (cpu > slowestCpu[player].Seconds) {
                    slowestCpu[player] = {cpu, state.WebTitle + " seed " + std::to_string(seed) +
                                                   " claim " + std::to_string(n)};
                }
                if (seconds > slowest.Seconds) {
                    slowest = {seconds, state.WebTitle + " seed " + std::to_string(seed) +
                                            " claim " + std::to_string(n)};
                }
                // Builds the comma-separated list that mesk-replay's --moves takes, such as
                // "12,7,30".
                if (!moves.empty()) {
                    moves += ',';
                }
                moves += std::to_string(n);
                // The claim goes through the program's own turn flow, which reports counts to
                // FinalCounts and decides when InProgress ends.
                mesk::PressAtOnce(state, turn, n);
            }
            const int total1 = counts.Last.Total(1);
            const int total2 = counts.Last.Total(2);
            const char* result = total1 > total2 ? "p1" : total1 < total2 ? "p2" : "draw";
            (total1 > total2 ? wins1 : total1 < total2 ? wins2 : draws) += 1;
            margin += total1 - total2;
            std::cout << state.WebTitle << ' ' << seed << ' ' << total1 << ' ' << total2 << ' '
                      << result << " moves=" << moves << std::endl;
        }
    }
    std::cout << "p1 " << wins1 << " p2 " << wins2 << " draw " << draws << " games "
              << wins1 + wins2 + draws << " margin " << margin << std::endl;
    // Three decimals, so half a second prints as 0.500. Where stays empty when no choice was
    // timed.
    char line[64];
    std::snprintf(line, sizeof line, "%.3f", slowest.Seconds);
    std::cerr << "slowest choice " << line << " s (" << slowest.Where << ")\n";
    for (int player = 1; player <= 2; ++player) {
        std::snprintf(line, sizeof line, "%.3f", slowestCpu[player].Seconds);
        std::cerr << "slowest choice of p" << player << " " << line << " s of processor time ("
                  << slowestCpu[player].Where << ")\n";
    }
    // The status is 0 unless some web was refused, in which case it is 2.
    return status;
}
