#include "services/qt/SafeFile.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "services/qt/SharedFileLock.h"
#include "services/qt/TemporaryCopy.h"

namespace mesk {
namespace {

// Names taken by another write at the same moment are tried again with fresh random letters.
constexpr int NameAttempts = 100;

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The rename is on the disk once the folder is synced; a folder that cannot be synced (some
// network file systems) still has the whole file under its name.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    const std::string target = WriteTarget(path);
    struct stat old {};
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode)) {
        return false; // a folder, FIFO or device is nobody's file to replace
    }
    RemoveLeftoverCopies(target);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < NameAttempts && fd < 0; ++attempt) {
        temporary = TemporaryCopyName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    // The replacement keeps who may read the old file; a new one gets the usual rights.
    bool ok = !hadOld || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(target);
    return true;
}

FileUpdate UpdateFileLocked(const std::string& path, std::size_t maxBytes,
                            const FileChange& change) {
    const SharedFileLock lock(LockFileOf(path));
    if (!lock.Held()) {
        return lock.HeldElsewhere() ? FileUpdate::Locked : FileUpdate::Failed;
    }
    const std::optional<std::string> bytes = change(ReadFileHead(path, maxBytes));
    if (!bytes) {
        return FileUpdate::LeftAlone;
    }
    return WriteWholeFile(path, *bytes) ? FileUpdate::Written : FileUpdate::Failed;
}

} // namespace mesk
