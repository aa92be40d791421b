#include "services/ScoreText.h"

#include <algorithm>
#include <cstdint>

#include "services/Utf8.h"

namespace mesk {

std::string EncodeScoreText(const std::string& text) {
    const auto codePoints = DecodeUtf8(text);
    const bool latin1 =
        codePoints && (codePoints->empty() || codePoints->front() != 0) &&
        std::all_of(codePoints->begin(), codePoints->end(), [](uint32_t cp) { return cp <= 0xFF; });
    if (!latin1) {
        return std::string(1, '\0') + text;
    }
    std::string out;
    out.reserve(codePoints->size());
    for (uint32_t cp : *codePoints) {
        out.push_back(static_cast<char>(cp));
    }
    return out;
}

std::string DecodeScoreText(const std::string& bytes) {
    if (!bytes.empty() && bytes[0] == '\0') {
        return bytes.substr(1);
    }
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

} // namespace mesk
