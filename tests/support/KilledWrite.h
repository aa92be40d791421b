#pragma once
// A whole-file write killed halfway, as a player's kill or a crash would cut it: a child process
// writes under a file-size limit whose signal ends it at the limit, leaving what the write had
// made by then on the disk.

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "services/qt/SafeFile.h"

namespace mesk::testing {

// True when the child was killed in the middle of its write to path.
inline bool KillWriteHalfway(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        rlimit small{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        WriteWholeFile(path, std::string(100000, '7'));
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGXFSZ;
}

} // namespace mesk::testing
