// mesk-generate from the command line: the choices it takes, the web it writes, and bad input
// refused with a clear message, leaving whatever file was there as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include "model/ProgramState.h"
#include "support/ScratchFolder.h"
#include "support/ToolRun.h"
#include "web/WebFile.h"
#include "web/WebGenerator.h"

namespace {

namespace fs = std::filesystem;
using mesk::testing::ReadFile;
using mesk::testing::ScratchFolder;
using mesk::testing::ToolRun;

class Generate : public ::testing::Test {
  protected:
    // Runs mesk-generate with its output caught in this test's folder.
    ToolRun Run(const std::string& args) const {
        return mesk::testing::RunTool(folder_, "mesk-generate", args);
    }

    ScratchFolder folder_{"mesk-generate"};
};

// Each shape by its name, in any case; the web read back is the one asked for and loads as a game
// board does; density and seed left out are the dialog's first choices.
TEST_F(Generate, EveryShapeIsWrittenAsAWebThatLoads) {
    for (const mesk::WebShapeInfo& info : mesk::WebShapes()) {
        const std::string name = info.Name;
        const std::string file = folder_.Path(name + ".web");
        // Leaves out density and seed, so the defaults are used.
        const ToolRun run = Run("--shape " + name + " --nodes 30 " + file);
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_EQ(run.out + run.err, "") << "a web written says nothing";
        mesk::ProgramState state;
        // ReadWeb returns an empty message when the web loads.
        ASSERT_EQ(mesk::ReadWeb(state, file), "") << name;
        EXPECT_EQ(state.Board.NodeCount, 30) << name;
        const std::string lower = folder_.Path("lower.web");
        std::string lowerName = name;
        for (char& ch : lowerName) {
            // The cast to unsigned char keeps std::tolower defined for bytes above 127.
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        // Gives the seed and density explicitly, in another argument order, and expects bytes
        // equal to the default run, which shows the defaults are seed 1 and density 50.
        ASSERT_EQ(Run("--seed 1 --density 50 --nodes 30 --shape " + lowerName + " " + lower).status,
                  0);
        EXPECT_EQ(ReadFile(lower), ReadFile(file)) << name;
    }
}

TEST_F(Generate, BadChoicesAreRefusedAndTheFileThereIsKept) {
    const std::string file = folder_.Write("mine.web", "a file of the player's own\n");
    // The largest Grid on the default map, which the refusal message names.
    const int gridMost = mesk::MaxNodes(mesk::WebShape::Grid, mesk::ProgramState().MapWidth,
                                        mesk::ProgramState().MapHeight);
    struct Case {
        std::string Args;
        int Status;
        std::string Says;
    };
    // Status 1 means the arguments themselves are wrong, and status 2 means the shape cannot take
    // that node count.
    const Case cases[] = {
        {"--shape hexagon --nodes 30", 1,
         "--shape takes grid, rings, tree, spider, scatter, mirror"},
        {"--nodes 30", 1, "no shape"},
        {"--shape grid", 1, "no node count"},
        {"--shape grid --nodes 12x", 1, "--nodes takes a whole number"},
        {"--shape grid --nodes 30 --density 101", 1,
         "--density takes a whole number from 0 to 100"},
        {"--shape grid --nodes 30 --seed -1", 1, "--seed takes a whole number from 0 to 999999999"},
        {"--shape grid --nodes 30 --seed 1000000000", 1, "--seed takes"},
        {"--shape grid --nodes 30 --colour red", 1, "unexpected argument --colour"},
        {"--shape grid --nodes 3", 2,
         "Grid takes 4 to " + std::to_string(gridMost) + " nodes on this map."},
        {"--shape grid --nodes " + std::to_string(gridMost + 1), 2, "Grid takes 4 to"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.Args + " " + file);
        EXPECT_EQ(run.status, c.Status) << c.Args;
        EXPECT_NE(run.err.find(c.Says), std::string::npos) << c.Args << ": " << run.err;
        // Every refusal must leave the file exactly as it was.
        EXPECT_EQ(ReadFile(file), "a file of the player's own\n") << c.Args;
    }
    // The parent folder does not exist; the tool must fail with status 2 and must not create the
    // folder.
    const ToolRun nowhere = Run("--shape grid --nodes 30 " + folder_.Path("missing/made.web"));
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_NE(nowhere.err.find("could not write"), std::string::npos) << nowhere.err;
    EXPECT_FALSE(fs::exists(folder_.Path("missing")));
    EXPECT_EQ(Run("--shape grid --nodes 30").status, 1) << "no file to write";
}

TEST_F(Generate, HelpAndVersion) {
    const ToolRun help = Run("--help");
    EXPECT_EQ(help.status, 0);
    // rfind at position 0 checks that the help text starts with the usage line.
    EXPECT_EQ(help.out.rfind("usage: mesk-generate --shape SHAPE --nodes N", 0), 0u) << help.out;
    const ToolRun version = Run("--version");
    EXPECT_EQ(version.out, std::string("mesk-generate ") + mesk::ProgramVersion + "\n");
}

} // namespace
