#pragma once
// Reading one value from an initialization file: "[Section]" lines open a section, "Key=Value"
// lines follow. The program only ever reads such files, and a missing or unreadable file simply
// has no values.

#include <string>

namespace mesk {

// Longest value handed back; longer values are cut to their first characters.
constexpr std::size_t IniValueLimit = 50;

// The value of `key` in `section` of the file at iniPath; section and key names match without
// regard to case, the value is trimmed and cut to IniValueLimit characters. Empty when the file,
// the section or the key does not exist. Never fails.
std::string ReadIniValue(const std::string& iniPath, const std::string& section,
                         const std::string& key);

// The same for the file's text.
std::string FindIniValue(const std::string& iniText, const std::string& section,
                         const std::string& key);

} // namespace mesk
