#pragma once
// Strict UTF-8: checking and decoding text read from files, and encoding code points.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mesk {

// The code points of text; nothing when the bytes are not strict UTF-8 (overlong forms,
// surrogates and values past U+10FFFF are refused).
std::optional<std::vector<uint32_t>> DecodeUtf8(const std::string& text);

bool IsUtf8(const std::string& text);

// Appends the UTF-8 bytes of one code point (at most U+10FFFF).
void AppendUtf8(std::string& out, uint32_t codePoint);

} // namespace mesk
