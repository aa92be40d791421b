#pragma once
// A file store for tests: keeps what is written in memory and records every write as a line
// "Write PATH" in the log it is given (a recording front end's Events, so that writes and boxes
// keep their order); FailWrites makes every write fail.

#include <map>
#include <string>
#include <vector>

#include "model/FileStore.h"

namespace mesk::testing {

class RecordingStore : public FileStore {
  public:
    explicit RecordingStore(std::vector<std::string>& log) : log_(log) {}

    bool FailWrites = false;
    std::map<std::string, std::string> Files;

    bool WriteFileAtomically(const std::string& path, const std::string& bytes) override {
        log_.push_back("Write " + path);
        if (FailWrites) {
            return false;
        }
        Files[path] = bytes;
        return true;
    }

    // A file written through this store is read back from Files; any other from the disk.
    FileUpdate UpdateFileAtomically(const std::string& path, std::size_t maxBytes,
                                    const FileChange& change) override {
        const auto written = Files.find(path);
        if (written == Files.end()) {
            return FileStore::UpdateFileAtomically(path, maxBytes, change);
        }
        FileBytes now;
        now.Bytes = written->second.substr(0, maxBytes);
        now.Cut = written->second.size() > maxBytes;
        const std::optional<std::string> bytes = change(now);
        if (!bytes) {
            return FileUpdate::LeftAlone;
        }
        return WriteFileAtomically(path, *bytes) ? FileUpdate::Written : FileUpdate::Failed;
    }

  private:
    std::vector<std::string>& log_;
};

} // namespace mesk::testing
