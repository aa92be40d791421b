#pragma once
// Where the rules' files go: the Hall of Fame, the player names and saved webs are written through
// this interface, handed to the code that writes them. The program's store (services/qt/
// QtFileStore) writes safely and holds a lock beside a shared file; tests record what would be
// written, and can make a write fail.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "model/BoundedFile.h"

namespace mesk {

// Given what a shared file holds now, the bytes to put in its place, or nothing to leave it alone.
using FileChange = std::function<std::optional<std::string>(const FileBytes& current)>;

enum class FileUpdate {
    Written,   // the change was written
    LeftAlone, // the change asked for no write
    Failed,    // the file could not be written
    Locked,    // another copy of the program kept the file locked all the time waited
};

// The lock file beside a shared file that the program's store takes while it updates the file; a
// message about a locked file names it, so that a player can find it.
inline std::string LockFileOf(const std::string& path) {
    return path + ".lock";
}

class FileStore {
  public:
    virtual ~FileStore() = default;

    // Writes a whole file so that a failure leaves any previous file untouched.
    virtual bool WriteFileAtomically(const std::string& path, const std::string& bytes) = 0;

    // Reads the file at path (as ReadFileHead with maxBytes) and writes what change makes of it,
    // atomically, while no other copy of the program can do the same to that file: so that two
    // copies sharing a file each add to it instead of the last one replacing the other's work.
    // This plain form takes no lock; the program's store holds a lock file beside the file.
    virtual FileUpdate UpdateFileAtomically(const std::string& path, std::size_t maxBytes,
                                            const FileChange& change) {
        const std::optional<std::string> bytes = change(ReadFileHead(path, maxBytes));
        if (!bytes) {
            return FileUpdate::LeftAlone;
        }
        return WriteFileAtomically(path, *bytes) ? FileUpdate::Written : FileUpdate::Failed;
    }
};

} // namespace mesk
