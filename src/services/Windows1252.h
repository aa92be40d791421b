#pragma once
// The Western single-byte code page of older Windows programs, read into UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mesk {

// Every byte becomes its Windows-1252 character: 0x80-0x9F are the typographic characters of
// that code page (the five it leaves undefined keep their own value, U+0081 and so on), and the
// other bytes are the Latin-1 characters of the same value.
std::string Windows1252ToUtf8(const std::string& bytes);

// The other way: the bytes of these characters, or nothing when one has no byte in the code page.
std::optional<std::string> Utf8ToWindows1252(const std::vector<uint32_t>& codePoints);

} // namespace mesk
