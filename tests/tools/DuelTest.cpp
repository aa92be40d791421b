/*
 * Runs the built mesk-duel and mesk-replay programs through a shell and checks what they print.
 * The Duel fixture gives each test a scratch folder that catches every run's output, and names the
 * webs shipped in MESK_PROGRAM_DIR/webs. mesk-duel prints one line per game, "web seed total1
 * total2 result moves=…", and then a summary line starting "p1 ". The tests read these lines field
 * by field and feed each game's moves back to mesk-replay to check its totals. They also run the
 * exact solver against every level and compare its margins with the plain solver's value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "game/GameStart.h"
#include "reference/PlainSolver.h"
#include "support/ScratchFolder.h"
#include "support/ToolRun.h"
#include "web/WebFormat.h"
#include "web/WebGenerator.h"

namespace {

namespace fs = std::filesystem;
using mesk::testing::ReadFile;
using mesk::testing::ScratchFolder;
using mesk::testing::ToolRun;

class Duel : public ::testing::Test {
  protected:
    ToolRun Tool(const std::string& tool, const std::string& args) const {
        return mesk::testing::RunTool(folder_, tool, args);
    }

    // Shipped files carry an upper-case name such as "TRIAD.WEB", while duel lines name the web
    // "TRIAD.web", so callers look paths up by the printed name.
    static std::string Web(const std::string& name) {
        return (fs::path(MESK_PROGRAM_DIR) / "webs" / name).string();
    }

    // Every Tool call writes tool-out.txt and tool-err.txt here again, and RunTool reads them back
    // before returning, so later runs never change an earlier result.
    ScratchFolder folder_{"mesk-duel"};
};

// Each game line replays with mesk-replay as a two-person game to the totals and result it
// names; the tally adds the lines up; the same run gives the same games.
TEST_F(Duel, GamesReplayAndAddUp) {
    // Keyed by the web's name as the game gives it, which the lines start with.
    const std::map<std::string, std::string> webs = {{"TRIAD.web", Web("TRIAD.WEB")},
                                                     {"STAR.web", Web("STAR.WEB")}};
    // Each pairing puts a different pair of levels in the two seats, and the solver takes part
    // only in the last one.
    for (const char* levels : {"--p1 hard --p2 expert", "--p1 expert --p2 medium",
                               "--p1 lookahead --p2 lookahead2", "--p1 lookahead2 --p2 solver"}) {
        SCOPED_TRACE(levels);
        // Two seeds on each of two webs make the four games that the check at 483 counts.
        const std::string args =
            std::string(levels) + " --seeds 2 " + webs.at("TRIAD.web") + " " + webs.at("STAR.web");
        const ToolRun run = Tool("mesk-duel", args);
        ASSERT_EQ(run.status, 0) << run.err;
        std::istringstream lines(run.out);
        std::string line;
        std::map<std::string, int> tally;
        int games = 0;
        int margin = 0;
        // Game lines are read until the summary line, which is left in line for the check at 484.
        while (std::getline(lines, line) && line.rfind("p1 ", 0) != 0) {
            std::istringstream words(line);
            std::string web, result, moves;
            int seed = 0, total1 = 0, total2 = 0;
            words >> web >> seed >> total1 >> total2 >> result >> moves;
            // The moves word must carry the "moves=" prefix, since substr(6) below strips exactly
            // those six characters.
            ASSERT_EQ(moves.rfind("moves=", 0), 0u) << line;
            EXPECT_EQ(result, total1 > total2 ? "p1" : total1 < total2 ? "p2" : "draw") << line;
            ++tally[result];
            ++games;
            // Adds up p1's lead over all games: totals 5 3 and 2 4 give 2 + (-2) = 0.
            margin += total1 - total2;
            const ToolRun replay =
                Tool("mesk-replay", webs.at(web) + " --players 2 --moves " + moves.substr(6));
            EXPECT_EQ(replay.out.find("refused"), std::string::npos) << line;
            // The last counts line in the replay is the final one; its first four numbers are read
            // as two pairs that must each add up to one player's total.
            const size_t last = replay.out.rfind("counts ");
            ASSERT_NE(last, std::string::npos) << line;
            // The offset 7 skips "counts " itself.
            std::istringstream counts(replay.out.substr(last + 7));
            int c1, p1, c2, p2;
            counts >> c1 >> p1 >> c2 >> p2;
            EXPECT_EQ(c1 + p1, total1) << line;
            EXPECT_EQ(c2 + p2, total2) << line;
            EXPECT_NE(replay.out.find("\nover\n"), std::string::npos) << line;
        }
        EXPECT_EQ(games, 4);
        EXPECT_EQ(line, "p1 " + std::to_string(tally["p1"]) + " p2 " + std::to_string(tally["p2"]) +
                            " draw " + std::to_string(tally["draw"]) + " games 4 margin " +
                            std::to_string(margin));
        // A second run with the same arguments must print the same bytes, so games depend only on
        // levels, seeds and webs.
        EXPECT_EQ(Tool("mesk-duel", args).out, run.out);
    }
}

TEST_F(Duel, BadArgumentsAndBadWebs) {
    const ToolRun level = Tool("mesk-duel", "--p1 wizard " + Web("STAR.WEB"));
    EXPECT_EQ(level.status, 1);
    EXPECT_NE(level.err.find("usage: mesk-duel"), std::string::npos);
    // A web that does not load is told on standard error; the others are still played.
    const std::string bad = folder_.Write("bad.web", "3 1 0 0\n1 1\n");
    const ToolRun run = Tool("mesk-duel", bad + " " + Web("TRIAD.WEB"));
    // Status 2 reports the refused web even though the other web was played.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("was not loaded"), std::string::npos) << run.err;
    // Without --seeds each web is played once, on seed 1, so the summary counts a single game.
    EXPECT_NE(run.out.find("TRIAD.web 1 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("games 1 margin "), std::string::npos) << run.out;
}

// The exact player never ends a game below the web's value under best play, in either seat and
// against every other level, on webs small enough for the plain solver to value.
TEST_F(Duel, SolverNeverEndsBelowTheWebsValue) {
    std::vector<std::string> webs = {Web("TRIAD.WEB")};
    for (auto [shape, nodes] :
         {std::pair{mesk::WebShape::Scatter, 14}, {mesk::WebShape::Rings, 16}}) {
        // Generated webs of 14 and 16 nodes stay small enough for the plain solver, and each is
        // written as web1.web or web2.web because the name is taken from the list's size before
        // the push.
        const mesk::GeneratedWeb web = mesk::GenerateWeb({shape, nodes, 50, 3}, 631, 339);
        ASSERT_TRUE(web.Ok) << web.Error;
        webs.push_back(folder_.Write("web" + std::to_string(webs.size()) + ".web",
                                     mesk::FormatWeb(web.Board)));
    }
    for (const std::string& web : webs) {
        mesk::ProgramState s;
        ASSERT_TRUE(mesk::StartGame(s, web, mesk::GameSetup{"A", "B", 1, 2}).Ok);
        // The value is player 1's lead over player 2 under best play from the start, as the plain
        // solver finds it.
        const int value = mesk::reference::SolvePlainly(s, 1).Value;
        for (const char* other :
             {"easy", "medium", "hard", "expert", "lookahead", "lookahead2", "solver"}) {
            for (bool solverFirst : {true, false}) {
                const std::string levels = solverFirst
                                               ? std::string("--p1 solver --p2 ") + other
                                               : std::string("--p1 ") + other + " --p2 solver";
                SCOPED_TRACE(web + " " + levels);
                const ToolRun run = Tool("mesk-duel", levels + " --seeds 2 " + web);
                ASSERT_EQ(run.status, 0) << run.err;
                std::istringstream lines(run.out);
                std::string line;
                while (std::getline(lines, line) && line.rfind("p1 ", 0) != 0) {
                    std::istringstream words(line);
                    std::string name;
                    int seed = 0, total1 = 0, total2 = 0;
                    words >> name >> seed >> total1 >> total2;
                    // In seat 1 the solver must gain at least the value, and in seat 2 it must
                    // keep player 1's lead down to at most the value.
                    if (solverFirst) {
                        EXPECT_GE(total1 - total2, value) << line;
                    } else {
                        EXPECT_LE(total1 - total2, value) << line;
                    }
                }
            }
        }
    }
}

// The program's replay plays Expert too, the same game every time.
TEST_F(Duel, ReplayPlaysExpert) {
    // Thirty-six clicked nodes, with the computer side set by --difficulty 4.
    const std::string args = Web("RINGS.WEB") + " --difficulty 4 --moves " +
                             "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,"
                             "26,27,28,29,30,31,32,33,34,35,36";
    const ToolRun run = Tool("mesk-replay", args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Output must contain at least one claim line for player 2, which is the side the program
    // plays.
    EXPECT_NE(run.out.find("claim 2 "), std::string::npos);
    // Running it again must give the same output.
    EXPECT_EQ(Tool("mesk-replay", args).out, run.out);
}

} // namespace
