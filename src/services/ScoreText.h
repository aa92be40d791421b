#pragma once
// The one-byte-per-character text of the Hall of Fame file. Names are held as UTF-8 in memory.
//
// Single-byte names are read as Player.dat reads its lines: bytes that are UTF-8 are taken as
// they are, any others as Windows-1252, so the same bytes give the same name in both files.
// A name is written as its Windows-1252 bytes when it has them and they do not also read as
// another UTF-8 text, so such files are the single-byte text they have always been. Any other
// name (a character beyond the code page, bytes that are not UTF-8, or a leading NUL) is stored
// as a NUL byte followed by its own bytes: no name of the code page starts with NUL, so every
// name reads back unchanged.

#include <string>

namespace mesk {

std::string EncodeScoreText(const std::string& text);
std::string DecodeScoreText(const std::string& bytes);

} // namespace mesk
