#pragma once
// The one-byte-per-character text of the Hall of Fame file. Names are held as UTF-8 in memory.
// A name made only of Latin-1 characters is stored as its Latin-1 bytes, so such files are the
// single-byte text they have always been. Any other name (a character beyond Latin-1, bytes that
// are not UTF-8, or a leading NUL) is stored as a NUL byte followed by its own bytes: no Latin-1
// name starts with NUL, so every name reads back unchanged.

#include <string>

namespace mesk {

std::string EncodeScoreText(const std::string& text);
std::string DecodeScoreText(const std::string& bytes);

} // namespace mesk
