#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "support/ScratchFolder.h"
#include "support/ToolRun.h"

namespace {

namespace fs = std::filesystem;
using mesk::testing::ReadFile;
using mesk::testing::ScratchFolder;
using mesk::testing::ToolRun;

class Replay : public ::testing::Test {
  protected:
    fs::path Web(const std::string& text) const { return folder_.Write("test.web", text); }

    ToolRun Play(const std::string& args) const {
        return mesk::testing::RunTool(folder_, "mesk-replay", args);
    }

    ScratchFolder folder_{"mesk-replay"};
};

// Chain 1-2-3 and a lone node 4.
constexpr const char* Chain = "4 2 0 0\r\n100 50\r\n140 50\r\n180 50\r\n300 50\r\n1 2\r\n2 3\r\n";

TEST_F(Replay, TellsClaimsCountsRefusalsAndTheResult) {
    struct Case {
        const char* args;
        const char* expected;
    };
    const Case cases[] = {
        // Player 2's click on a node bordering red is refused, and so is player 1's click on
        // its own node.
        {"--players 2 --moves 1,2,4,1,3,2",
         "claim 1 1\ncounts 1 3 0 2 2 0\nrefused 2 Red neighbor\nclaim 2 4\n"
         "counts 1 2 1 1 1 0\nrefused 1 Already taken\nclaim 1 3\ncounts 2 1 1 0 0 0\nover\n"
         "winner 1 3\n"},
        {"--players 2 --moves 1,3,4,2",
         "claim 1 1\ncounts 1 3 0 2 2 0\nclaim 2 3\ncounts 1 1 1 1 1 1\n"
         "claim 1 4\ncounts 2 0 1 0 0 1\nover\nwinner 1 2\n"},
        // The computer replies at once; numbers that name no node are presses beside the web.
        {"--players 1 --difficulty 2 --moves 0,9,2",
         "claim 1 2\ncounts 1 3 0 1 1 0\nclaim 2 4\ncounts 1 2 1 0 0 0\nover\nwinner 1 3\n"},
    };
    const auto web = Web(Chain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun run = Play(web.string() + " " + c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.expected);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(Replay, HelpAndVersionPrintAndEndWithoutAWeb) {
    const ToolRun help = Play("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: mesk-replay WEBFILE", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--moves"), std::string::npos);
    EXPECT_EQ(help.err, "");
    const ToolRun version = Play("some.web --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "mesk-replay " MESK_VERSION "\n");
}

TEST_F(Replay, BadWebFileIsToldOnStandardErrorWithStatusTwo) {
    const ToolRun run = Play(Web("3 1 0 0\n1 1\n").string() + " --moves 1");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("was not loaded"), std::string::npos) << run.err;
}

// The game refuses a web with a node nobody could press, and so does the replay, in the game's
// words: here the header's offsets (Y first, then X) move node 2 off the map as it is read.
TEST_F(Replay, WebWithANodeOffTheMapIsRefusedAsTheGameRefusesIt) {
    const auto web = Web("2 0 0 -120\r\n300 50\r\n100 50\r\n");
    const ToolRun run = Play(web.string() + " --moves 1");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "The web file \"" + web.string() +
                           "\" cannot be played: node 2 at (-20, 50) lies outside the map.\n");
}

// On every shipped web a game against each difficulty ends, every count adds up to the node
// count, and the same moves give the same game again.
TEST_F(Replay, GamesOnTheShippedWebsEndAndRepeat) {
    const fs::path webs = fs::path(MESK_PROGRAM_DIR) / "webs";
    int played = 0;
    for (const auto& entry : fs::directory_iterator(webs)) {
        std::ifstream in(entry.path());
        int nodes = 0;
        in >> nodes;
        // Every node in a scattered order, three times over: the person always has a legal node
        // while the game goes on, so a pass rarely ends without a claim.
        const int stride = std::gcd(nodes, 7) == 1 ? 7 : 11;
        std::string moves;
        for (int k = 0; k < 3 * nodes; ++k) {
            moves.append(k > 0 ? "," : "").append(std::to_string((k * stride) % nodes + 1));
        }
        for (int difficulty = 1; difficulty <= 3; ++difficulty) {
            const std::string args = entry.path().string() + " --difficulty " +
                                     std::to_string(difficulty) + " --moves " + moves;
            const ToolRun run = Play(args);
            SCOPED_TRACE(args);
            ASSERT_EQ(run.status, 0);
            EXPECT_NE(run.out.find("\nover\n"), std::string::npos);
            std::istringstream lines(run.out);
            std::string word;
            while (lines >> word) {
                if (word == "counts") {
                    int c1, p1, c2, p2, free, neutral;
                    lines >> c1 >> p1 >> c2 >> p2 >> free >> neutral;
                    EXPECT_EQ(c1 + c2 + neutral + p1 + p2 - free, nodes);
                }
            }
            EXPECT_EQ(Play(args).out, run.out);
            ++played;
        }
    }
    EXPECT_GE(played, 3);
}

} // namespace
