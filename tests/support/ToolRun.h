#pragma once
// Runs one of the built command-line programs as a user would from a shell and keeps what it
// said: its exit status and everything it printed on each stream.

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "support/ScratchFolder.h"

namespace mesk::testing {

struct ToolRun {
    int status = -1; // the exit status, or -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// Runs MESK_PROGRAM_DIR/tool with args (a shell command line), its output caught in folder.
inline ToolRun RunTool(const ScratchFolder& folder, const std::string& tool,
                       const std::string& args) {
    const std::string out = folder.Path("tool-out.txt");
    const std::string err = folder.Path("tool-err.txt");
    const std::string command =
        std::string(MESK_PROGRAM_DIR) + "/" + tool + " " + args + " >" + out + " 2>" + err;
    ToolRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

} // namespace mesk::testing
