#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <sys/wait.h>

#include "app/NewGameSetup.h"
#include "game/GameStart.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "support/ScratchFolder.h"

namespace mesk {
namespace {

using testing::ReadFile;
using testing::RecordingFrontend;
using testing::RecordingStore;
using testing::ScratchFolder;

// Chain 1-2-3, well inside the map.
constexpr const char* Chain = "3 2 0 0\r\n100 50\r\n140 50\r\n180 50\r\n1 2\r\n2 3\r\n";

// How a start ended, as each way into a game shows it: the web's name when it started, otherwise
// the message (its lines as a console prints them).
struct Outcome {
    bool Started = false;
    std::string Name;
    std::string Message;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.Started ? "started as " + o.Name : "refused: " + o.Message);
}

std::string ConsoleLines(std::string text) {
    for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r')) {
        text.erase(at, 1);
    }
    return text;
}

struct ToolRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

ToolRun RunTool(const ScratchFolder& folder, const std::string& tool, const std::string& args) {
    const std::string out = folder.Path("out.txt");
    const std::string err = folder.Path("err.txt");
    const std::string command =
        std::string(MESK_PROGRAM_DIR) + "/" + tool + " " + args + " >" + out + " 2>" + err;
    ToolRun run;
    const int raw = std::system(command.c_str());
    run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.Out = ReadFile(out);
    run.Err = ReadFile(err);
    return run;
}

// New Game: the web chosen in the open dialog, Ok with a name, as the dialog's controls do it.
Outcome ThroughNewGame(const ScratchFolder& folder, const std::string& web) {
    ProgramState state;
    RecordingFrontend fe;
    RecordingStore store{fe.Events};
    NewGameSession session;
    session.PlayerFile = folder.Path("Player.dat");
    fe.FileAnswers.push_back(web);
    StartSession(session, state, fe);
    AcceptSetup(session, state, fe, store, "Ann", "");
    const auto messages = fe.EventsStartingWith("Message");
    Outcome o;
    o.Started = !state.WebPath.empty() && state.Game.InProgress;
    if (o.Started) {
        o.Name = state.WebTitle;
    } else if (!messages.empty()) {
        const std::string prefix = "Message[Mesk Error|Exclamation] ";
        o.Message = messages.back().rfind(prefix, 0) == 0
                        ? ConsoleLines(messages.back().substr(prefix.size()))
                        : "unexpected box: " + messages.back();
    }
    return o;
}

// mesk-replay tells a refusal on standard error with status 2, and names no web.
Outcome ThroughReplay(const ScratchFolder& folder, const std::string& web) {
    const ToolRun run = RunTool(folder, "mesk-replay", "'" + web + "'");
    Outcome o;
    o.Started = run.Status == 0 && run.Err.empty();
    if (!o.Started) {
        o.Message = run.Status == 2 && !run.Err.empty() ? run.Err.substr(0, run.Err.size() - 1)
                                                        : "status " + std::to_string(run.Status);
    }
    return o;
}

// mesk-duel names the web at the start of each game's line.
Outcome ThroughDuel(const ScratchFolder& folder, const std::string& web) {
    const ToolRun run = RunTool(folder, "mesk-duel", "--p1 easy --p2 easy '" + web + "'");
    Outcome o;
    o.Started = run.Status == 0;
    if (o.Started) {
        std::istringstream(run.Out) >> o.Name;
    } else {
        // Its last lines tell the slowest choices.
        const size_t end = run.Err.find("\nslowest choice");
        o.Message =
            run.Status == 2 ? run.Err.substr(0, end) : "status " + std::to_string(run.Status);
    }
    return o;
}

// New Game, mesk-replay and mesk-duel start games through the same call, so on every web they
// start the same game under the same name (the Hall of Fame's key), or refuse it with the same
// words.
TEST(GameStart, NewGameAndTheToolsStartReadRefuseAndNameEveryWebAlike) {
    ScratchFolder folder("mesk-start");
    const struct {
        const char* file;
        const char* content;  // null: no such file
        std::string expected; // the web's name, or the message after the file's path
        bool started;
    } cases[] = {
        {"chain.web", Chain, "chain.web", true},
        {"TRIAD.WEB", Chain, "TRIAD.web", true},
        {"my.board.Web", Chain, "my.web", true},
        {"WIDE.WEB", "2 0 0 0\r\n100 50\r\n700 30\r\n",
         "\" cannot be played: node 2 at (700, 30) lies outside the map.", false},
        {"SHIFTED.web", "2 0 -80 0\r\n100 100\r\n100 50\r\n",
         "\" cannot be played: node 2 at (100, -30) lies outside the map.", false},
        {"SHORT.web", "3 1 0 0\r\n1 1\r\n", "\" was not loaded.\n", false},
        {"GONE.web", nullptr, "\" was not loaded.\nThe file cannot be opened.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string web = c.content ? folder.Write(c.file, c.content) : folder.Path(c.file);

        ProgramState state;
        state.Game.InProgress = true; // a start refused never leaves an old game going
        const GameSetup setup{"Ann", "The Computer", 2, 1};
        const GameStartResult result = StartGame(state, web, setup);
        ASSERT_EQ(result.Ok, c.started) << result.Message;
        EXPECT_EQ(state.Game.InProgress, c.started);
        EXPECT_EQ(state.Game.Setup.Difficulty, 2) << "the setup is taken either way";
        Outcome core;
        core.Started = result.Ok;
        if (c.started) {
            core.Name = state.WebTitle;
            EXPECT_EQ(state.WebTitle, c.expected);
            EXPECT_EQ(state.WebPath, web);
            EXPECT_EQ(state.Game.CurrentPlayer, 1);
            EXPECT_EQ(state.LinkIndex.LinksData, state.Board.Links.data())
                << "the link index is built for the web";
            EXPECT_TRUE(result.Message.empty());
        } else {
            EXPECT_TRUE(state.WebPath.empty());
            EXPECT_EQ(result.Title, "Mesk Error");
            EXPECT_EQ(result.Icon, MsgIcon::Exclamation);
            core.Message = ConsoleLines(result.Message);
            EXPECT_EQ(core.Message.rfind("The web file \"" + web + c.expected, 0), 0u)
                << core.Message;
        }

        EXPECT_EQ(ThroughNewGame(folder, web), core);
        EXPECT_EQ(ThroughDuel(folder, web), core);
        Outcome replay = core;
        replay.Name.clear(); // the replay prints no name
        EXPECT_EQ(ThroughReplay(folder, web), replay);
    }
}

} // namespace
} // namespace mesk
