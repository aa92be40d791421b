#pragma once
// Looks at the file system around the running binary and at the player's own folders, for the
// folders decision in services/Folders.

#include <QString>

#include "services/Folders.h"

namespace mesk {

// binaryFolder: the folder that holds the binary. The player's folders come from
// QStandardPaths, so the application name must be set first.
FolderFacts GatherFolderFacts(const QString& binaryFolder);

} // namespace mesk
