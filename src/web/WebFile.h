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

// LoadWeb without the box: empty when the web was read, otherwise the text the box shows.
std::string ReadWeb(ProgramState& state, const std::string& path);

// The name rule of web files, applied literally to the file-name part (folders are left alone, so
// a "." in a folder name does not cut the path): everything after the first "." is replaced by
// "web", whatever its case, or ".web" is appended. It makes the web's name (WebTitle), the key of
// the Hall of Fame: SPIDER.WEB is known as SPIDER.web and my.board.web as my.web.
std::string ForceWebExtension(const std::string& name);

// The web's name of the file at path: the rule above applied to its file-name part.
std::string WebName(const std::string& path);

// The file a choice of the open or the save dialog stands for: a file name that already ends in
// ".web" (any case) is the file the user chose and stays as it is, so my.board.web is neither
// swapped for nor written over another file my.web; any other name goes through the rule above.
std::string WebFilePath(const std::string& chosen);

} // namespace mesk
