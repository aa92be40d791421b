#pragma once
// Names that stand for no regular file of a sane size, each in its own sub-folder of a scratch
// folder under the same file name, so that a reader with a fixed file name meets every kind: a
// FIFO with no writer, a link to a device that never ends, a folder, and a file one byte larger
// than the reader allows (sparse, so it costs no disk). A reader that opens or reads any of them
// the ordinary way waits for ever or runs without end.

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "support/ScratchFolder.h"

namespace mesk::testing {

struct HostileFile {
    std::string Kind;
    std::string Path;
};

inline std::vector<HostileFile> MakeHostileFiles(const ScratchFolder& dir, const std::string& name,
                                                 std::uintmax_t limitBytes) {
    namespace fs = std::filesystem;
    std::vector<HostileFile> files;
    const auto place = [&](const std::string& kind) {
        fs::create_directories(dir.Dir() / kind);
        files.push_back({kind, (dir.Dir() / kind / name).string()});
        return files.back().Path;
    };
    ::mkfifo(place("fifo").c_str(), 0600);
    fs::create_symlink("/dev/zero", place("device"));
    fs::create_directories(place("folder"));
    const std::string large = place("large");
    dir.Write(fs::relative(large, dir.Dir()).string(), "");
    fs::resize_file(large, limitBytes + 1);
    return files;
}

} // namespace mesk::testing
