/*
 * Reads a file into memory only when the path names a regular file, and bounds how many bytes it
 * keeps. The type is checked once by path and again on the opened descriptor. Both public
 * functions share one reader: past the limit, one reports TooLarge and the other keeps the head
 * and sets Cut. Every failure comes back as a FileFault with empty bytes.
 */
#include "model/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace mesk {
namespace {

// A missing name, or a non-folder on the way to it, counts as Missing; denied access counts as
// NoPermission; any other errno counts as ReadFailed.
FileFault FaultOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileFault::Missing;
    case EACCES:
    case EPERM:
        return FileFault::NoPermission;
    default:
        return FileFault::ReadFailed;
    }
}

FileBytes Fail(FileFault fault) {
    FileBytes result;
    result.Fault = fault;
    return result;
}

// Closes its descriptor when it leaves scope, so every early return after the open releases it.
// Copying is deleted so that the descriptor is closed once, and a negative value from a failed
// open is never closed.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

FileBytes ReadBounded(const std::string& path, std::size_t maxBytes, bool headOnly) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Checked before ec, so a missing name is Missing whatever ec holds.
    if (status.type() == fs::file_type::not_found) {
        return Fail(FileFault::Missing);
    }
    if (ec) {
        return Fail(FaultOf(ec.value()));
    }
    if (status.type() != fs::file_type::regular) {
        return Fail(FileFault::NotRegular);
    }

    // O_NONBLOCK: should the name have become a FIFO since the check, the opening must not wait
    // for a writer; on a regular file it changes nothing.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        return Fail(FaultOf(errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return Fail(FileFault::ReadFailed);
    }
    // This test is on what was actually opened, so a name swapped for a device or FIFO after the
    // path check is still refused here.
    if (!S_ISREG(info.st_mode)) {
        return Fail(FileFault::NotRegular);
    }
    // With maxBytes 100 and st_size 150, ReadBoundedFile stops here, while ReadFileHead reads on
    // and cuts later.
    if (info.st_size < 0 ||
        (!headOnly && static_cast<unsigned long long>(info.st_size) > maxBytes)) {
        return Fail(FileFault::TooLarge);
    }

    FileBytes result;
    // Reserves no more than the limit, since a device or a growing file may report a size other
    // than what it yields.
    result.Bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
    char buffer[65536];
    // A file that grows while it is read is still cut off one byte past the limit.
    while (result.Bytes.size() <= maxBytes) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(FileFault::ReadFailed);
        }
        if (got == 0) {
            break;
        }
        result.Bytes.append(buffer, static_cast<std::size_t>(got));
    }
    // With maxBytes 100, a single read of 150 bytes ends the loop, and then ReadFileHead keeps the
    // first 100 bytes and sets Cut.
    if (result.Bytes.size() > maxBytes) {
        if (!headOnly) {
            return Fail(FileFault::TooLarge);
        }
        result.Bytes.resize(maxBytes);
        result.Cut = true;
    }
    return result;
}

} // namespace

FileBytes ReadBoundedFile(const std::string& path, std::size_t maxBytes) {
    return ReadBounded(path, maxBytes, false);
}

FileBytes ReadFileHead(const std::string& path, std::size_t maxBytes) {
    return ReadBounded(path, maxBytes, true);
}

} // namespace mesk
