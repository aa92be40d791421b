#pragma once
// A web drawn as the map draws it, scaled into a square, written as a PNG file.

#include <string>

#include "model/ProgramState.h"

namespace mesk {

// The largest side a picture may ask for: ample for any file manager, and a bound on memory.
constexpr int MaxPictureSize = 4096;

// Draws the web of state (every node as the map shows it, on the map's own size) and scales the
// picture, proportions kept, so that its longer side is size pixels. Writes it to path whole or
// not at all. False, with the reason in error, when the file cannot be written.
bool WriteWebPicture(const ProgramState& state, int size, const std::string& path,
                     std::string& error);

} // namespace mesk
