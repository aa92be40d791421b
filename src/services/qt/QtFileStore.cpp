/*
 * Adapts FileStore to SafeFile: whole writes go to WriteWholeFile and locked updates to
 * UpdateFileLocked, with each result passed back unchanged.
 */
#include "services/qt/QtFileStore.h"

#include "services/qt/SafeFile.h"

namespace mesk {

bool QtFileStore::WriteFileAtomically(const std::string& path, const std::string& bytes) {
    return WriteWholeFile(path, bytes);
}

FileUpdate QtFileStore::UpdateFileAtomically(const std::string& path, std::size_t maxBytes,
                                             const FileChange& change) {
    return UpdateFileLocked(path, maxBytes, change);
}

} // namespace mesk
