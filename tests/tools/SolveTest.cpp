/*
 * Runs the built mesk-solve tool and checks what it prints against the reference plain solver on
 * the same web. For each web, Plain starts a game the way the game does and asks SolvePlainly for
 * red's value and best first claims. The tool's first four lines must then read value, best,
 * positions and time, with value and best matching exactly. Under a small budget the tool may
 * instead print bounds, which must bracket that value. A second test checks that bad command lines
 * exit with status 1 and unreadable webs with status 2, each leaving standard output empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/GameStart.h"
#include "reference/PlainSolver.h"
#include "support/ScratchFolder.h"
#include "support/ToolRun.h"
#include "web/WebFormat.h"
#include "web/WebGenerator.h"

namespace {

namespace fs = std::filesystem;
using mesk::testing::ScratchFolder;
using mesk::testing::ToolRun;

class Solve : public ::testing::Test {
  protected:
    // Runs the tool inside the fixture's scratch folder; the ToolRun holds the exit status and
    // both output streams.
    ToolRun Tool(const std::string& args) const {
        return mesk::testing::RunTool(folder_, "mesk-solve", args);
    }

    // The plain solver's answer for the web file, started as the game starts it.
    static mesk::reference::PlainSolution Plain(const std::string& path) {
        mesk::ProgramState s;
        const mesk::GameStartResult started =
            mesk::StartGame(s, path, mesk::GameSetup{"A", "B", 1, 2});
        // EXPECT rather than ASSERT, so a failed start is reported but the solve below still runs
        // on the state that was left.
        EXPECT_TRUE(started.Ok) << started.Message;
        // The 1 asks for red to move first, as in the game's own start.
        return mesk::reference::SolvePlainly(s, 1);
    }

    // Commas with no spaces, so {2, 5} becomes "2,5" and an empty list becomes "", the form of the
    // tool's best line.
    static std::string Joined(const std::vector<int16_t>& claims) {
        std::string out;
        for (int16_t c : claims) {
            if (!out.empty()) {
                out += ',';
            }
            out += std::to_string(c);
        }
        return out;
    }

    ScratchFolder folder_{"mesk-solve"};
};

// On a sample web and on generated webs small enough for the plain solver, the program prints
// the plain solver's value and best first claims; cut short by a small budget, it prints bounds
// that hold the value.
TEST_F(Solve, PrintsThePlainSolversValueOrBoundsThatHoldIt) {
    std::vector<std::string> webs = {(fs::path(MESK_PROGRAM_DIR) / "webs" / "TRIAD.WEB").string()};
    // The int is the node count handed to GenerateWeb for that shape.
    const std::pair<mesk::WebShape, int> shapes[] = {{mesk::WebShape::Grid, 12},
                                                     {mesk::WebShape::Tree, 14},
                                                     {mesk::WebShape::Mirror, 12},
                                                     {mesk::WebShape::Scatter, 13}};
    for (auto [shape, nodes] : shapes) {
        const mesk::GeneratedWeb web = mesk::GenerateWeb({shape, nodes, 60, 5}, 631, 339);
        ASSERT_TRUE(web.Ok) << web.Error;
        // webs.size() is 1 before the first push because TRIAD.WEB is already in the list, so the
        // files are named web1.web to web4.web.
        webs.push_back(folder_.Write("web" + std::to_string(webs.size()) + ".web",
                                     mesk::FormatWeb(web.Board)));
    }
    for (const std::string& web : webs) {
        SCOPED_TRACE(web);
        const mesk::reference::PlainSolution plain = Plain(web);
        const ToolRun run = Tool(web);
        ASSERT_EQ(run.status, 0) << run.err;
        std::istringstream lines(run.out);
        std::string value, best, positions, time;
        std::getline(lines, value);
        std::getline(lines, best);
        std::getline(lines, positions);
        std::getline(lines, time);
        EXPECT_EQ(value, "value " + std::to_string(plain.Value));
        EXPECT_EQ(best, "best " + Joined(plain.BestClaims));
        // Positions and time are only checked by their opening word; their numbers are not
        // compared.
        EXPECT_EQ(positions.rfind("positions ", 0), 0u) << run.out;
        EXPECT_EQ(time.rfind("time ", 0), 0u) << run.out;

        // A budget of 20 may still be enough to finish, so both a bounds answer and a full answer
        // are accepted.
        const ToolRun cut = Tool(web + " --budget 20");
        ASSERT_EQ(cut.status, 0) << cut.err;
        std::istringstream words(cut.out);
        std::string first;
        words >> first;
        // Bounds must be strictly apart and hold the value: "bounds -3 5" passes for a value of 1
        // and fails for 6.
        if (first == "bounds") {
            int low = 0, high = 0;
            words >> low >> high;
            EXPECT_LT(low, high) << cut.out;
            EXPECT_LE(low, plain.Value) << cut.out;
            EXPECT_GE(high, plain.Value) << cut.out;
        } else {
            // A search that finished inside the budget must open with the same value line as the
            // unbudgeted run.
            EXPECT_EQ(cut.out.substr(0, value.size()), value) << cut.out;
        }
    }
}

TEST_F(Solve, RefusesBadArgumentsAndWebsTheGameRefuses) {
    const std::string triad = (fs::path(MESK_PROGRAM_DIR) / "webs" / "TRIAD.WEB").string();
    // No arguments, a zero budget, a budget that is not a number, a budget with no number after
    // it, an unknown option and a second web file must each exit with status 1.
    for (const std::string& args :
         {std::string(), triad + " --budget 0", triad + " --budget x", triad + " --budget",
          triad + " --depth 3", triad + " " + triad}) {
        SCOPED_TRACE(args);
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("usage: mesk-solve"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
    // Unreadable: the game's own message, nothing on standard output.
    const std::string bad = folder_.Write("bad.web", "3 1 0 0\n1 1\n");
    // The header of bad.web announces three nodes but only one coordinate line follows;
    // missing.web is never written.
    for (const std::string& web : {bad, folder_.Path("missing.web")}) {
        SCOPED_TRACE(web);
        const ToolRun run = Tool(web);
        EXPECT_EQ(run.status, 2);
        EXPECT_FALSE(run.err.empty());
        EXPECT_TRUE(run.out.empty());
    }
    const ToolRun help = Tool("--help");
    EXPECT_EQ(help.status, 0);
    // Help exits with status 0 and describes the bounds form of the answer.
    EXPECT_NE(help.out.find("bounds LO HI"), std::string::npos);
}

} // namespace
