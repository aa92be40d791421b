#pragma once
// The program's file store: whole files written by SafeFile's safe replacement, shared files
// updated under the lock beside them.

#include "model/FileStore.h"

namespace mesk {

class QtFileStore : public FileStore {
  public:
    bool WriteFileAtomically(const std::string& path, const std::string& bytes) override;
    FileUpdate UpdateFileAtomically(const std::string& path, std::size_t maxBytes,
                                    const FileChange& change) override;
};

} // namespace mesk
