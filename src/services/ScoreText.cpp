#include "services/ScoreText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace mesk {

namespace {

// Decodes strict UTF-8 into code points; nothing when the bytes are not UTF-8.
std::optional<std::vector<uint32_t>> DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        int extra = 0;
        uint32_t cp = 0;
        uint32_t min = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
            min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
            min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
            min = 0x10000;
        } else {
            return std::nullopt;
        }
        if (extra > 0 && i + static_cast<size_t>(extra) >= n) {
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = p[i + k];
            if ((c & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (extra > 0 && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
            return std::nullopt;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

} // namespace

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
