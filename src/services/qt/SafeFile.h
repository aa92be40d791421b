#pragma once
// Files that a failed write never damages, and files that two copies of the program share.
//
// A whole-file write goes to a temporary file beside the target and is renamed over it only when
// every byte is known to be on the disk: a full disk, a size limit or a failing device leave the
// old file exactly as it was. An update takes a lock file beside the target first (NAME.lock), so
// that a second copy of the program reading and rewriting the same file waits its turn.

#include <string>

#include "model/FileStore.h"

namespace mesk {

// Replaces the file at path with bytes, or leaves it untouched and returns false.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// Under the lock beside path: reads the file (its first maxBytes bytes), asks change for the new
// bytes and writes them with WriteWholeFile. Failed when the lock cannot be had within a few
// seconds (a lock left by a copy that died is taken over at once).
FileUpdate UpdateFileLocked(const std::string& path, std::size_t maxBytes,
                            const FileChange& change);

// Removes what a write cut short by a kill can leave beside the file at path: temporary copies
// named like the file plus a dot and six letters or digits, as the whole-file writes name them.
// Only regular files owned by this user for which isOurs (given their bytes) says yes are removed;
// the lock is held meanwhile, so a write in progress in another copy is never touched. Returns
// how many were removed.
int RemoveLeftoverCopies(const std::string& path, std::size_t maxBytes,
                         const std::function<bool(const std::string& bytes)>& isOurs);

} // namespace mesk
