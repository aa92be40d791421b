/*
 * Decodes and encodes UTF-8 one sequence at a time. IsUtf8 is DecodeUtf8 with the code points
 * thrown away, and for any code point DecodeUtf8 returned, AppendUtf8 writes the same bytes back.
 */
#include "services/Utf8.h"

namespace mesk {

std::optional<std::vector<uint32_t>> DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        int extra = 0;
        uint32_t cp = 0;
        // min is the smallest value each length may carry, and a smaller result is an overlong
        // form. Example: C0 80 decodes to 0, which is below 0x80, so it is refused.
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
        // The continuation bytes sit at i+1..i+extra, so all of them must lie before n; a sequence
        // cut off at the end of text is refused.
        if (extra > 0 && i + static_cast<size_t>(extra) >= n) {
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = p[i + k];
            if ((c & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Example: C3 A9 starts with cp 0x03, then gives (0x03 << 6) | 0x29 = 0xE9.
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

bool IsUtf8(const std::string& text) {
    return DecodeUtf8(text).has_value();
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace mesk
