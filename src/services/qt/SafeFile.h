#pragma once
// Files that a failed write never damages, and files that two copies of the program share.
//
// A whole-file write goes to a temporary copy beside the target and is renamed over it only when
// every byte is known to be on the disk: a full disk, a size limit or a failing device leave the
// old file exactly as it was. The temporary copy's name is one no person gives a file,
// ".NAME.mesk-PID-XXXXXX" (the writer's process number and six random letters or digits), so
// that what a killed write leaves behind can be told from the player's own copies of NAME and
// removed. A link is written through: the file it points to is replaced, and the link stays.
// An update takes a lock file beside the file first (NAME.lock, see LockFileOf), so that a second
// copy of the program reading and rewriting the same file waits its turn.

#include <string>

#include "model/FileStore.h"

namespace mesk {

// Replaces the file at path with bytes, or leaves it untouched and returns false. Leftover
// temporary copies of path from killed writes are removed first.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// Under the lock beside path: reads the file (its first maxBytes bytes), asks change for the new
// bytes and writes them with WriteWholeFile. Locked when another copy of the program keeps the
// lock for more than a few seconds; a lock whose owner is gone is taken over at once.
FileUpdate UpdateFileLocked(const std::string& path, std::size_t maxBytes,
                            const FileChange& change);

// Removes the temporary copies of path that writes cut short by a kill left behind: regular files
// of this user named as WriteWholeFile names them, whose writer is no longer running (or that
// nothing has touched for an hour). A copy that a running write is still filling is never touched,
// nor anything named otherwise. Returns how many were removed.
int RemoveLeftoverCopies(const std::string& path);

} // namespace mesk
