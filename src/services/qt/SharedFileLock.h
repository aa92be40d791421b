#pragma once
// The lock file two copies of the program take before one of them rewrites a file they share.

#include <memory>
#include <string>

class QLockFile;

namespace mesk {

class SharedFileLock {
  public:
    // Takes the lock file at lockPath, waiting a few seconds for a copy that holds it. A lock
    // that no running process holds is taken over at once: one whose owner is gone, and one that
    // says nothing of its owner (empty or garbled, as a copy killed between making it and writing
    // its process number into it leaves it).
    explicit SharedFileLock(const std::string& lockPath);
    ~SharedFileLock();
    SharedFileLock(const SharedFileLock&) = delete;
    SharedFileLock& operator=(const SharedFileLock&) = delete;

    bool Held() const;
    // Not held because another running copy kept it all the time waited; otherwise the lock file
    // could not be made at all (a read-only folder, say).
    bool HeldElsewhere() const { return heldElsewhere_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
};

} // namespace mesk
