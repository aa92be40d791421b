#pragma once
// The names of the temporary copies that whole-file writes make beside their target, and the
// removal of those that killed writes left behind.

#include <string>

namespace mesk {

// The file a write to path replaces: path itself, or the file a link at path points to (followed
// through every link, even to a file that does not exist yet).
std::string WriteTarget(const std::string& path);

// A fresh name for a temporary copy of target, in target's folder, for this process.
std::string TemporaryCopyName(const std::string& target);

// Whether name (a file name without its folder) is one TemporaryCopyName gives for a file named
// targetName; pid receives the writer's process number.
bool IsTemporaryCopyName(const std::string& name, const std::string& targetName, long& pid);

} // namespace mesk
