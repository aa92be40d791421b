#include "services/qt/TemporaryCopy.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "services/qt/SafeFile.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// Nobody names a file of their own like this, so nothing else is ever taken for a leftover.
constexpr const char* Marker = ".mesk-";
constexpr int RandomLetters = 6;
// No write takes this long; a copy this old is a leftover even when its process number has since
// gone to another running process (after a restart, say).
constexpr std::time_t AbandonedAfterSeconds = 60 * 60;

std::string Prefix(const std::string& targetName) {
    return "." + targetName + Marker;
}

bool IsLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsRunning(long pid) {
    // EPERM: the process exists, it is only somebody else's.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

std::string WriteTarget(const std::string& path) {
    fs::path target(path);
    // As many links as the system itself follows; a loop beyond that is written as it stands, and
    // the rename then fails or replaces the last link.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) {
            break;
        }
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            break;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

std::string TemporaryCopyName(const std::string& target) {
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(Letters) - 2);
    const fs::path path(target);
    std::string name = Prefix(path.filename().string()) + std::to_string(::getpid()) + "-";
    for (int i = 0; i < RandomLetters; ++i) {
        name += Letters[pick(random)];
    }
    return (path.parent_path() / name).string();
}

bool IsTemporaryCopyName(const std::string& name, const std::string& targetName, long& pid) {
    const std::string prefix = Prefix(targetName);
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    std::size_t at = prefix.size();
    const std::size_t digitsStart = at;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9' && at - digitsStart < 10) {
        ++at;
    }
    if (at == digitsStart || at >= name.size() || name[at] != '-' ||
        name.size() - at - 1 != static_cast<std::size_t>(RandomLetters)) {
        return false;
    }
    for (std::size_t i = at + 1; i < name.size(); ++i) {
        if (!IsLetterOrDigit(name[i])) {
            return false;
        }
    }
    pid = std::stol(name.substr(digitsStart, at - digitsStart));
    return pid > 0;
}

int RemoveLeftoverCopies(const std::string& path) {
    const fs::path target(WriteTarget(path));
    const std::string targetName = target.filename().string();
    fs::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code ec;
    fs::directory_iterator entries(folder, ec);
    if (ec) {
        return 0;
    }
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    for (const fs::directory_entry& entry : entries) {
        long pid = 0;
        const std::string name = entry.path().filename().string();
        if (!IsTemporaryCopyName(name, targetName, pid)) {
            continue;
        }
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid()) {
            continue;
        }
        // This process's own copies belong to writes under way in it.
        const bool writerGone = pid != static_cast<long>(::getpid()) && !IsRunning(pid);
        const bool untouched = now - info.st_mtime > AbandonedAfterSeconds;
        if ((writerGone || untouched) && ::unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

} // namespace mesk
