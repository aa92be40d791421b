#pragma once
// Web files: the reader and the file-name rule of the web dialogs.

#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// Reads the web file into the tables (offsets added, every node free) and cancels any pending
// move or link, whose node number would name a node of the old web. A file that cannot be read
// or is malformed is reported in a "Mesk Error" box naming the file and the fault, the previous
// web stays as it was, and the result is false.
bool LoadWeb(ProgramState& state, Frontend& fe, const std::string& path);

// Replaces everything after the first "." of the file-name part by "web" (or appends ".web").
// Folders are left alone, so a "." in a folder name does not cut the path.
std::string ForceWebExtension(const std::string& name);

// The name an open dialog hands on for a chosen file: a file whose name already ends in ".web"
// (any case) is the file the player chose and stays as it is, so my.board.web is not swapped for
// another file my.web; any other name goes through ForceWebExtension.
std::string OpenedWebName(const std::string& chosen);

} // namespace mesk
