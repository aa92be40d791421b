/*
 * Converts Hall of Fame names between in-memory UTF-8 and the file's bytes, using DecodeUtf8 and
 * the Windows-1252 helpers; DecodeScoreText undoes EncodeScoreText.
 */
#include "services/ScoreText.h"

#include <algorithm>
#include <cstdint>

#include "services/Utf8.h"
#include "services/Windows1252.h"

namespace mesk {

namespace {

bool IsAscii(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

} // namespace

std::string EncodeScoreText(const std::string& text) {
    const auto codePoints = DecodeUtf8(text);
    // An empty name passes and is written as no bytes. Example: "Ã©" gives bytes C3 A9, which read
    // as the UTF-8 "é", so it takes the NUL form instead.
    if (codePoints && (codePoints->empty() || codePoints->front() != 0)) {
        const auto bytes = Utf8ToWindows1252(*codePoints);
        // Bytes that are also UTF-8 would read back as that other text.
        if (bytes && (IsAscii(*bytes) || !IsUtf8(*bytes))) {
            return *bytes;
        }
    }
    return std::string(1, '\0') + text;
}

std::string DecodeScoreText(const std::string& bytes) {
    if (!bytes.empty() && bytes[0] == '\0') {
        return bytes.substr(1);
    }
    return IsUtf8(bytes) ? bytes : Windows1252ToUtf8(bytes);
}

} // namespace mesk
