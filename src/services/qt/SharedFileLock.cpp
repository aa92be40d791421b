#include "services/qt/SharedFileLock.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace mesk {
namespace {

// Long enough for a slow disk under another copy's write, short enough that a player who started
// two copies is not kept waiting at a close.
constexpr qint64 LockWaitMs = 5000;

// Whether the lock file starts with a process number on a line of its own, as every owner writes
// it. QLockFile judges such a lock itself: it takes over one whose process has ended.
bool NamesItsOwner(int fd) {
    char head[32] = {};
    const ssize_t got = ::pread(fd, head, sizeof(head) - 1, 0);
    if (got <= 0) {
        return false;
    }
    ssize_t digits = 0;
    while (digits < got && head[digits] >= '0' && head[digits] <= '9') {
        ++digits;
    }
    return digits > 0 && digits < got && head[digits] == '\n';
}

// Removes a lock file that says nothing of its owner when no process holds it. Every owner holds
// an flock on the file from the moment it creates the file (before it writes its process number)
// until it lets go, and the system drops that flock when the owner dies: a file nobody holds has
// no owner left, however young it is. Otherwise QLockFile waits half a minute for such a file to
// age.
bool RemoveOwnerlessLock(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    if (!NamesItsOwner(fd) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        S_ISREG(opened.st_mode) && ::lstat(lockPath.c_str(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        // Still the file found ownerless, not one another copy made since.
        removed = ::unlink(lockPath.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace

SharedFileLock::SharedFileLock(const std::string& lockPath)
    : lock_(std::make_unique<QLockFile>(QString::fromStdString(lockPath))) {
    QElapsedTimer waited;
    waited.start();
    unsigned long pauseMs = 10;
    while (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            return; // no lock can be made there at all (a read-only folder)
        }
        if (RemoveOwnerlessLock(lockPath)) {
            continue;
        }
        if (waited.elapsed() >= LockWaitMs) {
            heldElsewhere_ = true;
            return;
        }
        QThread::msleep(pauseMs);
        pauseMs = std::min<unsigned long>(pauseMs * 2, 200);
    }
}

SharedFileLock::~SharedFileLock() = default;

bool SharedFileLock::Held() const {
    return lock_->isLocked();
}

} // namespace mesk
